/*
 * Controle owns the game state e and carries out the window's commands on it: generating a board,
 * marking words by dragging or by the keyboard cursor, hints, giving up, restarting, saving and
 * opening .cp2 files, the recent list and records. It draws into superficie and painel and tells
 * the window through callbacks such as aoRedesenhar, aoHabilitarJanela and aoLimpar. Dialogs,
 * clock, random source, sound, printer and folders all come in through Servicos. A game is active
 * only after gerar or a successful AbrirCP2, and a drag runs pressionar, then mover, then soltar.
 */
#include "wordsearch/control/Controle.h"

#include <QDateTime>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "common/Files.h"
#include "common/Recentes.h"
#include "common/Recordes.h"
#include "common/TextosArquivos.h"
#include "common/Win1252.h"
#include "wordsearch/core/Impressao.h"
#include "wordsearch/core/Jogo.h"
#include "wordsearch/core/ListaCP.h"
#include "wordsearch/core/Salvo.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/draw/Desenho.h"

namespace cacapalavras {

using common::Answer;
using common::Buttons;
using common::Icon;
using common::isTrue;

namespace {

bool existe(const std::string& caminho) {
  std::error_code ec;
  // An empty path, or an error while checking, counts as no file, and the error code keeps the
  // filesystem call from throwing.
  return !caminho.empty() && std::filesystem::is_regular_file(common::pathFromUtf8(caminho), ec);
}

// The number at the start of a text, as the old Val() read it: 0 when there is none.
long numeroInicial(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long n = 0;
  // Reading stops when n reaches 100000, so "1234567" gives 123456. A text without leading digits,
  // such as "abc", gives 0.
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 100000; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

}  // namespace

Controle::Controle(Servicos s) : superficie(superficieVazia()), s_(std::move(s)) {
  // The word panel is drawn by iniciar(), which starts every game.
  caption = textos::kTituloPrograma;
}

void Controle::redesenhar() {
  if (aoRedesenhar) aoRedesenhar();
}

// The stored flag is what imprimir, pressionar, salvar and exibirDica check before doing anything.
void Controle::habilitarJanela(bool sim) {
  janelaHabilitada = sim;
  if (aoHabilitarJanela) aoHabilitarJanela(sim);
}

// Startup sets a small board at level 2, clears the screen and loads the records and the recent
// list. Only a failed write of the display settings stops startup.
bool Controle::iniciar() {
  e.Expandido = kFalse;
  e.Dificuldade = 2;
  LimparTela();
  LerRecordes();
  ArquivosRecentes();
  if (LerTipoTela(s_.pastas.config, e.Tela, e.ComSom) == LeituraTipoTela::FalhaGravacao) {
    s_.dialogs.message(textos::kDiscoCheio, textos::kTituloInicializacao, Icon::Error);
    return false;
  }
  redesenhar();
  return true;
}

bool Controle::podeEncerrar() { return perguntarSalvar(textos::kTituloSair); }

void Controle::gravarConfiguracao() {
  // At exit: the session's display settings would be lost without a word otherwise.
  if (const auto r = gravarTipoTela(s_.pastas.config, e.Tela, e.ComSom); !r)
    falhaGravacao(common::pathToUtf8(caminhoTipoTela(s_.pastas.config)), r, textos::kFalhaGravacao);
}

// AbrirCP2 copies ArquivoAtual before this call and sets it again afterwards. Besides the model,
// the reset clears the drag line, the keyboard cursor and the surface's enable flags.
void Controle::LimparTela() {
  limparModelo(e);
  superficie = superficieVazia();
  superficieHabilitada = false;
  linhaVisivel = false;
  cursorVisivel = false;
  image1Habilitada = false;
  ExibirPalavras();
  if (aoLimpar) aoLimpar();
  caption = textos::kTituloPrograma;
  redesenhar();
}

void Controle::exibirCP() {
  cacapalavras::exibirCP(superficie, e);
  redesenhar();
}

void Controle::ExibirPalavras() {
  cacapalavras::ExibirPalavras(painel, e);
  redesenhar();
}

void Controle::virarPagina() {
  // Switches which page of the word list is shown.
  e.PrimeiraPagina = common::toBool16(!isTrue(e.PrimeiraPagina));
  ExibirPalavras();
}

void Controle::imprimir() {
  if (!janelaHabilitada || !isTrue(e.JogoAtivo)) return;
  // On a failed print, the error is shown and the job is cancelled. When there is no printer, only
  // the message appears.
  if (s_.impressora && imprimirCP(*s_.impressora, e)) return;
  s_.dialogs.message(textos::kErroInesperado, textos::kTituloImpressora, Icon::Error);
  if (s_.impressora) s_.impressora->cancel();
}

std::vector<std::string> Controle::listasDisponiveis() const { return nomesListas(s_.pastas.words()); }

Controle::FimGeracao Controle::gerar(const std::string& escolha, const std::vector<std::string>& nomesCombo,
                                     bool expandir, int nivel, const Progresso& progresso, float t0) {
  e.Expandido = common::toBool16(expandir);
  e.ArquivoPalavras = escolha;
  e.CancelarCriacao = kFalse;
  e.Dificuldade = static_cast<std::uint8_t>(nivel);
  LimparTela();

  std::optional<Palavras> pool;
  std::string ilegivel;
  if (escolha.empty() || escolha == textos::kTodos) {
    std::vector<std::string> nomes;
    for (std::size_t i = 1; i < nomesCombo.size(); ++i) nomes.push_back(nomesCombo[i]);
    pool = juntarListas(s_.pastas.words(), nomes, &ilegivel);
  } else {
    pool = juntarListas(s_.pastas.words(), {escolha}, &ilegivel);
  }
  if (!pool) {
    // Under "<< Todos >>" one broken list stops every generation: name it.
    const std::string texto = ilegivel.empty() ? std::string(textos::kErroInesperado)
                                               : std::string(textos::kErroInesperado) + "\r" + ilegivel;
    s_.dialogs.message(texto, textos::kTituloAdverte, Icon::Error);
    return FimGeracao::Erro;
  }
  // A pool smaller than kPalavras cannot fill the board's word list, so generation is not tried.
  if (pool->size() < static_cast<std::size_t>(kPalavras)) {
    s_.dialogs.message(textos::kPoucasPalavras, textos::kTituloAdverte, Icon::Error);
    return FimGeracao::PoucasPalavras;
  }
  const ParametrosGeracao p{expandir, nivel, e.DirecaoForcada, t0};
  if (gerarCacaPalavras(e, *pool, p, s_.random, s_.relogio, progresso) == ResultadoGeracao::Cancelada) {
    // A cancelled generation leaves the screen cleared, not a half-built board.
    LimparTela();
    return FimGeracao::Cancelada;
  }
  exibirCP();
  if (progresso) progresso(kPalavras);
  s_.eventos.processEvents();
  // The board stays on screen for 400 ms before it takes input. InicioJogo is set after this
  // pause, so the pause is not timed.
  s_.relogio.sleepMs(400);
  superficieHabilitada = true;
  image1Habilitada = true;
  e.JogoAtivo = kTrue;
  // A newly generated board belongs to no file until it is saved.
  e.ArquivoAtual.clear();
  ExibirPalavras();
  e.InicioJogo = s_.relogio.now();
  redesenhar();
  return FimGeracao::Concluida;
}

// The start cell goes into e for palavraArrastada, and the line begins at the pressed pixel.
void Controle::pressionar(int x, int y) {
  if (!superficieHabilitada || !janelaHabilitada || !pressaoAceita(e, x, y)) return;
  const CelulaGrade c = celulaSobPonto(e, x, y);
  e.ColunaArrastoInicio = static_cast<std::int16_t>(c.coluna);
  e.LinhaArrastoInicio = static_cast<std::int16_t>(c.linha);
  linhaInicio = linhaFim = QPoint(x, y);
  linhaVisivel = true;
  redesenhar();
}

void Controle::mover(int x, int y) {
  if (!linhaVisivel) return;
  // The line's end is kept on the board.
  limitarPonto(e, x, y);
  linhaFim = QPoint(x, y);
  redesenhar();
}

QPoint Controle::centroCelula(int coluna, int linha) const {
  const int lado = tamanhoCelula(e);
  // Cells are numbered from 1. With a side of 20, column 3 has its centre at 2·20 + 10 = 50.
  return {(coluna - 1) * lado + lado / 2, (linha - 1) * lado + lado / 2};
}

bool Controle::moverCursor(int dColuna, int dLinha) {
  if (!superficieHabilitada || !janelaHabilitada || !isTrue(e.JogoAtivo)) return false;
  // The first arrow only shows the cursor where it was.
  if (cursorVisivel) {
    cursorColuna += dColuna;
    cursorLinha += dLinha;
  }
  cursorVisivel = true;
  // The cursor is held within the columns and rows visible at this board size. While a line is
  // drawn, it follows the cursor.
  cursorColuna = std::clamp(cursorColuna, 1, colunasVisiveis(e));
  cursorLinha = std::clamp(cursorLinha, 1, linhasVisiveis(e));
  const QPoint centro = centroCelula(cursorColuna, cursorLinha);
  if (linhaVisivel) mover(centro.x(), centro.y());
  else redesenhar();
  return true;
}

bool Controle::marcarCursor() {
  if (!cursorVisivel || !superficieHabilitada || !janelaHabilitada || !isTrue(e.JogoAtivo)) return false;
  const QPoint centro = centroCelula(cursorColuna, cursorLinha);
  // The first mark starts a line at the cursor's cell, and the second ends it as a mouse release
  // would.
  if (!linhaVisivel) {
    pressionar(centro.x(), centro.y());
  } else {
    mover(centro.x(), centro.y());
    soltar();
  }
  return true;
}

bool Controle::cancelarMarcacao() {
  if (!linhaVisivel) return false;
  linhaVisivel = false;
  redesenhar();
  return true;
}

void Controle::soltar() {
  if (!isTrue(e.JogoAtivo) || !linhaVisivel) return;
  linhaVisivel = false;
  const CelulaGrade fim = celulaSobPonto(e, linhaFim.x(), linhaFim.y());
  e.ColunaArrastoFim = static_cast<std::int16_t>(fim.coluna);
  e.LinhaArrastoFim = static_cast<std::int16_t>(fim.linha);
  // A result of 0 means the cells from start to end are no word, and only the line is cleared.
  const int k = palavraArrastada(e, {e.ColunaArrastoInicio, e.LinhaArrastoInicio}, fim);
  if (k == 0) {
    redesenhar();
    return;
  }
  e.TabelaPalavras[k].Encontrada = kTrue;
  e.Alterado = kTrue;
  cpOk(superficie, e, k, k);
  ExibirPalavras();
  ++e.PalavrasEncontradas;
  if (e.PalavrasEncontradas < kPalavras) {
    // The sound is chosen from the rounded seconds: 1237 s gives 1237 % 5 + 1 = 3, so "OK3" plays.
    TocarSom("OK" + std::to_string(segundosRedondos(s_.relogio.now()) % 5 + 1));
  } else {
    TocarSom("FIM");
    // The last word ends the game.
    FimDoJogo();
  }
  redesenhar();
}

void Controle::FimDoJogo() {
  e.Alterado = kFalse;
  const int m = minutosJogados(s_.relogio.now(), e.InicioJogo);
  // From here on, InicioJogo holds the minutes played, not a start time.
  e.InicioJogo = static_cast<float>(m);
  const std::string titulo = avaliacao(m);
  LerRecordes();
  // The level is clamped to 1..3, so it always indexes one of the three record slots.
  const int d = std::clamp<int>(e.Dificuldade, 1, 3);
  const std::string recorde = linhaRecorde(e.Recordes, d);
  const std::string resultado = linhaResultado(m);
  if (m < e.Recordes.tempo[static_cast<std::size_t>(d - 1)]) {
    const auto nome = s_.dialogs.input(resultado + "\r\r" + recorde + "\r\r" + textos::kDigiteNome,
                                       textos::kParabens, "");
    // A cancelled or blank name keeps the old record.
    const std::string limpo = nome ? common::trimSpaces(*nome) : std::string();
    if (!limpo.empty()) {
      e.Recordes.nome[static_cast<std::size_t>(d - 1)] = limpo;
      e.Recordes.tempo[static_cast<std::size_t>(d - 1)] = static_cast<std::int16_t>(m);
      GravarRecordes();
    }
  } else {
    s_.dialogs.message(resultado + "\r\r" + recorde, titulo, Icon::Information);
  }
}

void Controle::exibirDica() {
  // A hint costs the level in minutes: InicioJogo moves back by level × 60 s, which is 180 s at
  // level 3.
  if (!janelaHabilitada || !isTrue(e.JogoAtivo) || e.PalavrasEncontradas >= kPalavras) return;
  if (s_.dialogs.message(perguntaDica(e.Dificuldade), textos::kTituloDica, Icon::Question, Buttons::YesNo) !=
      Answer::Yes)
    return;
  // The window stays disabled while the word blinks, and image2 keeps the surface so it can be put
  // back afterwards.
  habilitarJanela(false);
  image2 = superficie.copy();
  e.InicioJogo -= static_cast<float>(e.Dificuldade) * 60.0f;
  const int g = sortearPalavraDica(e, s_.random);
  if (g == 0) {
    // Every word is marked found although the count says otherwise (a hand-made file).
    s_.dialogs.message(textos::kErroInesperado, textos::kTituloDica, Icon::Error);
    habilitarJanela(true);
    // No word is left to show, and the program is asked to end with code 1.
    if (aoEncerrarPrograma) aoEncerrarPrograma(1);
    return;
  }
  if (aoDica) aoDica(g);
  const Entrada& p = e.TabelaPalavras[g];
  const Passo s = passoDe(p);
  // The cells light up one by one from the start, 330 ms apart, and then go dark in reverse order.
  for (int i = 0; i < p.Tamanho; ++i) {
    s_.relogio.sleepMs(330);
    pintarCelulaDica(superficie, e, p.ColunaInicio + i * s.dx, p.LinhaInicio + i * s.dy, true);
    redesenhar();
    s_.eventos.processEvents();
  }
  for (int i = p.Tamanho - 1; i >= 0; --i) {
    s_.relogio.sleepMs(330);
    pintarCelulaDica(superficie, e, p.ColunaInicio + i * s.dx, p.LinhaInicio + i * s.dy, false);
    redesenhar();
    s_.eventos.processEvents();
  }
  superficie = image2;
  habilitarJanela(true);
  redesenhar();
}

void Controle::desistir() {
  if (!isTrue(e.JogoAtivo)) return;
  const Answer a = s_.dialogs.message(textos::kVerSolucao, textos::kTituloDesistir, Icon::Question, Buttons::YesNoCancel);
  if (a == Answer::Cancel) return;
  TocarSom("DESISTIR" + std::to_string(segundosRedondos(s_.relogio.now()) % 4 + 1));
  // Alterado is cleared first, so that answering No closes the game without asking to save.
  e.Alterado = kFalse;
  if (a == Answer::No) {
    fechar();
    return;
  }
  // Answering Yes shows the solution: every word is marked found.
  e.PalavrasEncontradas = kPalavras;
  for (int k = 1; k <= kPalavras; ++k) e.TabelaPalavras[k].Encontrada = kTrue;
  ExibirPalavras();
  exibirCP();
}

void Controle::reiniciar() {
  if (!isTrue(e.JogoAtivo)) return;
  // The question is asked only when progress would be lost.
  if (e.PalavrasEncontradas > 0 &&
      s_.dialogs.message(textos::kReinicializar, textos::kTituloReiniciar, Icon::Question, Buttons::YesNo) != Answer::Yes)
    return;
  TocarSom("DESISTIR" + std::to_string(segundosRedondos(s_.relogio.now()) % 4 + 1));
  for (int k = 1; k <= kPalavras; ++k) e.TabelaPalavras[k].Encontrada = kFalse;
  e.PalavrasEncontradas = 0;
  exibirCP();
  ExibirPalavras();
  e.InicioJogo = s_.relogio.now();
}

// The result is true when the caller may go on. It is false on Cancel, and also when Yes was
// chosen but the name dialog was cancelled or the write failed.
bool Controle::perguntarSalvar(const std::string& titulo) {
  if (!isTrue(e.JogoAtivo) || !isTrue(e.Alterado)) return true;
  const Answer a = s_.dialogs.message(textos::kSalvarAlteracoes, titulo, Icon::Question, Buttons::YesNoCancel);
  if (a == Answer::Cancel) return false;
  if (a == Answer::Yes) {
    // Set before salvar because SalvarCP2 only ever clears it, on failure. A save with no dialog
    // therefore still leaves it true.
    e.NomeSalvarOk = kTrue;
    salvar();
    if (e.NomeSalvarOk != kTrue) return false;
  }
  return true;
}

void Controle::definirCaptionArquivo() {
  caption = std::string(textos::kPrefixoCaption) + e.ArquivoAtual + "]";
  redesenhar();
}

bool Controle::NomeCP2() {
  common::FileDialogOptions o;
  o.title = textos::kTituloSalvarDlg;
  o.filter = textos::kFiltroSalvar;
  o.initialPath = e.ArquivoAtual;
  o.overwritePrompt = true;
  const auto nome = common::askSaveName(s_.dialogs, o, ".cp2");
  if (!nome) {
    e.NomeSalvarOk = kFalse;
    return false;
  }
  e.ArquivoAtual = *nome;
  e.NomeSalvarOk = kTrue;
  return true;
}

void Controle::salvar() {
  if (!janelaHabilitada) return;
  // A board with no file yet goes through the name dialog.
  if (e.ArquivoAtual.empty()) return salvarComNovoNome();
  SalvarCP2();
}

void Controle::salvarComo() {
  if (!janelaHabilitada) return;
  salvarComNovoNome();
}

void Controle::salvarComNovoNome() {
  const std::string anterior = e.ArquivoAtual;
  if (!NomeCP2()) return;
  // The caption and the recent list name the file only once it holds the board: after a
  // failed write the board stays under its old name (or none).
  if (!SalvarCP2()) {
    e.ArquivoAtual = anterior;
    return;
  }
  definirCaptionArquivo();
  GravarRecentes(e.ArquivoAtual);
}

void Controle::falhaGravacao(const std::string& caminho, const common::WriteResult& r, const char* texto) {
  s_.dialogs.message("'" + caminho + "'\r\r" + texto + "\r\r" + common::textos::motivoFalha(r), textos::kTituloAdverte,
                     Icon::Error);
}

// Alterado is cleared before writing and set back only if the write fails. NomeSalvarOk then tells
// perguntarSalvar that the save did not happen.
bool Controle::SalvarCP2() {
  const QDateTime agora = QDateTime::currentDateTime();
  const QDate d = agora.date();
  const QTime t = agora.time();
  const std::string dados =
      codificarCP2(e, s_.relogio.now(), formatarDataHora(d.day(), d.month(), d.year(), t.hour(), t.minute(), t.second()));
  const Bool16 antes = e.Alterado;
  e.Alterado = kFalse;
  // The old file is replaced only once the new one is complete: a failed write keeps it.
  if (const auto r = common::tryWriteFileAtomic(common::pathFromUtf8(e.ArquivoAtual), dados); !r) {
    e.Alterado = antes;
    e.NomeSalvarOk = kFalse;
    falhaGravacao(e.ArquivoAtual, r, textos::kFalhaGravacao);
    return false;
  }
  return true;
}

void Controle::NomeAbrirCP2() {
  common::FileDialogOptions o;
  o.title = textos::kTituloAbrirDlg;
  o.filter = textos::kFiltroAbrir;
  o.filterIndex = 1;  // the *.cp2 entry
  o.mustExist = true;
  const auto nome = s_.dialogs.openFile(o);
  // An empty name is treated as a cancelled dialog.
  if (nome && !nome->empty()) {
    e.ArquivoAtual = *nome;
    e.NomeAbrirOk = kTrue;
  } else {
    e.NomeAbrirOk = kFalse;
  }
}

// LimparTela runs first, so every return below leaves the screen consistent. A missing file leaves
// an empty board under the file's caption.
void Controle::AbrirCP2() {
  const std::string arquivo = e.ArquivoAtual;
  LimparTela();
  e.ArquivoAtual = arquivo;
  habilitarJanela(false);
  s_.eventos.processEvents();
  habilitarJanela(true);
  definirCaptionArquivo();
  e.Alterado = kFalse;
  if (!existe(arquivo)) return;
  // Reads are capped at 1 MiB, and a failed read is reported as a damaged file.
  const auto dados = common::readFile(common::pathFromUtf8(arquivo), 1u << 20);
  const AberturaCP2 r = dados ? decodificarCP2(*dados, e, s_.relogio.now()) : AberturaCP2::Danificado;
  // An invalid file keeps its name, while a damaged one is cleared from both the screen and
  // ArquivoAtual.
  if (r == AberturaCP2::Invalido) {
    s_.dialogs.message(arquivo + "\r\r" + textos::kArquivoInvalido, textos::kTituloAdverte, Icon::Warning);
    return;
  }
  if (r == AberturaCP2::Danificado) {
    s_.dialogs.message(textos::kArquivoDanificado, textos::kTituloAdverte, Icon::Error);
    LimparTela();
    e.ArquivoAtual.clear();
    return;
  }
  e.JogoAtivo = kTrue;
  exibirCP();
  e.Alterado = kFalse;
  superficieHabilitada = true;
  image1Habilitada = true;
  ExibirPalavras();
}

void Controle::abrir() {
  if (!perguntarSalvar(textos::kTituloSalvarAlteracoes)) return;
  NomeAbrirCP2();
  if (!isTrue(e.NomeAbrirOk)) return;
  // The file chosen is recorded even when it turns out damaged. A damaged file empties
  // ArquivoAtual, and recording that empty name would end the list at its first line.
  const std::string escolhido = e.ArquivoAtual;
  AbrirCP2();
  GravarRecentes(escolhido);
}

void Controle::abrirRecente(int n) {
  // Only slots 1 to 4 of e.Recentes are used. When the file is missing, the message is shown and
  // the list is left as it is.
  if (n < 1 || n > 4) return;
  if (!perguntarSalvar(textos::kTituloSalvarAlteracoes)) return;
  const std::string caminho = e.Recentes[static_cast<std::size_t>(n - 1)];
  if (!existe(caminho)) {
    s_.dialogs.message("'" + caminho + "'\r\r" + textos::kNaoLocalizado, textos::kTituloAbrir, Icon::Information);
    return;
  }
  e.ArquivoAtual = caminho;
  AbrirCP2();
  GravarRecentes(caminho);
}

void Controle::fechar() {
  // Cancelling the save question leaves the game open.
  if (!perguntarSalvar(textos::kTituloFechar)) return;
  e.ArquivoAtual.clear();
  LimparTela();
}

void Controle::ArquivosRecentes() {
  const auto arquivo = common::findIgnoreCase(s_.pastas.data, "Recentes.Dat");
  std::error_code ec;
  // A missing list file is created empty before it is read.
  if (!std::filesystem::exists(arquivo, ec)) common::gravarRecentesArquivo(arquivo, {});
  e.Recentes = common::lerRecentes(arquivo);
  if (aoRecentes) aoRecentes();
}

void Controle::excluirAtalhos() {
  gravarListaRecentes({});
}

void Controle::GravarRecentes(const std::string& caminho) { gravarListaRecentes(common::incluirRecente(e.Recentes, caminho)); }

void Controle::gravarListaRecentes(const common::ListaRecentes& lista) {
  // The write is atomic: when it fails the previous list is still whole on disk, so it is
  // kept, and the message names the list (the board itself is not concerned).
  const auto arquivo = common::findIgnoreCase(s_.pastas.data, "Recentes.Dat");
  const auto r = common::gravarRecentesArquivo(arquivo, lista);
  // The list is read again from disk, so after a failed write e.Recentes still shows the old list.
  ArquivosRecentes();
  if (!r) falhaGravacao(common::pathToUtf8(arquivo), r, common::textos::kFalhaRecentes);
}

void Controle::LerRecordes() { e.Recordes = common::lerRecordesArquivo(common::findIgnoreCase(s_.pastas.data, "Recordes.Dat")); }

void Controle::GravarRecordes() {
  const auto arquivo = common::findIgnoreCase(s_.pastas.data, "Recordes.Dat");
  if (const auto r = common::gravarRecordesArquivo(arquivo, e.Recordes); !r)
    falhaGravacao(common::pathToUtf8(arquivo), r, textos::kFalhaGravacao);
}

void Controle::TocarSom(const std::string& nome) {
  if (!isTrue(e.ComSom)) return;
  // When a sound fails, ComSom is cleared, so the message appears only once until sound is turned
  // on again.
  if (!s_.som.play(nome, "OUTROS")) falhaSom();
}

void Controle::falhaSom() {
  s_.dialogs.message(textos::kErroInesperado, textos::kTituloSom, Icon::Error);
  e.ComSom = kFalse;
}

void Controle::teclaLinhas() {
  if (!isTrue(e.JogoAtivo)) return;
  linhasDeVerificacao(superficie, e);
  redesenhar();
}

void Controle::teclaMinutos() {
  if (!isTrue(e.JogoAtivo)) return;
  const auto resposta = s_.dialogs.input(textos::kInformeMinutos, textos::kTituloReiniciar, "");
  if (!resposta || resposta->empty()) return;
  // The clock is set back by the minutes given, and all entries except the last are marked found.
  // Entering "5" sets InicioJogo to now − 300, and the next word found ends the game with that
  // time.
  e.InicioJogo = s_.relogio.now() - 60.0f * static_cast<float>(numeroInicial(*resposta));
  for (int k = 1; k <= kPalavras; ++k) e.TabelaPalavras[k].Encontrada = common::toBool16(k < kPalavras);
  e.PalavrasEncontradas = kPalavras - 1;
  exibirCP();
  ExibirPalavras();
}

}  // namespace cacapalavras
