#include "crossword/ui/Superficie.h"

#include <QMouseEvent>
#include <QPainter>

#include "common_qt/Zoom.h"
#include "crossword/draw/Arte.h"

namespace rovavevu {

Superficie::Superficie(const QImage& imagem, QWidget* parent) : QWidget(parent), imagem_(imagem) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Superficie::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // In a dialog shown larger each pixel becomes a square (no smoothing).
  if (const int k = common::zoomOf(this); k > 1) {
    p.scale(k, k);
    p.drawImage(0, 0, imagem_);
    return;
  }
  p.drawImage(e->rect().topLeft(), imagem_, e->rect());
}

void Superficie::mouseDoubleClickEvent(QMouseEvent*) {
  if (aoDuploClique) aoDuploClique();
}

QCursor cursorMao() { return QCursor(QPixmap::fromImage(arte().mao), 9, 1); }

PontoClique::PontoClique(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setCursor(cursorMao());
}

void PontoClique::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && aoClicar) aoClicar();
}

}  // namespace rovavevu
