#pragma once
// Best times (Recordes.Dat), the same layout in both games: three names (16-bit length
// and Windows-1252 bytes) then three signed 16-bit times in minutes. Index 0 is "Fácil".
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>

#include "common/Files.h"

namespace common {

struct Recordes {
  std::array<std::string, 3> nome;  // UTF-8
  std::array<std::int16_t, 3> tempo{};
};

Recordes recordesPadrao();  // "Quiro Zembalotte" and 60 minutes for every level
std::string codificarRecordes(const Recordes& r);
// nullopt when the data is cut short; extra bytes after the six values are ignored.
std::optional<Recordes> decodificarRecordes(std::string_view data);

// Creates the file with the defaults when it does not exist; a file that is cut short
// or unreadable gives the defaults and is left as it is.
Recordes lerRecordesArquivo(const std::filesystem::path& file);
WriteResult gravarRecordesArquivo(const std::filesystem::path& file, const Recordes& r);

}  // namespace common
