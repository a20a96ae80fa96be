#pragma once
// What the saver needs from the window system beyond Qt: host windows named by id, the
// root window, embedding and SIGTERM. X11 only.
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace brelmo::plataforma {

// Size of a window of the X server, or nothing when it does not exist.
std::optional<QSize> tamanhoJanela(std::uint32_t id);
bool janelaExiste(std::uint32_t id);
std::uint32_t janelaRaiz();
// True for a root window and for a window placed directly on one (a daemon's full-screen
// window), false for a window nested in another program's (a settings preview).
bool sobreARaiz(std::uint32_t id);

// Makes w a child of the foreign window `host`, at (0, 0) with the host's size, and shows
// it. False when the host does not exist.
bool embutir(QWidget* w, std::uint32_t host);

// SIGTERM (how screen-saver daemons stop their programs) ends the program at once by the
// signal's own default action, so that whoever sent it sees it did: after removing the
// one-instance lock `arquivoLock`, when there is one (the path is copied).
void encerrarComSigterm(const std::string& arquivoLock = {});

}  // namespace brelmo::plataforma
