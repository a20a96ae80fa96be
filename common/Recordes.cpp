/*
 * Converts the best-times record to and from its byte layout, supplies default values and reads or
 * writes the record file. Names are UTF-8 in memory and Windows-1252 in the data. Encoding and
 * decoding follow the same order: three length-prefixed names, then three 16-bit times.
 */
#include "common/Recordes.h"

#include <optional>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"

namespace common {

Recordes recordesPadrao() {
  Recordes r;
  r.nome.fill("Quiro Zembalotte");
  r.tempo.fill(60);
  return r;
}

std::string codificarRecordes(const Recordes& r) {
  std::string out;
  for (const auto& n : r.nome) {
    std::string bytes = utf8ToCp1252(n);
    // The name is cut so that its length fits the 16-bit length field.
    if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
    putU16(out, static_cast<std::uint16_t>(bytes.size()));
    out += bytes;
  }
  for (auto t : r.tempo) putI16(out, t);
  return out;
}

std::optional<Recordes> decodificarRecordes(std::string_view data) {
  Recordes r;
  std::size_t pos = 0;
  for (auto& n : r.nome) {
    // pos never goes past data.size(), so this subtraction cannot wrap.
    if (data.size() - pos < 2) return std::nullopt;
    const std::uint16_t len = getU16(data, pos);
    pos += 2;
    if (data.size() - pos < len) return std::nullopt;
    n = cp1252ToUtf8(data.substr(pos, len));
    pos += len;
  }
  for (auto& t : r.tempo) {
    if (data.size() - pos < 2) return std::nullopt;
    // The unsigned read is reinterpreted as signed, so the bytes FF FF give -1.
    t = static_cast<std::int16_t>(getU16(data, pos));
    pos += 2;
  }
  return r;
}

Recordes lerRecordesArquivo(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    const auto r = recordesPadrao();
    // The defaults are returned even when this write fails, because its result is not checked.
    gravarRecordesArquivo(file, r);
    return r;
  }
  const auto data = readFile(file, 1u << 20);
  if (!data) return recordesPadrao();
  return decodificarRecordes(*data).value_or(recordesPadrao());
}

WriteResult gravarRecordesArquivo(const std::filesystem::path& file, const Recordes& r) {
  return tryWriteFileAtomic(file, codificarRecordes(r));
}

}  // namespace common
