/*
 * Builds word-record fields of exactly 32 bytes: longer text is cut and shorter text is padded
 * with spaces, so "AUTOR" gains 27 spaces.
 */
#include "crossword/core/Estado.h"

namespace rovavevu {

std::string campoFixo(std::string_view texto) {
  std::string s(texto.substr(0, kCampo));
  s.resize(kCampo, ' ');
  return s;
}

RegistroPalavra novoRegistro(std::string_view palavra, std::string_view facil, std::string_view media,
                             std::string_view dificil) {
  return {campoFixo(palavra), campoFixo(facil), campoFixo(media), campoFixo(dificil)};
}

}  // namespace rovavevu
