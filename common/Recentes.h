#pragma once
// Recent saved games (Recentes.Dat): up to four full paths, most recent first.
// Paths are kept as UTF-8 in memory and in the file; a file written by the old
// Windows-1252 programs is still read correctly.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/Files.h"

namespace common {

using ListaRecentes = std::array<std::string, 4>;

// Reading stops at the end of the file, at the first empty line, or after four lines.
// A missing or unreadable file gives an empty list.
ListaRecentes lerRecentes(const std::filesystem::path& file);
ListaRecentes decodificarRecentes(std::string_view data);

// Four lines, empty ones included; an empty list is CR LF CR LF.
std::string formatarRecentes(const ListaRecentes& lista);
// Atomic: a failed write keeps the previous list on disk.
WriteResult gravarRecentesArquivo(const std::filesystem::path& file, const ListaRecentes& lista);

// atual first, then the old entries in their order without any equal to atual
// (compared ignoring case); four entries in all. A path holding a line break would read
// back as two entries, so it is left out and the list comes back unchanged.
ListaRecentes incluirRecente(const ListaRecentes& lista, const std::string& atual);

// Paths compared ignoring letter case, letter by letter (UTF-8 aware).
bool mesmoCaminho(std::string_view a, std::string_view b);

// The part of a path after its last separator ("/" or "\"), as the menu shows it.
std::string nomeDoArquivo(std::string_view path);

}  // namespace common
