// Apart from SingleInstance: the saver takes the lock too, and it has no use for the local
// socket that wakes a game's first copy.
#include <QLockFile>
#include <QString>

#include "common/Files.h"
#include "common/Folders.h"
#include "common_qt/SingleInstance.h"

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

}  // namespace common
