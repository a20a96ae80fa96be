#include "common/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/Files.h"
#include "common/Win1252.h"

namespace common {

namespace fs = std::filesystem;

namespace {

fs::path home() {
  if (const char* h = std::getenv("HOME"); h && *h == '/') return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// A relative XDG variable is invalid and ignored, as the base-directory rules ask.
fs::path xdgFolder(const char* variable, const char* fallback) {
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  return home() / fallback;
}

bool matches(std::string_view name, const std::vector<std::string>& patterns) {
  for (const auto& p : patterns) {
    if (p.starts_with('*')) {
      const std::string_view suffix = std::string_view(p).substr(1);
      if (name.size() > suffix.size() && equalsIgnoreCase(name.substr(name.size() - suffix.size()), suffix))
        return true;
    } else if (equalsIgnoreCase(name, p)) {
      return true;
    }
  }
  return false;
}

std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The record: one line per file, "<16 hex digits> <name>". Bad lines are skipped.
using Record = std::map<std::string, std::uint64_t>;

Record readRecord(const fs::path& file) {
  Record r;
  const auto text = readFile(file, 1u << 20);
  if (!text) return r;
  for (const auto& line : splitLines(*text)) {
    if (line.size() < 18 || line[16] != ' ') continue;
    char* end = nullptr;
    const std::string hex = line.substr(0, 16);
    const auto value = std::strtoull(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 16) continue;
    r[lowerAscii(line.substr(17))] = value;
  }
  return r;
}

std::string formatRecord(const Record& r) {
  std::string out;
  for (const auto& [name, value] : r) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    out += hex;
    out += ' ';
    out += name;
    out += '\n';
  }
  return out;
}

}  // namespace

fs::path configFolder(std::string_view program) { return xdgFolder("XDG_CONFIG_HOME", ".config") / program; }

fs::path dataFolder(std::string_view program) { return xdgFolder("XDG_DATA_HOME", ".local/share") / program; }

fs::path shippedFolder(std::string_view program) {
  const fs::path exe = executableDir();
  std::error_code ec;
  const fs::path installed = (exe.parent_path() / "share" / program).lexically_normal();
  if (fs::is_directory(installed, ec)) return installed;
  return exe;
}

namespace {

// A folder of our own that nobody else may enter or write, reached without a link.
bool privateFolder(const fs::path& folder) {
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace

std::optional<fs::path> privateRuntimeFolder(std::string_view program) {
  if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v == '/' && privateFolder(v)) return fs::path(v);
  const fs::path own = xdgFolder("XDG_CACHE_HOME", ".cache") / program;
  std::error_code ec;
  fs::create_directories(own, ec);
  struct stat st {};
  // Ours but open to others (made under a lax umask): closed before use.
  if (::lstat(own.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
    ::chmod(own.c_str(), 0700);
  if (privateFolder(own)) return own;
  return std::nullopt;
}

ProgramFolders programFolders(std::string_view program) {
  ProgramFolders f{configFolder(program), dataFolder(program), shippedFolder(program)};
  for (const auto& folder : {f.config, f.data}) {
    std::error_code ec;
    if (fs::create_directories(folder, ec))
      fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return f;
}

namespace {

// What stands at a name, without following a link.
struct Entry {
  bool exists = false;
  bool regular = false;
  bool ownRegular = false;
  bool folder = false;
};

Entry look(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return {};
  const bool regular = S_ISREG(st.st_mode);
  return {true, regular, regular && st.st_uid == ::geteuid(), S_ISDIR(st.st_mode)};
}

// Clears a record that is not a regular file (a link, a FIFO, a folder) so that a good one
// can take its name. A folder that holds something is only moved aside.
void clearBrokenRecord(const fs::path& record) {
  const Entry e = look(record);
  if (!e.exists || e.regular) return;
  std::error_code ec;
  if (!e.folder) {
    fs::remove(record, ec);  // a link goes, never what it points to
  } else if (!fs::remove(record, ec)) {
    fs::rename(record, fs::path(record) += ".pasta", ec);
  }
}

}  // namespace

SyncResult syncShippedFiles(const ProgramFolders& folders, const std::vector<std::string>& patterns) {
  SyncResult result;
  bool copyFailed = false;
  auto note = [&](const WriteResult& r, const fs::path& file, SyncResult::Step step) {
    copyFailed = copyFailed || (!r && step == SyncResult::Step::Copy);
    if (result.failure.failure == WriteFailure::None && !r) {
      result.failure = r;
      result.file = file;
      result.step = step;
    }
  };
  std::error_code ec;
  if (fs::equivalent(folders.shipped, folders.data, ec)) return result;
  const fs::path recordFile = folders.data / kShippedRecord;
  const Entry recordEntry = look(recordFile);
  // A record that is not a regular file is read like a damaged one, and replaced.
  Record record = recordEntry.regular ? readRecord(recordFile) : Record{};
  bool changed = recordEntry.exists && !recordEntry.regular;
  for (const auto& entry : fs::directory_iterator(folders.shipped, ec)) {
    const std::string name = entry.path().filename().string();
    if (!matches(name, patterns) || !entry.is_regular_file(ec)) continue;
    const auto shipped = readFile(entry.path());
    if (!shipped) continue;
    const std::uint64_t shippedSum = checksum(*shipped);
    const fs::path mine = findIgnoreCase(folders.data, name);
    const Entry mineEntry = look(mine);
    const std::string key = lowerAscii(name);
    const auto known = record.find(key);

    if (known == record.end()) {
      // First meeting: copy it in, or keep what the user already put there.
      if (!mineEntry.exists) {
        if (const auto r = tryWriteFileAtomic(folders.data / name, *shipped, WriteTarget::OwnRegularFile); !r) {
          note(r, folders.data / name, SyncResult::Step::Copy);
          continue;
        }
      }
      record[key] = shippedSum;
      changed = true;
      continue;
    }
    // Deleted by the user, up to date, or not a plain file of the user's: nothing to do.
    if (!mineEntry.exists || known->second == shippedSum || !mineEntry.ownRegular) continue;
    const auto current = readFile(mine);
    if (!current) continue;
    const std::uint64_t currentSum = checksum(*current);
    if (currentSum == known->second) {
      // Never changed by the user: follow the new shipped version.
      if (const auto r = tryWriteFileAtomic(mine, *shipped, WriteTarget::OwnRegularFile); !r) {
        note(r, mine, SyncResult::Step::Update);
        continue;
      }
    } else if (currentSum != shippedSum) {
      continue;  // the user's own version
    }
    known->second = shippedSum;
    changed = true;
  }
  if (changed) {
    clearBrokenRecord(recordFile);
    note(tryWriteFileAtomic(recordFile, formatRecord(record), WriteTarget::OwnRegularFile), recordFile,
         SyncResult::Step::Record);
  }
  if (!copyFailed) return result;
  result.noCopyInData = true;
  for (const auto& entry : fs::directory_iterator(folders.data, ec))
    if (matches(entry.path().filename().string(), patterns) && entry.is_regular_file(ec)) result.noCopyInData = false;
  return result;
}

ProgramFolders afterSync(ProgramFolders folders, const SyncResult& sync) {
  folders.wordsFromShipped = sync.noCopyInData;
  folders.pendingCopy.reset();
  return folders;
}

const fs::path& ProgramFolders::words() const {
  const bool fromShipped = wordsFromShipped || (pendingCopy && pendingCopy->wait().noCopyInData);
  return fromShipped ? shipped : data;
}

ShippedCopy::ShippedCopy(ProgramFolders folders, std::vector<std::string> patterns)
    : folders_(std::move(folders)), patterns_(std::move(patterns)) {
  folders_.pendingCopy.reset();
}

std::shared_ptr<ShippedCopy> ShippedCopy::attach(ProgramFolders& folders, std::vector<std::string> patterns) {
  std::shared_ptr<ShippedCopy> copy(new ShippedCopy(folders, std::move(patterns)));
  folders.pendingCopy = copy;
  return copy;
}

ShippedCopy::~ShippedCopy() { join(); }

void ShippedCopy::run() {
  std::call_once(once_, [this] { result_ = syncShippedFiles(folders_, patterns_); });
}

void ShippedCopy::start(std::function<void(const SyncResult&, const ProgramFolders&)> done) {
  if (thread_.joinable()) return;
  thread_ = std::thread([this, done = std::move(done)] {
    run();
    if (done) done(result_, afterSync(folders_, result_));
  });
}

const SyncResult& ShippedCopy::wait() {
  // A caller that comes while the thread copies waits for it inside call_once.
  run();
  return result_;
}

void ShippedCopy::join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace common
