#include "common_qt/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace common {

SingleInstance::SingleInstance(const QString& program) {
  const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QDir().mkpath(pasta);
  lock_ = std::make_unique<QLockFile>(pasta + QLatin1Char('/') + program + QStringLiteral(".lock"));
  // A lock left by a copy that crashed belongs to no running process: it is taken over.
  lock_->setStaleLockTime(0);
  const QString nome = pasta + QLatin1Char('/') + program + QStringLiteral(".socket");
  first_ = lock_->tryLock(0);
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
