#include <gtest/gtest.h>

#include <thread>

#include "common/Win1252.h"
#include "common_qt/Surface.h"
#include "crossword/core/Gerador.h"
#include "crossword/draw/Arte.h"
#include "crossword/draw/Tabuleiro.h"

using namespace rovavevu;
using common::paletteColor;

namespace {

QRgb cor(common::Rgb c) { return common::toQColor(c).rgb(); }
QRgb pal(int n) { return cor(paletteColor(n)); }

// "CASÃ" across at (3,4) and "SOL" down at (5,4), crossing at the S.
struct Cena {
  Estado e;
  Tabuleiro t;
  Cena() {
    auto poe = [&](int n, const std::string& w, int c, int l, bool h) {
      e.PalavraAcentuada[n] = w;
      e.PalavraSemAcento[n] = common::foldAccents(w);
      e.Coluna[n] = static_cast<std::uint8_t>(c);
      e.Linha[n] = static_cast<std::uint8_t>(l);
      e.Horizontal[n] = h ? kTrue : kFalse;
      e.Tamanho[n] = static_cast<std::uint8_t>(w.size());
      colocarPalavra(e, n);
    };
    poe(1, "CAS\xC3", 3, 4, true);
    poe(2, "SOL", 5, 4, false);
    e.CorFundo = common::rgb(255, 255, 200);
    definirCorFundo(t, e.CorFundo);
    for (int n = 1; n <= kPalavras; ++n)
      for (int nivel = 1; nivel <= 3; ++nivel) e.Dicas[nivel][n] = "dica " + std::to_string(nivel) + "/" + std::to_string(n);
    ConstruirCruzada(e, t);
  }
  QRgb px(int x, int y) const { return t.picture1.pixel(x, y); }
};

}  // namespace

TEST(Tabuleiro, CellsShadowsAndOutlines) {
  Cena c;
  EXPECT_EQ(c.e.CruzadaAtiva, kTrue);
  struct {
    int x, y, paleta;
    const char* onde;
  } casos[] = {
      {40, 56, 15, "inside cell (3,4)"},    {32, 56, 0, "left edge of (3,4)"},
      {48, 56, 0, "border shared by (3,4) and (4,4)"}, {40, 64, 0, "bottom edge of (3,4)"},
      {97, 55, 8, "shadow right of the last across cell"}, {98, 55, 8, "second shadow column"},
      {99, 55, 7, "beyond the shadow"},     {90, 65, 8, "shadow under the across word"},
      {90, 66, 7, "below the shadow"},      {81, 60, 15, "shadow of (5,4) covered by cell (6,4)"},
      {72, 97, 8, "shadow under the last down cell"}, {82, 90, 8, "shadow right of the down word"},
      {65, 33, 7, "marker cell above the down word stays grey"},
      {104, 56, 7, "trailing marker cell of the across word stays grey"},
  };
  for (const auto& k : casos) EXPECT_EQ(c.px(k.x, k.y), pal(k.paleta)) << k.onde;
}

TEST(Tabuleiro, IdentifiersDirectionMarksAndHotSpots) {
  Cena c;
  const QImage& faixa = arte().faixa;
  for (int dy = 0; dy < 11; ++dy)
    for (int dx = 0; dx < 10; ++dx) {
      ASSERT_EQ(c.px(19 + dx, 51 + dy), faixa.pixel(dx, kLinhaIdentificadorTabuleiro + dy));  // "a", across
      ASSERT_EQ(c.px(69 + dx, 34 + dy), faixa.pixel(10 + dx, kLinhaIdentificadorTabuleiro + dy));  // "b", down
    }
  // Across: three vertical lines at the identifier cell's right edge (light 12, dark 4).
  EXPECT_EQ(c.px(31, 53), pal(4));
  EXPECT_EQ(c.px(31, 60), pal(4));
  EXPECT_EQ(c.px(31, 52), pal(7));
  EXPECT_EQ(c.px(30, 52), pal(12));
  EXPECT_EQ(c.px(30, 61), pal(12));
  EXPECT_EQ(c.px(30, 62), pal(7));
  EXPECT_EQ(c.px(29, 57), pal(4));
  // Down: three horizontal lines at the bottom edge.
  EXPECT_EQ(c.px(69, 47), pal(4));
  EXPECT_EQ(c.px(68, 47), pal(7));
  EXPECT_EQ(c.px(68, 46), pal(12));
  EXPECT_EQ(c.px(77, 46), pal(12));
  EXPECT_EQ(c.px(76, 45), pal(4));
  EXPECT_EQ(std::pair(c.t.image2[1].x, c.t.image2[1].y), std::pair(16, 48));
  EXPECT_EQ(std::pair(c.t.image2[2].x, c.t.image2[2].y), std::pair(64, 32));
}

TEST(Tabuleiro, DirectionMarksFollowCorLetra) {
  Cena c;
  c.e.CorLetra = 9;
  ConstruirCruzada(c.e, c.t);
  EXPECT_EQ(c.px(30, 55), pal(9));
  EXPECT_EQ(c.px(31, 55), pal(1));
}

TEST(Tabuleiro, SolvedWordShowsAccentedGlyphsOnTheFillColour) {
  Cena c;
  ExibirPalavraAcentos(c.e, c.t, 1);
  const QImage& faixa = arte().faixa;
  const QRgb fundo = cor(c.e.CorFundo);
  // Cell (6,4) holds Ã: glyph 29 at (84, 49), everything else of the 15 × 15 block is the fill.
  const int g = indiceGlifo(0xC3);
  ASSERT_EQ(g, 29);
  for (int dy = 0; dy < 14; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const QRgb f = faixa.pixel(8 * g + dx, dy);
      const QRgb esperado = f == pal(0) ? pal(0) : f == pal(15) ? fundo : 0;
      if (esperado) {
        ASSERT_EQ(c.px(84 + dx, 49 + dy), esperado) << dx << "," << dy;
      }
    }
  EXPECT_EQ(c.px(81, 49), fundo);
  EXPECT_EQ(c.px(95, 63), fundo);
  EXPECT_EQ(c.px(96, 56), pal(0));  // the outline stays black
  EXPECT_EQ(c.px(88, 64), pal(0));
  EXPECT_EQ(c.e.GradePreenchida[6][4], 'A');
  EXPECT_EQ(c.e.GradePreenchida[3][4], 'C');
  // The unsolved down word keeps its white cells, except the shared S.
  EXPECT_EQ(c.px(66, 82), pal(15));
  EXPECT_EQ(c.px(66, 50), fundo);
}

TEST(Tabuleiro, ClueLinesFollowPageDifficultyAndSolvedWords) {
  Cena c;
  c.e.Dificuldade = 3;
  c.e.Resolvida[2] = kTrue;
  c.e.Resolvida[15] = kTrue;
  ExibirDicas(c.e, c.t);
  EXPECT_EQ(c.t.label1[0].texto, "dica 3/1");
  EXPECT_EQ(c.t.label1[1].cor, 12);
  EXPECT_TRUE(c.t.label1[1].riscado);
  EXPECT_EQ(c.t.label1[0].cor, 0);
  EXPECT_FALSE(c.t.label1[0].riscado);
  const QImage& faixa = arte().faixa;
  for (int k = 1; k <= 13; ++k) {
    for (int dx = 0; dx < 10; ++dx)
      ASSERT_EQ(c.t.picture2.pixel(26 + dx, 16 * k + 38), faixa.pixel(10 * (k - 1) + dx, kLinhaIdentificadorDica + 5));
    EXPECT_EQ(c.t.picture2.pixel(36, 16 * k + 39), pal(0));
    EXPECT_EQ(c.t.picture2.pixel(37, 16 * k + 40), pal(0));
  }
  c.e.PrimeiraPagina = kFalse;
  ExibirDicas(c.e, c.t);
  EXPECT_EQ(c.t.label1[0].texto, "dica 3/14");
  EXPECT_TRUE(c.t.label1[1].riscado);
  EXPECT_EQ(c.t.label1[12].texto, "dica 3/26");
  // Nothing is written while no crossword is active.
  limparDesenho(c.t);
  c.e.CruzadaAtiva = kFalse;
  ExibirDicas(c.e, c.t);
  EXPECT_EQ(c.t.label1[0].texto, "");
}

TEST(Tabuleiro, ClearingErasesBoardIdentifiersAndHotSpots) {
  Cena c;
  ExibirDicas(c.e, c.t);
  c.t.image2[1].habilitado = c.t.image3Habilitado = true;
  const QRgb margem = c.t.picture2.pixel(24, 60);
  limparDesenho(c.t);
  EXPECT_EQ(c.px(40, 56), pal(7));
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(c.t.picture2.pixel(25, 16 * k + 33), pal(15));
    EXPECT_EQ(c.t.picture2.pixel(37, 16 * k + 42), pal(15));
    EXPECT_EQ(c.t.label1[k - 1].texto, "");
  }
  EXPECT_EQ(c.t.picture2.pixel(24, 60), margem);
  EXPECT_FALSE(c.t.image2[1].habilitado);
  EXPECT_FALSE(c.t.image3Habilitado);
  // Nothing else stays: the notebook, white where the identifiers stood, and a grey board.
  QImage caderno = desenharCaderno();
  for (int k = 1; k <= 13; ++k) common::fillBox(caderno, 25, 16 * k + 33, 37, 16 * k + 42, common::paletteQColor(15));
  EXPECT_EQ(c.t.picture2, caderno);
  EXPECT_EQ(c.t.picture1, common::newSurface(kLarguraTabuleiro, kAlturaTabuleiro, paletteColor(7)));
}

TEST(Arte, GlyphTableAndStripGeometry) {
  const std::pair<unsigned char, int> casos[] = {{'A', 0}, {'Z', 25}, {0xC0, 26}, {0xC5, 31}, {0xC7, 49},
                                                 {0xC8, 32}, {0xCF, 39}, {0xD2, 40}, {0xD6, 44}, {0xD9, 45},
                                                 {0xDC, 48}, {0xC6, -1}, {0xD1, -1}, {'a', -1}, {' ', -1}};
  for (auto [codigo, g] : casos) {
    EXPECT_EQ(indiceGlifo(codigo), g) << int(codigo);
    if (g >= 0) {
      EXPECT_EQ(letraDoGlifo(g), codigo);
    }
  }
  const Arte& a = arte();
  EXPECT_EQ(a.faixa.size(), QSize(400, 51));
  EXPECT_EQ(a.caderno.size(), QSize(241, 284));
  EXPECT_EQ(a.animacao.size(), QSize(96, 32));
  // Every glyph has black strokes on white; help letters are light red on black.
  for (int g = 0; g < 50; ++g) {
    int pretos = 0, vermelhos = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 8; ++x) {
        pretos += a.faixa.pixel(8 * g + x, y) == pal(0);
        vermelhos += a.faixa.pixel(8 * g + x, kLinhaLetraSocorro + y) == pal(12);
      }
    EXPECT_GT(pretos, 8) << g;
    EXPECT_EQ(pretos, vermelhos) << g;
  }
}

// The window's first picture takes the notebook another thread drew while the window was
// made: its title and shapes must come out as they do on the window's own thread.
TEST(Arte, TheNotebookDrawnOnAnotherThreadIsTheSame) {
  QImage outra;
  std::thread([&] { outra = desenharCaderno(); }).join();
  const QImage aqui = desenharCaderno();
  EXPECT_EQ(outra, aqui);
  EXPECT_EQ(imagemCaderno(), aqui);
}

// A new board starts from the pictures made ahead for every window; drawing a crossword and
// its clues on one must never reach them, or the next game would start from that crossword.
TEST(Tabuleiro, DrawingOnABoardLeavesTheSharedStartingPicturesAlone) {
  const QImage vazio = tabuleiroVazio().copy();
  const QImage caderno = desenharCaderno();
  ASSERT_EQ(vazio.size(), QSize(kLarguraTabuleiro, kAlturaTabuleiro));
  EXPECT_EQ(vazio.pixel(100, 100), pal(7));
  {
    Cena c;
    ExibirDicas(c.e, c.t);
    ASSERT_NE(c.t.picture1, vazio);
    ASSERT_NE(c.t.picture2, caderno);
  }
  EXPECT_EQ(tabuleiroVazio(), vazio);
  EXPECT_EQ(imagemCaderno(), caderno);
  const Tabuleiro novo;
  EXPECT_EQ(novo.picture1, vazio);
  EXPECT_EQ(novo.picture2, caderno);
}
