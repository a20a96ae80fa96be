/*
 * Draws with QPainter, at run time, the bitmaps the crossword blits from: a 400 × 51 strip of 50
 * capitals and 26 identifiers, the clue notebook page and a three-frame disc animation. Each
 * picture is built on the first call of its accessor and kept in a function-local static. arte()
 * bundles them into one Arte whose QImages share pixels with those statics. letraDoGlifo and
 * indiceGlifo are the two directions of one 50-entry map, so a letter's glyph sits at strip x = 8
 * × index.
 */
#include "crossword/draw/Arte.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

#include "common/Win1252.h"
#include "common_qt/Surface.h"

namespace rovavevu {
namespace {

using common::paletteQColor;

// Antialiasing is off so that each glyph holds only its pen colour and the background, which keeps
// the masked blits of the board free of blended edge pixels.
QFont fonteGlifo(int pixels, bool negrito) {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(pixels);
  f.setBold(negrito);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// One capital in an 8 × 14 cell, baseline at row 11 so that accents fit above and the
// cedilla below.
void desenharCapital(QPainter& p, int x, int y, unsigned char letra, const QColor& cor) {
  p.setPen(cor);
  p.setFont(fonteGlifo(12, true));
  const QString s(QChar(static_cast<char16_t>(common::cp1252ToUnicode(letra))));
  const QFontMetrics fm(p.font());
  const int largura = fm.horizontalAdvance(s);
  // Centres the glyph in its 8-pixel column; for a 7-pixel advance, x + (8 − 7) / 2 = x, because
  // integer division drops the half.
  p.drawText(QPoint(x + (8 - largura) / 2, y + 11), s);
}

void desenharIdentificador(QPainter& p, int x, int y, int n, const QColor& cor) {
  p.setPen(cor);
  p.setFont(fonteGlifo(11, true));
  const QString s(QChar(char16_t(u'a' + n - 1)));
  const QFontMetrics fm(p.font());
  p.drawText(QPoint(x + (10 - fm.horizontalAdvance(s)) / 2, y + 8), s);
}

QImage desenharFaixa() {
  QImage img = common::newSurface(kLarguraFaixa, kAlturaFaixa, common::paletteColor(15));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // The board row gets colour 7 behind its identifiers, the same colour as the empty board, while
  // the clue row keeps the page colour 15.
  p.fillRect(QRect(0, kLinhaIdentificadorTabuleiro, kLarguraFaixa, 11), paletteQColor(7));
  // The Socorro row gets colour 0 behind the colour-12 letters drawn below, which supplies the Or
  // half of BuscarSocorro's two-pass blit.
  p.fillRect(QRect(0, kLinhaLetraSocorro, kLarguraFaixa, 14), paletteQColor(0));
  for (int g = 0; g < 50; ++g) {
    desenharCapital(p, 8 * g, 0, letraDoGlifo(g), paletteQColor(0));
    desenharCapital(p, 8 * g, kLinhaLetraSocorro, letraDoGlifo(g), paletteQColor(12));
  }
  for (int n = 1; n <= 26; ++n) {
    desenharIdentificador(p, 10 * (n - 1), kLinhaIdentificadorDica, n, paletteQColor(1));
    desenharIdentificador(p, 10 * (n - 1), kLinhaIdentificadorTabuleiro, n, paletteQColor(1));
  }
  return img;
}

}  // namespace

// A ruled page with a spiral binding, a red margin, the title and the folded corner.
QImage desenharCaderno() {
  QImage img = common::newSurface(241, 284, common::paletteColor(15));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Rules on which the 13 clue lines sit.
  p.setPen(common::toQColor(common::rgb(150, 190, 230)));
  // The rules fall at y = 16k + 45, from 61 to 253. The clue identifiers ExibirDicas draws at 16k
  // + 33 are 11 pixels tall, so they end just above their rule.
  for (int k = 1; k <= 13; ++k) p.drawLine(16, 16 * k + 45, 236, 16 * k + 45);
  // Margin, left of the clue text and right of the identifiers.
  p.setPen(common::toQColor(common::rgb(230, 90, 90)));
  p.drawLine(39, 0, 39, 283);
  // Spiral: holes and rings down the left edge.
  for (int y = 8; y < 280; y += 16) {
    p.setPen(Qt::NoPen);
    p.setBrush(paletteQColor(8));
    p.drawEllipse(QPoint(12, y + 4), 2, 2);
    p.setPen(QPen(paletteQColor(0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(1, y, 14, 8), 30 * 16, 200 * 16);
  }
  // Title.
  QFont titulo(QStringLiteral("Liberation Serif"));
  titulo.setPixelSize(24);
  titulo.setBold(true);
  titulo.setItalic(true);
  p.setFont(titulo);
  p.setPen(paletteQColor(1));
  p.drawText(QRect(40, 10, 170, 32), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Dicas"));
  // Outer edge of the page.
  p.setPen(paletteQColor(8));
  p.drawLine(240, 25, 240, 283);
  p.drawLine(0, 283, 240, 283);
  // Folded corner, 25 × 25 at (216, 0): the torn-off part shows the panel's grey, the
  // flap is shaded and carries a "+".
  const QColor fundo = paletteQColor(7);
  // Pixels on or right of the diagonal x = 216 + y take the panel colour, cutting off the corner's
  // upper-right triangle; the flap then covers the lower-left one.
  for (int y = 0; y < 25; ++y)
    for (int x = 216 + y; x <= 240; ++x) img.setPixelColor(x, y, fundo);
  QPolygon aba;
  aba << QPoint(216, 0) << QPoint(240, 24) << QPoint(216, 24);
  p.setPen(paletteQColor(0));
  p.setBrush(common::toQColor(common::rgb(230, 230, 200)));
  p.drawPolygon(aba);
  p.setPen(QPen(paletteQColor(4), 2));
  p.drawLine(219, 17, 227, 17);
  p.drawLine(223, 13, 223, 21);
  return img;
}

namespace {

// A disc turning in a drive: three frames, the label's highlight a third of a turn apart.
QImage desenharAnimacao() {
  QImage img = common::newSurface(96, 32, common::paletteColor(7));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int k = 0; k < 3; ++k) {
    const int x0 = 32 * k;
    p.setPen(paletteQColor(0));
    p.setBrush(paletteQColor(8));
    p.drawRect(x0 + 1, 22, 29, 8);
    p.setBrush(paletteQColor(0));
    p.drawRect(x0 + 4, 25, 23, 2);
    p.setPen(paletteQColor(0));
    p.setBrush(common::toQColor(common::rgb(210, 210, 225)));
    p.drawEllipse(QPoint(x0 + 16, 13), 12, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(paletteQColor(9));
    // Qt angles are sixteenths of a degree, so the highlight starts at 90°, −30° and −150° for
    // frames 0, 1 and 2, each spanning 60°.
    p.drawPie(QRect(x0 + 4, 2, 24, 22), (90 - 120 * k) * 16, 60 * 16);
    p.setBrush(paletteQColor(15));
    p.drawEllipse(QPoint(x0 + 16, 13), 3, 3);
  }
  return img;
}

}  // namespace

// Glyphs run A to Z, then the accented capitals 192–197, 200–207, 210–214 and 217–220, and last
// 199; for example, g = 26 gives 192.
unsigned char letraDoGlifo(int g) {
  if (g < 26) return static_cast<unsigned char>('A' + g);
  if (g < 32) return static_cast<unsigned char>(192 + g - 26);
  if (g < 40) return static_cast<unsigned char>(200 + g - 32);
  if (g < 45) return static_cast<unsigned char>(210 + g - 40);
  if (g < 49) return static_cast<unsigned char>(217 + g - 45);
  return 199;
}

// Inverse of letraDoGlifo: code 200 gives 200 − 168 = 32, and any code outside those ranges, such
// as 198 or 209, returns −1.
int indiceGlifo(unsigned char v) {
  if (v >= 65 && v <= 90) return v - 65;
  if (v >= 192 && v <= 197) return v - 166;
  if (v == 199) return 49;
  if (v >= 200 && v <= 207) return v - 168;
  if (v >= 210 && v <= 214) return v - 170;
  if (v >= 217 && v <= 220) return v - 172;
  return -1;
}

const QImage& imagemCaderno() {
  // Drawn on the first call and shared after that; C++ runs this initializer once even when
  // callers race.
  static const QImage caderno = desenharCaderno();
  return caderno;
}

const QImage& imagemMao() {
  static const QImage mao = common::handPointerImage();
  return mao;
}

const Arte& arte() {
  // The strip and the animation are drawn only here, on the first call, while the notebook and
  // hand come from their own statics.
  static const Arte a{desenharFaixa(), imagemCaderno(), desenharAnimacao(), imagemMao()};
  return a;
}

}  // namespace rovavevu
