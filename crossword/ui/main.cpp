#include <QApplication>
#include <QScreen>

#include "common/Folders.h"
#include "common/WorksheetArgs.h"
#include "crossword/control/FolhasPdf.h"
#include "common_qt/AppSetup.h"
#include "common_qt/SingleInstance.h"
#include "crossword/ui/Rovavevu.h"

int main(int argc, char** argv) {
  // Worksheets from the command line need no display and open no window.
  if (common::wantsWorksheets({argv + 1, argv + argc}, false)) return rovavevu::linhaDeComandoPdf(argc, argv);
  common::prepareEnvironment();
  if (!common::displayReachable()) return 1;
  QApplication app(argc, argv);
  common::installTranslations(app);
  common::identifyProgram(app, "rovavevu");
  common::SingleInstance instancia(QStringLiteral("rovavevu"));
  if (!instancia.isFirst()) return 0;
  const auto pastas = common::programFolders("rovavevu");
  common::syncShippedFiles(pastas, {"Palavras.Dat"});
  rovavevu::Rovavevu janela(pastas);
  // Without a window manager a maximise request is not honoured: cover the screen.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  instancia.setOnActivate([&janela] { common::bringToFront(&janela); });
  janela.iniciar();
  return app.exec();
}
