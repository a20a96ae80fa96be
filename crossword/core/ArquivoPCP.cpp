/*
 * Reads and writes a custom word set as text: a header line, then four lines per word (the word,
 * then the easy, medium and hard clues), each written with CR LF. Decoding accepts lines ended by
 * CR alone or by CR LF. It rejects input whose first line is not the header. It cuts each field to
 * its limit, and lines missing at the end become empty fields. usarPersonalizado copies a decoded
 * set into the state from index 1 and turns custom mode on.
 */
#include "crossword/core/ArquivoPCP.h"

#include <vector>

#include "crossword/core/EditorBanco.h"

namespace rovavevu {

namespace {

// A line ends at a carriage return; a line feed right after it belongs to that line end.
std::vector<std::string_view> linhasPCP(std::string_view bytes, std::size_t maximo) {
  std::vector<std::string_view> out;
  std::size_t inicio = 0;
  // A lone LF is kept inside the line, and text after the last CR becomes the final line:
  // "A\r\nB\rC" gives A, B, C. A trailing CR LF adds no empty line, and empty input gives no
  // lines.
  while (inicio < bytes.size() && out.size() < maximo) {
    const std::size_t cr = bytes.find('\r', inicio);
    if (cr == std::string_view::npos) {
      out.push_back(bytes.substr(inicio));
      break;
    }
    out.push_back(bytes.substr(inicio, cr - inicio));
    inicio = cr + 1;
    if (inicio < bytes.size() && bytes[inicio] == '\n') ++inicio;
  }
  return out;
}

std::string cortar(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

}  // namespace

std::string codificarPCP(const ConjuntoPersonalizado& linhas) {
  std::string out = std::string(kCabecalhoPCP) + "\r\n";
  for (const auto& l : linhas)
    for (const std::string* campo : {&l.Palavra, &l.DicaFacil, &l.DicaMedia, &l.DicaDificil}) out += *campo + "\r\n";
  return out;
}

std::optional<ConjuntoPersonalizado> decodificarPCP(std::string_view bytes) {
  const auto linhas = linhasPCP(bytes, kLinhasPCP);
  if (linhas.empty() || linhas[0] != kCabecalhoPCP) return std::nullopt;
  auto linha = [&](std::size_t i) { return i < linhas.size() ? linhas[i] : std::string_view(); };
  ConjuntoPersonalizado out;
  for (int i = 0; i < kPalavras; ++i) {
    const std::size_t base = 1 + 4 * static_cast<std::size_t>(i);
    out[i].Palavra = cortar(normalizarPalavra(linha(base)), kMaximoPalavra);
    out[i].DicaFacil = cortar(linha(base + 1), kMaximoDica);
    out[i].DicaMedia = cortar(linha(base + 2), kMaximoDica);
    out[i].DicaDificil = cortar(linha(base + 3), kMaximoDica);
  }
  return out;
}

int primeiraPalavraCurta(const ConjuntoPersonalizado& linhas) {
  // Returns the index of the first word shorter than 2 bytes, or -1 when none is.
  for (int i = 0; i < kPalavras; ++i)
    if (linhas[i].Palavra.size() < 2) return i;
  return -1;
}

void usarPersonalizado(const ConjuntoPersonalizado& linhas, Estado& estado) {
  for (int j = 1; j <= kPalavras; ++j) {
    const auto& l = linhas[j - 1];
    estado.PalavrasPersonalizadas[j] = novoRegistro(l.Palavra, l.DicaFacil, l.DicaMedia, l.DicaDificil);
  }
  estado.ModoPersonalizado = kTrue;
}

}  // namespace rovavevu
