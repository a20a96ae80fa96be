#pragma once
// File access for the cores: whole-file reads with a size cap, and atomic writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The whole file, or nullopt when it cannot be read, is larger than maxBytes or is not a
// regular file (a FIFO or a device would block or never end).
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::uintmax_t maxBytes = 64u << 20);

// Why a write failed, in the terms a message to the user needs.
enum class WriteFailure {
  None,
  ReadOnlyFile,    // the file exists and is marked read-only (or is not ours to write)
  ReadOnlyFolder,  // the folder refuses new files: permissions, a read-only file system
  DiskFull,        // no space left, quota exceeded, file size limit
  NoFolder,        // the folder does not exist
  NameTooLong,
  NotAFile,        // the name is a folder, a FIFO or a device
  Other,
};

struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  int error = 0;  // errno of the step that failed
  explicit operator bool() const { return failure == WriteFailure::None; }
};

// What the writer may replace at the target's name.
enum class WriteTarget {
  // A symbolic link is followed: the file it points to is replaced, in its own folder (a
  // game saved through a link the user made).
  FollowLinks,
  // Only a regular file of our own is replaced; a link (even a dangling one), a folder, a
  // FIFO or another user's file is refused. For the files the programs write on their own
  // in the user's folders, where nobody asked to write anywhere else.
  OwnRegularFile,
};

// Replaces the file atomically: the data go to an unnamed temporary file in the target's
// folder (a short hidden name where the file system has no unnamed files), are flushed,
// and the file is then renamed over the target. A crash, a kill or a full disk never leaves
// a half-written file, the old file survives every failure, and a kill leaves no temporary
// file behind. A replaced file keeps its mode; a read-only file is refused and left untouched.
WriteResult tryWriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                               WriteTarget target = WriteTarget::FollowLinks);
// The same, when only success matters.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view data,
                     WriteTarget target = WriteTarget::FollowLinks);
// A failure of some other step (a deletion, a read before the write) told the same way.
WriteResult writeFailureFromErrno(int error);

// Tests make every write fail with this errno from the start (0 turns it off), the way a
// full disk or a read-only folder would, without needing either.
void simulateWriteFailure(int error);

// The system calls that decide whether a replaced file survives a power cut, so that tests
// can fail them or record their order. Null restores the real ones.
struct DurabilityCalls {
  int (*fsync)(int fd);
  int (*renameat)(int olddirfd, const char* oldpath, int newdirfd, const char* newpath);
  int (*linkat)(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags);
};
void setDurabilityCalls(const DurabilityCalls* calls);

// Lines of a text file, split on CR LF, LF or a lone CR; the final line end is optional.
std::vector<std::string> splitLines(std::string_view text);

// An entry of folder whose name equals name ignoring case, or folder/name when none does.
std::filesystem::path findIgnoreCase(const std::filesystem::path& folder, std::string_view name);

// Folder of the running executable.
std::filesystem::path executableDir();

// Paths as the cores keep them: UTF-8 strings.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& p);

class IDialogs;
struct FileDialogOptions;
// Runs the save dialog. A name typed without an extension gets `extension` (".qzc"), so
// the file opens again through the games' filters; nullopt when the dialog is cancelled.
std::optional<std::string> askSaveName(IDialogs& dialogs, const FileDialogOptions& options,
                                       std::string_view extension);

}  // namespace common
