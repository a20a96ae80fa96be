#include "crossword/control/Jogo.h"

#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::isTrue;

Jogo::Jogo(Servicos servicos, std::filesystem::path pasta, IJanela& janela)
    : s_(servicos), pasta_(std::move(pasta)), janela_(janela) {
  definirCorFundo(tabuleiro, estado.CorFundo);
}

void Jogo::DigitarOff() {
  estado.Digitando = kFalse;
  estado.CursorColuna = 1;
  estado.CursorLinha = 1;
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
  tabuleiro.opcaoHabilitada = {false, true, true, true};
  estado.NomeSalvarOk = kFalse;
  estado.NomeAbrirOk = kFalse;
  estado.Alterado = kFalse;
  janela_.atualizarTabuleiro();
}

bool Jogo::verificarBancoComMensagem() {
  const auto situacao = verificarBanco(pasta_);
  if (situacao == SituacaoBanco::Ok) return true;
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
    quadro = (quadro + 1) % 3;
    criando.exibirQuadro(quadro);
    s_.eventos.processEvents();
  }
}

void Jogo::GerarCruzada() {
  for (;;) {
    if (!verificarBancoComMensagem()) return;
    janela_.fecharEditorPalavras();
    estado.CancelarCriacao = kFalse;
    LimparTela();
    ICriando& criando = janela_.abrirCriando();
    criando.exibirQuadro(0);
    janela_.habilitarPrincipal(false);
    s_.eventos.processEvents();
    estado.ArquivoAtual.clear();
    janela_.definirTitulo(textos::kTituloPrincipal);

    std::vector<RegistroPalavra> fonte;
    if (isTrue(estado.ModoPersonalizado))
      fonte.assign(estado.PalavrasPersonalizadas.begin() + 1, estado.PalavrasPersonalizadas.end());
    else
      fonte = lerBanco(caminhoBanco(pasta_));
    if (fonte.size() < kPalavras) {
      // The file passed the size check but could not be read whole.
      LimparTela();
      janela_.habilitarPrincipal(true);
      janela_.fecharCriando();
      s_.dialogs.message(std::string(textos::kImpossivelContinuar) + textos::kBancoCurto, textos::kTituloAviso,
                         common::Icon::Error, common::Buttons::Ok);
      return;
    }

    ++tentativas_;
    const auto resultado = tentarCruzada(estado, fonte, {s_.random, s_.clock, criando, s_.eventos});
    if (resultado == ResultadoTentativa::Cancelada) LimparTela();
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
    janela_.habilitarPrincipal(true);
    janela_.fecharCriando();
    if (resultado != ResultadoTentativa::Reiniciar) return;
  }
}

void Jogo::virarPagina() {
  if (!tabuleiro.image3Habilitado) return;
  estado.PrimeiraPagina = isTrue(estado.PrimeiraPagina) ? kFalse : kTrue;
  ExibirDicas(estado, tabuleiro);
  janela_.atualizarTabuleiro();
}

}  // namespace rovavevu
