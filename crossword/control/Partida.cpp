// The rules around typing: difficulty, help letters, the solution, giving up,
// restarting, the end of a game and the best times.
#include <cmath>

#include "common/Files.h"
#include "common/Recordes.h"
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Arte.h"

namespace rovavevu {

using common::Answer;
using common::Buttons;
using common::Icon;
using common::isTrue;

// Values outside 1..3 are ignored. The help warning is re-armed so it shows the new cost.
void Jogo::escolherDificuldade(int n) {
  if (n < 1 || n > 3) return;
  estado.SocorroAvisado = kFalse;
  estado.Dificuldade = static_cast<std::uint8_t>(n);
  if (estado.PalavrasRestantes > 0 && isTrue(estado.CruzadaAtiva)) {
    // During an unfinished game the harder options are disabled: choosing 1 disables 2 and 3, so
    // the difficulty can only drop.
    for (int k = n + 1; k <= 3; ++k) tabuleiro.opcaoHabilitada[k] = false;
    ExibirDicas(estado, tabuleiro);
  }
  janela_.atualizarTabuleiro();
}

void Jogo::Socorro() {
  if (!janela_.principalHabilitada() || !isTrue(estado.CruzadaAtiva) || estado.PalavrasRestantes == 0) return;
  // The warning is asked only once until re-armed, and its text carries the penalty in minutes,
  // equal to the difficulty.
  if (!isTrue(estado.SocorroAvisado)) {
    estado.SocorroAvisado = kTrue;
    const std::string aviso =
        textos::kSocorroAviso1 + std::to_string(estado.Dificuldade) + textos::kSocorroAviso2;
    if (s_.dialogs.message(aviso, textos::kTituloAviso, Icon::Question, Buttons::YesNo) == Answer::No) return;
  }
  DigitarOff();
  // Up to 2000 random tries, then the last unknown letter cell in column order.
  int cx = 0, cy = 0;
  // A cell qualifies when its Grade value exceeds kPalavras and nothing has been filled there yet.
  auto desconhecida = [&](int x, int y) { return estado.Grade[x][y] > kPalavras && estado.GradePreenchida[x][y] == 0; };
  for (int i = 0; i < 2000 && cx == 0; ++i) {
    const int x = static_cast<int>(s_.random.next() * kColunas) + 1;
    const int y = static_cast<int>(s_.random.next() * kLinhas) + 1;
    // The bounds check discards a draw that lands one past the last column or row.
    if (x <= kColunas && y <= kLinhas && desconhecida(x, y)) cx = x, cy = y;
  }
  // The scan keeps overwriting its pick, so the last qualifying cell in column-major order wins.
  if (cx == 0)
    for (int x = 1; x <= kColunas; ++x)
      for (int y = 1; y <= kLinhas; ++y)
        if (desconhecida(x, y)) cx = x, cy = y;
  if (cx == 0) {
    s_.dialogs.message(textos::kSemEspacos, textos::kTituloSocorro, Icon::Information);
    return;
  }
  // The letter is stored without its accent; a letter with no glyph is filled in without the
  // animation.
  const auto p = common::foldAccent(estado.Grade[cx][cy]);
  estado.GradePreenchida[cx][cy] = p;
  const int g = indiceGlifo(p);
  janela_.habilitarPrincipal(false);
  if (g >= 0) {
    const struct {
      int largura, altura, espera;
    } passos[] = {{32, 56, 75}, {24, 42, 125}, {16, 28, 175}, {8, 14, 200}};
    for (const auto& passo : passos) {
      quadroSocorro(tabuleiro, 16 * cx - 12, 16 * cy - 15, g, passo.largura, passo.altura);
      janela_.atualizarTabuleiro();
      s_.eventos.processEvents();
      s_.clock.sleepMs(passo.espera);
    }
  }
  // Marking the cell lets BuscarSocorro draw it as a help letter.
  estado.GradeSocorro[cx][cy] = 255;
  BuscarSocorro(estado, tabuleiro);
  tabuleiro.visivel6 = false;
  janela_.habilitarPrincipal(true);
  // Moving the start back by 60 s per level charges the penalty: at difficulty 3 the game is 3
  // minutes older.
  estado.InicioJogo -= 60.0f * estado.Dificuldade;
  janela_.atualizarTabuleiro();
}

void Jogo::ExibirSolucao() {
  if (!janela_.principalHabilitada() || !isTrue(estado.CruzadaAtiva) || estado.PalavrasRestantes == 0) return;
  if (!cobrarSolucao()) return;
  janela_.fecharRespostas();
  janela_.abrirRespostas();
}

bool Jogo::cobrarSolucao() {
  // Charged once per game: a solution already shown costs nothing more.
  if (isTrue(estado.SolucaoExibida)) return true;
  const std::string aviso = textos::kSocorroAviso1 + std::to_string(10 * estado.Dificuldade) + textos::kSolucaoAviso2;
  if (s_.dialogs.message(aviso, textos::kTituloAviso, Icon::Question, Buttons::YesNo) == Answer::No) return false;
  estado.SolucaoExibida = kTrue;
  // 600 s per level matches the 10 × difficulty minutes in the warning: at difficulty 2, 20
  // minutes.
  estado.InicioJogo -= 600.0f * estado.Dificuldade;
  return true;
}

void Jogo::Desistir() {
  if (!isTrue(estado.CruzadaAtiva) || estado.PalavrasRestantes == 0) return;
  if (s_.dialogs.message(textos::kTemCerteza, textos::kTituloDesistir, Icon::Question, Buttons::YesNo) == Answer::No)
    return;
  // The clock picks between two give-up sounds, DESISTIR1 and DESISTIR2.
  if (isTrue(estado.ComSom)) TocarSom("DESISTIR" + std::to_string(sufixoDoRelogio(2)), "OUTROS");
  estado.ArquivoAtual.clear();
  tituloPadrao();
  LimparTela();
}

void Jogo::Reiniciar() {
  if (!isTrue(estado.CruzadaAtiva)) return;
  if (s_.dialogs.message(textos::kReiniciarAviso, textos::kTituloReiniciar, Icon::Question, Buttons::YesNo) ==
      Answer::No)
    return;
  ReiniciarCruzada();
}

void Jogo::ReiniciarCruzada() {
  // Keeps the same words but erases every typed and help letter.
  estado.PalavrasRestantes = kPalavras;
  for (int n = 1; n <= kPalavras; ++n) {
    estado.Resolvida[n] = kFalse;
    tabuleiro.image2[n].habilitado = true;
  }
  estado.GradePreenchida = {};
  estado.GradeSocorro = {};
  limparCelulas(estado, tabuleiro);
  for (int k = 1; k <= 3; ++k) tabuleiro.opcaoHabilitada[k] = k <= estado.Dificuldade;
  DigitarOff();
  estado.PrimeiraPagina = kTrue;
  ExibirDicas(estado, tabuleiro);
  // A restart counts as a change, and the solution penalty can be charged again.
  estado.Alterado = kTrue;
  estado.SolucaoExibida = kFalse;
  janela_.fecharRespostas();
  estado.InicioJogo = s_.clock.now();
  janela_.atualizarTabuleiro();
}

void Jogo::LerMelhorTempo() {
  const auto r = common::lerRecordesArquivo(arquivo("Recordes.Dat"));
  for (int k = 1; k <= 3; ++k) {
    // The record file's arrays are 0-based; the state keeps difficulty 1..3 at indices 1..3.
    estado.RecordeNome[k] = r.nome[k - 1];
    estado.RecordeTempo[k] = r.tempo[k - 1];
  }
}

void Jogo::SalvarMelhorTempo() {
  common::Recordes r;
  for (int k = 1; k <= 3; ++k) {
    r.nome[k - 1] = estado.RecordeNome[k];
    r.tempo[k - 1] = estado.RecordeTempo[k];
  }
  const auto caminho = arquivo("Recordes.Dat");
  if (const auto resultado = common::gravarRecordesArquivo(caminho, r); !resultado)
    falhaDeGravacao(common::pathToUtf8(caminho), resultado);
}

void Jogo::concluir() {
  // Elapsed whole minutes, truncated: 754 s gives 12. InicioJogo is then reused to hold those
  // minutes.
  const long m = static_cast<long>(std::fabs(s_.clock.now() - estado.InicioJogo) / 60.0f);
  estado.InicioJogo = static_cast<float>(m);
  const char* nota = avaliacao(m);
  LerMelhorTempo();
  // A difficulty outside 1..3 falls back to level 2's record.
  const int d = estado.Dificuldade >= 1 && estado.Dificuldade <= 3 ? estado.Dificuldade : 2;
  const std::string recorde = "          " + estado.RecordeNome[d] + textos::kConcluiuModo[d] +
                              std::to_string(estado.RecordeTempo[d]) + textos::kMinutosPonto;
  if (isTrue(estado.ComSom)) TocarSom("FIM", "OUTROS");
  const std::string resultado = textos::kConcluiuEm + std::to_string(m) + textos::kMinutosPonto;
  // Only a strictly faster time asks for a name; a blank or cancelled name keeps the old record.
  if (m < estado.RecordeTempo[d]) {
    const auto nome = s_.dialogs.input(resultado + "\r\r" + recorde + "\r\r" + textos::kDigiteNome,
                                       textos::kTituloParabens, "");
    const std::string limpo = nome ? common::trimSpaces(*nome) : std::string();
    if (!limpo.empty()) {
      estado.RecordeNome[d] = limpo;
      estado.RecordeTempo[d] = static_cast<std::int16_t>(m);
      SalvarMelhorTempo();
    }
  } else {
    s_.dialogs.message(resultado + "\r\r" + recorde, nota, Icon::Information);
  }
  // With the game over, every difficulty option is available again.
  for (int k = 1; k <= 3; ++k) tabuleiro.opcaoHabilitada[k] = true;
  janela_.fecharRespostas();
  janela_.atualizarTabuleiro();
}

}  // namespace rovavevu
