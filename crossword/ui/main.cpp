#include <QApplication>
#include <QScreen>

#include "common/Files.h"
#include "common_qt/AppSetup.h"
#include "crossword/ui/Rovavevu.h"

int main(int argc, char** argv) {
  common::prepareEnvironment();
  QApplication app(argc, argv);
  common::installTranslations(app);
  rovavevu::Rovavevu janela(common::executableDir());
  // Without a window manager a maximise request is not honoured: cover the screen.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  janela.iniciar();
  return app.exec();
}
