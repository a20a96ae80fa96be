#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QRect>

#include "common_qt/Surface.h"
#include "wordsearch/draw/Desenho.h"

using namespace cacapalavras;
using common::paletteColor;
using common::rgb;

namespace {

void garantirAplicacao() {
  static int argc = 1;
  static char nome[] = "wordsearch_draw_tests";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
}

Rgb em(const QImage& img, int x, int y) { return common::fromQColor(img.pixelColor(x, y)); }

// A board of 'M' everywhere, with entry 1 found: MMMM at (1,1) going right.
Estado tabuleiro(std::uint8_t estilo, bool expandido) {
  Estado e;
  for (auto& coluna : e.GradeCP) coluna.fill('M');
  e.Tela.Estilo = estilo;
  e.Expandido = common::toBool16(expandido);
  e.JogoAtivo = kTrue;
  e.TabelaPalavras[1] = {"MMMM", 4, 1, 1, 1, 4, 1, kTrue};
  return e;
}

struct Caixa {
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  int n = 0;
  void add(int x, int y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    ++n;
  }
};

// Pixels of the given colours inside a rectangle.
Caixa pixels(const QImage& img, QRect r, std::initializer_list<Rgb> cores) {
  Caixa c;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      for (Rgb cor : cores)
        if (em(img, x, y) == cor) c.add(x, y);
  return c;
}

// The letter pixels of cell (c, r) on a plain board filled with one code, relative to the
// cell's top-left corner; the frame, in another colour, runs along the board's edge.
using Glifo = std::vector<QPoint>;
Glifo glifo(std::uint8_t codigo, bool expandido, bool negrito, int c, int r) {
  Estado e = tabuleiro(3, expandido);
  for (auto& coluna : e.GradeCP) coluna.fill(codigo);
  e.JogoAtivo = kFalse;
  e.Tela.Negrito = common::toBool16(negrito);
  e.Tela.CorFonte = rgb(10, 20, 30);
  e.Tela.CorLinha = rgb(0, 0, 255);
  QImage img = novaSuperficie();
  exibirCP(img, e);
  const int s = expandido ? 16 : 20;
  Glifo g;
  for (int y = (r - 1) * s; y < r * s; ++y)
    for (int x = (c - 1) * s; x < c * s; ++x)
      if (em(img, x, y) == e.Tela.CorFonte) g.emplace_back(x - (c - 1) * s, y - (r - 1) * s);
  return g;
}

// The widest vertical stroke: the longest horizontal run of pixels that are set in three
// rows one above the other.
int espessuraDoTraco(const Glifo& g) {
  auto tem = [&](int x, int y) { return std::find(g.begin(), g.end(), QPoint(x, y)) != g.end(); };
  int maior = 0;
  for (int y = 0; y < 20; ++y) {
    int corrida = 0;
    for (int x = 0; x < 20; ++x) {
      corrida = tem(x, y) && tem(x, y + 1) && tem(x, y + 2) ? corrida + 1 : 0;
      maior = std::max(maior, corrida);
    }
  }
  return maior;
}

int topo(const Glifo& g) {
  int t = 1 << 20;
  for (const QPoint& p : g) t = std::min(t, p.y());
  return t;
}
int fundo(const Glifo& g) {
  int b = -1;
  for (const QPoint& p : g) b = std::max(b, p.y());
  return b;
}

class TramalexDesenho : public testing::Test {
 protected:
  static void SetUpTestSuite() { garantirAplicacao(); }
};

}  // namespace

TEST_F(TramalexDesenho, ButtonColoursFollowTheComponentRules) {
  const CoresBotao a = coresBotao(rgb(200, 50, 100));
  EXPECT_EQ(a.clara, rgb(255, 114, 164));
  EXPECT_EQ(a.escura, rgb(136, 32, 36));
  EXPECT_EQ(a.funda, rgb(104, 32, 32));
  const CoresBotao b = coresBotao(rgb(191, 96, 128));
  EXPECT_EQ(b.clara, rgb(255, 160, 192));
  EXPECT_EQ(b.escura, rgb(127, 32, 64));
  EXPECT_EQ(b.funda, rgb(95, 32, 32));
}

TEST_F(TramalexDesenho, FramesOfEveryStyleAtTheirCoordinates) {
  const TipoTela padrao;
  const CoresBotao cb = coresBotao(padrao.CorBotao);
  const Rgb cinza = paletteColor(7), preto = 0, branco = paletteColor(15), escuro = paletteColor(8);
  struct Caso {
    const char* cenario;
    std::uint8_t estilo;
    bool expandido;
    bool bordas, grades;
    int x, y;
    Rgb cor;
  } casos[] = {
      // Buttons: black frame of every cell, light top-left, dark bottom-right, the found
      // word pressed in with the light and dark swapped.
      {"botões canto", 1, false, true, false, 0, 0, preto},
      {"botões fim", 1, false, true, false, 360, 400, preto},
      {"botões fora", 1, false, true, false, 361, 400, cinza},
      {"botões clara", 1, false, true, false, 5 * 20 + 1, 1, cb.clara},
      {"botões clara fim", 1, false, true, false, 5 * 20 + 18, 1 + 20, cb.clara},
      {"botões escura direita", 1, false, true, false, 5 * 20 + 19, 1, cb.escura},
      {"botões escura baixo", 1, false, true, false, 5 * 20 + 1, 19, cb.escura},
      {"botões ponto", 1, false, true, false, 5 * 20 + 19, 19, cb.escura},
      {"botões face", 1, false, true, false, 5 * 20 + 2, 2, padrao.CorBotao},
      {"botões achada borda", 1, false, true, false, 1, 1, cb.escura},
      {"botões achada baixo", 1, false, true, false, 1, 19, cb.clara},
      {"botões achada ponto", 1, false, true, false, 79, 19, cb.clara},
      {"botões achada moldura", 1, false, true, false, 80, 0, preto},
      {"botões expandido fim", 1, true, true, false, 352, 400, preto},
      {"botões expandido fora", 1, true, true, false, 353, 5, cinza},
      {"botões expandido clara", 1, true, true, false, 16 * 5 + 1, 16 * 3 + 1, cb.clara},
      {"botões expandido escura", 1, true, true, false, 16 * 5 + 15, 16 * 3 + 1, cb.escura},
      // Relief: dark box on the cell, white box one pixel down and right.
      {"relevo canto", 2, false, true, false, 0, 0, escuro},
      {"relevo branco", 2, false, true, false, 1, 1, branco},
      {"relevo branco esquerda", 2, false, true, false, 21, 7, branco},
      {"relevo escuro", 2, false, true, false, 20, 7, escuro},
      {"relevo fundo", 2, false, true, false, 2, 2, cinza},
      {"relevo fim", 2, false, true, false, 360, 400, escuro},
      {"relevo sombra fim", 2, false, true, false, 361, 401, branco},
      {"relevo fora", 2, false, true, false, 362, 401, cinza},
      {"relevo expandido", 2, true, true, false, 352, 16, escuro},
      {"relevo expandido branco", 2, true, true, false, 353, 17, branco},
      // Plain: drop shadow, fill and frame; grid lines only with the frame.
      {"comum moldura", 3, false, true, false, 0, 0, padrao.CorLinha},
      {"comum moldura fim", 3, false, true, false, 360, 400, padrao.CorLinha},
      {"comum fundo", 3, false, true, false, 1, 1, padrao.CorFundo},
      {"comum sem grade", 3, false, true, false, 20, 5, padrao.CorFundo},
      {"comum sombra", 3, false, true, false, 361, 401, escuro},
      {"comum sombra fim", 3, false, true, false, 362, 402, escuro},
      {"comum sombra início", 3, false, true, false, 3, 401, escuro},
      {"comum antes da sombra", 3, false, true, false, 2, 401, cinza},
      {"comum depois da sombra", 3, false, true, false, 363, 402, cinza},
      {"comum grade", 3, false, true, true, 20, 5, padrao.CorLinha},
      {"comum grade expandida", 3, true, true, true, 16, 5, padrao.CorLinha},
      {"comum expandido fora", 3, true, true, true, 353, 5, escuro},
      {"comum sem bordas", 3, false, false, true, 0, 0, cinza},
      {"comum sem bordas grade", 3, false, false, true, 20, 5, cinza},
      {"estilo 7 é comum", 7, false, true, false, 1, 1, padrao.CorFundo},
  };
  for (const auto& c : casos) {
    Estado e = tabuleiro(c.estilo, c.expandido);
    e.Tela.Bordas = common::toBool16(c.bordas);
    e.Tela.Grades = common::toBool16(c.grades);
    QImage img = novaSuperficie();
    exibirCP(img, e);
    EXPECT_EQ(em(img, c.x, c.y), c.cor) << c.cenario << std::hex << " got " << em(img, c.x, c.y);
  }
}

TEST_F(TramalexDesenho, LettersStandAtTheirPositionWithTheShadowOnePixelAbove) {
  for (bool expandido : {false, true}) {
    Estado e = tabuleiro(3, expandido);
    e.Tela.Fonte3D = kTrue;
    e.TabelaPalavras[1].Encontrada = kFalse;
    e.Tela.CorFonte = rgb(10, 20, 30);
    e.Tela.SombraFonte = rgb(200, 10, 10);
    QImage img = novaSuperficie();
    exibirCP(img, e);
    const int s = expandido ? 16 : 20;
    const QPoint letra = expandido ? QPoint(4, 1) : QPoint(6, 3);
    const QRect cel(s * 2 + 1, s * 3 + 1, s - 1, s - 1);  // cell (3, 4)
    const Caixa l = pixels(img, cel, {e.Tela.CorFonte});
    const Caixa tudo = pixels(img, cel, {e.Tela.CorFonte, e.Tela.SombraFonte});
    ASSERT_GT(l.n, 10);
    EXPECT_GE(l.minX, cel.left() - 1 + letra.x());
    EXPECT_GE(l.minY, cel.top() - 1 + letra.y());
    EXPECT_EQ(tudo.minY, l.minY - 1);
    EXPECT_EQ(tudo.maxX, l.maxX + 1);
    EXPECT_EQ(tudo.minX, l.minX);
    EXPECT_EQ(tudo.maxY, l.maxY);
    // The same glyph in every cell: cell (4, 4) is cell (3, 4) moved one cell right.
    const Caixa vizinha = pixels(img, cel.translated(s, 0), {e.Tela.CorFonte});
    EXPECT_EQ(vizinha.n, l.n);
    EXPECT_EQ(vizinha.minX, l.minX + s);
  }
}

TEST_F(TramalexDesenho, FoundLettersAreRecolouredInPlace) {
  Estado e = tabuleiro(3, false);
  e.Tela.Fonte3D = kTrue;
  QImage img = novaSuperficie();
  exibirCP(img, e);
  const QRect achada(1, 1, 19, 19), outra(1, 21, 19, 19);
  EXPECT_EQ(pixels(img, achada, {e.Tela.CorFonte, e.Tela.SombraFonte}).n, 0);
  const Caixa solucao = pixels(img, achada, {e.Tela.CorSolucao});
  EXPECT_EQ(solucao.n, pixels(img, outra, {e.Tela.CorFonte}).n);
  EXPECT_GT(pixels(img, achada, {e.Tela.SombraSolucao}).n, 0);
}

// On both cell sizes: a pressed button's letter in the deep colour, and an engraved letter
// in dark grey at the plain letter's place with its white highlight one pixel right and down.
TEST_F(TramalexDesenho, FoundLooksOfButtonsAndReliefPaintTheLetterInTheirColours) {
  for (bool expandido : {false, true}) {
    SCOPED_TRACE(expandido ? "16-pixel cells" : "20-pixel cells");
    const int s = expandido ? 16 : 20;
    // Inside cell (1, 1), found, and cell (1, 2), not found, clear of the cell frames.
    const QRect achada(2, 2, s - 4, s - 4), outra = achada.translated(0, s);

    Estado b = tabuleiro(1, expandido);
    QImage img = novaSuperficie();
    exibirCP(img, b);
    const CoresBotao cb = coresBotao(b.Tela.CorBotao);
    EXPECT_EQ(pixels(img, achada, {cb.funda}).n, pixels(img, outra, {b.Tela.CorFonteBotao}).n);
    EXPECT_EQ(pixels(img, achada, {b.Tela.CorFonteBotao}).n, 0);

    Estado r = tabuleiro(2, expandido);
    exibirCP(img, r);
    const Caixa cinza = pixels(img, achada, {paletteColor(8)});
    const Caixa realce = pixels(img, achada, {paletteColor(8), paletteColor(15)});
    const Caixa preta = pixels(img, outra, {0});
    EXPECT_EQ(pixels(img, achada, {0}).n, 0);
    ASSERT_GT(preta.n, 10);
    EXPECT_EQ(cinza.n, preta.n);
    EXPECT_EQ(std::pair(cinza.minX, cinza.minY), std::pair(preta.minX, preta.minY - s));
    EXPECT_EQ(std::pair(realce.minX, realce.minY), std::pair(cinza.minX, cinza.minY));
    EXPECT_EQ(std::pair(realce.maxX, realce.maxY), std::pair(cinza.maxX + 1, cinza.maxY + 1));
  }
}

TEST_F(TramalexDesenho, OverlayOfOneWordMatchesTheFullRepaint) {
  for (std::uint8_t estilo : {1, 2, 3}) {
    Estado e = tabuleiro(estilo, estilo == 2);
    e.TabelaPalavras[1].Encontrada = kFalse;
    QImage parcial = novaSuperficie();
    exibirCP(parcial, e);
    e.TabelaPalavras[1].Encontrada = kTrue;
    cpOk(parcial, e, 1, 1);
    QImage inteira = novaSuperficie();
    exibirCP(inteira, e);
    EXPECT_EQ(parcial, inteira) << int(estilo);
  }
}

TEST_F(TramalexDesenho, HintLooksGoBackToTheNormalPaintingExactly) {
  for (std::uint8_t estilo : {1, 2, 3, 5}) {
    Estado e = tabuleiro(estilo, false);
    e.Tela.Fonte3D = kTrue;
    e.TabelaPalavras[1].Encontrada = kFalse;
    QImage antes = novaSuperficie();
    exibirCP(antes, e);
    QImage img = antes.copy();
    pintarCelulaDica(img, e, 2, 1, true);
    if (estilo == 5) EXPECT_EQ(img, antes);
    else EXPECT_NE(img, antes) << int(estilo);
    pintarCelulaDica(img, e, 2, 1, false);
    EXPECT_EQ(img, antes) << int(estilo);
  }
}

TEST_F(TramalexDesenho, WordListShowsFifteenLabelsAndStrikesTheFoundInRed) {
  Estado e;
  for (int k = 1; k <= kPalavras; ++k) e.TabelaPalavras[k].Texto = "PALAVRA";
  e.TabelaPalavras[3].Encontrada = kTrue;
  QImage painel;
  ExibirPalavras(painel, e);
  ASSERT_EQ(painel.size(), QSize(kLarguraPainel, kAlturaPainel));
  auto rotulo = [](int j) { return QRect(kEsquerdaRotulo, topoRotulo(j), 185, 17); };
  const Rgb vermelho = paletteColor(12);
  EXPECT_GT(pixels(painel, rotulo(2), {vermelho}).n, 20);
  EXPECT_EQ(pixels(painel, rotulo(2), {0}).n, 0);
  EXPECT_GT(pixels(painel, rotulo(14), {0}).n, 20);
  // The strike-through is one unbroken red run across the word.
  const Caixa texto = pixels(painel, rotulo(2), {vermelho});
  bool riscada = false;
  for (int y = texto.minY; y <= texto.maxY && !riscada; ++y) {
    int corrida = 0;
    for (int x = texto.minX; x <= texto.maxX; ++x) corrida = em(painel, x, y) == vermelho ? corrida + 1 : 0;
    riscada = corrida >= texto.maxX - texto.minX - 1;
  }
  EXPECT_TRUE(riscada);

  e.PrimeiraPagina = kFalse;  // entries 16..30, none found
  ExibirPalavras(painel, e);
  EXPECT_EQ(pixels(painel, rotulo(2), {vermelho}).n, 0);
  EXPECT_GT(pixels(painel, rotulo(0), {0}).n, 20);
}

// Every capital has the same stem weight: one pixel, two in bold, on both cell sizes. X and
// Z are drawn from diagonals only and may have no vertical stroke at all.
TEST_F(TramalexDesenho, EveryCapitalHasTheSameStemWeight) {
  for (bool expandido : {true, false})
    for (bool negrito : {false, true})
      for (char letra = 'A'; letra <= 'Z'; ++letra) {
        const Glifo g = glifo(static_cast<std::uint8_t>(letra), expandido, negrito, 3, 4);
        EXPECT_GT(g.size(), 8u) << letra;
        const int haste = negrito ? 2 : 1, espessura = espessuraDoTraco(g);
        const auto onde = testing::Message() << letra << (negrito ? " bold" : "") << (expandido ? " 16" : " 20");
        if (letra == 'X' || letra == 'Z') EXPECT_LE(espessura, haste) << onde;
        else EXPECT_EQ(espessura, haste) << onde;
      }
}

// The word search never folds accents: in the top row of the 16-pixel board every accented
// capital shows its accent above the letter, inside the board's frame and its cell, and the
// accents of one letter are told apart.
TEST_F(TramalexDesenho, AccentsOfTheTopRowStayInsideTheCellAndDistinct) {
  const std::vector<std::vector<std::uint8_t>> grupos = {
      {'A', 192, 193, 194, 195, 196, 197},
      {'C', 199},
      {'E', 200, 201, 202, 203},
      {'I', 204, 205, 206, 207},
      {'O', 210, 211, 212, 213, 214},
      {'U', 217, 218, 219, 220},
  };
  for (bool negrito : {false, true})
    for (const auto& grupo : grupos) {
      std::vector<Glifo> desenhos;
      for (std::uint8_t codigo : grupo) desenhos.push_back(glifo(codigo, true, negrito, 3, 1));
      const int topoBase = topo(desenhos[0]);
      for (std::size_t i = 1; i < grupo.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "code " << int(grupo[i]) << (negrito ? " bold" : ""));
        const Glifo& g = desenhos[i];
        ASSERT_FALSE(g.empty());
        if (grupo[i] != 199) EXPECT_LT(topo(g), topoBase);
        else EXPECT_GT(fundo(g), fundo(desenhos[0]));  // the cedilla hangs below the C
        EXPECT_GE(topo(g), 1);    // row 0 is the frame along the board's edge
        EXPECT_LE(fundo(g), 15);  // row 16 is the next cell's grid line
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(g, desenhos[j]) << "same as code " << int(grupo[j]);
      }
    }
}

// The word panel's notebook is drawn by another thread while the window is made: its title
// and lines must come out as they do on the window's own thread.
TEST(Desenho, TheNotebookDrawnOnAnotherThreadIsTheSame) {
  garantirAplicacao();
  QImage outra;
  std::thread([&] { outra = desenharCaderno(); }).join();
  const QImage aqui = desenharCaderno();
  EXPECT_EQ(outra, aqui);
  EXPECT_EQ(imagemCaderno(), aqui);
}

// A new or cleared board and an empty word list start from pictures made once for the whole
// program; drawing a game on them must never reach those, or the next game would start from
// the last one's letters.
TEST_F(TramalexDesenho, DrawingAGameLeavesTheSharedStartingPicturesAlone) {
  const QImage vazia = superficieVazia().copy();
  const QImage caderno = desenharCaderno();
  EXPECT_EQ(vazia, novaSuperficie());

  Estado e = tabuleiro(1, false);
  e.TabelaPalavras[2].Texto = "PALAVRA";
  QImage superficie = superficieVazia();
  exibirCP(superficie, e);
  QImage painel;
  ExibirPalavras(painel, e);
  ASSERT_NE(superficie, vazia);
  ASSERT_NE(painel, caderno);
  EXPECT_EQ(superficieVazia(), vazia);
  EXPECT_EQ(imagemCaderno(), caderno);

  ExibirPalavras(painel, Estado{});
  EXPECT_EQ(painel, caderno);
}
