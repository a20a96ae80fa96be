/*
 * Drawing helpers on QImage surfaces. Each opens a QPainter of its own on the image and ends it on
 * return, so no pen, brush or mode carries over between calls.
 */
#include "common_qt/Surface.h"

#include <QPainterPath>

namespace common {

QImage newSurface(int width, int height, Rgb background) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(toQColor(background));
  return img;
}

// A QRect built from two points includes both of them, and the corners are sorted first: (5, 1)
// and (2, 4) fill x 2..5 and y 1..4.
void fillBox(QImage& img, int x0, int y0, int x1, int y1, const QColor& c) {
  QPainter p(&img);
  p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), c);
}

// drawRect with a one-pixel pen covers width + 1 columns, so the absolute difference reaches both
// corners: x0 = 2 and x1 = 5 give width 3 and columns 2..5.
void outlineBox(QImage& img, int x0, int y0, int x1, int y1, const QColor& c) {
  QPainter p(&img);
  p.setPen(QPen(c, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

void line(QImage& img, int x0, int y0, int x1, int y1, const QColor& c) {
  QPainter p(&img);
  p.setPen(QPen(c, 1));
  p.drawLine(QPoint(x0, y0), QPoint(x1, y1));
}

void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h, RasterOp op) {
  QPainter p(&dst);
  switch (op) {
    // Source mode replaces the destination pixels instead of blending; And and Or combine the
    // pixel bits.
    case RasterOp::Copy: p.setCompositionMode(QPainter::CompositionMode_Source); break;
    case RasterOp::And: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case RasterOp::Or: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
  }
  p.drawImage(QPoint(dx, dy), src, QRect(sx, sy, w, h));
}

QFont oldDialogFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  f.setStretch(88);
  return f;
}

QImage handPointerImage() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath mao;
  mao.addRoundedRect(QRectF(7, 1, 5, 15), 2.5, 2.5);   // index finger
  mao.addRoundedRect(QRectF(12, 9, 5, 9), 2.5, 2.5);   // middle finger
  mao.addRoundedRect(QRectF(17, 10, 5, 9), 2.5, 2.5);  // ring finger
  mao.addRoundedRect(QRectF(22, 12, 4, 8), 2, 2);      // little finger
  mao.addRoundedRect(QRectF(2, 13, 7, 5), 2.5, 2.5);   // thumb
  mao.addRoundedRect(QRectF(6, 14, 20, 14), 5, 5);     // palm
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  // simplified() merges the overlapping rounded rectangles into one outline, so only the hand's
  // border is stroked and not the seams between fingers and palm.
  p.drawPath(mao.simplified());
  return img;
}

}  // namespace common
