#include "wordsearch/core/Folhas.h"

#include "common/Random.h"
#include "common/Worksheets.h"
#include "wordsearch/core/Gerador.h"

namespace cacapalavras {

namespace {

}  // namespace

std::string assinaturaPalavras(const Estado& e) {
  std::vector<std::string> p;
  for (int i = 1; i <= kPalavras; ++i) p.push_back(e.TabelaPalavras[i].Texto);
  return common::signature(std::move(p));
}

std::string assinaturaDisposicao(const Estado& e) {
  std::vector<std::string> p;
  for (int i = 1; i <= kPalavras; ++i) {
    const Entrada& x = e.TabelaPalavras[i];
    p.push_back(x.Texto + ' ' + std::to_string(x.ColunaInicio) + ' ' + std::to_string(x.LinhaInicio) + ' ' +
                std::to_string(x.Direcao));
  }
  return common::signature(std::move(p));
}

FimFolhas gerarFolhas(const Palavras& pool, const PedidoFolhas& pedido, std::vector<Estado>& tabuleiros,
                      const ProgressoFolhas& progresso) {
  common::SeededRandom random(pedido.semente);
  // The generator reads the clock for its progress checks, its first lines and whether a
  // word must cross another: a clock that a seed fixes, advancing a millisecond per
  // reading, keeps a run reproducible.
  common::SteppedClock relogio(common::steppedClockStart(pedido.semente), common::kSteppedClockStep);
  common::BoardVariety variedade(common::combinations(pool.size(), kPalavras), common::kTriesForNewWords);

  tabuleiros.clear();
  if (pool.size() < static_cast<std::size_t>(kPalavras)) return FimFolhas::PoucasPalavras;
  while (static_cast<int>(tabuleiros.size()) < pedido.quantidade) {
    const int feitas = static_cast<int>(tabuleiros.size());
    // A board that takes too long is given up: the words cannot make one.
    const float limite = relogio.now() + common::kSecondsPerBoard;
    bool esgotado = false;
    const Progresso cancelar = [&](int) {
      esgotado = relogio.now() > limite;
      return esgotado || (progresso && progresso(feitas));
    };
    for (int repetidas = 0;; ++repetidas) {
      if (repetidas == common::kTriesPerBoard) return FimFolhas::SemVariedade;
      Estado e;
      const ParametrosGeracao p{pedido.expandido, pedido.nivel, 0, relogio.now()};
      if (gerarCacaPalavras(e, pool, p, random, relogio, cancelar) == ResultadoGeracao::Cancelada)
        return esgotado ? FimFolhas::SemTabuleiro : FimFolhas::Canceladas;
      if (!variedade.accept(assinaturaPalavras(e), assinaturaDisposicao(e))) continue;
      e.JogoAtivo = kTrue;
      tabuleiros.push_back(std::move(e));
      break;
    }
    if (progresso && progresso(static_cast<int>(tabuleiros.size()))) return FimFolhas::Canceladas;
  }
  return FimFolhas::Concluidas;
}

}  // namespace cacapalavras
