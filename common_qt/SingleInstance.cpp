#include "common_qt/SingleInstance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "common/Files.h"
#include "common/Folders.h"

namespace common {

InstanceLock lockInstance(const QString& program) {
  InstanceLock r;
  const auto pasta = privateRuntimeFolder(program.toStdString());
  if (!pasta) return r;
  const QString folder = QString::fromStdString(pathToUtf8(*pasta));
  auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + program + QStringLiteral(".lock"));
  // A lock left by a copy that crashed belongs to no running process: it is taken over.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    r.lock = std::move(lock);
    r.folder = folder;
  } else if (qint64 pid = 0; lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, nullptr, nullptr)) {
    // Only a lock file that names its holder is another copy; anything else standing at
    // the lock's name (a folder, garbage) just leaves this copy unchecked.
    r.anotherCopy = true;
    r.folder = folder;
  }
  return r;
}

namespace {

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
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace common
