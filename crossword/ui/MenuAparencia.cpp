// The appearance dialog, opened from "&Configurar" › "&Aparência" and on the first run.
#include "crossword/ui/Aparencia.h"
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

void Rovavevu::abrirAparencia() {
  fecharAparencia();
  auto* dlg = new Aparencia(this, *jogo_, jogo_->servicos().dialogs);
  aparencia_dlg_ = dlg;
  dlg->show();
  dlg->activateWindow();
}

void Rovavevu::fecharAparencia() {
  if (aparencia_dlg_) aparencia_dlg_->close();
}

}  // namespace rovavevu
