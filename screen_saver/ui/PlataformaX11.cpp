#include "screen_saver/ui/Plataforma.h"
#include "screen_saver/ui/ConexaoX11.h"

#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdlib>

namespace brelmo::plataforma {

xcb_connection_t* conexaoX11() {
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

int sinalFd[2] = {-1, -1};

void aoSinal(int) {
  const char b = 1;
  [[maybe_unused]] const auto n = ::write(sinalFd[0], &b, 1);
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
  w->winId();
  w->windowHandle()->setParent(pai);
  w->setGeometry(0, 0, tamanho->width(), tamanho->height());
  w->show();
  return true;
}

void encerrarComSigterm() {
  if (sinalFd[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sinalFd) != 0) return;
  auto* n = new QSocketNotifier(sinalFd[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(n, &QSocketNotifier::activated, [] {
    char b;
    [[maybe_unused]] const auto r = ::read(sinalFd[1], &b, 1);
    QCoreApplication::exit(0);
  });
  struct sigaction sa {};
  sa.sa_handler = aoSinal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
}

}  // namespace brelmo::plataforma
