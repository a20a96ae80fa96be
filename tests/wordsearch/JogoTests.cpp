/*
 * Checks the game helpers against tables of expected results: the title for a play time in
 * minutes, the minute count from two clock readings, the 1-based grid cell under a pixel on the
 * normal and expanded boards, the penalty wording and the hint draw that skips found words. Most
 * rows sit on a boundary, so moving a threshold by one breaks a case.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "wordsearch/core/Jogo.h"

using namespace cacapalavras;

TEST(TramalexJogo, RatingLimits) {
  struct Caso {
    int minutos;
    const char* titulo;
  } casos[] = {{0, "Meus parabéns !"},  {10, "Meus parabéns !"}, {11, "Muito bom !"},
               {25, "Muito bom !"},     {26, "Bom !"},           {40, "Bom !"},
               {41, "Regular !"},       {60, "Regular !"},       {61, "Antes tarde do que nunca !"}};
  // Each title band ends on its upper limit: 10 is still the top title and 11 starts the next.
  for (const auto& c : casos) EXPECT_EQ(avaliacao(c.minutos), c.titulo) << c.minutos;
  // 659 seconds after the start is 10.98 minutes and counts as 10, so a partial minute is dropped.
  EXPECT_EQ(minutosJogados(36000.0f + 10 * 60 + 59, 36000.0f), 10);
  EXPECT_EQ(minutosJogados(100.0f, 160.5f), 1);  // the clock passed midnight: |elapsed|
}

TEST(TramalexJogo, CellUnderAPointForBothSizes) {
  Estado normal, grande;
  grande.Expandido = kTrue;
  // Normal cells are 20 pixels (x 20 is column 2) on 18 columns by 20 rows. Expanded cells are 16
  // pixels (y 16 is row 2) on 22 by 25. Points outside, such as -5, 500 or 1000, are held at the
  // edge cell.
  struct Caso {
    const Estado* e;
    int x, y, c, r;
  } casos[] = {{&normal, 0, 0, 1, 1},     {&normal, 19, 19, 1, 1},   {&normal, 20, 20, 2, 2},
               {&normal, 359, 399, 18, 20}, {&normal, -5, 500, 1, 20}, {&grande, 15, 16, 1, 2},
               {&grande, 351, 399, 22, 25}, {&grande, 1000, 0, 22, 1}};
  for (const auto& c : casos) {
    const CelulaGrade g = celulaSobPonto(*c.e, c.x, c.y);
    EXPECT_EQ(g.coluna, c.c) << c.x << "," << c.y;
    EXPECT_EQ(g.linha, c.r) << c.x << "," << c.y;
  }
}

TEST(TramalexJogo, HintTextsAndWordDraw) {
  EXPECT_EQ(textoPenalidade(1), "1 minuto !");
  EXPECT_EQ(textoPenalidade(2), "2 minutos !");
  Estado e;
  // Only words 1 and 30, the two ends of the range, stay unfound, so both draws must land on an
  // end.
  for (int k = 1; k <= kPalavras; ++k) e.TabelaPalavras[k].Encontrada = common::toBool16(k != 30 && k != 1);
  // round(r x 30 + 1): 0.99 gives 31, held at 30; 0.0 gives 1; 0.5 gives 16 (found, drawn again).
  testing_support::ScriptedRandom r({0.99f, 0.5f, 0.0f});
  EXPECT_EQ(sortearPalavraDica(e, r), 30);
  EXPECT_EQ(sortearPalavraDica(e, r), 1);
}
