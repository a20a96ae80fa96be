#pragma once
// The small credits window with its wandering blob: embedded in a host window, or shown
// at the top-left corner of the screen by F12 in the saver.
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "screen_saver/core/Animacao.h"

namespace brelmo {

class Preview : public QWidget {
  Q_OBJECT
 public:
  // `escala`: screen pixels per pixel of the credits and the blob (the desktop's scale for
  // the F12 window; 1 inside a host, whose size is given in screen pixels).
  Preview(common::IRandom& random, common::IClock& clock, int escala = 1, QWidget* parent = nullptr);
  static constexpr int kLargura = 152;  // 2280 x 1680 twips
  static constexpr int kAltura = 112;

  // One tick of Timer1, with the time since loading; public so that tests drive it.
  void Timer1_Timer(long long msDesdeCarga);
  const QImage& superficie() const { return superficie_; }
  const PreviewEstado& estado() const { return estado_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void limpar();

  common::IRandom& random_;
  int escala_;
  PreviewEstado estado_;
  QImage blob_;
  QImage superficie_;
  QTimer timer1_;
  QElapsedTimer desdeCarga_;
};

}  // namespace brelmo
