// The word database editor and the custom crossword editor, opened from "&Editar".
#include <QScreen>

#include "crossword/core/Textos.h"
#include "crossword/ui/EditarPalavras.h"
#include "crossword/ui/Personalizado.h"
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

bool Rovavevu::editoresProntos() const { return true; }

void Rovavevu::abrirEditorPalavras() {
  if (editorPalavras_ && editorPalavras_->isVisible()) {
    editorPalavras_->raise();
    editorPalavras_->activateWindow();
    return;
  }
  // A closed editor is kept until the next opening, so nothing runs on a deleted window
  // while its closing is still on the stack.
  delete editorPalavras_.data();
  auto* editor = new EditarPalavras(this, jogo_->pastas().words(), jogo_->servicos().dialogs);
  editorPalavras_ = editor;
  if (!editor->abrir()) return;
  editor->show();
  editor->activateWindow();
}

void Rovavevu::abrirPersonalizado() {
  if (personalizado_ && personalizado_->isVisible()) return;
  if (!jogo_->perguntarSalvar(textos::kTituloCriarPersonalizado)) return;
  delete personalizado_.data();
  personalizado_ = new Personalizado(this, *jogo_, *this, screen() ? screen()->depth() > 8 : true);
  personalizado_->show();
  personalizado_->activateWindow();
}

void Rovavevu::fecharEditorPalavras() {
  if (editorPalavras_) editorPalavras_->close();
}

}  // namespace rovavevu
