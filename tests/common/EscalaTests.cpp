// The window size file and the rounding of the desktop's scale factor.
#include <gtest/gtest.h>

#include "common/Files.h"
#include "common_qt/AppSetup.h"
#include "common_qt/Zoom.h"
#include "support/Fakes.h"

TEST(Escala, OnlyAWholeFactorFromOneToEightIsReadBackAndTheDesktopFactorIsRounded) {
  testing_support::TempDir dir;
  const struct {
    const char* texto;
    int esperado;
  } casos[] = {{"2\r\n", 2}, {"3", 3}, {"8\n", 8}, {"", 0}, {"0\r\n", 0}, {"9\r\n", 0}, {"2x\r\n", 0}, {"-1", 0}, {"1.5", 0}};
  for (const auto& c : casos) {
    common::writeFileAtomic(dir.file("Tamanho.CFG"), c.texto);
    EXPECT_EQ(common::readZoom(dir.file("Tamanho.CFG")), c.esperado) << c.texto;
  }
  EXPECT_EQ(common::readZoom(dir.file("nenhum.CFG")), 0);
  EXPECT_EQ(common::wholeScaleFactor("1.5"), "2");
  EXPECT_EQ(common::wholeScaleFactor(" 1.25 "), "1");
  EXPECT_EQ(common::wholeScaleFactor("0.5"), "1");
  EXPECT_EQ(common::wholeScaleFactor("3"), "3");
  EXPECT_TRUE(common::wholeScaleFactor("grande").isEmpty());
}

// What the screen saver enlarges its shapes by: what Qt would have scaled the desktop by,
// each factor rounded to a whole one.
TEST(Escala, TheSaversFactorComesFromTheEnvironmentAndTheXResources) {
  const QByteArray recursos192 = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";
  const struct {
    const char *escala, *telas, *ativa;
    QByteArray recursos;
    int esperado;
  } casos[] = {
      {"", "", "", "", 1},
      {"", "", "", recursos192, 2},
      {"", "", "", "Xft.dpi: 144\n", 2},           // 1.5 rounds up, as the games do
      {"", "", "", "Xft.dpi:\t120\n", 1},          // 1.25 rounds down
      {"", "", "", "Xft.dpi:\t288", 3},            // last line without its break
      {"", "", "", "Xft.dpi:\tmuito\n", 1},
      {"", "", "", "Xft.dpix:\t192\nXcursor.size:\t48\n", 1},
      {"", "", "0", recursos192, 1},               // the platform's factor switched off
      {"2", "", "", "", 2},
      {"1.5", "", "", recursos192, 4},             // both apply, as in Qt
      {"abc", "", "", "", 1},
      {"", "HDMI-1=3;DP-1=1", "", recursos192, 3},  // the first screen's factor wins over Xft.dpi
      {"", "2;1", "0", "", 2},
      {"", "", "", "Xft.dpi:\t1e9\n", 16},         // never absurd
  };
  for (const auto& c : casos)
    EXPECT_EQ(common::desktopScaleFrom(c.escala, c.telas, c.ativa, c.recursos), c.esperado)
        << c.escala << " | " << c.telas << " | " << c.ativa << " | " << c.recursos.constData();
}
