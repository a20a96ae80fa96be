// The rules shared by the worksheets of both games: seeded randomness, the variety of the
// boards of one run and the order of the pages.
#include <gtest/gtest.h>

#include <limits>

#include "common/Random.h"
#include "common/Worksheets.h"
#include "support/Fakes.h"

using namespace common;

TEST(SeededRandom, TheSameSeedGivesTheSameNumbersEverywhere) {
  // Pinned: a seed typed on one machine must give the same boards on another.
  SeededRandom a(1);
  // SplitMix64 from state 1, the top 24 bits of each output over 2^24.
  const float esperados[] = {0.56656152f, 0.74578172f, 0.97100270f};
  for (float v : esperados) EXPECT_FLOAT_EQ(a.next(), v);

  SeededRandom b(12345), c(12345), d(12346);
  std::vector<float> vb, vc, vd;
  for (int i = 0; i < 50; ++i) {
    const float x = b.next();
    EXPECT_GE(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    vb.push_back(x);
    vc.push_back(c.next());
    vd.push_back(d.next());
  }
  EXPECT_EQ(vb, vc);
  EXPECT_NE(vb, vd);
}

TEST(SeededRandom, ReseedsFromTheClockStayReproducibleAndNeverRepeat) {
  // The crossword generator reseeds from the clock at every attempt: two attempts at the
  // same clock value must still draw differently, and a second run the same way again.
  SeededRandom a(7), b(7);
  a.seed(1000.0f);
  const float primeira = a.next();
  a.seed(1000.0f);
  EXPECT_NE(a.next(), primeira);
  b.seed(1000.0f);
  EXPECT_EQ(b.next(), primeira);
}

TEST(SteppedClock, MovesOnAtEveryReadingAndPause) {
  SteppedClock c(1000.0f, 1.0f / 1024);
  EXPECT_EQ(c.now(), 1000.0f);
  EXPECT_EQ(c.now(), 1000.0f + 1.0f / 1024);
  c.sleepMs(500);
  EXPECT_FLOAT_EQ(c.now(), 1000.5f + 2.0f / 1024);
}

TEST(Worksheets, Combinations) {
  const struct {
    std::uint64_t n, k, esperado;
  } casos[] = {{30, 30, 1}, {31, 30, 31}, {26, 0, 1}, {5, 6, 0}, {52, 5, 2598960}, {40, 30, 847660528},
               {2830, 26, std::numeric_limits<std::uint64_t>::max()}};
  for (const auto& c : casos) EXPECT_EQ(combinations(c.n, c.k), c.esperado) << c.n << " " << c.k;
}

TEST(Worksheets, EveryBoardOfARunIsDifferent) {
  // A pool with several sets of words: a repeated set is refused, a repeated layout always.
  BoardVariety v(3, 5);
  EXPECT_TRUE(v.accept("A B", "A1 B2"));
  EXPECT_FALSE(v.accept("A B", "A1 B2"));
  EXPECT_FALSE(v.accept("A B", "A3 B4"));  // same words elsewhere: another set is still possible
  EXPECT_TRUE(v.accept("A C", "A1 C2"));
  EXPECT_TRUE(v.accept("B C", "B1 C2"));
  // Every set used: a new layout is enough now, a repeated one never.
  EXPECT_TRUE(v.accept("A B", "A3 B4"));
  EXPECT_FALSE(v.accept("A C", "A1 C2"));

  // A pool of exactly one board's words: only the layout can differ.
  BoardVariety um(1, 5);
  EXPECT_TRUE(um.accept("A B", "A1 B2"));
  EXPECT_TRUE(um.accept("A B", "A2 B1"));
  EXPECT_FALSE(um.accept("A B", "A1 B2"));

  // More sets on paper than in fact (a word twice in the pool): after the tries allowed,
  // a new layout will do.
  BoardVariety enganado(1000, 3);
  EXPECT_TRUE(enganado.accept("A A", "1"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(enganado.accept("A A", "2"));
  EXPECT_TRUE(enganado.accept("A A", "2"));
}

TEST(Worksheets, SheetsThenKeysEachOnAPageOfItsOwn) {
  testing_support::FakePrinter p;
  std::vector<std::pair<char, int>> ordem;
  auto folha = [&](int i) {
    ordem.push_back({'f', i});
    p.text(0, 0, "f" + std::to_string(i));
  };
  auto chave = [&](int i) {
    ordem.push_back({'g', i});
    p.text(0, 0, "g" + std::to_string(i));
  };
  ASSERT_TRUE(printWorksheets(p, 3, true, folha, chave));
  EXPECT_EQ(ordem, (std::vector<std::pair<char, int>>{{'f', 1}, {'f', 2}, {'f', 3}, {'g', 1}, {'g', 2}, {'g', 3}}));
  EXPECT_EQ(p.paginas(), 6);
  EXPECT_EQ(p.achar("g1")->pagina, 3);
  EXPECT_EQ(p.ends, 1);

  testing_support::FakePrinter sem;
  ASSERT_TRUE(printWorksheets(sem, 2, false, [&](int) { sem.text(0, 0, "f"); }, [&](int) { FAIL(); }));
  EXPECT_EQ(sem.paginas(), 2);

  // A page the printer refuses stops the document: no further page, no end.
  testing_support::FakePrinter falha;
  falha.failNewPageAt = 2;
  int desenhadas = 0;
  EXPECT_FALSE(printWorksheets(falha, 3, true, [&](int) { ++desenhadas; }, [&](int) { ++desenhadas; }));
  EXPECT_EQ(desenhadas, 2);
  EXPECT_EQ(falha.ends, 0);
}
