#pragma once
// Shows one of the controller's persistent surfaces; nothing is drawn from the model on
// expose, only the stored pixels are copied.
#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <functional>

namespace rovavevu {

class Superficie : public QWidget {
  Q_OBJECT
 public:
  Superficie(const QImage& imagem, QWidget* parent);
  std::function<void()> aoDuploClique;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  const QImage& imagem_;
};

// A transparent click area with the hand pointer.
class PontoClique : public QWidget {
  Q_OBJECT
 public:
  explicit PontoClique(QWidget* parent);
  std::function<void()> aoClicar;

 protected:
  void mousePressEvent(QMouseEvent*) override;
};

// A frame drawn the classic way: an etched line whose top runs through the middle of the
// caption, so that controls placed from y 16 inside a 41-pixel frame sit within it. The
// platform style puts the line under the caption instead, across those controls.
class Moldura : public QGroupBox {
  Q_OBJECT
 public:
  Moldura(const QString& titulo, QWidget* parent) : QGroupBox(titulo, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override;
};

const QCursor& cursorMao();

}  // namespace rovavevu
