#pragma once
// Where each program's files live on Linux. The programs were written to keep every file
// beside the executable; installed, that folder is read-only and shared by every user, and
// a build folder is thrown away. So:
// - settings files (Rovavevu.CFG, TipoTela.CFG, Brelmo.QZx) go to $XDG_CONFIG_HOME/<program>/
//   (default ~/.config/<program>/);
// - every other file the program keeps beside itself (Palavras.Dat, the *.CP lists,
//   Recordes.Dat, Recentes.Dat) goes to $XDG_DATA_HOME/<program>/ (default
//   ~/.local/share/<program>/);
// - the files we ship (word database, lists, tunes) stay read-only where they were installed:
//   the executable's own folder in the build tree, <prefix>/share/<program>/ once installed.
// Names and bytes of the files never change, so old files can be copied in as they are.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/Files.h"

namespace common {

class ShippedCopy;

struct ProgramFolders {
  std::filesystem::path config;   // settings files
  std::filesystem::path data;     // the user's own files and the user's copy of shipped ones
  std::filesystem::path shipped;  // read-only files installed with the program
  // The data folder could not take a copy of the shipped files: the game reads the
  // installed ones (word database, lists) and keeps its own files in `data` as before.
  bool wordsFromShipped = false;
  // The copy of the shipped files into `data`, while it may still be running (see
  // ShippedCopy): words() waits for it, so no reader sees a half-made folder.
  std::shared_ptr<ShippedCopy> pendingCopy = nullptr;

  // Where the word database and the word lists are read.
  const std::filesystem::path& words() const;

  // Everything in one folder, the way the programs first kept their files (tests use it).
  static ProgramFolders inOne(const std::filesystem::path& folder) { return {folder, folder, folder}; }
};

// `program` is the lower-case command name ("rovavevu", "tramalex", "brelmo").
std::filesystem::path configFolder(std::string_view program);
std::filesystem::path dataFolder(std::string_view program);
// <exe folder>/../share/<program> when it exists (an install), the executable's folder otherwise.
std::filesystem::path shippedFolder(std::string_view program);

// The three folders of `program`; the config and data folders are created (private to the
// user) when missing. A folder that cannot be created is still returned: the program then
// reports its files as it would for a read-only folder.
ProgramFolders programFolders(std::string_view program);

// Brings the shipped files whose names match `patterns` ("Palavras.Dat", "*.CP"; case is
// ignored) into the data folder, the way a package manager treats configuration files:
// a file the user never changed follows the shipped one when it changes; a file the user
// changed, deleted or added stays as the user left it. The checksum of the shipped version
// last brought in is kept per file in the hidden file `kShippedRecord` of the data folder.
// Only regular files of the user's own are written: a link or anything else standing at a
// file's name is the user's arrangement and left alone, and a record that is not a regular
// file is replaced.
struct SyncResult {
  enum class Step { Copy, Update, Record };
  WriteResult failure;             // the first write that failed
  std::filesystem::path file;      // the file it was for
  Step step = Step::Copy;          // what that write was doing
  bool noCopyInData = false;       // a copy failed and none of the matching files is in the data folder
  explicit operator bool() const { return static_cast<bool>(failure); }
};
SyncResult syncShippedFiles(const ProgramFolders& folders, const std::vector<std::string>& patterns);

// The folders a program works with after the sync: the installed files are read when the
// data folder holds none of its own.
ProgramFolders afterSync(ProgramFolders folders, const SyncResult& sync);

inline constexpr char kShippedRecord[] = ".shipped";

// syncShippedFiles on a thread of its own, so that a first run (which writes every file and
// waits for the disk) does not hold back the window. Attached to the folders the program
// works with, whose words() waits for it: a game asked for before the copy ends still reads
// a complete folder.
class ShippedCopy {
 public:
  // Attaches a copy, not started yet, to `folders`.
  static std::shared_ptr<ShippedCopy> attach(ProgramFolders& folders, std::vector<std::string> patterns);
  ~ShippedCopy();
  ShippedCopy(const ShippedCopy&) = delete;
  ShippedCopy& operator=(const ShippedCopy&) = delete;

  // Starts the copy on its thread; `done` runs there when it ends, with the folders as they
  // are then to be used (afterSync).
  void start(std::function<void(const SyncResult&, const ProgramFolders&)> done = {});
  // The result, once the copy has ended; made here and now when it was not started.
  const SyncResult& wait();
  // Waits for the thread, `done` included.
  void join();

 private:
  ShippedCopy(ProgramFolders folders, std::vector<std::string> patterns);
  void run();

  ProgramFolders folders_;  // without pendingCopy: the copy does not own itself
  std::vector<std::string> patterns_;
  std::once_flag once_;
  SyncResult result_;
  std::thread thread_;
};

// A folder only the user can enter, for the one-copy lock and its socket: $XDG_RUNTIME_DIR
// when it is one, otherwise <cache>/<program> ($XDG_CACHE_HOME or ~/.cache), created 0700.
// A folder that another user made or can write is never used; nullopt when there is none.
std::optional<std::filesystem::path> privateRuntimeFolder(std::string_view program);

}  // namespace common
