#pragma once
// Shows one of the controller's persistent surfaces; nothing is drawn from the model on
// expose, only the stored pixels are copied.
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

QCursor cursorMao();

}  // namespace rovavevu
