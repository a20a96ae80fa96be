// The samples of the display dialogs: frame, grid, the found word and the buttons, pixel by
// pixel where the coordinates are given.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "common_qt/Surface.h"
#include "support/Fakes.h"
#include "wordsearch/draw/Desenho.h"

using namespace cacapalavras;
using common::paletteColor;

namespace {

// Creates the Qt GUI application only if none exists yet, and never deletes it. argc and argv are
// static because Qt keeps using them for the application's whole lifetime.
void garantirAplicacao() {
  static int argc = 1;
  static char nome[] = "wordsearch_exemplo_tests";
  static char* argv[] = {nome, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

Rgb em(const QImage& img, int x, int y) { return common::fromQColor(img.pixelColor(x, y)); }

// Counts pixels equal to cor inside area, both edges included. QRect's right() and bottom() are
// inclusive, so QRect(20, 36, 113, 16) covers x 20..132.
int contar(const QImage& img, Rgb cor, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += em(img, x, y) == cor;
  return n;
}

// Distinct colours so that every pixel tells which step drew it.
TipoTela copiaComum(bool bordas, bool grades, bool fonte3D) {
  TipoTela t;
  t.Bordas = common::toBool16(bordas);
  t.Grades = common::toBool16(grades);
  t.Fonte3D = common::toBool16(fonte3D);
  t.CorLinha = 0x00112233;
  t.CorFundo = 0x00C8FFFF;
  t.CorFonte = 0x00000000;
  t.CorSolucao = 0x000000FF;
  t.SombraFonte = 0x00606060;
  t.SombraSolucao = 0x00000080;
  return t;
}

// Every test gets the application through SetUp and shares one scripted random source for the
// sample calls.
class TramalexExemplo : public testing::Test {
 protected:
  void SetUp() override { garantirAplicacao(); }
  testing_support::ScriptedRandom random{{}, 5};
};

}  // namespace

// Values in [0, 1) map onto 25 letters, 0.04 per letter: 0.039 stays A, 0.041 becomes B, and
// 0.9999999 × 25 ≈ 24.99 gives Y.
TEST_F(TramalexExemplo, LettersRunFromAToY) {
  EXPECT_EQ(letraExemplo(0.0f), 'A');
  EXPECT_EQ(letraExemplo(0.039f), 'A');
  EXPECT_EQ(letraExemplo(0.041f), 'B');
  EXPECT_EQ(letraExemplo(0.9999999f), 'Y');
}

// Grey (palette 7) surrounds the sample and dark (palette 8) is the shadow. The frame runs from
// (4,4) to (148,100), and the shadow reaches (150,102) on the right from y = 7 down.
TEST_F(TramalexExemplo, PlainSampleFrameGridAndFoundWord) {
  QImage img = novaSuperficie(157, 111);
  const Rgb cinza = paletteColor(7), escuro = paletteColor(8);
  struct Caso {
    const char* cenario;
    bool bordas, grades;
    int x, y;
    Rgb esperado;
  };
  const TipoTela t = copiaComum(true, true, false);
  const Caso casos[] = {
      {"outside the frame", true, false, 3, 3, cinza},
      {"frame corner", true, false, 4, 4, t.CorLinha},
      {"frame far corner", true, false, 148, 100, t.CorLinha},
      {"background inside", true, false, 5, 5, t.CorFundo},
      {"shadow corner", true, false, 150, 102, escuro},
      {"beyond the shadow", true, false, 151, 103, cinza},
      {"shadow starts at 7", true, false, 149, 6, cinza},
      {"shadow at 7", true, false, 149, 7, escuro},
      {"no grid without Grades", true, false, 20, 10, t.CorFundo},
      {"grid line of column 2", true, true, 20, 10, t.CorLinha},
      {"grid line of row 2", true, true, 10, 20, t.CorLinha},
      {"found cell erased, line kept", true, true, 21, 37, t.CorFundo},
      {"found cell far corner", true, true, 35, 51, t.CorFundo},
      {"found cell grid kept", true, true, 20, 40, t.CorLinha},
      {"hidden frame", false, true, 4, 4, cinza},
      {"hidden frame: no grid either", false, true, 20, 10, cinza},
      {"hidden frame: found cell on grey", false, true, 21, 37, cinza},
  };
  // The same image is reused for every case. The hidden-frame cases find grey where a frame was
  // drawn before, so each call repaints the whole surface.
  for (const auto& c : casos) {
    exibirExemploComum(img, copiaComum(c.bordas, c.grades, false), random);
    EXPECT_EQ(em(img, c.x, c.y), c.esperado) << c.cenario;
  }
}

TEST_F(TramalexExemplo, PlainSampleColoursOnlyTheWordInTheSolutionColour) {
  QImage img = novaSuperficie(157, 111);
  for (bool fonte3D : {false, true}) {
    const TipoTela t = copiaComum(true, false, fonte3D);
    exibirExemploComum(img, t, random);
    // Row 3, columns 2..8: x from 20 to 132, y from 36 to 52.
    const QRect palavra(20, 36, 113, 16);
    EXPECT_GT(contar(img, t.CorSolucao, palavra), 40);
    // The whole image and the word's rectangle hold the same number of solution-coloured pixels,
    // so none lies outside the word. Both shadow colours appear only when Fonte3D is on.
    EXPECT_EQ(contar(img, t.CorSolucao, img.rect()), contar(img, t.CorSolucao, palavra));
    EXPECT_GT(contar(img, t.CorFonte, img.rect()), 300);
    EXPECT_EQ(contar(img, t.SombraSolucao, palavra) > 0, fonte3D);
    EXPECT_EQ(contar(img, t.SombraFonte, img.rect()) > 0, fonte3D);
  }
}

// Light and dark edges come from coresBotao of the button colour, and pressed buttons swap them.
// The board stops at x = 144 and y = 48; grey lies beyond.
TEST_F(TramalexExemplo, ButtonSampleRaisedAndPressedButtons) {
  QImage img = novaSuperficie(150, 55);
  TipoTela t;
  t.CorBotao = 0x00804000;
  t.CorFonteBotao = 0x00C0C0C0;
  exibirExemploBotoes(img, t, random);
  const CoresBotao cb = coresBotao(t.CorBotao);
  struct Caso {
    const char* cenario;
    int x, y;
    Rgb esperado;
  };
  const Caso casos[] = {
      {"outer box", 0, 0, paletteColor(0)},
      {"right edge of column 9", 144, 20, paletteColor(0)},
      {"bottom edge of row 3", 20, 48, paletteColor(0)},
      {"beyond the board", 145, 20, paletteColor(7)},
      {"below the board", 20, 49, paletteColor(7)},
      {"raised: light top-left", 1, 1, cb.clara},
      {"raised: dark bottom-right point", 15, 15, cb.escura},
      {"raised: dark right line", 15, 5, cb.escura},
      {"raised: face", 2, 2, t.CorBotao},
      {"pressed: dark top-left", 17, 17, cb.escura},
      {"pressed: light bottom-right point", 31, 31, cb.clara},
      {"pressed: light bottom line", 20, 31, cb.clara},
      {"column 8 pressed", 113, 17, cb.escura},
      {"column 8 pressed: light point", 127, 31, cb.clara},
      {"row 2, column 9 raised", 129, 17, cb.clara},
      {"row 3, column 2 raised", 17, 33, cb.clara},
  };
  for (const auto& c : casos) EXPECT_EQ(em(img, c.x, c.y), c.esperado) << c.cenario;
  // The pressed letters in the deep colour, only in row 2, columns 2..8.
  const QRect palavra(16, 16, 113, 16);
  EXPECT_GT(contar(img, cb.funda, palavra), 40);
  EXPECT_EQ(contar(img, cb.funda, img.rect()), contar(img, cb.funda, palavra));
  // The button font colour must still cover many pixels, so the other letters are drawn as well.
  EXPECT_GT(contar(img, t.CorFonteBotao, img.rect()), 200);
}
