#include "common_qt/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <vector>

namespace common {

namespace {

// One icon is a list of calls on this canvas; both outputs draw the same list.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void rect(double x, double y, double w, double h, double radius, QColor fill) = 0;
  virtual void circle(double cx, double cy, double r, QColor fill) = 0;
  virtual void polygon(const std::vector<QPointF>& pts, QColor fill) = 0;
  // A stroke with round ends, the way a word is circled on paper.
  virtual void stroke(QPointF a, QPointF b, double width, QColor color) = 0;
};

class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& p) : p_(p) {}
  void rect(double x, double y, double w, double h, double radius, QColor fill) override {
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
  }
  void circle(double cx, double cy, double r, QColor fill) override {
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawEllipse(QPointF(cx, cy), r, r);
  }
  void polygon(const std::vector<QPointF>& pts, QColor fill) override {
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  }
  void stroke(QPointF a, QPointF b, double width, QColor color) override {
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(a, b);
  }

 private:
  QPainter& p_;
};

class SvgCanvas : public Canvas {
 public:
  std::string text;
  void rect(double x, double y, double w, double h, double radius, QColor fill) override {
    add("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\"%s/>\n", x, y, w, h, radius,
        paint("fill", fill).c_str());
  }
  void circle(double cx, double cy, double r, QColor fill) override {
    add("<circle cx=\"%g\" cy=\"%g\" r=\"%g\"%s/>\n", cx, cy, r, paint("fill", fill).c_str());
  }
  void polygon(const std::vector<QPointF>& pts, QColor fill) override {
    std::string list;
    for (const auto& p : pts) {
      char b[48];
      std::snprintf(b, sizeof b, "%s%g,%g", list.empty() ? "" : " ", p.x(), p.y());
      list += b;
    }
    add("<polygon points=\"%s\"%s/>\n", list.c_str(), paint("fill", fill).c_str());
  }
  void stroke(QPointF a, QPointF b, double width, QColor color) override {
    add("<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke-width=\"%g\" stroke-linecap=\"round\"%s/>\n", a.x(),
        a.y(), b.x(), b.y(), width, paint("stroke", color).c_str());
  }

 private:
  static std::string paint(const char* what, QColor c) {
    char b[96];
    if (c.alpha() == 255)
      std::snprintf(b, sizeof b, " %s=\"%s\"", what, c.name().toStdString().c_str());
    else
      std::snprintf(b, sizeof b, " %s=\"%s\" %s-opacity=\"%.3f\"", what, c.name().toStdString().c_str(), what,
                    c.alphaF());
    return b;
  }
  template <typename... A>
  void add(const char* format, A... args) {
    char b[512];
    std::snprintf(b, sizeof b, format, args...);
    text += "  ";
    text += b;
  }
};

// A crossword: white cells of two crossing words on a blue tile, one word marked.
void crossword(Canvas& c) {
  c.rect(8, 8, 240, 240, 40, QColor(0x2f, 0x6d, 0xb5));
  static const char* const kGrade[5] = {"WWWWW", "W.W.W", "YYYYW", "W.W..", "WWW.."};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) {
      const char cell = kGrade[r][k];
      const QColor fill = cell == 'W' ? QColor(Qt::white) : cell == 'Y' ? QColor(0xff, 0xd8, 0x4a) : QColor(0x1b, 0x2f, 0x4a);
      c.rect(28 + 42 * k, 28 + 42 * r, 38, 38, 5, fill);
    }
}

// A word search: letters on a sheet, two words circled.
void wordsearch(Canvas& c) {
  c.rect(8, 8, 240, 240, 40, QColor(0x3c, 0x9a, 0x5f));
  c.rect(30, 30, 196, 196, 16, QColor(0xfb, 0xf8, 0xef));
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) c.rect(54 + 34 * k, 54 + 34 * r, 12, 12, 3, QColor(0x44, 0x44, 0x44));
  c.stroke(QPointF(60, 60), QPointF(196, 196), 30, QColor(0xe0, 0x30, 0x30, 150));
  c.stroke(QPointF(60, 196), QPointF(162, 196), 30, QColor(0x20, 0x60, 0xe0, 150));
}

// The screen saver: bright shapes leaving a fading trail across a night-blue screen.
void saver(Canvas& c) {
  c.rect(8, 8, 240, 240, 40, QColor(0x14, 0x21, 0x3d));
  for (int i = 0; i < 4; ++i) c.circle(60 + 26 * i, 70 + 16 * i, 26, QColor(0xff, 0xc8, 0x2e, 50 + 50 * i));
  c.circle(164, 134, 30, QColor(0xff, 0xc8, 0x2e));
  c.polygon({{50, 210}, {86, 146}, {122, 210}}, QColor(0x3c, 0xd0, 0x70));
  c.polygon({{168, 40}, {208, 60}, {188, 100}, {148, 80}}, QColor(0xe8, 0x4a, 0x5f));
}

void draw(std::string_view program, Canvas& c) {
  if (program == "rovavevu") crossword(c);
  else if (program == "tramalex") wordsearch(c);
  else saver(c);
}

}  // namespace

QImage iconImage(std::string_view program, int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  PainterCanvas canvas(p);
  draw(program, canvas);
  return img;
}

std::string iconSvg(std::string_view program) {
  SvgCanvas canvas;
  draw(program, canvas);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n" +
         canvas.text + "</svg>\n";
}

QIcon programIcon(std::string_view program) {
  QIcon icon;
  // The sizes a window's title bar and task switcher use; menus and launchers take the
  // installed icon files. Every size here is drawn at start-up and sent to the X server
  // with each window.
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(iconImage(program, size)));
  return icon;
}

}  // namespace common
