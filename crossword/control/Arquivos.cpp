// Saved crosswords, the recent-files list and the settings file.
#include "common/Files.h"
#include "common/Recentes.h"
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
  if (!common::writeFileAtomic(common::pathFromUtf8(estado.ArquivoAtual), dados)) {
    s_.dialogs.message(textos::kFalhaGravar, textos::kTituloAviso, Icon::Error);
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
  if (estado.ArquivoAtual.empty()) {
    NomeQZC();
    if (!isTrue(estado.NomeSalvarOk)) return;
    tituloDoArquivo();
    GravarRecentes();
  }
  SalvarQZC();
}

void Jogo::comandoSalvarComo() {
  NomeQZC();
  if (!isTrue(estado.NomeSalvarOk)) return;
  tituloDoArquivo();
  GravarRecentes();
  SalvarQZC();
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
  common::gravarRecentesArquivo(arquivo("Recentes.Dat"), {});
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
  const auto caminho = arquivo("Recentes.Dat");
  if (!common::gravarRecentesArquivo(caminho, common::incluirRecente(estado.Recentes, estado.ArquivoAtual))) {
    std::error_code ec;
    std::filesystem::remove(caminho, ec);
    ArquivosRecentes();
    s_.dialogs.message(textos::kErroRecentes, textos::kTituloAviso, Icon::Error);
    return;
  }
  ArquivosRecentes();
}

void Jogo::LerArquivoConfiguracao(bool maisDe256Cores) {
  estado.PrimeiraExecucao = kFalse;
  const auto caminho = common::findIgnoreCase(pastas_.config, kArquivoConfiguracao);
  const Configuracao padrao = configuracaoPadrao(maisDe256Cores, common::pathToUtf8(pastas_.shipped));
  std::error_code ec;
  Configuracao c = padrao;
  if (!std::filesystem::exists(caminho, ec)) {
    common::writeFileAtomic(caminho, formatarConfiguracao(padrao));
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
  common::writeFileAtomic(common::findIgnoreCase(pastas_.config, kArquivoConfiguracao), formatarConfiguracao(c));
}

}  // namespace rovavevu
