/*
 * Draws the crossword in printer points from the board model: the clue page and the answer key
 * share the title, an optional label, the grid and a lettered list at x 355, with grid cell (x, y)
 * spanning 16x−16..16x by 16y−16..16y. The two drawers need a page already begun. imprimirCruzada
 * wraps one page in a document of its own, and imprimirFolhas passes both drawers to the shared
 * worksheet printer.
 */
#include "crossword/core/Impressao.h"

#include <functional>

#include "common/TextosFolhas.h"
#include "common/Win1252.h"
#include "common/Worksheets.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::isTrue;
using common::PrintFont;

namespace {

std::string letra(int n) { return std::string(1, static_cast<char>('a' + n - 1)); }
// Grade holds one Windows-1252 byte per letter, so each accented letter is converted to UTF-8 on
// its own before it is printed.
std::string caractere(std::uint8_t codigo) { return common::cp1252ToUtf8(std::string(1, static_cast<char>(codigo))); }

PrintFont courier(bool negrito) {
  PrintFont f;
  f.bold = negrito;
  return f;
}

PrintFont arial(double pontos, bool negrito) {
  PrintFont f;
  f.name = "Arial";
  f.points = pontos;
  f.bold = negrito;
  return f;
}

// Under the title: the sheet's number, or the key's heading.
void rotulo(common::IPrinter& p, const std::string& texto) {
  p.setFont(arial(10, true));
  p.text(355, 38, texto);
}

// The grid of both pages: identifiers with their direction bars, grey cells outlined.
void grade(common::IPrinter& p, const Estado& e) {
  p.setFont(courier(false));
  const common::Rgb preto = common::paletteColor(0);
  // The identifier sits in the word's leading marker cell, with a 2-point bar on the side facing
  // the word. An across slot at column 5, row 3 puts "a" at (51, 34) and the bar at x 61..63, just
  // left of the first letter cell at x 64. For a down slot the bar lies along the marker cell's
  // bottom edge.
  for (int n = 1; n <= kPalavras; ++n) {
    const double c = e.Coluna[n], r = e.Linha[n];
    if (isTrue(e.Horizontal[n])) {
      p.text(16 * c - 29, 16 * r - 14, letra(n));
      p.fillRect(16 * c - 19, 16 * r - 11, 16 * c - 17, 16 * r - 4, preto);
    } else {
      p.text(16 * c - 11, 16 * r - 32, letra(n));
      p.fillRect(16 * c - 11, 16 * r - 19, 16 * c - 4, 16 * r - 17, preto);
    }
  }
  // Codes above kPalavras are letters. Marker cells (1..kPalavras) and empty cells stay unfilled,
  // so the identifiers drawn above are not covered.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > kPalavras) {
        p.fillRect(16 * x - 16, 16 * y - 16, 16 * x, 16 * y, common::paletteColor(7));
        p.outlineRect(16 * x - 16, 16 * y - 16, 16 * x, 16 * y, preto);
      }
}

// The right-hand column: "a." to "z." in bold, each followed by its text.
void lista(common::IPrinter& p, const std::function<std::string(int)>& texto, const char* cabecalho) {
  for (int n = 1; n <= kPalavras; ++n) {
    p.setFont(courier(true));
    p.text(355, 12 * n + 80, letra(n) + ".");
    p.setFont(courier(false));
  }
  p.setFont(arial(10, false));
  for (int n = 1; n <= kPalavras; ++n) p.text(373, 12 * n + 81, texto(n));
  p.setFont(arial(20, true));
  p.text(410, 64, cabecalho);
}

}  // namespace

void desenharFolha(common::IPrinter& p, const Estado& e, const OpcoesFolha& o) {
  p.setFont(courier(true));
  p.text(355, 20, textos::kTituloImpressao);
  if (o.folha > 0) rotulo(p, common::textos::folha(o.folha));
  grade(p, e);
  if (o.solucaoNoRodape) {
    p.setFont(courier(false));
    // Codes from 65 up are letters. The compact copy uses 9-point columns and 12-point rows, with
    // row 1 at y 440, under the heading at y 430.
    for (int x = 1; x <= kColunas; ++x)
      for (int y = 1; y <= kLinhas; ++y)
        if (e.Grade[x][y] >= 65) p.text(9 * x - 9, 12 * y + 428, caractere(e.Grade[x][y]));
    p.setFont(courier(true));
    p.text(72, 430, textos::kSolucao);
  }
  // A Dificuldade outside 1..3 prints the level-2 clues instead of indexing past the clue levels.
  const int nivel = e.Dificuldade >= 1 && e.Dificuldade <= 3 ? e.Dificuldade : 2;
  lista(p, [&](int n) { return common::cp1252ToUtf8(e.Dicas[nivel][n]); }, textos::kDicas);
}

void desenharGabarito(common::IPrinter& p, const Estado& e, int folha) {
  p.setFont(courier(true));
  p.text(355, 20, textos::kTituloImpressao);
  rotulo(p, folha > 0 ? common::textos::gabaritoDaFolha(folha) : std::string(common::textos::kGabarito));
  grade(p, e);
  // Each letter in the middle of its 16-point cell, accents included.
  p.setFont(courier(false));
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] >= 65) p.text(16 * x - 11.6, 16 * y - 14, caractere(e.Grade[x][y]));
  lista(p, [&](int n) { return common::cp1252ToUtf8(e.PalavraAcentuada[n]); }, textos::kRespostas);
}

bool imprimirCruzada(common::IPrinter& p, const Estado& e) {
  if (!p.begin()) return false;
  desenharFolha(p, e);
  return p.end();
}

bool imprimirFolhas(common::IPrinter& p, const std::vector<const Estado*>& tabuleiros, bool gabarito, bool numerar) {
  // Board i, counted from 1, becomes sheet i when numerar is set. With gabarito the keys get their
  // own pages, so the sheets leave out the compact solution.
  return common::printWorksheets(
      p, static_cast<int>(tabuleiros.size()), gabarito,
      [&](int i) { desenharFolha(p, *tabuleiros[i - 1], {numerar ? i : 0, !gabarito}); },
      [&](int i) { desenharGabarito(p, *tabuleiros[i - 1], numerar ? i : 0); });
}

}  // namespace rovavevu
