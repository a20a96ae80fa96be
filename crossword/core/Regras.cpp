/*
 * Maps a finish time in minutes to a rating, builds the first-run settings, and writes and reads
 * the six-line settings text. Reading goes through numeroInicial for the two numeric lines and
 * through exact text matches for the switches.
 */
#include "crossword/core/Regras.h"

#include <cctype>
#include <limits>

#include "common/Files.h"
#include "common/Win1252.h"

namespace rovavevu {

// Bounds are inclusive: 10 minutes still earns the top rating, and 11 gets the next one.
const char* avaliacao(long m) {
  if (m <= 10) return "Meus parabéns !";
  if (m <= 25) return "Muito bom !";
  if (m <= 40) return "Bom !";
  if (m <= 60) return "Regular !";
  return "Antes tarde do que nunca !";
}

Configuracao configuracaoPadrao(bool maisDe256Cores, const std::string& pastaPrograma) {
  Configuracao c;
  c.CorFundo = maisDe256Cores ? 13172735u : 65535u;
  c.PastaMusicas = pastaPrograma;
  return c;
}

std::string formatarConfiguracao(const Configuracao& c) {
  std::string s;
  s += std::to_string(static_cast<std::int32_t>(c.CorFundo)) + "\r\n";
  s += std::to_string(c.CorLetra) + "\r\n";
  s += std::string(common::isTrue(c.ComSom) ? "Com Som" : "Sem Som") + "\r\n";
  s += std::string(common::isTrue(c.ComMusica) ? "Com Musica" : "Sem Musica") + "\r\n";
  s += c.PastaMusicas + "\r\n";
  s += std::string(common::isTrue(c.ComSorteio) ? "Com Sorteio" : "Sem Sorteio") + "\r\n";
  return s;
}

// Skips leading spaces and tabs, takes one sign, then reads digits up to the first other
// character: "  -7x" gives −7.
long numeroInicial(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negativo = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
  long v = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
    // Once v passes the guard the remaining digits are dropped, so a long run of digits gives a
    // large bounded value rather than wrapping. A lone "-" or a line with no digits gives 0.
    if (v > std::numeric_limits<long>::max() / 10 - 10) break;  // saturate instead of overflowing
    v = v * 10 + (t[i] - '0');
  }
  return negativo ? -v : v;
}

Configuracao lerConfiguracao(std::string_view texto, const Configuracao& padrao) {
  Configuracao c = padrao;
  const auto linhas = common::splitLines(texto);
  auto linha = [&](std::size_t i) -> const std::string* { return i < linhas.size() ? &linhas[i] : nullptr; };
  if (auto l = linha(0)) {
    // Kept to 24 bits: a colour that does not fit is read modulo, never as a negative.
    c.CorFundo = static_cast<common::Rgb>(numeroInicial(*l)) & 0x00FFFFFFu;
  }
  if (auto l = linha(1)) {
    const long v = numeroInicial(*l);
    // The appearance dialog offers 8..15; anything else falls back to light red.
    c.CorLetra = v >= 8 && v <= 15 ? static_cast<std::uint8_t>(v) : 12;
  }
  // Only the exact text switches a setting on; any other line, trailing spaces included, reads as
  // off.
  if (auto l = linha(2)) c.ComSom = common::toBool16(*l == "Com Som");
  if (auto l = linha(3)) c.ComMusica = common::toBool16(*l == "Com Musica");
  // A line that is not valid UTF-8 is taken as Windows-1252 and converted.
  if (auto l = linha(4)) c.PastaMusicas = common::isValidUtf8(*l) ? *l : common::cp1252ToUtf8(*l);
  if (auto l = linha(5)) c.ComSorteio = common::toBool16(*l == "Com Sorteio");
  return c;
}

}  // namespace rovavevu
