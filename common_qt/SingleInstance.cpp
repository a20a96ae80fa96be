#include "common_qt/SingleInstance.h"

#include <QApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <QWindow>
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

}  // namespace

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
  ativacoes();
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
