// The worksheet items of "&Arquivo": the print dialog with its preview, and the stack of
// boards for a class. The PDF export itself lives in the controller.
#include "common/TextosFolhas.h"
#include "common_qt/PrintDialogs.h"
#include "crossword/core/Impressao.h"
#include "crossword/core/Textos.h"
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

void Rovavevu::imprimirComOpcoes() {
  if (!principalHabilitada() || !common::isTrue(jogo_->estado.CruzadaAtiva)) return;
  common::printWithPreview(
      this, jogo_->servicos().dialogs, [this](common::IPrinter& p) { return imprimirCruzada(p, jogo_->estado); },
      textos::kErroInesperado, textos::kTituloImpressora);
}

void Rovavevu::folhasParaTurma() {
  if (!principalHabilitada()) return;
  common::WorksheetsDialog dlg(this, textos::kNivelDicas, jogo_->estado.Dificuldade);
  if (dlg.exec() != QDialog::Accepted) return;
  common::SheetsProgress progresso(this, dlg.quantidade());
  jogo_->folhasParaTurma({dlg.quantidade(), dlg.nivel(), dlg.semente()}, dlg.gabarito(),
                         [&progresso](int feitas) { return progresso(feitas); });
}

}  // namespace rovavevu
