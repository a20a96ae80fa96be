#pragma once
// Start-up in two halves: what the first picture of the main window needs runs before it is
// shown; everything else (music, sounds, the first-run copy of the shipped files, a first
// run's dialogs) waits until the window has painted, so the player sees the game at once.
#include <functional>
#include <memory>
#include <string>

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

}  // namespace common
