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

// Loads the font configuration on a thread of its own while Qt starts, instead of when the
// first text is measured. Join it (the object going away joins it) before the first widget
// is made, so that only one thread ever reads the configuration.
class FontesAntecipadas {
 public:
  FontesAntecipadas();
  ~FontesAntecipadas();
  void join();

 private:
  std::thread t_;
};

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
