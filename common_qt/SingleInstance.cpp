#include "common_qt/SingleInstance.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace common {

namespace {

// The program's windows in the order they were last active, the latest last: what was in
// front when the program went to the background is what it brings back.
class Ativacoes final : public QObject {
 public:
  Ativacoes() : QObject(qApp) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* janela) { ativada(janela); });
  }
  QWidget* ultimaVisivel() const {
    for (auto it = ordem_.rbegin(); it != ordem_.rend(); ++it)
      if (*it && (*it)->isVisible()) return *it;
    return nullptr;
  }

 private:
  void ativada(QWindow* janela) {
    if (!janela) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowHandle() != janela || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
      std::erase_if(ordem_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
      ordem_.emplace_back(w);
    }
  }
  std::vector<QPointer<QWidget>> ordem_;
};

Ativacoes* ativacoes() {
  static QPointer<Ativacoes> a;
  if (!a && qApp) a = new Ativacoes;
  return a;
}

constexpr char kPedido[] = "mostrar\n";

// A socket address for `path`; false when the path does not fit.
bool endereco(const QString& path, sockaddr_un& a) {
  const QByteArray bytes = QFile::encodeName(path);
  if (bytes.size() >= static_cast<qsizetype>(sizeof a.sun_path)) return false;
  a = {};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

// Waits up to `ms` for `fd` to be ready for `events`.
bool pronto(int fd, short events, int ms) {
  pollfd p{fd, events, 0};
  return ::poll(&p, 1, ms) == 1 && (p.revents & events);
}

// Asks the copy listening at `path` to show itself. Bounded: a copy that hangs never holds
// up this start for long.
void pedirParaMostrar(const QString& path) {
  sockaddr_un a;
  if (!endereco(path, a)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  const bool ligado = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ||
                      (errno == EINPROGRESS && pronto(fd, POLLOUT, 2000));
  if (ligado && pronto(fd, POLLOUT, 2000)) (void)!::send(fd, kPedido, sizeof kPedido - 1, MSG_NOSIGNAL);
  ::close(fd);
}

}  // namespace

SingleInstance::SingleInstance(const QString& program) {
  lock_ = lockInstance(program);
  first_ = !lock_.anotherCopy;
  if (lock_.folder.isEmpty()) return;
  socketPath_ = lock_.folder + QLatin1Char('/') + program + QStringLiteral(".socket");
  if (!first_) {
    pedirParaMostrar(socketPath_);
    return;
  }
  ativacoes();
  sockaddr_un a;
  if (!endereco(socketPath_, a)) return;
  server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (server_ < 0) return;
  ::unlink(a.sun_path);  // a socket file left by a crash
  // Only the user may connect; the folder is private as well.
  const mode_t antes = ::umask(077);
  const bool ok = ::bind(server_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(server_, 8) == 0;
  ::umask(antes);
  if (!ok) {
    ::close(server_);
    server_ = -1;
    return;
  }
  auto* aviso = new QSocketNotifier(server_, QSocketNotifier::Read, this);
  connect(aviso, &QSocketNotifier::activated, this, [this] { accept(); });
}

SingleInstance::~SingleInstance() {
  if (server_ < 0) return;
  ::close(server_);
  ::unlink(QFile::encodeName(socketPath_).constData());
}

void SingleInstance::accept() {
  for (;;) {
    const int c = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) return;
    // Each caller sends one short line and closes; it is read as it arrives.
    auto* leitura = new QSocketNotifier(c, QSocketNotifier::Read, this);
    auto recebido = std::make_shared<QByteArray>();
    connect(leitura, &QSocketNotifier::activated, this, [this, leitura, c, recebido] {
      char b[64];
      const ssize_t n = ::recv(c, b, sizeof b, 0);
      if (n > 0 && recebido->size() < 256) {
        recebido->append(b, n);
        if (!recebido->contains('\n')) return;
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
      }
      leitura->setEnabled(false);
      leitura->deleteLater();
      ::close(c);
      if (recebido->contains("mostrar") && onActivate_) onActivate_();
    });
  }
}

void bringToFront(QWidget* window) {
  if (!window) return;
  auto restaurar = [](QWidget* w) {
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  };
  restaurar(window);
  window->show();
  window->raise();
  // The main window is raised, never activated over an open dialog: several dialogs close
  // (and drop what the player chose) when another window of the program becomes active.
  QWidget* frente = QApplication::activeModalWidget();
  if (!frente) frente = ativacoes() ? ativacoes()->ultimaVisivel() : nullptr;
  if (!frente || !frente->isVisible()) frente = window;
  if (frente != window) {
    restaurar(frente);  // minimised together with the main window
    frente->raise();
  }
  frente->activateWindow();
}

}  // namespace common
