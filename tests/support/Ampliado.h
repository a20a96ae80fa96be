#pragma once
// Mouse work on a game window shown at any size: points are given in the 1× units of its
// content and land wherever the content is shown.
#include <QGraphicsView>
#include <QPoint>
#include <QTest>
#include <QWidget>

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

}  // namespace testing_support
