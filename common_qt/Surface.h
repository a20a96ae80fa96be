#pragma once
// Drawing helpers for the persistent RGB32 surfaces: palette colours, rectangles with
// both corners included, bitwise AND/OR block transfers and twips.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "common/Types.h"

namespace common {

constexpr int kTwipsPerPixel = 15;
constexpr int twips(int t) { return t / kTwipsPerPixel; }

inline QColor toQColor(Rgb c) { return QColor(int(redOf(c)), int(greenOf(c)), int(blueOf(c))); }
inline QColor paletteQColor(int n) { return toQColor(paletteColor(n)); }
inline Rgb fromQColor(const QColor& c) { return rgb(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue())); }

QImage newSurface(int width, int height, Rgb background);

// Filled rectangle from (x0, y0) to (x1, y1), both corners included.
void fillBox(QImage& img, int x0, int y0, int x1, int y1, const QColor& c);
// One-pixel outline of the same rectangle.
void outlineBox(QImage& img, int x0, int y0, int x1, int y1, const QColor& c);
// Straight line with both end pixels drawn.
void line(QImage& img, int x0, int y0, int x1, int y1, const QColor& c);

enum class RasterOp { Copy, And, Or };
// Block transfer of src's rectangle (sx, sy, w, h) to (dx, dy) with the given operation.
void blit(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h,
          RasterOp op = RasterOp::Copy);

// The font the dialogs' fixed layouts were made for: 8 points (11 pixels) of a sans-serif
// a little narrower than Arial, so that every caption fits its box.
QFont oldDialogFont();

// The 32 × 32 pointing hand of the games' click areas (ARGB, transparent around it);
// the tip of the index finger is at (9, 1).
QImage handPointerImage();

}  // namespace common
