#include "screen_saver/ui/SSzurpa.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "screen_saver/draw/Arte.h"
#include "screen_saver/ui/Preview.h"

namespace brelmo {

SSzurpa::SSzurpa(Configuracao& cfg, common::IRandom& random, common::IClock& clock, QRect area, bool embutido,
                 FonteInstantaneo fonte, int escala, QWidget* parent)
    : QWidget(parent),
      cfg_(cfg),
      random_(random),
      clock_(clock),
      area_(area),
      embutido_(embutido),
      fonte_(std::move(fonte)),
      escala_(std::max(1, escala)),
      formas_(faixaFormas(escala_)),
      mascaras_(faixaMascaras(escala_)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  if (!embutido_) {
    // Bypassing the window manager keeps the window above everything on every monitor;
    // the keyboard and the mouse are grabbed once it is shown.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::X11BypassWindowManagerHint);
    setMouseTracking(true);
    buffer_ = std::make_unique<common::BufferAntecipado>(this, area_);
  }

  random_.seed(clock_.now());
  if (!embutido_) {
    // An empty bitmap rather than Qt::BlankCursor, which looks the cursor theme up first.
    QBitmap vazio(16, 16);
    vazio.clear();
    QApplication::setOverrideCursor(QCursor(vazio, vazio));
    cursorOculto_ = true;
  }
  if (!common::isTrue(cfg_.LimparAoIniciar)) Capturar();
  if (tela_.size() != area_.size()) {
    tela_ = QImage(area_.size(), QImage::Format_RGB32);
    tela_.fill(Qt::black);
  }
  colorida_ = QImage(mascaras_.size(), QImage::Format_RGB32);
  colorida_.fill(Qt::black);
  colorir();
  carregarZurpa(z_, cfg_, area_.width() / escala_, area_.height() / escala_, random_, clock_);
  setGeometry(area_);

  suja_.redimensionar(tela_.size());

  // No faster than the screen shows frames (60 a second at most); at the higher speeds one
  // frame runs every tick that fell due since the last one.
  intervalo_ = intervaloTimer(cfg_.Velocidade);
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const double hz = s && s->refreshRate() >= 20 ? std::min(60.0, s->refreshRate()) : 60.0;
  timer1_.setTimerType(Qt::PreciseTimer);
  timer1_.setInterval(std::max(intervalo_, static_cast<int>(std::ceil(1000.0 / hz))));
  connect(&timer1_, &QTimer::timeout, this, &SSzurpa::quadro);
  // The full-screen saver's first picture is the desktop as it was: the shapes start moving
  // once it is on the screen.
  const auto comecar = [this] {
    desdeInicio_.start();
    timer1_.start();
  };
  if (embutido_) comecar();
  else common::depoisDaPrimeiraPintura(this, comecar);
}

void SSzurpa::quadro() {
  if (intervalo_ >= timer1_.interval()) {
    Timer1_Timer();
  } else {
    // A stall is made up for by at most a tenth of a second of ticks.
    const int n = ticksDevidos(devidosFeitos_, desdeInicio_.elapsed(), intervalo_, std::max(1, 100 / intervalo_));
    for (int i = 0; i < n; ++i) Timer1_Timer();
  }
  if (!suja_.vazia()) update(suja_.tomar());
}

SSzurpa::~SSzurpa() {
  if (cursorOculto_) QApplication::restoreOverrideCursor();
  delete preview_;
}

instantaneo::Foto SSzurpa::fotografar(QSize tamanho) {
  if (fonte_) return fonte_(tamanho);
  return {instantaneo::dasTelas(screen(), QRect(area_.topLeft(), tamanho)), false};
}

void SSzurpa::Capturar() {
  // The window is not shown yet, so the snapshot never holds the saver itself; pending
  // events run first so that whatever just closed (the start-up question) is repainted.
  QCoreApplication::processEvents();
  instantaneo::Foto f = fotografar(area_.size());
  fotoEscalada_ = f.escalada;
  if (f.imagem.isNull()) return;
  if (f.imagem.size() == area_.size() && f.imagem.format() == QImage::Format_RGB32) {
    tela_ = std::move(f.imagem);  // a screen's worth of pixels, taken as it is
    return;
  }
  tela_ = QImage(area_.size(), QImage::Format_RGB32);
  tela_.fill(Qt::black);
  QPainter p(&tela_);
  p.drawImage(0, 0, f.imagem);
}

void SSzurpa::resizeEvent(QResizeEvent*) {
  // Only an embedded window changes size, when its host does. What was drawn stays where it
  // is; the new part shows the desktop (or black). A desktop shrunk into a preview is taken
  // again whole, since the old one no longer matches.
  if (size() == tela_.size() || size().isEmpty()) return;
  QImage nova(size(), QImage::Format_RGB32);
  nova.fill(Qt::black);
  bool manterRastro = true;
  QPainter p(&nova);
  if (embutido_ && !common::isTrue(cfg_.LimparAoIniciar)) {
    const instantaneo::Foto f = fotografar(size());
    manterRastro = !f.escalada && !fotoEscalada_;
    fotoEscalada_ = f.escalada;
    if (!f.imagem.isNull()) p.drawImage(0, 0, f.imagem);
  }
  if (manterRastro) p.drawImage(0, 0, tela_);
  p.end();
  tela_ = std::move(nova);
  suja_.redimensionar(tela_.size());
  area_.setSize(size());
  z_.MaxX = static_cast<std::int16_t>(width() / escala_ - 1);
  z_.MaxY = static_cast<std::int16_t>(height() / escala_ - 1);
  update();
}

void SSzurpa::colorir() {
  AtribuirCor(colorida_, formas_, mascaras_, escolherCorBase(cfg_.CorForma, random_));
}

void SSzurpa::carimbarForma(int i) {
  const int e = escala_, lado = kCelula * e, sx = lado * cfg_.Forma;
  suja_.marcar(carimbar(tela_, z_.PosX[i] * e, z_.PosY[i] * e, mascaras_, sx, colorida_, sx, lado, lado));
}

void SSzurpa::Timer1_Timer() {
  ++ticks_;
  if (sortearMudanca(cfg_, random_, clock_)) colorir();
  for (int i = 1; i <= cfg_.Quantidade; ++i) {
    moverForma(z_, i, random_);
    carimbarForma(i);
  }
}

void SSzurpa::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), tela_, r);
}

void SSzurpa::showEvent(QShowEvent*) {
  // The whole picture once: a compositor may hand over a buffer that nothing was drawn in.
  update();
  if (embutido_) return;
  raise();
  activateWindow();
  // A Wayland compositor gives the keyboard to the newest full-screen window by itself and
  // lends no grabs.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
  grabKeyboard();
  grabMouse();
}

void SSzurpa::mostrarPreview() {
  if (!preview_) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
      // A Wayland program cannot place a window of its own above a full-screen one: the
      // credits are drawn in the saver's window, at its top-left corner.
      preview_ = new Preview(random_, clock_, escala_, this);
    } else {
      preview_ = new Preview(random_, clock_, escala_);
      preview_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint);
    }
  }
  preview_->setGeometry(0, 0, Preview::kLargura * escala_, Preview::kAltura * escala_);
  preview_->show();
  preview_->raise();
}

void SSzurpa::keyPressEvent(QKeyEvent* e) {
  if (embutido_) return;
  if (e->key() == Qt::Key_F12) {
    mostrarPreview();
    return;
  }
  if (!e->isAutoRepeat()) encerrarAoSoltar();
}

void SSzurpa::keyReleaseEvent(QKeyEvent* e) {
  if (aoSoltar_ && !e->isAutoRepeat()) close();
}

void SSzurpa::mousePressEvent(QMouseEvent*) {
  if (!embutido_) encerrarAoSoltar();
}

void SSzurpa::mouseReleaseEvent(QMouseEvent*) {
  if (aoSoltar_) close();
}

// Closing on the press would hand the keyboard (or the pointer) back to the window below
// while the key is still down, and that window would get its release: a program that acts
// on releases would act on a key meant for the saver.
void SSzurpa::encerrarAoSoltar() {
  if (aoSoltar_) return;
  aoSoltar_ = true;
  soltarTimer_.setSingleShot(true);
  connect(&soltarTimer_, &QTimer::timeout, this, &QWidget::close);
  soltarTimer_.start(kSegurarAteEncerrar);
}

void SSzurpa::mouseMoveEvent(QMouseEvent* e) {
  if (embutido_) return;
  const QPoint p = e->position().toPoint();
  if (movimentoEncerra(z_, p.x() / escala_, p.y() / escala_)) close();
}

void SSzurpa::closeEvent(QCloseEvent* e) {
  timer1_.stop();
  soltarTimer_.stop();
  releaseKeyboard();
  releaseMouse();
  if (cursorOculto_) {
    QApplication::restoreOverrideCursor();
    cursorOculto_ = false;
  }
  if (preview_) preview_->close();
  e->accept();
  // Every window of the program goes with this one.
  QCoreApplication::exit(0);
}

}  // namespace brelmo
