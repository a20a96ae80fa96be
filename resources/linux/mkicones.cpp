// Writes the programs' icons for the hicolor theme:
// <out>/scalable/apps/<program>.svg and <out>/<n>x<n>/apps/<program>.png.
#include <QGuiApplication>
#include <QDir>
#include <cstdio>
#include <fstream>

#include "common_qt/Icons.h"

int main(int argc, char** argv) {
  // Exactly one argument, the output folder; a wrong count exits with 2, apart from the 1 of a
  // failed PNG save.
  if (argc != 2) {
    std::fprintf(stderr, "uso: mkicones PASTA\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (const char* program : {"rovavevu", "tramalex", "brelmo"}) {
    QDir().mkpath(out + "/scalable/apps");
    // The SVG stream's state is never checked, so only PNG failures change the exit code.
    std::ofstream(QString(out + "/scalable/apps/" + program + ".svg").toStdString()) << common::iconSvg(program);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      // Both %1 take the size, so 48 gives "/48x48/apps".
      const QString folder = out + QString("/%1x%1/apps").arg(size);
      QDir().mkpath(folder);
      // Stops at the first failed save, keeping files already written.
      if (!common::iconImage(program, size).save(folder + "/" + program + ".png")) return 1;
    }
  }
  return 0;
}
