#pragma once
// One running copy of a game per user, so that two copies never overwrite each other's
// settings and best times. A second start asks the first to bring its window to the front
// and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace common {

class SingleInstance : public QObject {
 public:
  // `program` names the lock and the socket in the user's runtime folder.
  explicit SingleInstance(const QString& program);
  // False when another copy holds the lock; that copy was asked to come to the front.
  bool isFirst() const { return first_; }
  // Called in the first copy each time another start asks for it.
  void setOnActivate(std::function<void()> f) { onActivate_ = std::move(f); }

 private:
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
  std::function<void()> onActivate_;
  bool first_ = false;
};

// Brings the program forward as it was: the main window shown, restored and raised, and the
// window in front of it (the open modal dialog, else the program's window that was active
// last) raised and given the keyboard focus. Nothing is closed.
void bringToFront(QWidget* window);

}  // namespace common
