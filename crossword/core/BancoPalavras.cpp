/*
 * Reads and writes the word database as a flat run of 128-byte records, each holding four 32-byte
 * fields, and finds and checks that file in a folder. Decoding counts records from the file length
 * and then slices each record, padding a short tail with spaces. Encoding pads or cuts every field
 * with campoFixo, so decoding and encoding give back the same bytes. registroAntes compares whole
 * encoded records, so the trailing padding takes part in the order.
 */
#include "crossword/core/BancoPalavras.h"

#include <algorithm>

#include "common/Files.h"
#include "common/Types.h"
#include "common/Win1252.h"

namespace rovavevu {

std::size_t contarRegistros(std::uintmax_t tamanhoArquivo) {
  // The count is rounded, not truncated. For example, 191 bytes is 1.49 records and gives 1, 192
  // bytes is exactly 1.5 and rounds to even, giving 2, and 320 bytes is 2.5 and gives 2.
  return static_cast<std::size_t>(
      common::roundHalfEven(static_cast<double>(tamanhoArquivo) / static_cast<double>(kTamanhoRegistro)));
}

RegistroPalavra registroDoBanco(std::string_view bytes, std::size_t i) {
  const std::size_t inicio = i * kTamanhoRegistro;
  // A start past the data gives an empty string, which the resize then turns into an all-space
  // record.
  std::string registro = inicio < bytes.size() ? std::string(bytes.substr(inicio, kTamanhoRegistro)) : std::string();
  registro.resize(kTamanhoRegistro, ' ');
  RegistroPalavra r;
  r.Palavra = registro.substr(0, kCampo);
  r.DicaFacil = registro.substr(kCampo, kCampo);
  r.DicaMedia = registro.substr(2 * kCampo, kCampo);
  r.DicaDificil = registro.substr(3 * kCampo, kCampo);
  return r;
}

std::vector<RegistroPalavra> decodificarBanco(std::string_view bytes) {
  const std::size_t n = contarRegistros(bytes.size());
  std::vector<RegistroPalavra> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(registroDoBanco(bytes, i));
  return out;
}

std::string codificarBanco(const std::vector<RegistroPalavra>& registros) {
  std::string out;
  out.reserve(registros.size() * kTamanhoRegistro);
  for (const auto& r : registros)
    out += campoFixo(r.Palavra) + campoFixo(r.DicaFacil) + campoFixo(r.DicaMedia) + campoFixo(r.DicaDificil);
  return out;
}

std::string palavraDoRegistro(const RegistroPalavra& r) { return common::trimSpaces(common::upperCp1252(r.Palavra)); }

std::filesystem::path caminhoBanco(const std::filesystem::path& pasta) {
  return common::findIgnoreCase(pasta, kArquivoPalavras);
}

SituacaoBanco verificarBanco(const std::filesystem::path& pasta) {
  std::error_code ec;
  const auto arquivo = caminhoBanco(pasta);
  if (!std::filesystem::is_regular_file(arquivo, ec)) return SituacaoBanco::Ausente;
  const auto tamanho = std::filesystem::file_size(arquivo, ec);
  // A file size error also gives Curto. With 128-byte records, 3327 bytes is Curto and 3328 bytes
  // (26 full records) is Ok.
  if (ec || tamanho <= 26 * kTamanhoRegistro - 1) return SituacaoBanco::Curto;
  return SituacaoBanco::Ok;
}

std::string lerBytesBanco(const std::filesystem::path& arquivo) {
  // 16 MB holds 131072 records, far more than the editor can manage.
  auto bytes = common::readFile(arquivo, 16u << 20);
  return bytes ? std::move(*bytes) : std::string();
}

std::vector<RegistroPalavra> lerBanco(const std::filesystem::path& arquivo) {
  return decodificarBanco(lerBytesBanco(arquivo));
}

bool registroAntes(const RegistroPalavra& a, const RegistroPalavra& b) {
  // Encoding both records compares all four fields, padding included, as one 128-byte string.
  return common::collateLess(codificarBanco({a}), codificarBanco({b}));
}

}  // namespace rovavevu
