#pragma once
// Start-up in two halves: what the first picture of the main window needs runs before it is
// shown; everything else (music, sounds, the first-run copy of the shipped files, a first
// run's dialogs) waits until the window has painted, so the player sees the game at once.
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QRect;
class QWidget;

namespace common {

class ShippedCopy;

// Runs `depois` on the window's thread once `janela` (shown, or about to be) has painted its
// first picture; at once when it already has. A window that never gets to paint (started
// minimised, say) runs it after a while all the same.
void depoisDaPrimeiraPintura(QWidget* janela, std::function<void()> depois);

// Starts `copia` once `janela` has painted; when the copy could not be made, `avisar` gets
// the text that tells the player so, on the window's thread. The program joins the copy
// (ShippedCopy::join) before the window goes away.
void copiarDepoisDaPrimeiraPintura(QWidget* janela, std::shared_ptr<ShippedCopy> copia,
                                   std::function<void(const std::string& aviso)> avisar);

// Work the first picture needs that touches no widget (loading configuration and plugins,
// drawing on images) runs on a thread of its own while Qt starts or the window's widgets are
// made. What the window's thread needs of it waits for it where it is shared (a
// function-local static, a lock of Qt's); join() and the destructor end it.
class TrabalhoAntecipado {
 public:
  explicit TrabalhoAntecipado(std::function<void()> trabalho);
  ~TrabalhoAntecipado();
  TrabalhoAntecipado(const TrabalhoAntecipado&) = delete;
  TrabalhoAntecipado& operator=(const TrabalhoAntecipado&) = delete;
  void join();

 private:
  std::thread t_;
};

// Loads the font configuration, which otherwise loads when the first text is measured. Run
// it while Qt starts, and join it before any thread measures or draws text, so that only one
// thread ever reads the configuration.
void carregarConfiguracaoDeFontes();

// Loads the image format plugins, through which Qt's style reads its icons (a menu bar has
// one): another thread can load them before the window's thread needs them.
void carregarFormatosDeImagem();

// Opens the session bus. The accessibility bridge opens it when the first widget asks whether
// a screen reader listens, and the window's thread waits until it is open: with no bus
// running, that means trying to start one. Run on a thread while the window is made, the
// bridge finds it open. Needs the QApplication.
void abrirBarramentoDaSessao();

// Makes the pixel buffer of the top-level window `janela` now, at `geometria`, and has its
// pages written on a thread of its own while the window's widgets are made: the first touch
// of each page of a full-screen buffer costs more than all of the first picture's drawing.
// Call it once the window's flags are final. The thread ends before the window handles its
// first expose, resize or update, and when the returned object goes. Nothing is done but on
// X11 (and the tests' offscreen platform), for a window whose buffer is a plain image.
class BufferAntecipado {
 public:
  BufferAntecipado(QWidget* janela, const QRect& geometria);
  ~BufferAntecipado();
  BufferAntecipado(const BufferAntecipado&) = delete;
  BufferAntecipado& operator=(const BufferAntecipado&) = delete;
  void join();

 private:
  class Vigia;
  std::thread t_;
  std::unique_ptr<Vigia> vigia_;
};

}  // namespace common
