#pragma once
// The picture of the desktop under the shapes. Kept apart because it depends on how the
// window system hands out screen pixels.
#include <QImage>
#include <QRect>
#include <cstdint>

class QScreen;

namespace brelmo::instantaneo {

struct Foto {
  QImage imagem;
  // The whole screen shrunk into a small window (a settings preview), rather than the part
  // of the screen under the window at 1 : 1.
  bool escalada = false;
};

// The desktop under `area`, in the coordinates of the virtual desktop of `tela`: each of its
// monitors copied to its place. Monitors of other X screens are left out (their coordinates
// start at 0 as well).
QImage dasTelas(QScreen* tela, QRect area);

// Starts reading the root window of every X screen on a thread of its own, so that the
// snapshot of "/s" is taken while the rest of the program starts (before any of its windows
// exists). Call once, before the application object.
void anteciparTelas();
// The part `area` of desktop number `desktop` (in the order of QGuiApplication's screens, one
// desktop per X screen) as read by anteciparTelas, waiting for it; a null image when it was
// not started or could not read that screen.
QImage telaAntecipada(int desktop, QRect area);

// Under a screen-saver daemon: the screenshot the daemon took before it blanked, stored on
// its window `janela` (of size `tamanho`) in the property _SCREENSAVER_SCREENSHOT. A window
// on the root window (one per monitor) gets the part of the screenshot under it (all of it
// when the daemon took one per monitor, the size of the window); a window
// nested in another program (the daemon's settings preview) gets the whole screenshot scaled
// to its size. With no screenshot, the screen under the window as it is now. A null image
// when nothing can be read.
Foto doHospede(std::uint32_t janela, QSize tamanho);

}  // namespace brelmo::instantaneo
