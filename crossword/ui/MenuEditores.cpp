// The word database editor and the custom crossword editor, opened from "&Editar".
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

bool Rovavevu::editoresProntos() const { return false; }

void Rovavevu::abrirEditorPalavras() {}

void Rovavevu::abrirPersonalizado() {}

void Rovavevu::fecharEditorPalavras() {
  if (editorPalavras_) editorPalavras_->close();
}

}  // namespace rovavevu
