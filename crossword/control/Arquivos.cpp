// Saved crosswords, the recent-files list and the settings file.
#include "common/Files.h"
#include "common/Recentes.h"
#include "common/TextosArquivos.h"
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::Icon;
using common::isTrue;

namespace {
// A saved game is a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kMaximoQZC = 4u << 20;
}  // namespace

void Jogo::NomeQZC() {
  common::FileDialogOptions o;
  o.title = textos::kTituloSalvarQZC;
  o.filter = textos::kFiltroQZC;
  o.initialPath = estado.ArquivoAtual;
  o.overwritePrompt = true;
  const auto escolhido = common::askSaveName(s_.dialogs, o, ".qzc");
  if (!escolhido) {
    estado.NomeSalvarOk = kFalse;
    return;
  }
  estado.ArquivoAtual = *escolhido;
  estado.NomeSalvarOk = kTrue;
}

void Jogo::NomeAbrirQZC() {
  common::FileDialogOptions o;
  o.title = textos::kTituloAbrirQZC;
  o.filter = textos::kFiltroQZC;
  o.mustExist = true;
  const auto escolhido = s_.dialogs.openFile(o);
  if (!escolhido || escolhido->empty()) {
    estado.NomeAbrirOk = kFalse;
    return;
  }
  estado.ArquivoAtual = *escolhido;
  estado.NomeAbrirOk = kTrue;
}

bool Jogo::SalvarQZC() {
  const float decorrido = s_.clock.now() - estado.InicioJogo;
  const std::string dados = codificarQZC(estado, decorrido, dataHora(), estado.ArquivoAtual);
  // Written beside the old file and renamed over it: a failed save keeps the old game.
  if (const auto r = common::tryWriteFileAtomic(common::pathFromUtf8(estado.ArquivoAtual), dados); !r) {
    falhaDeGravacao(estado.ArquivoAtual, r);
    estado.NomeSalvarOk = kFalse;
    return false;
  }
  estado.Alterado = kFalse;
  return true;
}

void Jogo::AbrirQZC() {
  LimparTela();
  janela_.habilitarPrincipal(false);
  s_.eventos.processEvents();
  janela_.habilitarPrincipal(true);
  tituloDoArquivo();
  estado.Alterado = kFalse;
  const auto caminho = common::pathFromUtf8(estado.ArquivoAtual);
  std::error_code ec;
  if (!std::filesystem::exists(caminho, ec)) return;

  auto danificado = [&] {
    s_.dialogs.message(textos::kArquivoDanificado, textos::kTituloAviso, Icon::Error);
    LimparTela();
    estado.ArquivoAtual.clear();
    tituloPadrao();
  };
  const auto dados = common::readFile(caminho, kMaximoQZC);
  if (!dados) return danificado();
  const VersaoQZC versao = versaoQZC(*dados);
  if (versao == VersaoQZC::Invalido) {
    s_.dialogs.message(estado.ArquivoAtual + "\r\r" + textos::kArquivoInvalido, textos::kTituloAviso,
                       Icon::Information);
    return;
  }
  if (versao == VersaoQZC::V30) s_.dialogs.message(textos::kVersaoAnterior, textos::kTituloAviso, Icon::Warning);
  const auto decorrido = decodificarQZC(*dados, versao, estado);
  if (!decorrido) return danificado();
  estado.InicioJogo = s_.clock.now() - *decorrido;
  redesenharTudo();
  for (int n = 1; n <= kPalavras; ++n) tabuleiro.image2[n].habilitado = !isTrue(estado.Resolvida[n]);
  escolherDificuldade(estado.Dificuldade);
  estado.Alterado = kFalse;
  tabuleiro.image3Habilitado = true;
  ExibirDicas(estado, tabuleiro);
  janela_.atualizarTabuleiro();
}

void Jogo::comandoAbrir() {
  if (!perguntarSalvar(textos::kTituloSalvarAlteracoes)) return;
  NomeAbrirQZC();
  if (!isTrue(estado.NomeAbrirOk)) return;
  AbrirQZC();
  // The path enters the list even when the file turned out to be invalid; a damaged
  // file has emptied ArquivoAtual and stays out.
  if (!estado.ArquivoAtual.empty()) GravarRecentes();
}

void Jogo::comandoSalvar() {
  if (!janela_.principalHabilitada()) {
    estado.NomeSalvarOk = kFalse;
    return;
  }
  if (estado.ArquivoAtual.empty()) return salvarComNovoNome();
  SalvarQZC();
}

void Jogo::comandoSalvarComo() { salvarComNovoNome(); }

void Jogo::salvarComNovoNome() {
  const std::string anterior = estado.ArquivoAtual;
  NomeQZC();
  if (!isTrue(estado.NomeSalvarOk)) return;
  // The caption and the recent list name the file only once it holds the game: after a
  // failed write the game stays under its old name (or none).
  if (!SalvarQZC()) {
    estado.ArquivoAtual = anterior;
    return;
  }
  tituloDoArquivo();
  GravarRecentes();
}

void Jogo::abrirRecente(int i) {
  if (i < 1 || i > 4) return;
  const std::string caminho = estado.Recentes[i - 1];
  if (caminho.empty()) return;
  if (!perguntarSalvar(textos::kTituloSalvarAlteracoes)) return;
  std::error_code ec;
  if (!std::filesystem::exists(common::pathFromUtf8(caminho), ec)) {
    s_.dialogs.message("'" + caminho + "'\r\r" + textos::kNaoLocalizado, textos::kTituloAbrir, Icon::Information);
    return;
  }
  estado.ArquivoAtual = caminho;
  AbrirQZC();
  if (!estado.ArquivoAtual.empty()) GravarRecentes();
}

void Jogo::excluirAtalhos() {
  if (!janela_.principalHabilitada()) return;
  const auto caminho = arquivo("Recentes.Dat");
  if (const auto r = common::gravarRecentesArquivo(caminho, {}); !r) falhaDeGravacao(common::pathToUtf8(caminho), r);
  ArquivosRecentes();
}

void Jogo::ArquivosRecentes() {
  const auto caminho = arquivo("Recentes.Dat");
  std::error_code ec;
  if (!std::filesystem::exists(caminho, ec)) common::gravarRecentesArquivo(caminho, {});
  estado.Recentes = common::lerRecentes(caminho);
  janela_.atualizarRecentes();
}

void Jogo::GravarRecentes() {
  // The write is atomic: when it fails the previous list is still whole on disk, so it is
  // kept, and the message names the list (the game itself is not concerned).
  const auto caminho = arquivo("Recentes.Dat");
  const auto r = common::gravarRecentesArquivo(caminho, common::incluirRecente(estado.Recentes, estado.ArquivoAtual));
  ArquivosRecentes();
  if (!r)
    s_.dialogs.message(
        "'" + common::pathToUtf8(caminho) + "'\r\r" + common::textos::kFalhaRecentes + "\r\r" + common::textos::motivoFalha(r),
        textos::kTituloAviso, Icon::Error);
}

void Jogo::falhaDeGravacao(const std::string& caminho, const common::WriteResult& r, const std::string& titulo) {
  s_.dialogs.message("'" + caminho + "'\r\r" + textos::kFalhaGravar + "\r\r" + common::textos::motivoFalha(r),
                     titulo.empty() ? textos::kTituloAviso : titulo, Icon::Error);
}

void Jogo::avisarFalhaConfiguracao(const common::WriteResult& r) {
  // Once a run: the settings are written at the first start and again at exit.
  if (configuracaoAvisada_) return;
  configuracaoAvisada_ = true;
  falhaDeGravacao(common::pathToUtf8(common::findIgnoreCase(pastas_.config, kArquivoConfiguracao)), r);
}

void Jogo::LerArquivoConfiguracao(bool maisDe256Cores) {
  estado.PrimeiraExecucao = kFalse;
  const auto caminho = common::findIgnoreCase(pastas_.config, kArquivoConfiguracao);
  const Configuracao padrao = configuracaoPadrao(maisDe256Cores, common::pathToUtf8(pastas_.shipped));
  std::error_code ec;
  Configuracao c = padrao;
  if (!std::filesystem::exists(caminho, ec)) {
    if (const auto r = common::tryWriteFileAtomic(caminho, formatarConfiguracao(padrao)); !r)
      avisarFalhaConfiguracao(r);
    estado.PrimeiraExecucao = kTrue;
  } else if (const auto texto = common::readFile(caminho, 1u << 16)) {
    c = lerConfiguracao(*texto, padrao);
  }
  estado.CorFundo = c.CorFundo;
  estado.CorLetra = c.CorLetra;
  estado.ComSom = c.ComSom;
  estado.ComMusica = c.ComMusica;
  estado.PastaMusicas = c.PastaMusicas;
  estado.ComSorteio = c.ComSorteio;
  definirCorFundo(tabuleiro, estado.CorFundo);
}

void Jogo::SalvarArquivoConfiguracao() {
  Configuracao c;
  c.CorFundo = estado.CorFundo;
  c.CorLetra = estado.CorLetra;
  c.ComSom = estado.ComSom;
  c.ComMusica = estado.ComMusica;
  c.PastaMusicas = estado.PastaMusicas;
  c.ComSorteio = estado.ComSorteio;
  if (const auto r = common::tryWriteFileAtomic(common::findIgnoreCase(pastas_.config, kArquivoConfiguracao), formatarConfiguracao(c)); !r)
    avisarFalhaConfiguracao(r);
}

}  // namespace rovavevu
