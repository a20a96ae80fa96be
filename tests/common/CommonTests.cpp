/*
 * Tests for the common library: round-half-even, the draw rule over a range, the standard random
 * source, the code-page 1252 conversions with their case mapping, accent folding and collation,
 * and the tagged-value encoder and reader. ScriptedRandom given a list hands out those numbers in
 * turn, so each draw can be traced by hand; given a seed it gives a long run for the frequency
 * check. No test depends on another's state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Random.h"
#include "common/TaggedValues.h"
#include "common/Types.h"
#include "common/Win1252.h"
#include "support/Fakes.h"

using namespace common;
using testing_support::ScriptedRandom;

// Only exact halves are ties: 2.4999 and 2.5001 round to their nearest neighbour, and negative
// halves also go to the even one.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                                             {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
  for (auto [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(DrawRule, GoldenValuesForFour) {
  // u = r × 4 + 1: 1.0→1, 1.4→1, 1.5→2, 2.5→2, 3.5→4, 4.5→4, 4.96→5 is out and drawn again.
  ScriptedRandom r({0.0f, 0.1f, 0.125f, 0.375f, 0.625f, 0.875f, 0.99f, 0.5f});
  // Eight scripted numbers give seven results: 0.99 is thrown away and its redraw takes the next
  // number, 0.5, which gives 0.5 × 4 + 1 = 3.
  const int expected[] = {1, 1, 2, 2, 4, 4, 3};
  for (int e : expected) EXPECT_EQ(drawInRange(r, 4), e);
}

TEST(DrawRule, OneComesUpHalfAsOften) {
  ScriptedRandom r({}, 42);
  int counts[6] = {};
  const int draws = 200000;
  // The counts are indexed by the drawn value itself, so slot 0 stays unused and a value outside
  // 1..5 would write past the array.
  for (int i = 0; i < draws; ++i) ++counts[drawInRange(r, 5)];
  // Values 2..5 share 1/4.5 each, value 1 gets half of that.
  EXPECT_NEAR(counts[1] / double(draws), 0.5 / 4.5, 0.005);
  for (int v = 2; v <= 5; ++v) EXPECT_NEAR(counts[v] / double(draws), 1 / 4.5, 0.005);
}

TEST(DrawRule, SingleValueRangeAlwaysGivesOne) {
  // Whatever the scripted number, below or above one half, a range of one value yields 1.
  ScriptedRandom r({0.0f, 0.3f, 0.49f, 0.5f, 0.9f});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(drawInRange(r, 1), 1);
}

TEST(StdRandom, StaysInsideTheUnitInterval) {
  StdRandom r;
  r.seed(123.5f);
  // A fractional seed, then the half-open interval [0, 1) is checked; ASSERT stops at the first
  // value out of range instead of reporting thousands.
  for (int i = 0; i < 100000; ++i) {
    const float v = r.next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(Win1252, RoundTripsEveryAssignedByte) {
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << c;
  }
  EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
  EXPECT_EQ(cp1252ToUtf8("\xC7\xC3O"), "ÇÃO");
  EXPECT_EQ(utf8ToCp1252("ação"), "a\xE7\xE3o");
  // A character that the code page cannot hold becomes a question mark.
  EXPECT_EQ(utf8ToCp1252("日"), "?");
  EXPECT_EQ(utf8ToCp1252("a\xFF"), "a\xFF");  // not UTF-8: kept as bytes
}

TEST(Win1252, UpperCaseAndWordCharacters) {
  EXPECT_EQ(upperCp1252(std::string("cora\xE7\xE3o ")), "CORA\xC7\xC3O ");
  EXPECT_EQ(upperCp1252(static_cast<unsigned char>(0xF7)), 0xF7);  // ÷ has no capital
  EXPECT_EQ(upperCp1252(static_cast<unsigned char>(0xFF)), 0x9F);
  int accepted = 0;
  for (int c = 0; c < 256; ++c) accepted += isWordChar(static_cast<unsigned char>(c));
  // Exactly 50 of the 256 bytes are word characters.
  EXPECT_EQ(accepted, 26 + 6 + 9 + 5 + 4);
  // 64 and 91 sit just below and just above 'A'..'Z'; the other codes are capitals or signs that
  // are still refused.
  for (int c : {198, 208, 209, 215, 216, 221, 64, 91}) EXPECT_FALSE(isWordChar(static_cast<unsigned char>(c))) << c;
  EXPECT_TRUE(isWord("CORA\xC7\xC3O"));
  EXPECT_FALSE(isWord(""));
  EXPECT_FALSE(isWord("AB C"));
}

// Every lower-case letter of the code page against its capital, so that an accented
// letter typed or read from a list in lower case reaches the boards upper-cased.
TEST(Win1252, EveryLowerCaseLetterPairsWithItsCapital) {
  const std::string minusculas = utf8ToCp1252("abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ");
  const std::string maiusculas = utf8ToCp1252("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ");
  // The two lists pair up by position, so a letter missing from either side would shift every pair
  // after it; this check stops the test before the indexed loop.
  ASSERT_EQ(minusculas.size(), maiusculas.size());
  std::string esperadoMaiuscula(256, '\0'), esperadoMinuscula(256, '\0');
  // Both tables start as identity, so every byte that is not a paired letter must map to itself in
  // both directions.
  for (int c = 0; c < 256; ++c) esperadoMaiuscula[c] = esperadoMinuscula[c] = static_cast<char>(c);
  for (std::size_t i = 0; i < minusculas.size(); ++i) {
    esperadoMaiuscula[static_cast<unsigned char>(minusculas[i])] = maiusculas[i];
    esperadoMinuscula[static_cast<unsigned char>(maiusculas[i])] = minusculas[i];
  }
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_EQ(upperCp1252(b), static_cast<unsigned char>(esperadoMaiuscula[c])) << "upper of " << c;
    EXPECT_EQ(lowerCp1252(b), static_cast<unsigned char>(esperadoMinuscula[c])) << "lower of " << c;
  }
  // Every accepted word character is the capital of a lower-case letter.
  for (int c = 0; c < 256; ++c) {
    if (isWordChar(static_cast<unsigned char>(c))) {
      EXPECT_NE(maiusculas.find(static_cast<char>(c)), std::string::npos) << c;
    }
  }
}

TEST(Win1252, AccentFoldingTable) {
  std::string all;
  for (int c = 192; c <= 220; ++c) all += static_cast<char>(c);
  // À..Å Æ Ç È..Ë Ì..Ï Ð Ñ Ò..Ö × Ø Ù..Ü: Æ Ð Ñ × Ø stay.
  EXPECT_EQ(foldAccents(all), "AAAAAA\xC6" "CEEEEIIII\xD0\xD1OOOOO\xD7\xD8UUUU");
  EXPECT_EQ(trimSpaces("  A B  "), "A B");
  EXPECT_EQ(trimRightSpaces("  A  "), "  A");
}

TEST(TaggedValues, EncodesEachTagByteForByte) {
  const std::string bytes = encodeValues({Value::empty(), Value::ofFloat(1.5f), Value::ofText("Ab"),
                                          Value::ofBool(true), Value::ofBool(false), Value::ofByte(200)});
  // The length is given because the literal holds zero bytes, which would cut a string built from
  // a plain C string at the first one.
  const std::string expected("\x00\x00"
                             "\x04\x00\x00\x00\xC0\x3F"
                             "\x08\x00\x02\x00"
                             "Ab"
                             "\x0B\x00\xFF\xFF"
                             "\x0B\x00\x00\x00"
                             "\x11\x00\xC8",
                             25);
  EXPECT_EQ(bytes, expected);
  ValueReader reader(bytes);
  auto values = reader.take(6);
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[1].f, 1.5f);
  EXPECT_EQ((*values)[2].text, "Ab");
  // A true value reads back as -1 in the b field.
  EXPECT_EQ((*values)[3].b, -1);
  EXPECT_EQ((*values)[5].byte, 200);
  EXPECT_FALSE(reader.next());  // nothing left
}

TEST(TaggedValues, BadInputFailsWithoutReadingPastTheEnd) {
  const std::string cases[] = {
      std::string("\x04\x00\x00\x00", 4),          // float cut short
      std::string("\x08\x00\x05\x00" "abc", 7),    // text runs past the end
      std::string("\x08\x00", 2),                  // text length missing
      std::string("\x07\x00", 2),                  // unknown tag
      std::string("\x11", 1),                      // tag cut short
      std::string("\x11\x00", 2),                  // byte missing
  };
  // Each case must fail on the first read, leave ok() false, and keep failing on a second read
  // rather than resuming.
  for (const auto& c : cases) {
    ValueReader reader(c);
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.ok());
    EXPECT_FALSE(reader.next());
  }
  // Asking a byte value for text gives no value.
  EXPECT_EQ(asText(Value::ofByte(1)), std::nullopt);
  EXPECT_EQ(asByte(Value::ofByte(7)), 7);
}

TEST(Win1252, CollationKeepsAccentedWordsWithTheirBaseLetter) {
  std::vector<std::string> palavras = {utf8ToCp1252("ÁGUA"), "AGULHA", "AGORA", utf8ToCp1252("ÔNIBUS"), "OBRA",
                                       "ZEBRA", "agua", "AGUA"};
  // A stable sort: words that collateLess ranks as equal, such as "agua" and "AGUA", keep their
  // input order.
  std::stable_sort(palavras.begin(), palavras.end(), collateLess);
  EXPECT_EQ(palavras, (std::vector<std::string>{"AGORA", "agua", "AGUA", utf8ToCp1252("ÁGUA"), "AGULHA", "OBRA",
                                                utf8ToCp1252("ÔNIBUS"), "ZEBRA"}));
  // A word that is a prefix of another sorts first.
  EXPECT_EQ(collateCompare("CASA", "CASACO"), -1);
}
