#pragma once
// Dialogs that step aside when another window of the program becomes active.

class QWidget;

namespace common {

// Whether the window, having just lost the activation, should close because another window
// of the program took it. A modal message or dialog does not count: it belongs to what the
// program is doing, often to a button of this very window, and closing (and deleting) the
// window under it would pull the window from under the handler that is waiting for the
// answer. Neither does a window of its own nor nothing at all (the program lost the focus).
bool outraJanelaAtivada(const QWidget* janela);

}  // namespace common
