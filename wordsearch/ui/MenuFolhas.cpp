// The worksheet items of "&Arquivo": the print dialog with its preview, and the stack of
// boards for a class. The PDF export itself lives in the controller.
#include "common_qt/PrintDialogs.h"
#include "wordsearch/core/Impressao.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/ui/CacaPalavras.h"
#include "wordsearch/ui/FolhasTurma.h"

namespace cacapalavras {

void CacaPalavras::imprimirComOpcoes() {
  if (!c_.janelaHabilitada || !common::isTrue(c_.e.JogoAtivo)) return;
  common::printWithPreview(
      this, c_.servicos().dialogs, [this](common::IPrinter& p) { return imprimirCP(p, c_.e); },
      textos::kErroInesperado, textos::kTituloImpressora);
}

void CacaPalavras::folhasParaTurma() {
  if (!c_.janelaHabilitada) return;
  const auto listas = c_.listasDisponiveis();
  if (listas.empty()) {
    c_.servicos().dialogs.message(textos::kSemArquivoCP, textos::kTituloAdverte, common::Icon::Error);
    return;
  }
  FolhasTurma dlg(this, listas, common::isTrue(c_.e.Expandido), c_.e.Dificuldade);
  if (dlg.exec() != QDialog::Accepted) return;
  common::SheetsProgress progresso(this, dlg.quantidade());
  c_.folhasParaTurma({dlg.quantidade(), dlg.nivel(), dlg.expandido(), dlg.semente()}, dlg.listas(), dlg.gabarito(),
                     [&progresso](int feitas) { return progresso(feitas); });
}

}  // namespace cacapalavras
