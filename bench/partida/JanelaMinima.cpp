// The yardstick of the start-up benchmark: the smallest Qt Widgets program that opens a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Janela mínima"));
  w.resize(300, 150);
  w.show();
  return app.exec();
}
