#pragma once
// File access for the cores: whole-file reads with a size cap, and atomic writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The whole file, or nullopt when it cannot be read or is larger than maxBytes.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::uintmax_t maxBytes = 64u << 20);

// Writes a temporary file in the same folder, flushes it and renames it over the target,
// so a crash or a full disk never leaves a half-written file and the old one survives a
// failed write. Returns false (and leaves the old file alone) on any failure.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view data);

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
