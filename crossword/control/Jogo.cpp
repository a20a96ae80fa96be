/*
 * Runs the controller's life cycle and builds new boards. Construction paints an empty board and
 * installs the clock-text formatter. Start-up seeds the random source, then reads the recent
 * files, best times and settings. Shutdown saves the settings and closes the player and the
 * dependent windows. GerarCruzada repeats generation attempts behind the progress dialog, with the
 * main window disabled, until one finishes, is cancelled, fails on a damaged database or stops
 * restarting. Board changes end with janela_.atualizarTabuleiro so the window shows them.
 */
#include "crossword/control/Jogo.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "common/Files.h"
#include "common/Random.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::isTrue;

Jogo::Jogo(Servicos servicos, common::ProgramFolders pastas, IJanela& janela)
    : s_(servicos), pastas_(std::move(pastas)), janela_(janela) {
  // The board gets its background and closed strip before any game exists, so the first paint is
  // valid.
  definirCorFundo(tabuleiro, estado.CorFundo);
  fecharFaixa(tabuleiro);
  // tm_mon is zero-based and tm_year counts from 1900, hence the +1 and +1900; localtime_r fills a
  // local struct instead of shared static storage.
  dataHora = [] {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The format always yields 21 characters, well inside the buffer; snprintf would truncate
    // rather than overrun.
    char buf[80];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d - %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(buf);
  };
}

std::filesystem::path Jogo::arquivo(const char* nome) const { return common::findIgnoreCase(pastas_.data, nome); }

void Jogo::iniciar(bool maisDe256Cores) {
  iniciarEstado(maisDe256Cores);
  iniciarMusicaOuEntrada();
}

void Jogo::iniciarEstado(bool maisDe256Cores) {
  // Difficulty 2 is only the default; the settings read below may replace it.
  estado.Dificuldade = 2;
  LimparTela();
  // The random source is seeded before the button sound is drawn from it.
  s_.random.seed(s_.clock.now());
  const int k = common::drawInRange(s_.random, 14);
  // The number is zero-padded to two digits: 7 gives "B07", 12 gives "B12".
  estado.SomBotao = std::string("B") + (k < 10 ? "0" : "") + std::to_string(k);
  estado.ComSom = estado.ComMusica = estado.ComSorteio = kTrue;
  estado.PastaMusicas = common::pathToUtf8(pastas_.shipped);
  // The player's end notification goes to MMControl1_Done, which advances the playlist.
  if (s_.musica) s_.musica->setOnDone([this](int codigo) { MMControl1_Done(codigo); });
  ArquivosRecentes();
  LerMelhorTempo();
  LerArquivoConfiguracao(maisDe256Cores);
  // Cleared after the settings are read, so the first help request of the session shows its
  // warning.
  estado.SocorroAvisado = kFalse;
  estado.RespostasTopo = 1215;
  estado.RespostasEsquerda = 1125;
}

void Jogo::iniciarMusicaOuEntrada() {
  // A program built without a music player greets with the entry sound instead.
  if (common::isTrue(estado.ComMusica) && s_.musica) IniciarMusica();
  else if (common::isTrue(estado.ComSom)) TocarSom("ENTRADA", "OUTROS");
}

bool Jogo::encerrar() {
  // Nothing is saved or closed when the player cancels the save question.
  if (!perguntarSalvar(textos::kTituloSair)) return false;
  SalvarArquivoConfiguracao();
  if (common::isTrue(estado.ComSom)) s_.sound.stop();
  // Raised before the player closes, so an end notification arriving during shutdown cannot start
  // another piece.
  musicaEncerrada_ = true;
  fecharPlayer();
  janela_.fecharRespostas();
  janela_.fecharAparencia();
  return true;
}

void Jogo::TocarSom(const std::string& nome, const std::string& tipo) {
  if (!s_.sound.play(nome, tipo)) falhaDeSom();
}

void Jogo::falhaDeSom() {
  s_.dialogs.message(textos::kErroInesperado, textos::kTituloSom, common::Icon::Error);
  estado.ComSom = kFalse;
}

int Jogo::sufixoDoRelogio(int modulo) {
  // The clock is rounded half-to-even and mapped to 1..modulo: 37.5 rounds to 38, and 38 % 2 + 1
  // gives 1.
  const auto s = static_cast<long long>(common::roundHalfEven(s_.clock.now()));
  return static_cast<int>(s % modulo) + 1;
}

bool Jogo::perguntarSalvar(const std::string& titulo) {
  // With no game or no changes there is nothing to lose, so the command may go on.
  if (!isTrue(estado.Alterado) || !isTrue(estado.CruzadaAtiva)) return true;
  switch (s_.dialogs.message(textos::kSalvarAlteracoes, titulo, common::Icon::Question, common::Buttons::YesNoCancel)) {
    case common::Answer::Yes:
      // The flag is raised before saving and read back after, so the answer is whatever
      // comandoSalvar leaves in it; Cancel or closing the box returns false.
      estado.NomeSalvarOk = kTrue;
      comandoSalvar();
      return isTrue(estado.NomeSalvarOk);
    case common::Answer::No: return true;
    default: return false;
  }
}

void Jogo::comandoNovo() {
  if (!janela_.principalHabilitada()) return;
  if (!perguntarSalvar(textos::kTituloNovo)) return;
  // A new game always draws from the database, not the custom set.
  estado.ModoPersonalizado = kFalse;
  GerarCruzada();
}

void Jogo::tituloPadrao() { janela_.definirTitulo(textos::kTituloPrincipal); }

void Jogo::tituloDoArquivo() {
  janela_.definirTitulo(std::string(textos::kPrefixoTitulo) + estado.ArquivoAtual + textos::kSufixoTitulo);
}

void Jogo::aplicarCores(common::Rgb corFundo, std::uint8_t corLetra) {
  estado.CorFundo = corFundo;
  estado.CorLetra = corLetra;
  definirCorFundo(tabuleiro, corFundo);
  if (isTrue(estado.CruzadaAtiva)) redesenharTudo();
  janela_.atualizarTabuleiro();
}

void Jogo::redesenharTudo() {
  // The order matters: the board is rebuilt, then solved words are drawn with their accents, then
  // help letters go on top.
  ConstruirCruzada(estado, tabuleiro);
  for (int n = 1; n <= kPalavras; ++n)
    if (isTrue(estado.Resolvida[n])) ExibirPalavraAcentos(estado, tabuleiro, n);
  BuscarSocorro(estado, tabuleiro);
}

void Jogo::LimparTela() {
  janela_.fecharAparencia();
  janela_.fecharRespostas();
  estado.SolucaoExibida = kFalse;
  limparDesenho(tabuleiro);
  DigitarOff();
  estado.PalavrasRestantes = kPalavras;
  for (auto& r : estado.Resolvida) r = kFalse;
  estado.CruzadaAtiva = kFalse;
  // Index 0 is unused; 1 to 3 are the difficulty options, all enabled while no game runs.
  tabuleiro.opcaoHabilitada = {false, true, true, true};
  estado.NomeSalvarOk = kFalse;
  estado.NomeAbrirOk = kFalse;
  estado.Alterado = kFalse;
  janela_.atualizarTabuleiro();
}

bool Jogo::verificarBancoComMensagem() {
  const auto situacao = verificarBanco(pastas_.words());
  if (situacao == SituacaoBanco::Ok) return true;
  // Ausente gets the missing-database text; any other failing state gets the too-short text.
  const std::string motivo = situacao == SituacaoBanco::Ausente ? textos::kBancoAusente : textos::kBancoCurto;
  s_.dialogs.message(std::string(textos::kImpossivelContinuar) + motivo, textos::kTituloAviso,
                     common::Icon::Error, common::Buttons::Ok);
  return false;
}

void Jogo::pausaFinal(ICriando& criando) {
  // 0.4 s with the animation advancing every 0.02 s; Cancel has no effect any more.
  int quadro = 0;
  for (int i = 0; i < 20; ++i) {
    s_.clock.sleepMs(20);
    // The frame cycles 1, 2, 0; processing events each step lets the dialog repaint.
    quadro = (quadro + 1) % 3;
    criando.exibirQuadro(quadro);
    s_.eventos.processEvents();
  }
}

void Jogo::GerarCruzada() {
  // Read and converted once: a restart draws again from the same words, which only the
  // word editor could change, and it is closed before the first reading.
  std::optional<FonteGeracao> fonte;
  // Shared by the restarts: a database where nothing ever fits ends with a message.
  EstatisticaGeracao estatistica;
  for (;;) {
    // Checked on every pass, restarts included, before the slow read below.
    if (!verificarBancoComMensagem()) return;
    janela_.fecharEditorPalavras();
    estado.CancelarCriacao = kFalse;
    LimparTela();
    ICriando& criando = janela_.abrirCriando();
    criando.exibirQuadro(0);
    janela_.habilitarPrincipal(false);
    s_.eventos.processEvents();
    estado.ArquivoAtual.clear();
    tituloPadrao();

    // The custom set starts at index 1, as usarPersonalizado fills it, so element 0 is skipped.
    if (!fonte)
      fonte = isTrue(estado.ModoPersonalizado)
                  ? FonteGeracao(std::vector<RegistroPalavra>(estado.PalavrasPersonalizadas.begin() + 1,
                                                              estado.PalavrasPersonalizadas.end()))
                  : FonteGeracao::doBanco(lerBytesBanco(caminhoBanco(pastas_.words())));
    if (fonte->size() < kPalavras) {
      // The file passed the size check but could not be read whole.
      LimparTela();
      janela_.habilitarPrincipal(true);
      janela_.fecharCriando();
      s_.dialogs.message(std::string(textos::kImpossivelContinuar) + textos::kBancoCurto, textos::kTituloAviso,
                         common::Icon::Error, common::Buttons::Ok);
      return;
    }

    // Counts every attempt, restarts included.
    ++tentativas_;
    ServicosGeracao servicos{s_.random, s_.clock, criando, s_.eventos};
    // A custom set that cannot interlock keeps restarting until the player cancels.
    if (!isTrue(estado.ModoPersonalizado)) servicos.limiteSorteiosEmVao = limiteSorteiosEmVao(fonte->size());
    const auto resultado = tentarCruzada(estado, *fonte, servicos, &estatistica);
    // A cancelled or damaged attempt leaves nothing on the board.
    if (resultado == ResultadoTentativa::Cancelada || resultado == ResultadoTentativa::Danificado) LimparTela();
    if (resultado == ResultadoTentativa::Concluida) {
      criando.definirProgresso(kPalavras);
      s_.eventos.processEvents();
      pausaFinal(criando);
      ReorganizarIdentificadores(estado);
      ConstruirCruzada(estado, tabuleiro);
      for (int n = 1; n <= kPalavras; ++n) tabuleiro.image2[n].habilitado = true;
      // The difficulty may only get easier during a game.
      for (int k = 1; k <= 3; ++k) tabuleiro.opcaoHabilitada[k] = k <= estado.Dificuldade;
      tabuleiro.image3Habilitado = true;
      estado.PrimeiraPagina = kTrue;
      ExibirDicas(estado, tabuleiro);
      estado.InicioJogo = s_.clock.now();
      estado.PalavrasRestantes = kPalavras;
      estado.Alterado = kFalse;
      janela_.atualizarTabuleiro();
    }
    // Reached on every outcome, so the main window is never left disabled behind a closed dialog.
    janela_.habilitarPrincipal(true);
    janela_.fecharCriando();
    if (resultado == ResultadoTentativa::Danificado)
      s_.dialogs.message(std::string(textos::kImpossivelContinuar) + textos::kBancoDanificado, textos::kTituloAviso,
                         common::Icon::Error, common::Buttons::Ok);
    // Only a restart loops; the source and the statistics carry over to the next pass.
    if (resultado != ResultadoTentativa::Reiniciar) return;
  }
}

void Jogo::virarPagina() {
  if (!tabuleiro.image3Habilitado || !isTrue(estado.CruzadaAtiva)) return;
  // Toggles between the two clue pages and redraws the clues for the new page.
  estado.PrimeiraPagina = isTrue(estado.PrimeiraPagina) ? kFalse : kTrue;
  ExibirDicas(estado, tabuleiro);
  janela_.atualizarTabuleiro();
}

}  // namespace rovavevu
