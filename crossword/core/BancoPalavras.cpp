#include "crossword/core/BancoPalavras.h"

#include <algorithm>

#include "common/Files.h"
#include "common/Types.h"
#include "common/Win1252.h"

namespace rovavevu {

std::size_t contarRegistros(std::uintmax_t tamanhoArquivo) {
  return static_cast<std::size_t>(
      common::roundHalfEven(static_cast<double>(tamanhoArquivo) / static_cast<double>(kTamanhoRegistro)));
}

std::vector<RegistroPalavra> decodificarBanco(std::string_view bytes) {
  const std::size_t n = contarRegistros(bytes.size());
  std::vector<RegistroPalavra> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t inicio = i * kTamanhoRegistro;
    std::string registro = inicio < bytes.size() ? std::string(bytes.substr(inicio, kTamanhoRegistro)) : std::string();
    registro.resize(kTamanhoRegistro, ' ');
    out[i].Palavra = registro.substr(0, kCampo);
    out[i].DicaFacil = registro.substr(kCampo, kCampo);
    out[i].DicaMedia = registro.substr(2 * kCampo, kCampo);
    out[i].DicaDificil = registro.substr(3 * kCampo, kCampo);
  }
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
  if (ec || tamanho <= 26 * kTamanhoRegistro - 1) return SituacaoBanco::Curto;
  return SituacaoBanco::Ok;
}

std::vector<RegistroPalavra> lerBanco(const std::filesystem::path& arquivo) {
  // 16 MB holds 131072 records, far more than the editor can manage.
  const auto bytes = common::readFile(arquivo, 16u << 20);
  if (!bytes) return {};
  return decodificarBanco(*bytes);
}

bool registroAntes(const RegistroPalavra& a, const RegistroPalavra& b) {
  return common::collateLess(codificarBanco({a}), codificarBanco({b}));
}

}  // namespace rovavevu
