/*
 * Generates a batch of crossword boards without any window. gerarFolhas runs tentarCruzada with a
 * seeded random source and a stepped clock, so one seed gives the same boards. SemCriando only
 * keeps the progress value. Cancelamento is called as the event pump and turns a cancel from the
 * progress callback, or a board that runs past its time limit, into CancelarCriacao. BoardVariety
 * then accepts or rejects each finished board through two signatures: its word list and its
 * layout.
 */
#include "crossword/core/Folhas.h"

#include "common/Random.h"
#include "common/Worksheets.h"

namespace rovavevu {

namespace {

struct SemCriando : ICriando {
  int valor = 0;
  int valorProgresso() const override { return valor; }
  void definirProgresso(int v) override { valor = v; }
  void exibirQuadro(int) override {}
};

// The generator lets events run at every tick: that is where a long board hears Cancel, and
// where a board that takes too long is given up.
struct Cancelamento : common::IEventPump {
  Estado* estado = nullptr;
  int feitas = 0;
  const ProgressoFolhas* progresso = nullptr;
  common::IClock* relogio = nullptr;
  float limite = 0;
  bool esgotado = false;
  void processEvents() override {
    // esgotado is kept so that gerarFolhas can tell a timeout from a cancel once the attempt
    // returns Cancelada. The callback is asked with feitas, the number of boards already finished.
    esgotado = relogio->now() > limite;
    if (esgotado || (*progresso && (*progresso)(feitas))) estado->CancelarCriacao = kTrue;
  }
};

}  // namespace

std::string assinaturaPalavras(const Estado& e) {
  std::vector<std::string> p;
  // Only the accented words enter this signature, so the same words placed differently sign alike.
  for (int n = 1; n <= kPalavras; ++n) p.push_back(e.PalavraAcentuada[n]);
  return common::signature(std::move(p));
}

std::string assinaturaDisposicao(const Estado& e) {
  std::vector<std::string> p;
  for (int n = 1; n <= kPalavras; ++n)
    p.push_back(e.PalavraAcentuada[n] + ' ' + std::to_string(e.Coluna[n]) + ' ' + std::to_string(e.Linha[n]) +
                (common::isTrue(e.Horizontal[n]) ? " h" : " v"));
  return common::signature(std::move(p));
}

FimFolhas gerarFolhas(const FonteGeracao& fonte, const PedidoFolhas& pedido, std::vector<Estado>& tabuleiros,
                      const ProgressoFolhas& progresso) {
  common::SeededRandom random(pedido.semente);
  // The generator reads the clock for its time limits and for the first word's direction: a
  // clock that a seed fixes, advancing a millisecond per reading, keeps a run reproducible.
  common::SteppedClock relogio(common::steppedClockStart(pedido.semente), common::kSteppedClockStep);
  SemCriando criando;
  Cancelamento cancelamento;
  cancelamento.progresso = &progresso;
  cancelamento.relogio = &relogio;
  // Variety is weighed against how many distinct 26-word sets the source can give.
  common::BoardVariety variedade(common::combinations(fonte.size(), kPalavras), common::kTriesForNewWords);
  EstatisticaGeracao estatistica;

  tabuleiros.clear();
  while (static_cast<int>(tabuleiros.size()) < pedido.quantidade) {
    cancelamento.feitas = static_cast<int>(tabuleiros.size());
    Estado e;
    e.Dificuldade = static_cast<std::uint8_t>(pedido.nivel);
    cancelamento.estado = &e;
    // Each board gets kSecondsPerBoard from now on the stepped clock. A Reiniciar retry keeps this
    // same limit.
    cancelamento.limite = relogio.now() + common::kSecondsPerBoard;
    int repetidas = 0;
    for (;;) {
      ServicosGeracao servicos{random, relogio, criando, cancelamento};
      servicos.limiteSorteiosEmVao = limiteSorteiosEmVao(fonte.size());
      const auto resultado = tentarCruzada(e, fonte, servicos, &estatistica);
      if (resultado == ResultadoTentativa::Cancelada)
        return cancelamento.esgotado ? FimFolhas::SemCruzada : FimFolhas::Canceladas;
      if (resultado == ResultadoTentativa::Danificado) return FimFolhas::Danificado;
      if (resultado == ResultadoTentativa::Reiniciar) continue;
      ReorganizarIdentificadores(e);
      if (variedade.accept(assinaturaPalavras(e), assinaturaDisposicao(e))) break;
      // A board too close to earlier ones is generated again. kTriesPerBoard rejections for one
      // board end the run.
      if (++repetidas == common::kTriesPerBoard) return FimFolhas::SemVariedade;
    }
    e.CruzadaAtiva = kTrue;
    tabuleiros.push_back(std::move(e));
    // The callback gets the new count. Returning true stops the run, and the board just added is
    // kept.
    if (progresso && progresso(static_cast<int>(tabuleiros.size()))) return FimFolhas::Canceladas;
  }
  return FimFolhas::Concluidas;
}

}  // namespace rovavevu
