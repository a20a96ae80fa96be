/*
 * Creates one offscreen QGuiApplication at 96 DPI when none exists; argc and argv are static
 * because Qt keeps referring to them.
 */
#include <QGuiApplication>

#include "Comum.h"

namespace fuzz {

void garantirAplicacaoGui() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  static int argc = 1;
  static char nome[] = "qz_fuzz";
  static char* argv[] = {nome, nullptr};
  new QGuiApplication(argc, argv);
}

}  // namespace fuzz
