#pragma once
// Custom word files *.pcp: a header line, then word, easy, medium and hard clue of each of
// the 26 rows, one field a line, every line ended by CR LF (Windows-1252).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "crossword/core/Estado.h"

namespace rovavevu {

inline constexpr char kCabecalhoPCP[] = "Quiro Zembalotte - Palavras-Rovavevu 4.0";
inline constexpr int kLinhasPCP = 1 + 4 * kPalavras;  // 105
inline constexpr int kMaximoPalavra = 16;
inline constexpr int kMaximoDica = 32;

// One row of the custom editor, as its fields hold it (Windows-1252).
struct LinhaPersonalizada {
  std::string Palavra, DicaFacil, DicaMedia, DicaDificil;
  bool operator==(const LinhaPersonalizada&) const = default;
};
using ConjuntoPersonalizado = std::array<LinhaPersonalizada, kPalavras>;  // rows 0..25

std::string codificarPCP(const ConjuntoPersonalizado& linhas);

// nullopt when the first line is not exactly the header. A file that ends early leaves the
// remaining fields empty, lines past the 105th are ignored, and every field is cut to what
// its text field holds (words cleaned as when they lose the focus, 16 characters; clues 32).
std::optional<ConjuntoPersonalizado> decodificarPCP(std::string_view bytes);

// The first row whose word has fewer than two letters, or -1.
int primeiraPalavraCurta(const ConjuntoPersonalizado& linhas);

// Fills PalavrasPersonalizadas (record j from row j - 1) and sets ModoPersonalizado.
void usarPersonalizado(const ConjuntoPersonalizado& linhas, Estado& estado);

}  // namespace rovavevu
