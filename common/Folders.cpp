#include "common/Folders.h"

#include <pwd.h>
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

ProgramFolders programFolders(std::string_view program) {
  ProgramFolders f{configFolder(program), dataFolder(program), shippedFolder(program)};
  for (const auto& folder : {f.config, f.data}) {
    std::error_code ec;
    if (fs::create_directories(folder, ec))
      fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return f;
}

void syncShippedFiles(const ProgramFolders& folders, const std::vector<std::string>& patterns) {
  std::error_code ec;
  if (fs::equivalent(folders.shipped, folders.data, ec)) return;
  const fs::path recordFile = folders.data / kShippedRecord;
  Record record = readRecord(recordFile);
  bool changed = false;
  for (const auto& entry : fs::directory_iterator(folders.shipped, ec)) {
    const std::string name = entry.path().filename().string();
    if (!matches(name, patterns) || !entry.is_regular_file(ec)) continue;
    const auto shipped = readFile(entry.path());
    if (!shipped) continue;
    const std::uint64_t shippedSum = checksum(*shipped);
    const fs::path mine = findIgnoreCase(folders.data, name);
    const bool exists = fs::exists(mine, ec);
    const std::string key = lowerAscii(name);
    const auto known = record.find(key);

    if (known == record.end()) {
      // First meeting: copy it in, or keep the file the user already put there.
      if (!exists && !writeFileAtomic(folders.data / name, *shipped)) continue;
      record[key] = shippedSum;
      changed = true;
      continue;
    }
    if (!exists || known->second == shippedSum) continue;  // deleted by the user, or up to date
    const auto current = readFile(mine);
    if (!current) continue;
    const std::uint64_t currentSum = checksum(*current);
    if (currentSum == known->second) {
      // Never changed by the user: follow the new shipped version.
      if (!writeFileAtomic(mine, *shipped)) continue;
    } else if (currentSum != shippedSum) {
      continue;  // the user's own version
    }
    known->second = shippedSum;
    changed = true;
  }
  if (changed) writeFileAtomic(recordFile, formatRecord(record));
}

}  // namespace common
