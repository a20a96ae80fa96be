// The appearance dialog, opened from "&Configurar" › "&Aparência".
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

void Rovavevu::abrirAparencia() {}

void Rovavevu::fecharAparencia() {
  if (aparencia_dlg_) aparencia_dlg_->close();
}

}  // namespace rovavevu
