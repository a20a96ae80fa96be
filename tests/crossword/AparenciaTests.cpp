#include <gtest/gtest.h>

#include "JogoFixture.h"
#include "common_qt/Surface.h"
#include "crossword/draw/Arte.h"
#include "crossword/draw/Copias.h"
#include "crossword/ui/Aparencia.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {
QRgb pal(int n) { return common::paletteQColor(n).rgb(); }
}  // namespace

TEST(Aparencia, SampleShowsExemploSolvedAndTheMarks) {
  QImage img = common::newSurface(kLarguraExemplo, kAlturaExemplo, common::paletteColor(7));
  const common::Rgb fundo = common::rgb(200, 255, 200);
  ExibirCruzadaExemplo(img, fundo, 12);
  const QRgb cor = common::toQColor(fundo).rgb();
  EXPECT_EQ(img.pixel(18, 34), cor);          // inside the E of EXEMPLO
  EXPECT_EQ(img.pixel(16, 40), pal(0));       // its left border
  EXPECT_EQ(img.pixel(66, 18), pal(15));      // the down word's hidden cell stays white
  EXPECT_EQ(img.pixel(130, 40), pal(8));      // shadow right of the last cell
  EXPECT_EQ(img.pixel(70, 13), pal(4));       // marks of "a": dark, light, dark
  EXPECT_EQ(img.pixel(68, 14), pal(12));
  EXPECT_EQ(img.pixel(76, 15), pal(4));
  EXPECT_EQ(img.pixel(14, 37), pal(12));      // marks of "b"
  EXPECT_EQ(img.pixel(15, 44), pal(4));
  const QImage& faixa = arte().faixa;
  EXPECT_EQ(img.pixel(69 + 5, 2 + 6), faixa.pixel(5, kLinhaIdentificadorTabuleiro + 6));
  IdentificadoresExemplo(img, 8);
  EXPECT_EQ(img.pixel(70, 13), pal(0));
  IdentificadoresExemplo(img, 15);
  EXPECT_EQ(img.pixel(70, 13), pal(7));
}

TEST(Aparencia, DialogStepsColoursAndApplies) {
  Fixture f;
  f.novaCruzada();
  f.resolver(1);
  f.jogo.estado.SocorroAvisado = kTrue;
  f.jogo.Socorro();
  Aparencia dlg(nullptr, f.jogo, f.dialogs);
  dlg.Command1_Click(0);
  EXPECT_EQ(dlg.novaCorLetra(), 11);
  for (int i = 0; i < 4; ++i) dlg.Command1_Click(1);
  EXPECT_EQ(dlg.novaCorLetra(), 15);
  dlg.Command1_Click(1);
  EXPECT_EQ(dlg.novaCorLetra(), 8);
  dlg.Command1_Click(0);
  EXPECT_EQ(dlg.novaCorLetra(), 15);
  // A cancelled colour dialog keeps the colour; a chosen one is shown in the sample.
  const common::Rgb antes = dlg.novaCorFundo();
  dlg.Command2_Click();
  EXPECT_EQ(dlg.novaCorFundo(), antes);
  const common::Rgb nova = common::rgb(10, 200, 30);
  f.dialogs.colors.push_back(nova);
  dlg.Command2_Click();
  EXPECT_EQ(dlg.exemplo().pixel(18, 34), common::toQColor(nova).rgb());
  EXPECT_EQ(f.jogo.estado.CorFundo, antes);  // nothing applied yet
  dlg.Command4_Click();
  const Estado& e = f.jogo.estado;
  EXPECT_EQ(e.CorFundo, nova);
  EXPECT_EQ(e.CorLetra, 15);
  // The solved word is redrawn on the new fill colour; help letters stay red.
  const auto [x, y] = celulaDaLetra(e, 1, 1);
  EXPECT_EQ(f.jogo.tabuleiro.picture1.pixel(16 * x - 15, 16 * y - 15), common::toQColor(nova).rgb());
  int vermelhos = 0;
  for (int cx = 1; cx <= kColunas; ++cx)
    for (int cy = 1; cy <= kLinhas; ++cy)
      if (e.GradeSocorro[cx][cy] == 255)
        for (int dy = 0; dy < 14; ++dy)
          for (int dx = 0; dx < 8; ++dx) vermelhos += f.jogo.tabuleiro.picture1.pixel(16 * cx - 12 + dx, 16 * cy - 15 + dy) == pal(12);
  EXPECT_GT(vermelhos, 0);
}

TEST(Aparencia, ApplyingWithoutACrosswordOnlyStoresTheColours) {
  Fixture f;
  Aparencia dlg(nullptr, f.jogo, f.dialogs);
  dlg.Command1_Click(1);
  const QImage antes = f.jogo.tabuleiro.picture1;
  dlg.Command4_Click();
  EXPECT_EQ(f.jogo.estado.CorLetra, 13);
  EXPECT_EQ(f.jogo.tabuleiro.picture1, antes);
  // The next crossword uses them.
  f.novaCruzada();
  const int p = f.jogo.estado.Coluna[1], r = f.jogo.estado.Linha[1];
  const bool h = common::isTrue(f.jogo.estado.Horizontal[1]);
  EXPECT_EQ(f.jogo.tabuleiro.picture1.pixel(h ? 16 * p - 18 : 16 * p - 8, h ? 16 * r - 8 : 16 * r - 18), pal(13));
}
