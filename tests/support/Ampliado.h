#pragma once
// Mouse work on a game window shown at any size: points are given in the 1× units of its
// content and land wherever the content is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QPoint>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "common_qt/Zoom.h"

namespace testing_support {

// A point of the content's grey background (no control under it) within `tamanho`, from the
// bottom up; (-1, -1) when there is none.
inline QPoint fundoCinza(const common::WindowZoom& zoom, QSize tamanho) {
  for (int y = tamanho.height() - 4; y > 0; y -= 4)
    for (int x = 4; x < tamanho.width() - 4; x += 4)
      if (!zoom.content()->childAt(x, y)) return {x, y};
  return {-1, -1};
}

inline void duploClique(const common::WindowZoom& zoom, QPoint p1x) {
  const int z = zoom.factor();
  if (QGraphicsView* v = zoom.view())
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p1x * z + QPoint(z / 2, z / 2));
  else
    QTest::mouseDClick(zoom.content(), Qt::LeftButton, {}, p1x);
}

// A window that `abrir` opens over `principal` (a modal one is answered at once), as it stood.
struct JanelaMedida {
  QSize tamanho;
  bool rolava = false;   // its text needed scrolling
  bool naTela = false;   // whole within the free area of the main window's screen
};

inline JanelaMedida medirJanela(QWidget* principal, const std::function<void()>& abrir) {
  JanelaMedida m;
  const QRect livre = principal->screen()->availableGeometry();
  auto medir = [&](QWidget* w) {
    m.tamanho = w->size();
    m.naTela = livre.contains(w->frameGeometry());
    if (auto* texto = w->findChild<QTextBrowser*>()) m.rolava = texto->verticalScrollBar()->maximum() > 0;
  };
  bool modal = false;
  QObject guarda;
  QTimer::singleShot(0, &guarda, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      modal = true;
      medir(d);
      d->done(0);
    }
  });
  abrir();
  QCoreApplication::processEvents();
  if (modal) return m;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The main window's content, above 100 % in its view's scene, is no window of its own.
    if (w == principal || !w->isVisible() || w->inherits("QMenu") || w->graphicsProxyWidget()) continue;
    if (!QTest::qWaitForWindowExposed(w)) continue;
    medir(w);
    w->close();
    QCoreApplication::processEvents();
    break;
  }
  return m;
}

// The window `abrir` opens, at 100 % and at 300 %: three times as large in lines of text (a
// little less where fixed margins stay), whole on the screen, scrolling no more than before.
inline void cresceComOTamanho(QWidget* principal, common::WindowZoom& zoom, const std::function<void()>& abrir) {
  zoom.setFactor(1);
  const JanelaMedida um = medirJanela(principal, abrir);
  zoom.setFactor(3);
  const JanelaMedida tres = medirJanela(principal, abrir);
  zoom.setFactor(1);
  ASSERT_FALSE(um.tamanho.isEmpty());
  EXPECT_GE(tres.tamanho.width(), um.tamanho.width() * 5 / 2) << um.tamanho.width() << " → " << tres.tamanho.width();
  EXPECT_GE(tres.tamanho.height(), um.tamanho.height() * 5 / 2) << um.tamanho.height() << " → " << tres.tamanho.height();
  EXPECT_TRUE(tres.naTela);
  EXPECT_EQ(tres.rolava, um.rolava);
}

}  // namespace testing_support
