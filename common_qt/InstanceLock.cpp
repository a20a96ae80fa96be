// Apart from SingleInstance: the saver takes the lock too, and it has no use for the local
// socket that wakes a game's first copy.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/Files.h"
#include "common/Folders.h"
#include "common_qt/SingleInstance.h"

namespace common {

LockFile::~LockFile() { ::close(fd_); }

InstanceLock lockInstance(const QString& program) {
  InstanceLock r;
  const auto pasta = privateRuntimeFolder(program.toStdString());
  if (!pasta) return r;
  const QString folder = QString::fromStdString(pathToUtf8(*pasta));
  const QString nome = folder + QLatin1Char('/') + program + QStringLiteral(".lock");
  // Never through a link, never blocking on a FIFO; only a plain file of this user's will do.
  const int fd = ::open(QFile::encodeName(nome).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return r;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return r;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // The holder's number, for whoever looks; nothing reads it back.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    r.lock = std::make_unique<LockFile>(fd, nome);
    r.folder = folder;
  } else {
    // Held: another copy is running. Any other failure leaves this copy unchecked.
    if (errno == EWOULDBLOCK) {
      r.anotherCopy = true;
      r.folder = folder;
    }
    ::close(fd);
  }
  return r;
}

}  // namespace common
