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

void Moldura::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const int meio = fm.height() / 2;
  const int x1 = width() - 1, y1 = height() - 1;
  // Dark grey line with a white one beside it, as an etched edge.
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(0, meio, x1 - 1, y1 - 1 - meio);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(1, meio + 1, x1 - 2, meio + 1);
  p.drawLine(1, meio + 1, 1, y1 - 2);
  p.drawLine(0, y1, x1, y1);
  p.drawLine(x1, meio, x1, y1);
  // The caption stands on the background, interrupting the top line.
  const QRect legenda(8, 0, fm.horizontalAdvance(title()) + 4, fm.height());
  p.fillRect(legenda, palette().color(QPalette::Window));
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(legenda.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title());
}

const QCursor& cursorMao() {
  // One cursor for the forty click areas of the window, made once (and kept to the end:
  // a cursor must not outlive the application).
  static const QCursor* mao = new QCursor(QPixmap::fromImage(imagemMao()), 9, 1);
  return *mao;
}

PontoClique::PontoClique(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void PontoClique::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && aoClicar) aoClicar();
}

}  // namespace rovavevu
