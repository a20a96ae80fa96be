#pragma once
// The full-screen animation window: shapes wander over the desktop snapshot (or black)
// and leave their trails; a key other than F12, a click or a movement ends it. A key or a
// click ends it once let go, so that its release does not land in the window below.
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "common_qt/PrimeiraPintura.h"
#include "screen_saver/core/Animacao.h"
#include "screen_saver/draw/Arte.h"
#include "screen_saver/ui/Instantaneo.h"
#include "screen_saver/ui/Preview.h"

namespace brelmo {

// Where the desktop under the shapes comes from, for a window of the given size.
using FonteInstantaneo = std::function<instantaneo::Foto(QSize)>;

class SSzurpa : public QWidget {
  Q_OBJECT
 public:
  // `area` is the part of the virtual desktop the window covers, in screen pixels. An
  // embedded window (drawing inside a host given by a screen-saver daemon) leaves input to
  // its host. With no `fonte`, the snapshot is taken from the monitors under `area`. The
  // snapshot keeps every screen pixel; the shapes, their steps and the mouse rule work in
  // units of `escala` screen pixels (the desktop's scale), so that they keep their size on a
  // dense screen, each pixel of their pictures an escala × escala square.
  SSzurpa(Configuracao& cfg, common::IRandom& random, common::IClock& clock, QRect area, bool embutido,
          FonteInstantaneo fonte = {}, int escala = 1, QWidget* parent = nullptr);
  ~SSzurpa() override;

  // One tick of the animation (public so that tests drive it). The window's own timer runs
  // the ticks that fell due once per frame, and draws what they changed in one go.
  void Timer1_Timer();
  const QImage& superficie() const { return tela_; }
  const Zurpa& estado() const { return z_; }
  // The ticks' interval; the timer itself never fires faster than the screen's frames.
  int intervalo() const { return intervalo_; }
  int periodoQuadro() const { return timer1_.interval(); }
  int escala() const { return escala_; }
  // How long a key or button that ends the saver may be held before the saver goes anyway.
  static constexpr int kSegurarAteEncerrar = 400;
  long long ticks() const { return ticks_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Capturar();
  instantaneo::Foto fotografar(QSize tamanho);
  void colorir();
  void carimbarForma(int i);
  void mostrarPreview();
  void quadro();
  void encerrarAoSoltar();

  Configuracao& cfg_;
  common::IRandom& random_;
  common::IClock& clock_;
  QRect area_;
  bool embutido_;
  FonteInstantaneo fonte_;
  int escala_;
  bool fotoEscalada_ = false;
  bool cursorOculto_ = false;
  Zurpa z_;
  // The strips drawn at the window's scale.
  QImage formas_, mascaras_, colorida_;
  std::unique_ptr<common::BufferAntecipado> buffer_;
  QImage tela_;
  QTimer timer1_;
  int intervalo_ = 1;
  QElapsedTimer desdeInicio_;
  long long devidosFeitos_ = 0;
  RegiaoSuja suja_;
  QPointer<Preview> preview_;
  // A key or button that ends the saver was pressed: the saver goes when it is let go, or
  // after a moment if it is held.
  bool aoSoltar_ = false;
  QTimer soltarTimer_;
  long long ticks_ = 0;
};

}  // namespace brelmo
