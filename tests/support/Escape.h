#pragma once
// Escape pressed in the one dialog a program has open, for the tests that check it takes
// the close box's path in every program.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Shortcuts need their window active; keys sent to a widget reach it either way.
inline bool ativarJanela(QWidget* w) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  return QTest::qWaitForWindowActive(w, 2000);
}

// The visible top-level window other than the main one (menus aside), or null.
inline QWidget* janelaAberta(QWidget* principal) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != principal && w->isVisible() && !w->inherits("QMenu")) return w;
  return nullptr;
}

// Presses Escape in the open window; true when it is gone afterwards.
inline bool escapeFechaJanelaAberta(QWidget* principal) {
  QWidget* d = janelaAberta(principal);
  if (!d) return false;
  QPointer<QWidget> guarda(d);
  ativarJanela(d);
  QTest::keyClick(d, Qt::Key_Escape);
  QCoreApplication::processEvents();
  return !guarda || !guarda->isVisible();
}

}  // namespace testing_support
