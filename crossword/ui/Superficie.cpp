#include "crossword/ui/Superficie.h"

#include <QMouseEvent>
#include <QPainter>

#include "crossword/draw/Arte.h"

namespace rovavevu {

Superficie::Superficie(const QImage& imagem, QWidget* parent) : QWidget(parent), imagem_(imagem) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Superficie::paintEvent(QPaintEvent* e) {
  QPainter p(this);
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
