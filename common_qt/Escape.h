#pragma once
// Escape on a top-level window that is no QDialog: the path of its close box, as a user
// expects of a dialog-like window.
#include <QKeyEvent>
#include <QWidget>

namespace common {

// True when the key was Escape and the window was asked to close.
inline bool closeOnEscape(QWidget* window, QKeyEvent* e) {
  if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
  window->close();
  return true;
}

}  // namespace common
