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
