#pragma once
// What every program does before and right after creating its QApplication.
class QApplication;

namespace common {

// Fixed 96 dpi so that the pixel geometry of the boards never depends on the desktop.
void prepareEnvironment();
// Portuguese (Brazil) texts for the standard buttons ("Sim", "Não", "Cancelar").
void installTranslations(QApplication& app);

}  // namespace common
