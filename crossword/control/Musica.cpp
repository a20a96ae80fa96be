// Background music: the playlist of a folder's MIDI files, played one after the other
// through the injected player, in order or at random. Every failure turns music off.
#include <exception>

#include "common/Files.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::isTrue;

void Jogo::fecharPlayer() {
  if (s_.musica) s_.musica->close();
}

void Jogo::falhaDeMusica() {
  fecharPlayer();
  estado.ComMusica = kFalse;
  s_.dialogs.message(textos::kErroInesperado, textos::kTituloMusica, common::Icon::Error);
}

void Jogo::IniciarMusica() {
  try {
    std::error_code ec;
    if (estado.PastaMusicas.empty() || !std::filesystem::is_directory(common::pathFromUtf8(estado.PastaMusicas), ec))
      estado.PastaMusicas = common::pathToUtf8(pastas_.shipped);
    ProcurarMusicas();
  } catch (const std::exception&) {
    estado.PastaMusicas = common::pathToUtf8(pastas_.shipped);
    falhaDeMusica();
  }
}

void Jogo::ProcurarMusicas() {
  musicas.ListaMusicas = listarMusicas(common::pathFromUtf8(estado.PastaMusicas), kMaxMusicas);
  musicas.TotalMusicas = static_cast<std::int16_t>(musicas.ListaMusicas.size());
  musicas.MusicaAtual = 0;
  if (musicas.TotalMusicas > 0) return TocarProximaMusica();
  estado.ComMusica = kFalse;
  fecharPlayer();
  s_.dialogs.message(textos::kSemMusicas1 + estado.PastaMusicas + textos::kSemMusicas2, textos::kTituloMusicas,
                     common::Icon::Information);
}

void Jogo::TocarProximaMusica() {
  if (musicaEncerrada_) return;
  if (musicas.TotalMusicas == 0) {
    estado.ComMusica = kFalse;
    return;
  }
  musicas.MusicaAtual =
      escolherMusica(musicas.MusicaAtual, musicas.TotalMusicas, isTrue(estado.ComSorteio), s_.random);
  try {
    const std::string caminho = common::pathToUtf8(common::pathFromUtf8(estado.PastaMusicas) /
                                                   common::pathFromUtf8(musicas.ListaMusicas[musicas.MusicaAtual - 1]));
    fecharPlayer();
    if (s_.musica) {
      s_.musica->setPieceSoundfont(
          soundfontDasMusicas(common::pathFromUtf8(estado.PastaMusicas), pastas_.shipped));
      if (s_.musica->open(caminho)) s_.musica->play();
    }
    if (s_.musica && s_.musica->isPlaying()) return;
    musicaNaoTocou(caminho);
  } catch (const std::exception&) {
    falhaDeMusica();
  }
}

void Jogo::musicaNaoTocou(const std::string& caminho) {
  // After shutdown, or with the music switched off meanwhile, nobody is waiting for it.
  if (musicaEncerrada_ || !isTrue(estado.ComMusica)) return;
  estado.ComMusica = kFalse;
  fecharPlayer();
  s_.dialogs.message(std::string(textos::kErroInesperado) + "\r\r" + caminho, textos::kTituloMusica,
                     common::Icon::Warning);
}

void Jogo::MMControl1_Done(int codigo) {
  if (!isTrue(estado.ComMusica)) return fecharPlayer();
  if (codigo == 1) return TocarProximaMusica();
  // 4: the program closed the player itself, as when it starts another piece.
  if (codigo == 4) return;
  fecharPlayer();
  estado.ComMusica = kFalse;
}

void Jogo::comandoTocar() {
  if (isTrue(estado.ComMusica)) {
    estado.ComMusica = kFalse;
    fecharPlayer();
  } else {
    estado.ComMusica = kTrue;
    IniciarMusica();
  }
}

void Jogo::comandoSortear() { estado.ComSorteio = isTrue(estado.ComSorteio) ? kFalse : kTrue; }

void Jogo::comandoTocarProxima() {
  // The item is enabled only with music on; its F4 shortcut must not revive the music.
  if (janela_.principalHabilitada() && isTrue(estado.ComMusica)) TocarProximaMusica();
}

std::string Jogo::abrirMusicas() {
  fecharPlayer();
  std::error_code ec;
  if (!std::filesystem::is_directory(common::pathFromUtf8(estado.PastaMusicas), ec)) {
    s_.dialogs.message(estado.PastaMusicas, textos::kTituloDiretorioInvalido, common::Icon::Warning);
    estado.PastaMusicas = common::pathToUtf8(pastas_.shipped);
  }
  return estado.PastaMusicas;
}

void Jogo::okMusicas(const std::string& pasta) {
  estado.PastaMusicas = pasta;
  // A folder keeps no trailing separator; the root stays as it is.
  while (estado.PastaMusicas.size() > 1 && estado.PastaMusicas.back() == '/') estado.PastaMusicas.pop_back();
  estado.ComMusica = kTrue;
  IniciarMusica();
}

void Jogo::fecharMusicas() {
  if (isTrue(estado.ComMusica)) TocarProximaMusica();
}

}  // namespace rovavevu
