#pragma once
// One running copy of a game per user, so that two copies never overwrite each other's
// settings and best times. A second start asks the first to bring its window to the front
// and ends.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace common {

// The lock that marks the one running copy of `program`, in the user's private runtime
// folder. The environment never stops a start: with no private folder, or a lock that
// cannot be made there, the program runs without the check (no lock, no other copy).
// A lock file held with flock(2): the system lets go of it when its copy ends, crashed or not,
// so that no stale lock can stop a start; and taking it writes nothing to the disk but the
// holder's process number.
class LockFile {
 public:
  LockFile(int fd, QString fileName) : fd_(fd), fileName_(std::move(fileName)) {}
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  const QString& fileName() const { return fileName_; }

 private:
  int fd_;
  QString fileName_;
};

struct InstanceLock {
  std::unique_ptr<LockFile> lock;   // held by this copy; null when running unchecked
  bool anotherCopy = false;         // another copy holds the lock
  QString folder;                   // where the lock is; empty when running unchecked
};
InstanceLock lockInstance(const QString& program);

// The copies talk through a Unix socket beside the lock (plain sockets and a QSocketNotifier:
// Qt's network module, and the dozen libraries it brings, would cost every start).
class SingleInstance : public QObject {
 public:
  // `program` names the lock and the socket in the user's runtime folder.
  explicit SingleInstance(const QString& program);
  ~SingleInstance() override;
  // False when another copy holds the lock; that copy was asked to come to the front.
  bool isFirst() const { return first_; }
  // Called in the first copy each time another start asks for it.
  void setOnActivate(std::function<void()> f) { onActivate_ = std::move(f); }

 private:
  void accept();

  InstanceLock lock_;
  int server_ = -1;
  QString socketPath_;
  std::function<void()> onActivate_;
  bool first_ = false;
};

// Brings the program forward as it was: the main window shown, restored and raised, and the
// window in front of it (the open modal dialog, else the program's window that was active
// last) raised and given the keyboard focus. Nothing is closed.
void bringToFront(QWidget* window);

}  // namespace common
