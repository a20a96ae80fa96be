/*
 * Draws the printed word-search page and its answer key through an IPrinter. desenharFolhaCP lays
 * out the title, an optional sheet label, the letter grid, the numbered word list, the headings,
 * the column numbers, the row letters and, if asked, the solution line. desenharGabaritoCP draws
 * that same page and then outlines each entry with a capsule that runs along segmentoDaPalavra.
 * imprimirCP wraps one page in begin and end, and imprimirFolhasCP passes per-sheet and per-key
 * drawing callbacks to common::printWorksheets. Each text call uses the font last set, so setFont
 * comes before each group of text.
 */
#include "wordsearch/core/Impressao.h"

#include <cstdio>

#include "common/TextosFolhas.h"
#include "common/Win1252.h"
#include "common/Worksheets.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {

common::PrintFont fonte(const char* nome, double pontos, bool negrito) {
  common::PrintFont f;
  f.name = nome;
  f.points = pontos;
  f.bold = negrito;
  return f;
}

// The grid holds Windows-1252 codes, while the printer takes UTF-8 text, so each cell is converted
// as a one-character string.
std::string letra(std::uint8_t codigo) { return common::cp1252ToUtf8(std::string(1, static_cast<char>(codigo))); }

// Any level other than 1 or 2, including one out of range, gets the hard title.
const char* titulo(int dificuldade) {
  if (dificuldade == 1) return textos::kTituloImpressoFacil;
  if (dificuldade == 2) return textos::kTituloImpressoMedio;
  return textos::kTituloImpressoDificil;
}

// Under the title: the sheet's number, or the key's heading.
void rotulo(common::IPrinter& pr, const std::string& texto) {
  pr.setFont(fonte("Arial", 10, true));
  pr.text(160, 38, texto);
}

}  // namespace

std::string linhaSolucao(const Estado& e) {
  std::string s;
  for (int i = 1; i <= kPalavras; ++i) {
    const Entrada& p = e.TabelaPalavras[i];
    if (i > 1) s += ", ";
    // The row is written as a letter, where row 1 is 'a' (1 + 96 = 97). An entry starting at row
    // 3, column 12 therefore gives "c12".
    s += static_cast<char>(p.LinhaInicio + 96);
    s += std::to_string(p.ColunaInicio);
  }
  return s;
}

void desenharFolhaCP(common::IPrinter& pr, const Estado& e, const OpcoesFolha& o) {
  const int colunas = colunasVisiveis(e), linhas = linhasVisiveis(e);

  pr.setFont(fonte("Courier New", 12, true));
  pr.text(160, 20, titulo(e.Dificuldade));
  // A sheet number of 0 prints no label, which leaves the slot free for the key's heading.
  if (o.folha > 0) rotulo(pr, common::textos::folha(o.folha));
  pr.setFont(fonte("Courier New", 12, false));
  // Cell (k, r) is printed at x = 16k + 16, y = 16r + 76, so column 1, row 1 lands at (32, 92).
  for (int k = 1; k <= colunas; ++k)
    for (int r = 1; r <= linhas; ++r) pr.text(16 * k + 16, 16 * r + 76, letra(e.celula(k, r)));

  // Entry i's number sits at y = 12i + 80. The bold font is set for the number and then reset to
  // regular on each pass.
  for (int i = 1; i <= kPalavras; ++i) {
    pr.setFont(fonte("Courier New", 12, true));
    char numero[8];
    std::snprintf(numero, sizeof numero, "%02d.", i);
    pr.text(400, 12 * i + 80, numero);
    pr.setFont(fonte("Courier New", 12, false));
  }
  pr.setFont(fonte("Arial", 10, false));
  // Each word sits 25 points right of its number and one point lower.
  for (int i = 1; i <= kPalavras; ++i) pr.text(425, 12 * i + 81, common::cp1252ToUtf8(e.TabelaPalavras[i].Texto));

  pr.setFont(fonte("Arial", 20, true));
  pr.text(400, 64, textos::kCabecalhoPalavras);
  if (o.solucaoNoRodape) {
    pr.setFont(fonte("Arial", 12, true));
    pr.text(16, 700, textos::kCabecalhoSolucao);
  }

  // Column numbers go at y = 74, above the grid's first row, two points left of their column's
  // letters.
  pr.setFont(fonte("Arial", 8, true));
  // A number printed as the old Print did: a blank where a minus sign would stand.
  for (int k = 1; k <= colunas; ++k) pr.text(16 * k + 14, 74, " " + std::to_string(k));
  // Row letters share their grid row's y, at the left margin.
  for (int r = 1; r <= linhas; ++r) pr.text(16, 16 * r + 76, std::string(1, static_cast<char>(r + 96)));
  if (o.solucaoNoRodape) pr.text(16, 716, linhaSolucao(e));
}

Segmento segmentoDaPalavra(const Entrada& p) {
  // A 12-point Courier letter printed at (16k + 16, 16r + 76) is 7.2 points wide and its
  // capital stands about 6 points below the top of its line.
  auto x = [](int k) { return 16.0 * k + 19.6; };
  auto y = [](int r) { return 16.0 * r + 82.0; };
  return {x(p.ColunaInicio), y(p.LinhaInicio), x(p.ColunaFim), y(p.LinhaFim)};
}

void desenharGabaritoCP(common::IPrinter& pr, const Estado& e, int folha) {
  desenharFolhaCP(pr, e);
  // With default options desenharFolhaCP prints no label of its own, so the key's heading is the
  // only text at (160, 38).
  rotulo(pr, folha > 0 ? common::textos::gabaritoDaFolha(folha) : std::string(common::textos::kGabarito));
  for (int i = 1; i <= kPalavras; ++i) {
    const Segmento s = segmentoDaPalavra(e.TabelaPalavras[i]);
    pr.outlineCapsule(s.x0, s.y0, s.x1, s.y1, kRaioContorno, common::paletteColor(0));
  }
}

bool imprimirCP(common::IPrinter& pr, const Estado& e) {
  // When begin fails, nothing is drawn and end is not called.
  if (!pr.begin()) return false;
  desenharFolhaCP(pr, e);
  return pr.end();
}

bool imprimirFolhasCP(common::IPrinter& pr, const std::vector<const Estado*>& tabuleiros, bool gabarito,
                      bool numerar) {
  // The callbacks get 1-based sheet numbers, hence tabuleiros[i - 1]. When keys are printed, the
  // sheets leave out their solution line.
  return common::printWorksheets(
      pr, static_cast<int>(tabuleiros.size()), gabarito,
      [&](int i) { desenharFolhaCP(pr, *tabuleiros[i - 1], {numerar ? i : 0, !gabarito}); },
      [&](int i) { desenharGabaritoCP(pr, *tabuleiros[i - 1], numerar ? i : 0); });
}

}  // namespace cacapalavras
