/*
 * Tells a window that just lost activation whether to close, by checking which window of the
 * program became active instead.
 */
#include "common_qt/Ativacao.h"

#include <QApplication>
#include <QWidget>

namespace common {

bool outraJanelaAtivada(const QWidget* janela) {
  if (janela->isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  const QWidget* ativa = QApplication::activeWindow();
  // Null when the activation left the program.
  return ativa && ativa != janela && !janela->isAncestorOf(ativa);
}

}  // namespace common
