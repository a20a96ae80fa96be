#include "common/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <random>

#include "common/Services.h"
#include "common/Win1252.h"

namespace common {

namespace {

// Reads until the end or until `limit` bytes; false on a read error.
bool readAll(int fd, std::string& out, std::size_t limit) {
  char buffer[65536];
  while (out.size() < limit) {
    const std::size_t want = std::min(sizeof buffer, limit - out.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the check below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= maxBytes) {
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    // One byte past the cap tells a file that grew since fstat from one that fits.
    const auto limit = static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, SIZE_MAX - 1)) + 1;
    if (readAll(fd, data, limit) && data.size() <= maxBytes) result = std::move(data);
  }
  ::close(fd);
  return result;
}

namespace {

int g_simulatedError = 0;

const DurabilityCalls kRealCalls{::fsync, ::renameat, ::linkat};
const DurabilityCalls* g_calls = &kRealCalls;

WriteFailure classify(int error) {
  switch (error) {
    case 0: return WriteFailure::None;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::ReadOnlyFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::DiskFull;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    case ENAMETOOLONG: return WriteFailure::NameTooLong;
    case EISDIR: return WriteFailure::NotAFile;
    default: return WriteFailure::Other;
  }
}

WriteResult failed(int error) { return {classify(error), error}; }
WriteResult failed(WriteFailure failure, int error) { return {failure, error}; }

// Follows symbolic links to the file that is really written, so that saving through a
// link replaces the file it points to (in that file's folder) and keeps the link.
std::optional<std::filesystem::path> resolveLinks(std::filesystem::path p, int& error) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) return p;  // a new file, or a link to one not yet created
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return p;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(target);
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  error = ELOOP;
  return std::nullopt;
}

bool writeAll(int fd, std::string_view data, int& error) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Short on purpose: a name near the 255-byte limit must still leave room for it.
constexpr std::string_view kTempPrefix = ".qztmp-";
constexpr std::size_t kTempDigits = 12;

std::string tempName() {
  static constexpr char hex[] = "0123456789abcdef";
  std::random_device rd;
  std::string name(kTempPrefix);
  for (std::size_t i = 0; i < kTempDigits; ++i) name += hex[rd() % 16];
  return name;
}

bool allHex(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Temporary files that a kill or a power cut left in the folder: this writer's own names,
// and the ".<name>.tmpNNNNNN" names of the earlier writer for the file just written. Only
// our own regular files untouched for a good while are removed, so a save running at the
// same moment in another instance keeps its file.
void removeStaleTemporaries(int dirfd, std::string_view targetName) {
  constexpr time_t kStaleSeconds = 10 * 60;
  const int scan = ::dup(dirfd);
  if (scan < 0) return;
  DIR* dir = ::fdopendir(scan);
  if (!dir) {
    ::close(scan);
    return;
  }
  const std::string oldPrefix = "." + std::string(targetName) + ".tmp";
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    const bool ours = name.size() == kTempPrefix.size() + kTempDigits && name.starts_with(kTempPrefix) &&
                      allHex(name.substr(kTempPrefix.size()));
    const bool older = name.size() > oldPrefix.size() && name.size() <= oldPrefix.size() + 6 &&
                       name.starts_with(oldPrefix) && allDigits(name.substr(oldPrefix.size()));
    if (!ours && !older) continue;
    struct stat st {};
    if (::fstatat(dirfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime < kStaleSeconds) continue;
    ::unlinkat(dirfd, entry->d_name, 0);
  }
  ::closedir(dir);
}

struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Creates the temporary file: unnamed where the file system allows it (nothing to clean up
// after a kill), otherwise under a fresh hidden name. `named` stays empty for an unnamed file.
int createTemporary(int dirfd, const std::filesystem::path& folder, mode_t mode, bool unnamed, std::string& named,
                    int& error) {
  named.clear();
  if (unnamed) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    // Only "not supported here" falls back; a full disk or a read-only folder fails at once.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      error = errno;
      return -1;
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    named = tempName();
    const int fd = ::openat(dirfd, named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = errno;
  named.clear();
  return -1;
}

// Gives the complete unnamed file a name: the final one for a new file, otherwise a
// short-lived hidden name to rename over the old file. Returns errno, or 0 when done.
int nameUnnamed(int fd, int dirfd, const std::string& name, bool exists, std::string& named, bool& final) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  final = false;
  if (!exists) {
    if (g_calls->linkat(AT_FDCWD, proc.c_str(), dirfd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      final = true;
      return 0;
    }
    // Someone else created the file meanwhile: replace it like any old file.
    if (errno != EEXIST) return errno;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = tempName();
    if (g_calls->linkat(AT_FDCWD, proc.c_str(), dirfd, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      named = candidate;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

void simulateWriteFailure(int error) { g_simulatedError = error; }

void setDurabilityCalls(const DurabilityCalls* calls) { g_calls = calls ? calls : &kRealCalls; }

WriteResult tryWriteFileAtomic(const std::filesystem::path& path, std::string_view data, WriteTarget kind) {
  if (g_simulatedError != 0) return failed(g_simulatedError);
  int error = 0;
  std::optional<std::filesystem::path> resolved = path;
  if (kind == WriteTarget::FollowLinks) {
    resolved = resolveLinks(path, error);
    if (!resolved) return failed(error);
  } else {
    // Whatever stands at the name must be our own regular file; the rename below replaces
    // the name itself and never follows a link put there after this look.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return failed(WriteFailure::NotAFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
      if (st.st_uid != ::geteuid()) return failed(WriteFailure::ReadOnlyFile, EPERM);
    } else if (errno != ENOENT) {
      return failed(errno);
    }
  }
  const std::filesystem::path& target = *resolved;
  if (!target.has_filename()) return failed(WriteFailure::NotAFile, EISDIR);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string name = target.filename().string();

  // An existing file must be a regular file we may write; its mode carries over. The write
  // bits are checked as well as access(): root passes access() on a read-only file, and
  // the rename would replace it without a word.
  mode_t mode = 0666;
  bool exists = false;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return failed(WriteFailure::NotAFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return failed(WriteFailure::ReadOnlyFile, EACCES);
    mode = st.st_mode & 07777;
    exists = true;
  } else if (errno != ENOENT) {
    return failed(errno);
  }

  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) return failed(errno);
  // Second round only when the unnamed file cannot be given a name (no /proc mounted).
  for (const bool unnamed : {true, false}) {
    std::string named;
    Fd tmp(createTemporary(dir.fd, folder, mode, unnamed, named, error));
    if (tmp.fd < 0) return failed(error);
    auto fail = [&](int e) {
      if (!named.empty()) ::unlinkat(dir.fd, named.c_str(), 0);
      return failed(e);
    };
    if (!writeAll(tmp.fd, data, error)) return fail(error);
    // The umask has no say over the mode of a file being replaced.
    if (exists && ::fchmod(tmp.fd, mode) != 0) return fail(errno);
    // The data reach the disk before the name does: a power cut leaves the old file or the
    // new one, never an empty one.
    if (g_calls->fsync(tmp.fd) != 0) return fail(errno);
    bool final = false;
    if (named.empty()) {
      error = nameUnnamed(tmp.fd, dir.fd, name, exists, named, final);
      if (error == ENOENT && unnamed) continue;
      if (error != 0) return failed(error);
    }
    if (!final && g_calls->renameat(dir.fd, named.c_str(), dir.fd, name.c_str()) != 0) return fail(errno);
    g_calls->fsync(dir.fd);
    removeStaleTemporaries(dir.fd, name);
    return {};
  }
  return failed(ENOENT);
}

WriteResult writeFailureFromErrno(int error) { return failed(error); }

bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, WriteTarget target) {
  return static_cast<bool>(tryWriteFileAtomic(path, data, target));
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::filesystem::path findIgnoreCase(const std::filesystem::path& folder, std::string_view name) {
  std::error_code ec;
  const auto exact = folder / std::string(name);
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (equalsIgnoreCase(entry.path().filename().string(), name)) return entry.path();
  }
  return exact;
}

std::filesystem::path executableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string pathToUtf8(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

std::optional<std::string> askSaveName(IDialogs& dialogs, const FileDialogOptions& options,
                                       std::string_view extension) {
  auto nome = dialogs.saveFile(options);
  if (!nome || nome->empty()) return std::nullopt;
  if (pathFromUtf8(*nome).extension().empty()) *nome += extension;
  return nome;
}

}  // namespace common
