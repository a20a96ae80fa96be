#include "common_qt/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QWidget>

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

SingleInstance::SingleInstance(const QString& program) {
  lock_ = lockInstance(program);
  first_ = !lock_.anotherCopy;
  if (lock_.folder.isEmpty()) return;
  const QString nome = lock_.folder + QLatin1Char('/') + program + QStringLiteral(".socket");
  if (!first_) {
    QLocalSocket s;
    s.connectToServer(nome);
    if (s.waitForConnected(2000)) {
      s.write("mostrar\n");
      s.waitForBytesWritten(2000);
      s.disconnectFromServer();
    }
    return;
  }
  QLocalServer::removeServer(nome);  // a socket file left by a crash
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(nome);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_.nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        if (s->readAll().contains("mostrar") && onActivate_) onActivate_();
      });
    }
  });
}

void bringToFront(QWidget* window) {
  if (!window) return;
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace common
