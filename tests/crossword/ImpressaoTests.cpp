/*
 * Checks how the board on the screen is printed, written to a real PDF and copied to the
 * clipboard, all from the board model alone. The Impressao fixture points the controller's printer
 * and clipboard services at fakes, then starts a new crossword, so each Imprimir or copy command
 * in a test reaches those fakes. The tests read back positions, fonts, rectangles and pixels, and
 * check that player progress never shows, that failures are reported and that copying the solution
 * charges its time penalty once.
 */
#include <gtest/gtest.h>

#include "JogoFixture.h"
#include "common/Files.h"
#include "common_qt/QtPrinter.h"
#include "common_qt/Surface.h"
#include "crossword/draw/Copias.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

// Keeps every image and text the controller puts on the clipboard, in order, so a test can compare
// them afterwards.
struct ClipboardFalso : common::IClipboard {
  std::vector<QImage> imagens;
  std::vector<std::string> textos;
  void putImage(const QImage& i) override { imagens.push_back(i); }
  void putText(const std::string& t) override { textos.push_back(t); }
};

// The devices go into the controller's services before the crossword is made, so every command of
// the test uses the fakes.
struct Impressao : Fixture {
  FakePrinter impressora;
  ClipboardFalso clipboard;
  Impressao() {
    // The fixture's controller gets the devices through its services.
    jogo.servicos().impressora = &impressora;
    jogo.servicos().clipboard = &clipboard;
    novaCruzada();
  }
};

}  // namespace

TEST(Impressao, PageLayoutFromTheBoardModel) {
  Impressao f;
  const Estado& e = f.jogo.estado;
  f.jogo.Imprimir();
  ASSERT_EQ(f.impressora.begins, 1);
  EXPECT_EQ(f.impressora.ends, 1);
  const auto* titulo = f.impressora.achar("QZ - Palavras-Rovavevu 4.0");
  ASSERT_TRUE(titulo);
  EXPECT_EQ(std::pair(titulo->x, titulo->y), std::pair(355.0, 20.0));
  EXPECT_TRUE(titulo->fonte.bold);
  EXPECT_EQ(titulo->fonte.name, "Courier New");
  EXPECT_EQ(titulo->fonte.points, 12);
  for (int n = 1; n <= kPalavras; ++n) {
    const double c = e.Coluna[n], r = e.Linha[n];
    const std::string letra(1, static_cast<char>('a' + n - 1));
    const auto* id = f.impressora.achar(letra);
    ASSERT_TRUE(id) << n;
    // An across word's identifier sits one cell left of its first cell and a down word's one cell
    // above it: a word at column 5, row 4 puts it at (51, 50) across or (69, 32) down.
    if (common::isTrue(e.Horizontal[n]))
      EXPECT_EQ(std::pair(id->x, id->y), std::pair(16 * c - 29, 16 * r - 14)) << n;
    else
      EXPECT_EQ(std::pair(id->x, id->y), std::pair(16 * c - 11, 16 * r - 32)) << n;
    EXPECT_FALSE(id->fonte.bold);
    const auto* rotulo = f.impressora.achar(letra + ".");
    ASSERT_TRUE(rotulo);
    // Labels "a." to "z." share column 355 and step 12 points per word: word 1 at y 92, word 26 at
    // y 392; the clue text starts 18 points further right, at 373.
    EXPECT_EQ(std::pair(rotulo->x, rotulo->y), std::pair(355.0, 12.0 * n + 80));
    EXPECT_TRUE(rotulo->fonte.bold);
  }
  const auto* dica = f.impressora.achar(common::cp1252ToUtf8(e.Dicas[2][5]));
  ASSERT_TRUE(dica);
  EXPECT_EQ(dica->fonte.name, "Arial");
  EXPECT_EQ(dica->fonte.points, 10);
  EXPECT_EQ(dica->x, 373.0);
  const auto* cabecalho = f.impressora.achar("Dicas");
  ASSERT_TRUE(cabecalho);
  EXPECT_EQ(std::pair(cabecalho->x, cabecalho->y), std::pair(410.0, 64.0));
  EXPECT_EQ(cabecalho->fonte.points, 20);
  EXPECT_TRUE(cabecalho->fonte.bold);
  EXPECT_TRUE(f.impressora.achar("Solução")->fonte.bold);
  // Cells: a grey fill and a black outline each; 26 direction bars.
  int cheios = 0, contornos = 0, barras = 0, celulas = 0, letras = 0;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) celulas += e.Grade[x][y] > kPalavras;
  // Palette 7 is the grey fill and palette 0 black: an unfilled black rectangle is a cell outline,
  // a filled black one a direction bar.
  for (const auto& r : f.impressora.retangulos) {
    if (r.cheio && r.cor == common::paletteColor(7)) ++cheios;
    if (!r.cheio && r.cor == common::paletteColor(0)) ++contornos;
    if (r.cheio && r.cor == common::paletteColor(0)) ++barras;
  }
  EXPECT_EQ(cheios, celulas);
  EXPECT_EQ(contornos, celulas);
  EXPECT_EQ(barras, 26);
  // The solution: every letter, accents kept, 9 points across and 12 down.
  for (const auto& t : f.impressora.textos)
    if (t.y >= 452 && t.x < 200) ++letras;
  EXPECT_EQ(letras, celulas);
  bool acentoImpresso = false;
  // Codes above 127 are the accented Windows-1252 letters, whose UTF-8 text must survive the
  // print.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > 127)
        for (const auto& t : f.impressora.textos)
          if (t.x == 9.0 * x - 9 && t.y == 12.0 * y + 428)
            acentoImpresso = acentoImpresso || t.texto == common::cp1252ToUtf8(std::string(1, char(e.Grade[x][y])));
  EXPECT_TRUE(acentoImpresso);
}

TEST(Impressao, ProgressDoesNotChangeThePageAndFailuresAreReported) {
  Impressao f;
  f.jogo.Imprimir();
  const auto textos = f.impressora.textos.size();
  const auto retangulos = f.impressora.retangulos.size();
  // Solving a word and printing again must give the same number of texts and rectangles.
  f.resolver(1);
  f.impressora.textos.clear();
  f.impressora.retangulos.clear();
  f.jogo.Imprimir();
  EXPECT_EQ(f.impressora.textos.size(), textos);
  EXPECT_EQ(f.impressora.retangulos.size(), retangulos);

  // When the page cannot begin, the player gets one generic error titled "Impressora" and the job
  // is cancelled.
  f.impressora.failBegin = true;
  f.jogo.Imprimir();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "Ocorreu um erro inesperado !");
  EXPECT_EQ(f.dialogs.messages[0].title, "Impressora");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);
  EXPECT_GE(f.impressora.cancels, 1);
  // Nothing while the main window is disabled or the board is empty.
  const int begins = f.impressora.begins;
  f.janela.habilitada = false;
  f.jogo.Imprimir();
  f.janela.habilitada = true;
  f.jogo.LimparTela();
  f.jogo.Imprimir();
  EXPECT_EQ(f.impressora.begins, begins);
}

TEST(Impressao, RealPdfPage) {
  Impressao f;
  const QString pdf = QString::fromStdString(f.dir.file("pagina.pdf"));
  // Only the PDF header and a plausible size are checked here; the layout is covered by the fake
  // printer.
  common::QtPrinter real(pdf);
  f.jogo.servicos().impressora = &real;
  f.jogo.Imprimir();
  EXPECT_TRUE(f.dialogs.messages.empty());
  const auto dados = common::readFile(f.dir.file("pagina.pdf"));
  ASSERT_TRUE(dados);
  EXPECT_EQ(dados->substr(0, 5), "%PDF-");
  EXPECT_GT(dados->size(), 1000u);
}

TEST(Copias, PicturesAndTextFromTheBoardModel) {
  Impressao f;
  Estado& e = f.jogo.estado;
  const QImage grade = copiaCruzada(e);
  EXPECT_EQ(grade.size(), QSize(377, 433));
  EXPECT_EQ(copiaDicasFigura(e, 1).size(), QSize(377, 433));
  EXPECT_EQ(copiaSolucao(e).size(), QSize(209, 275));
  // A letter cell is grey inside, outlined in black; outside the grid is white.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > kPalavras) {
        // At the cell's centre (16x − 8, 16y − 8) the pixel is grey and at its left edge black:
        // cell (1, 1) gives (8, 8) and (0, 8).
        EXPECT_EQ(grade.pixel(16 * x - 8, 16 * y - 8), common::paletteQColor(7).rgb());
        EXPECT_EQ(grade.pixel(16 * x - 16, 16 * y - 8), common::paletteQColor(0).rgb());
      }
  // The bottom-right pixel lies outside the grid and is palette 15, white.
  EXPECT_EQ(grade.pixel(376, 432), common::paletteQColor(15).rgb());
  // Progress does not show.
  f.resolver(1);
  EXPECT_EQ(copiaCruzada(e), grade);

  // The clue text follows the board's difficulty level: each line is "a. " to "z. " and the clue,
  // and the text ends with CRLF.
  e.Dificuldade = 3;
  f.jogo.copiarDicasTexto();
  ASSERT_EQ(f.clipboard.textos.size(), 1u);
  const auto linhas = common::splitLines(f.clipboard.textos[0]);
  ASSERT_EQ(linhas.size(), 26u);
  EXPECT_EQ(linhas[0], "a. " + common::cp1252ToUtf8(e.Dicas[3][1]));
  EXPECT_EQ(linhas[25], "z. " + common::cp1252ToUtf8(e.Dicas[3][26]));
  EXPECT_EQ(f.clipboard.textos[0].substr(f.clipboard.textos[0].size() - 2), "\r\n");
}

TEST(Copias, SolutionCopyChargesThePenaltyOnce) {
  Impressao f;
  Estado& e = f.jogo.estado;
  const float inicio = e.InicioJogo;
  // First question answered No: nothing is copied. The second call asks again, copies and moves
  // the start back 1200 seconds (20 minutes).
  f.dialogs.answers.push_back(common::Answer::No);
  f.jogo.copiarSolucao();
  EXPECT_TRUE(f.clipboard.imagens.empty());
  EXPECT_EQ(f.dialogs.messages.back().text, "Seu tempo será acrescido em 20 minutos.\r\rVocê deseja realmente continuar ?");
  f.jogo.copiarSolucao();
  ASSERT_EQ(f.clipboard.imagens.size(), 1u);
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 1200.0f);
  f.jogo.copiarSolucao();
  f.jogo.ExibirSolucao();
  // The third copy and ExibirSolucao ask nothing and charge nothing more, since the solution has
  // already been paid for.
  EXPECT_EQ(f.dialogs.messages.size(), 2u);
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 1200.0f);
  EXPECT_EQ(f.clipboard.imagens[0], copiaSolucao(e));
}
