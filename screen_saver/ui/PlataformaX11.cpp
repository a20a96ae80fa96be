/*
 * Answers window-system questions through one XCB connection, opened on first use and shared by
 * every query here. When that connection failed, or the id is 0, each query gives nothing, false
 * or 0. XCB replies and errors are allocated by the library and released with std::free. embutir
 * reparents a Qt widget into a foreign window through QWindow::fromWinId. encerrarComSigterm
 * copies the lock path into a fixed buffer before installing the handler that reads it.
 */
#include "screen_saver/ui/Plataforma.h"
#include "screen_saver/ui/ConexaoX11.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdlib>

namespace brelmo::plataforma {

xcb_connection_t* conexaoX11() {
  // The static lambda runs once, and C++ makes that first call thread-safe. A failed connection is
  // released and kept as null, so later calls do not retry it.
  static xcb_connection_t* c = [] {
    xcb_connection_t* cc = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(cc)) {
      xcb_disconnect(cc);
      return static_cast<xcb_connection_t*>(nullptr);
    }
    return cc;
  }();
  return c;
}

namespace {

// Set before the handler is installed and never changed after: the handler only reads it.
char lockParaApagar[4096] = {};

// Unlinks the lock, restores the default action and raises the signal again, so the process ends
// by SIGTERM and the sender sees that status.
void aoSinal(int sinal) {
  // Only async-signal-safe calls here.
  if (lockParaApagar[0]) ::unlink(lockParaApagar);
  struct sigaction padrao {};
  padrao.sa_handler = SIG_DFL;
  sigemptyset(&padrao.sa_mask);
  ::sigaction(sinal, &padrao, nullptr);
  ::raise(sinal);
}

}  // namespace

std::optional<QSize> tamanhoJanela(std::uint32_t id) {
  xcb_connection_t* c = conexaoX11();
  if (!c || id == 0) return std::nullopt;
  xcb_generic_error_t* erro = nullptr;
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), &erro);
  std::free(erro);
  if (!g) return std::nullopt;
  const QSize s(g->width, g->height);
  std::free(g);
  return s;
}

bool janelaExiste(std::uint32_t id) {
  xcb_connection_t* c = conexaoX11();
  if (!c || id == 0) return false;
  xcb_generic_error_t* erro = nullptr;
  xcb_get_window_attributes_reply_t* a =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), &erro);
  std::free(erro);
  if (!a) return false;
  std::free(a);
  return true;
}

std::uint32_t janelaRaiz() {
  xcb_connection_t* c = conexaoX11();
  if (!c) return 0;
  const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return s ? s->root : 0;
}

bool sobreARaiz(std::uint32_t id) {
  xcb_connection_t* c = conexaoX11();
  if (!c || id == 0) return false;
  xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
  if (!t) return false;
  // The root itself, or a direct child of the root, counts as placed on the root.
  const bool r = id == t->root || t->parent == t->root;
  std::free(t);
  return r;
}

bool embutir(QWidget* w, std::uint32_t host) {
  const auto tamanho = tamanhoJanela(host);
  if (!tamanho) return false;
  QWindow* pai = QWindow::fromWinId(host);
  if (!pai) return false;
  w->setParent(nullptr, Qt::FramelessWindowHint);
  w->setAttribute(Qt::WA_NativeWindow);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  // Creates the native window now, so windowHandle() is not null when it is reparented.
  w->winId();
  w->windowHandle()->setParent(pai);
  w->setGeometry(0, 0, tamanho->width(), tamanho->height());
  w->show();
  return true;
}

void encerrarComSigterm(const std::string& arquivoLock) {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  // A path that does not fit with its terminating zero falls back to the default action, and the
  // lock file is then left in place.
  if (arquivoLock.empty() || arquivoLock.size() >= sizeof lockParaApagar) {
    // Also undoes a parent's "ignore", which an exec keeps.
    sa.sa_handler = SIG_DFL;
  } else {
    arquivoLock.copy(lockParaApagar, arquivoLock.size());
    lockParaApagar[arquivoLock.size()] = '\0';
    sa.sa_handler = aoSinal;
    // A second SIGTERM while the first is handled waits, and then finds the default action.
    sa.sa_flags = SA_RESETHAND;
  }
  ::sigaction(SIGTERM, &sa, nullptr);
}

}  // namespace brelmo::plataforma
