#pragma once
// What every program does before and right after creating its QApplication.
class QApplication;

namespace common {

// True when the X11 display can be opened (or another platform was chosen); otherwise says
// so in Portuguese on the standard error, where Qt would abort with a message in English.
bool displayReachable();
// Fixed 96 dpi so that the pixel geometry of the boards never depends on the desktop.
void prepareEnvironment();
// Portuguese (Brazil) texts for the standard buttons ("Sim", "Não", "Cancelar").
void installTranslations(QApplication& app);
// The program's icon on every window, and the desktop entry the desktop matches it with.
// `program` is the command name ("rovavevu", "tramalex", "brelmo").
void identifyProgram(QApplication& app, const char* program);

}  // namespace common
