/*
 * Loads, updates and saves the list of recent saved-game paths, a fixed array of four strings in
 * which an empty entry marks the end. lerRecentes reads the file and decodificarRecentes turns its
 * lines into UTF-8 entries. incluirRecente builds a new list with the current path first, using
 * mesmoCaminho to drop its duplicates. formatarRecentes and gravarRecentesArquivo write the list
 * back.
 */
#include "common/Recentes.h"

#include "common/Files.h"
#include "common/Win1252.h"

namespace common {

ListaRecentes lerRecentes(const std::filesystem::path& file) {
  // The read is given a limit of 1u << 20 (1048576 bytes); an empty optional gives an empty list.
  const auto data = readFile(file, 1u << 20);
  return data ? decodificarRecentes(*data) : ListaRecentes{};
}

ListaRecentes decodificarRecentes(std::string_view data) {
  ListaRecentes lista;
  const auto lines = splitLines(data);
  for (std::size_t i = 0; i < lines.size() && i < lista.size(); ++i) {
    // A blank line ends the list, so any entries after it are dropped.
    if (lines[i].empty()) break;
    // A line that is already valid UTF-8 is kept as it is, and plain ASCII is unchanged either
    // way; any other line is taken as Windows-1252 bytes.
    lista[i] = isValidUtf8(lines[i]) ? lines[i] : cp1252ToUtf8(lines[i]);
  }
  return lista;
}

std::string formatarRecentes(const ListaRecentes& lista) {
  // decodificarRecentes stops at the first empty line, so this text reads back as an empty list.
  if (lista[0].empty()) return "\r\n\r\n";
  std::string out;
  // Each entry, empty ones included, gets its own CR LF.
  for (const auto& p : lista) out += p + "\r\n";
  return out;
}

WriteResult gravarRecentesArquivo(const std::filesystem::path& file, const ListaRecentes& lista) {
  return tryWriteFileAtomic(file, formatarRecentes(lista));
}

ListaRecentes incluirRecente(const ListaRecentes& lista, const std::string& atual) {
  if (atual.find_first_of("\r\n") != std::string::npos) return lista;
  ListaRecentes nova;
  std::size_t n = 0;
  nova[n++] = atual;
  for (const auto& p : lista) {
    if (n == nova.size()) break;
    if (p.empty()) break;
    // n starts at 1, so at most three old entries follow atual: {A,B,C,D} with atual B gives
    // {B,A,C,D}, and with atual E gives {E,A,B,C}.
    if (mesmoCaminho(p, atual)) continue;
    nova[n++] = p;
  }
  return nova;
}

bool mesmoCaminho(std::string_view a, std::string_view b) {
  // Portuguese letters fold through Windows-1252; a path with characters outside it is
  // compared byte by byte with only ASCII letters folded.
  const std::string ca = utf8ToCp1252(a), cb = utf8ToCp1252(b);
  if (cp1252ToUtf8(ca) == a && cp1252ToUtf8(cb) == b) return equalsIgnoreCase(ca, cb);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    // In this byte-by-byte fallback only ASCII letters are folded; any byte from 0x80 up must
    // match exactly.
    if (x < 0x80 && y < 0x80 && upperCp1252(x) == upperCp1252(y)) continue;
    return false;
  }
  return true;
}

std::string nomeDoArquivo(std::string_view path) {
  // Without a separator the whole path is returned; a path ending in a separator gives an empty
  // name.
  const auto pos = path.find_last_of("/\\");
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

}  // namespace common
