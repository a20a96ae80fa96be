#pragma once
// Keeps the keyboard on a main window whose own key handler plays the game.

class QMainWindow;
class QWidget;

namespace common {

// A menu chosen with the keyboard (Alt+letter) gives the keyboard focus to the menu bar,
// and the menu bar hands it back only to the widget that had it before. A game window
// whose controls never take the focus therefore kept the focus in the menu bar after any
// such command, and from then on plain letters opened menus. This makes `alvo` (the
// central widget) the window's focus holder, so the focus always has somewhere to return
// to, and sends a plain key that still reaches an idle menu bar (no menu highlighted by
// Alt) on to the window. Call once, after the menus are built.
void manterTecladoNaJanela(QMainWindow* janela, QWidget* alvo);

// Puts the focus back on the holder when nothing in the window has it, for instance after
// the central widget was disabled and enabled again around a long operation.
void devolverFocoAJanela(QMainWindow* janela, QWidget* alvo);

}  // namespace common
