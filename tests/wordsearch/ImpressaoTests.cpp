// The printed page, read back through the recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/Impressao.h"

using namespace cacapalavras;
using testing_support::FakePrinter;

namespace {

// A board whose cell (k, r) holds 'A' + (k + r) % 26, with entry i starting at row
// i % 20 + 1, column i % 18 + 1.
Estado tabuleiro(bool expandido, int dificuldade = 2) {
  Estado e;
  e.Expandido = common::toBool16(expandido);
  e.Dificuldade = static_cast<std::uint8_t>(dificuldade);
  e.JogoAtivo = common::kTrue;
  // All 22 x 25 cells are filled even on a normal board, so anything printed past column 18 or row
  // 20 would show up as an extra text.
  for (int k = 1; k <= kColunasGrade; ++k)
    for (int r = 1; r <= kLinhasGrade; ++r) e.celula(k, r) = static_cast<std::uint8_t>('A' + (k + r) % 26);
  for (int i = 1; i <= kPalavras; ++i) {
    Entrada& p = e.TabelaPalavras[i];
    p.Texto = "PALAVRA" + std::to_string(i);
    p.LinhaInicio = static_cast<std::uint8_t>(i % 20 + 1);
    p.ColunaInicio = static_cast<std::uint8_t>(i % 18 + 1);
    // Every second word is marked found.
    p.Encontrada = common::toBool16(i % 2 == 0);
  }
  return e;
}

// Point sizes are compared exactly, and italic, underline and strike-out must all be off.
bool mesmaFonte(const common::PrintFont& f, const char* nome, double pontos, bool negrito) {
  return f.name == nome && f.points == pontos && f.bold == negrito && !f.italic && !f.underline && !f.strikeOut;
}

// Texts printed at a position, by position.
std::map<std::pair<double, double>, FakePrinter::Texto> porPosicao(const FakePrinter& p) {
  std::map<std::pair<double, double>, FakePrinter::Texto> m;
  // emplace keeps only the first text at a position, so two texts printed at one place would count
  // once here; lookups use the exact double coordinates.
  for (const auto& t : p.textos) m.emplace(std::make_pair(t.x, t.y), t);
  return m;
}

}  // namespace

TEST(TramalexImpressao, NormalBoardPrintsEveryItemInItsFontAndPlace) {
  Estado e = tabuleiro(false);
  FakePrinter p;
  ASSERT_TRUE(imprimirCP(p, e));
  EXPECT_EQ(p.begins, 1);
  EXPECT_EQ(p.ends, 1);
  EXPECT_EQ(p.cancels, 0);
  // title + 360 letters + 30 numbers + 30 words + 2 headings + 18 columns + 20 rows + solution
  EXPECT_EQ(p.textos.size(), 1u + 360 + 30 + 30 + 2 + 18 + 20 + 1);
  // From the cases: grid cell (c, r) prints at x = 16c + 16, y = 16r + 76; word number n prints at
  // x 400, y = 12n + 80, and its text at x 425, one point lower; column labels sit at y 74, x =
  // 16c + 14.
  const auto m = porPosicao(p);

  const auto& titulo = p.textos.front();
  EXPECT_EQ(titulo.texto, "QZ - Caça-Palavras 2.0 (Médio)");
  EXPECT_EQ(std::make_pair(titulo.x, titulo.y), std::make_pair(160.0, 20.0));
  EXPECT_TRUE(mesmaFonte(titulo.fonte, "Courier New", 12, true));

  struct Caso {
    double x, y;
    std::string texto;
    const char* fonte;
    double pontos;
    bool negrito;
  };
  const Caso casos[] = {
      {32, 92, "C", "Courier New", 12, false},        // cell (1, 1)
      {16 * 18 + 16, 16 * 20 + 76, "M", "Courier New", 12, false},  // cell (18, 20): (18 + 20) % 26 = 12
      {400, 92, "01.", "Courier New", 12, true},
      {400, 12 * 30 + 80, "30.", "Courier New", 12, true},
      {425, 93, "PALAVRA1", "Arial", 10, false},
      {425, 12 * 30 + 81, "PALAVRA30", "Arial", 10, false},
      {400, 64, "Palavras", "Arial", 20, true},
      {16, 700, "Solução", "Arial", 12, true},
      {30, 74, " 1", "Arial", 8, true},
      {16 * 7 + 14, 74, " 7", "Arial", 8, true},
      {16 * 18 + 14, 74, " 18", "Arial", 8, true},
      {16, 92, "a", "Arial", 8, true},
      {16, 16 * 20 + 76, "t", "Arial", 8, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto it = m.find({c.x, c.y});
    ASSERT_NE(it, m.end());
    EXPECT_EQ(it->second.texto, c.texto);
    EXPECT_TRUE(mesmaFonte(it->second.fonte, c.fonte, c.pontos, c.negrito));
  }
  // Nothing beyond the 18 x 20 grid, and no row "u".
  EXPECT_EQ(m.count({16 * 19 + 16, 92}), 0u);
  EXPECT_EQ(m.count({32, 16 * 21 + 76}), 0u);
  // Neither a row label "u" nor a column label " 19" appears on the normal board.
  EXPECT_EQ(p.achar("u"), nullptr);
  EXPECT_EQ(p.achar(" 19"), nullptr);

  // Found and unfound words alike: all 30 entries, in table order.
  const auto* solucao = p.achar(linhaSolucao(e));
  ASSERT_NE(solucao, nullptr);
  EXPECT_EQ(std::make_pair(solucao->x, solucao->y), std::make_pair(16.0, 716.0));
  EXPECT_TRUE(mesmaFonte(solucao->fonte, "Arial", 8, true));
  // The solution line is the last text printed, at (16, 716), under the "Solução" heading at (16,
  // 700).
  EXPECT_EQ(solucao, &p.textos.back());
}

TEST(TramalexImpressao, ExpandedBoardPrintsTwentyTwoColumnsAndRowsToY) {
  Estado e = tabuleiro(true);
  FakePrinter p;
  ASSERT_TRUE(imprimirCP(p, e));
  // The expanded board prints 550 letters, 22 column labels and 25 row labels in place of 360, 18
  // and 20, and labels row 25 "y".
  EXPECT_EQ(p.textos.size(), 1u + 550 + 30 + 30 + 2 + 22 + 25 + 1);
  const auto m = porPosicao(p);
  EXPECT_EQ(m.at({16 * 22 + 16, 16 * 25 + 76}).texto, std::string(1, char('A' + (22 + 25) % 26)));
  EXPECT_EQ(m.at({16 * 22 + 14, 74}).texto, " 22");
  EXPECT_EQ(m.at({16, 16 * 25 + 76}).texto, "y");
}

TEST(TramalexImpressao, TitleNamesTheLevel) {
  // Level 0 is outside 1..3 and gets the "Difícil" title, as level 3 does.
  const std::pair<int, const char*> casos[] = {{1, "QZ - Caça-Palavras 2.0 (Fácil)"},
                                               {2, "QZ - Caça-Palavras 2.0 (Médio)"},
                                               {3, "QZ - Caça-Palavras 2.0 (Difícil)"},
                                               {0, "QZ - Caça-Palavras 2.0 (Difícil)"}};
  for (const auto& [nivel, texto] : casos) {
    FakePrinter p;
    ASSERT_TRUE(imprimirCP(p, tabuleiro(false, nivel)));
    EXPECT_EQ(p.textos.front().texto, texto) << nivel;
  }
}

TEST(TramalexImpressao, SolutionLineAndAccentedLetters) {
  Estado e = tabuleiro(false);
  e.TabelaPalavras[1].LinhaInicio = 3;
  e.TabelaPalavras[1].ColunaInicio = 12;
  e.TabelaPalavras[2].LinhaInicio = 1;
  e.TabelaPalavras[2].ColunaInicio = 5;
  e.TabelaPalavras[30].LinhaInicio = 20;
  e.TabelaPalavras[30].ColunaInicio = 1;
  e.TabelaPalavras[4].Texto = common::utf8ToCp1252("AÇÚCAR");
  e.celula(2, 1) = 0xC9;  // É
  e.celula(3, 1) = 0xC7;  // Ç
  // Each entry is the row letter, then the column: word 1 at row 3, column 12 gives "c12"; word 2
  // at row 1, column 5 gives "a5"; word 30 at row 20, column 1 gives "t1". Thirty entries give 29
  // commas.
  const std::string linha = linhaSolucao(e);
  EXPECT_EQ(linha.substr(0, 9), "c12, a5, ");
  EXPECT_EQ(linha.substr(linha.size() - 4), ", t1");
  EXPECT_EQ(std::count(linha.begin(), linha.end(), ','), 29);

  FakePrinter p;
  ASSERT_TRUE(imprimirCP(p, e));
  const auto m = porPosicao(p);
  // The Windows-1252 letters É and Ç in cells (2, 1) and (3, 1) come out as UTF-8 at x 48 and 64
  // on the first grid row.
  EXPECT_EQ(m.at({48, 92}).texto, "É");
  EXPECT_EQ(m.at({64, 92}).texto, "Ç");
  EXPECT_EQ(m.at({425, 12 * 4 + 81}).texto, "AÇÚCAR");
}

// A refused begin prints nothing and never calls end; a failed end still counts as one end call.
TEST(TramalexImpressao, PrinterFailuresAreReported) {
  Estado e = tabuleiro(false);
  FakePrinter recusa;
  recusa.failBegin = true;
  EXPECT_FALSE(imprimirCP(recusa, e));
  EXPECT_TRUE(recusa.textos.empty());
  EXPECT_EQ(recusa.ends, 0);

  FakePrinter falhaNoFim;
  falhaNoFim.failEnd = true;
  EXPECT_FALSE(imprimirCP(falhaNoFim, e));
  EXPECT_EQ(falhaNoFim.ends, 1);
}
