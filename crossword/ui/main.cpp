#include <QApplication>
#include <QMainWindow>

#include "common_qt/AppSetup.h"

int main(int argc, char** argv) {
  common::prepareEnvironment();
  QApplication app(argc, argv);
  common::installTranslations(app);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Rovavevu"));
  w.resize(640, 480);
  w.show();
  return app.exec();
}
