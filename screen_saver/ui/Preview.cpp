/*
 * Keeps an off-screen surface holding the credits and every blob stamp, and paints only the
 * damaged rectangles of it. The constructor seeds the random source from the clock and loads the
 * preview state before the 100 ms timer starts. Each tick passes the time since loading to
 * passoPreview. When that reports a step, the blob is stamped at the new position times the scale.
 */
#include "screen_saver/ui/Preview.h"

#include <QPainter>
#include <QPaintEvent>

#include "screen_saver/core/Textos.h"
#include "screen_saver/draw/Arte.h"

namespace brelmo {

Preview::Preview(common::IRandom& random, common::IClock& clock, int escala, QWidget* parent)
    : QWidget(parent), random_(random), escala_(std::max(1, escala)), blob_(imagemBlob(escala_)) {
  setWindowTitle(QString::fromUtf8(textos::kCaptionPreview));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kLargura * escala_, kAltura * escala_);
  // The widget is sized before limpar, so the surface starts at 152 x 112 times the scale.
  limpar();
  random_.seed(clock.now());
  carregarPreview(estado_, random_);
  desdeCarga_.start();
  timer1_.setInterval(100);
  connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(desdeCarga_.elapsed()); });
  timer1_.start();
}

void Preview::limpar() {
  // No persistent image of its own: a new size starts again from the credits on black.
  superficie_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  superficie_.fill(Qt::black);
  struct Linha {
    const char* texto;
    int y;
    QColor cor;
  };
  const Linha linhas[] = {{textos::kCredito1, 8, QColor(0, 255, 0)},
                          {textos::kCredito2, 32, QColor(255, 0, 0)},
                          {textos::kCredito3, 56, QColor(0, 255, 0)},
                          {textos::kCredito4, 88, QColor(255, 0, 0)}};
  QPainter p(&superficie_);
  p.scale(escala_, escala_);  // the text drawn at the screen's resolution
  // The small dialog font of the old system: 8 points, 11 pixels at 96 dpi.
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(11);
  p.setFont(fonte);
  for (const auto& l : linhas) {
    p.setPen(l.cor);
    p.drawText(QRect(8, l.y, 137, 17), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(l.texto));
  }
}

void Preview::Timer1_Timer(long long msDesdeCarga) {
  if (!passoPreview(estado_, msDesdeCarga, random_)) return;
  const int e = escala_;
  // Positions are in credit pixels. At scale 2, PosX 10 stamps at x 20, with a side of 2 * kBlob.
  // Only the rectangle that carimbar reports is repainted.
  const QRect r = carimbar(superficie_, estado_.PosX * e, estado_.PosY * e, blob_, kBlob * e, blob_, 0, kBlob * e, kBlob * e);
  if (!r.isEmpty()) update(r);
}

void Preview::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), superficie_, r);
}

void Preview::resizeEvent(QResizeEvent*) {
  // A resize to the size the surface already has keeps the blobs stamped so far.
  if (superficie_.size() != size()) limpar();
}

}  // namespace brelmo
