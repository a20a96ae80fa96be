// Worksheets of the word search: a stack of different boards from a seed, the answer key
// with every word outlined, the PDF read back with poppler's tools, and the controller's
// commands.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "common/Files.h"
#include "common/Win1252.h"
#include "common_qt/Pages.h"
#include "support/Fakes.h"
#include "support/Pdf.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/control/FolhasPdf.h"
#include "wordsearch/core/Impressao.h"
#include "wordsearch/core/Salvo.h"

using namespace cacapalavras;
using namespace testing_support;

namespace {

// Fails the test unless every board was made, and returns the boards.
std::vector<Estado> gerar(const Palavras& pool, PedidoFolhas pedido) {
  std::vector<Estado> t;
  EXPECT_EQ(gerarFolhas(pool, pedido, t), FimFolhas::Concluidas);
  return t;
}

// The letters of the playing area, column by column.
std::string grade(const Estado& e) {
  std::string s;
  for (int k = 1; k <= colunasVisiveis(e); ++k)
    for (int r = 1; r <= linhasVisiveis(e); ++r) s += char(e.celula(k, r));
  return s;
}

// Every entry reads its word along its direction on the grid.
bool palavrasNoLugar(const Estado& e) {
  for (int i = 1; i <= kPalavras; ++i) {
    const Entrada& p = e.TabelaPalavras[i];
    const Passo d = passoDe(p);
    for (std::size_t j = 0; j < p.Texto.size(); ++j)
      if (e.celula(p.ColunaInicio + d.dx * int(j), p.LinhaInicio + d.dy * int(j)) != std::uint8_t(p.Texto[j]))
        return false;
  }
  return true;
}

}  // namespace

// The request fields are used as count, level, expanded flag and seed: 5 boards at level 1 with
// seed 42. At level 1 no direction is above 2. The same seed repeats the grids and placements
// exactly, and seed 43 gives a different first grid.
TEST(FolhasCacaPalavras, DifferentBoardsFromASeedAtTheLevelAndSizeAsked) {
  const Palavras pool = palavrasDeTeste(40);
  const auto a = gerar(pool, {5, 1, true, 42});
  ASSERT_EQ(a.size(), 5u);
  std::set<std::string> conjuntos;
  for (const Estado& e : a) {
    EXPECT_TRUE(palavrasNoLugar(e));
    EXPECT_TRUE(common::isTrue(e.Expandido));
    EXPECT_EQ(e.Dificuldade, 1);
    for (int i = 1; i <= kPalavras; ++i) EXPECT_LE(e.TabelaPalavras[i].Direcao, 2);
    conjuntos.insert(assinaturaPalavras(e));
  }
  EXPECT_EQ(conjuntos.size(), 5u);

  const auto b = gerar(pool, {5, 1, true, 42});
  const auto c = gerar(pool, {5, 1, true, 43});
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(grade(a[i]), grade(b[i]));
    EXPECT_EQ(assinaturaDisposicao(a[i]), assinaturaDisposicao(b[i]));
  }
  EXPECT_NE(grade(a[0]), grade(c[0]));

  const auto normal = gerar(pool, {1, 3, false, 1});
  EXPECT_FALSE(common::isTrue(normal[0].Expandido));
}

// With exactly 30 words every board uses them all, so only the placements differ. 29 words are
// refused outright.
TEST(FolhasCacaPalavras, ThirtyWordsDifferByTheirPlacesAndTooFewAreRefused) {
  const auto t = gerar(palavrasDeTeste(30), {4, 2, false, 3});
  ASSERT_EQ(t.size(), 4u);
  std::set<std::string> disposicoes;
  for (const Estado& e : t) disposicoes.insert(assinaturaDisposicao(e));
  EXPECT_EQ(disposicoes.size(), 4u);
  EXPECT_EQ(assinaturaPalavras(t[0]), assinaturaPalavras(t[3]));

  std::vector<Estado> nada;
  EXPECT_EQ(gerarFolhas(palavrasDeTeste(29), {1, 2, false, 1}, nada), FimFolhas::PoucasPalavras);
  // Words longer than a normal board: the game would try until the player cancels; a run
  // with nobody to cancel it gives up.
  Palavras longas;
  // Each word is 20 A's plus one distinct letter: 21 letters, all different.
  for (int i = 0; i < 30; ++i) longas.push_back(std::string(20, 'A') + char('A' + i));
  EXPECT_EQ(gerarFolhas(longas, {1, 1, false, 1}, nada), FimFolhas::SemTabuleiro);
  int chamadas = 0;
  // The callback gets the sheet number and returns true to cancel. Cancelling at sheet 1 keeps the
  // one finished board.
  EXPECT_EQ(gerarFolhas(palavrasDeTeste(40), {3, 2, false, 1}, nada, [&](int f) { return ++chamadas, f == 1; }),
            FimFolhas::Canceladas);
  EXPECT_EQ(nada.size(), 1u);
}

// The fake printer records one capsule per word, 30 in all.
TEST(FolhasCacaPalavras, AnswerKeyOutlinesEveryWordOverItsLetters) {
  const auto t = gerar(palavrasDeTeste(40), {1, 3, false, 8});
  const Estado& e = t[0];
  FakePrinter p;
  p.begin();
  desenharGabaritoCP(p, e, 2);
  ASSERT_NE(p.achar("Gabarito da folha 2"), nullptr);
  ASSERT_EQ(p.capsulas.size(), 30u);
  for (int i = 1; i <= kPalavras; ++i) {
    const Entrada& x = e.TabelaPalavras[i];
    const auto& c = p.capsulas[static_cast<std::size_t>(i - 1)];
    // Each end stands on its letter as the sheet prints it (top-left at 16k + 16, 16r + 76).
    auto sobre = [&](double cx, double cy, int k, int r) {
      return cx > 16 * k + 16 && cx < 16 * k + 16 + 7.2 && cy > 16 * r + 76 && cy < 16 * r + 76 + 12;
    };
    EXPECT_TRUE(sobre(c.x0, c.y0, x.ColunaInicio, x.LinhaInicio)) << i;
    EXPECT_TRUE(sobre(c.x1, c.y1, x.ColunaFim, x.LinhaFim)) << i;
    EXPECT_EQ(c.raio, kRaioContorno);
    EXPECT_EQ(c.cor, common::paletteColor(0));
  }
  // Otherwise the very page that is printed, solution line included.
  EXPECT_NE(p.achar(linhaSolucao(e)), nullptr);
}

namespace {

// A temporary folder with two lists, Primeira with 40 test words and Segunda with three CP1252
// words. escrever builds the request for the PDF writer.
struct Pasta {
  TempDir dir;
  common::ProgramFolders pastas = common::ProgramFolders::inOne(dir.path());
  Pasta() {
    common::writeFileAtomic(dir.file("Primeira.CP"), codificarListaCP(palavrasDeTeste(40)));
    Palavras outras;
    for (const char* w : {"ÉGUA", "ZEBRA", "URSO"}) outras.push_back(common::utf8ToCp1252(w));
    common::writeFileAtomic(dir.file("Segunda.CP"), codificarListaCP(outras));
  }
  ResultadoPdf escrever(const std::string& nome, PedidoFolhas pedido, bool gabarito,
                        std::vector<std::string> listas = {}) {
    return escreverFolhasPdf(pastas, {dir.file(nome), pedido, std::move(listas), gabarito});
  }
};

}  // namespace

// Three sheets with keys make six pages: sheets 1–3 first, then the key for sheet i on page i + 3.
// No font may be left unembedded.
TEST(FolhasCacaPalavrasPdf, EveryWordOnItsSheetAndEveryKeyMatchesItsBoard) {
  Pasta d;
  const PedidoFolhas pedido{3, 3, true, 2024};
  ASSERT_EQ(d.escrever("turma.pdf", pedido, true).outcome, ResultadoPdf::Outcome::Written);
  const std::string pdf = d.dir.file("turma.pdf");
  ASSERT_EQ(paginasPdf(pdf), 6);
  EXPECT_EQ(fontesNaoEmbutidas(pdf), 0);

  // Every list of the folder, as "<< Todos >>" reads them.
  auto pool = juntarListas(d.dir.path(), {"Primeira", "Segunda"});
  ASSERT_TRUE(pool);
  const auto t = gerar(*pool, pedido);
  for (int i = 1; i <= 3; ++i) {
    const Estado& e = t[static_cast<std::size_t>(i - 1)];
    const std::string folha = textoPdf(pdf, i);
    EXPECT_NE(folha.find("QZ - Caça-Palavras 2.0 (Difícil)"), std::string::npos);
    EXPECT_NE(folha.find("Folha " + std::to_string(i)), std::string::npos);
    // When keys are printed separately, the sheet itself carries no solution line.
    EXPECT_EQ(folha.find("Solução"), std::string::npos);
    for (int k = 1; k <= kPalavras; ++k)
      EXPECT_NE(folha.find(common::cp1252ToUtf8(e.TabelaPalavras[k].Texto)), std::string::npos) << i << " " << k;

    // The key's grid, letter by letter where the board has it.
    std::string lidas(grade(e).size(), '?');
    for (auto w : palavrasPdf(pdf, i + 3)) {
      // The page margin is removed so the coordinates match the sheet's own, with cell tops at 16k
      // + 16 and 16r + 76.
      w.x0 -= common::kPdfMargin, w.y0 -= common::kPdfMargin, w.y1 -= common::kPdfMargin;
      const std::string cp = common::utf8ToCp1252(w.texto);
      // Keeps single characters inside the grid area: x up to 384 and y up to 506.
      if (cp.size() != 1 || w.x0 < 30 || w.x0 > 16 * 23 + 16 || w.y0 < 90 || w.y1 > 16 * 26 + 90) continue;
      // Example: x0 = 48 gives (48 − 16) / 16 = 2 and y0 = 108 gives (108 − 76) / 16 = 2, so cell
      // (2,2) is stored at index 1 × 25 + 1 = 26.
      const int k = static_cast<int>(std::lround((w.x0 - 16) / 16)), r = static_cast<int>(std::lround((w.y0 - 76) / 16));
      if (k < 1 || k > 22 || r < 1 || r > 25) continue;
      lidas[static_cast<std::size_t>((k - 1) * 25 + (r - 1))] = cp[0];
    }
    EXPECT_EQ(lidas, grade(e)) << "key of sheet " << i;
    const std::string chave = textoPdf(pdf, i + 3);
    EXPECT_NE(chave.find("Gabarito da folha " + std::to_string(i)), std::string::npos);
    EXPECT_NE(chave.find(linhaSolucao(e)), std::string::npos);
  }
}

// List names match regardless of case: "primeira" and "Primeira" with seed 5 give the same text,
// and seed 6 gives different text. Without keys the solution line stays on each sheet.
TEST(FolhasCacaPalavrasPdf, ListsChosenByNameAndTheSameSeedGivesTheSameText) {
  Pasta d;
  ASSERT_EQ(d.escrever("a.pdf", {2, 2, false, 5}, false, {"primeira"}).outcome, ResultadoPdf::Outcome::Written);
  ASSERT_EQ(d.escrever("b.pdf", {2, 2, false, 5}, false, {"Primeira"}).outcome, ResultadoPdf::Outcome::Written);
  const std::string a = textoPdf(d.dir.file("a.pdf"));
  EXPECT_EQ(a, textoPdf(d.dir.file("b.pdf")));
  EXPECT_EQ(a.find("ZEBRA"), std::string::npos);  // only the list asked for
  EXPECT_NE(a.find("Solução"), std::string::npos);
  ASSERT_EQ(d.escrever("c.pdf", {2, 2, false, 6}, false, {"Primeira"}).outcome, ResultadoPdf::Outcome::Written);
  EXPECT_NE(a, textoPdf(d.dir.file("c.pdf")));

  // A missing list, a name leaving the folder and a list with only three words all fail. No PDF
  // file is left behind.
  const auto falta = d.escrever("x.pdf", {1, 2, false, 1}, false, {"Nenhuma"});
  EXPECT_EQ(falta.message, "A lista de palavras 'Nenhuma' não existe.");
  const auto fora = d.escrever("x.pdf", {1, 2, false, 1}, false, {"../Primeira"});
  EXPECT_EQ(fora.outcome, ResultadoPdf::Outcome::Failed);
  EXPECT_EQ(d.escrever("x.pdf", {1, 2, false, 1}, false, {"Segunda"}).message,
            "Não existem palavras suficientes !\r\rOs arquivos selecionados devem conter no mínimo 30 palavras.");
  EXPECT_FALSE(std::filesystem::exists(d.dir.file("x.pdf")));
}

TEST(FolhasCacaPalavrasJogo, ExportTheBoardOnTheScreenWithOrWithoutItsKey) {
  Ambiente a;
  a.gerar(2, false);
  // "so" has no extension and is saved as so.pdf. The ticks answer the key checkbox: off gives one
  // page, on gives two. The third path points into a folder that doesn't exist and gives an error
  // message.
  a.dialogs.files = {a.dir.file("so"), a.dir.file("com.pdf"), a.dir.file("nao/ha.pdf")};
  a.dialogs.checks = {false, true};
  a.c().exportarPdf();
  a.c().exportarPdf();
  EXPECT_EQ(a.dialogs.fileDialogs[0].checkBox, "Gabarito em página separada");
  EXPECT_EQ(common::pathFromUtf8(a.dialogs.fileDialogs[0].initialPath).filename(), "Caca-Palavras.pdf");
  ASSERT_EQ(paginasPdf(a.dir.file("so.pdf")), 1);
  const std::string so = textoPdf(a.dir.file("so.pdf"));
  EXPECT_NE(so.find(linhaSolucao(a.e())), std::string::npos);
  EXPECT_NE(so.find(common::cp1252ToUtf8(a.e().TabelaPalavras[30].Texto)), std::string::npos);
  ASSERT_EQ(paginasPdf(a.dir.file("com.pdf")), 2);
  EXPECT_EQ(textoPdf(a.dir.file("com.pdf"), 1).find("Solução"), std::string::npos);
  EXPECT_NE(textoPdf(a.dir.file("com.pdf"), 2).find("Gabarito"), std::string::npos);
  EXPECT_TRUE(a.dialogs.messages.empty());

  a.c().exportarPdf();
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].title, "Exportar PDF");
  EXPECT_NE(a.dialogs.messages[0].text.find("A pasta não existe."), std::string::npos);
}

// Making sheets while a game is under way, with one word already found, must leave its encoding
// and its drawn surface unchanged.
TEST(FolhasCacaPalavrasJogo, SheetsForAClassLeaveTheGameOnTheScreenAlone) {
  Ambiente a;
  a.gerar(3, true);
  a.arrastarPalavra(4);
  ASSERT_EQ(a.e().PalavrasEncontradas, 1);
  const std::string antes = codificarCP2(a.e(), 0, "");
  const QImage tabuleiro = a.c().superficie;
  a.dialogs.files = {a.dir.file("turma.pdf")};
  ASSERT_TRUE(a.c().folhasParaTurma({3, 1, false, 77}, {"Teste"}, true, {}));
  EXPECT_EQ(paginasPdf(a.dir.file("turma.pdf")), 6);
  EXPECT_EQ(codificarCP2(a.e(), 0, ""), antes);
  EXPECT_EQ(a.c().superficie, tabuleiro);
  EXPECT_EQ(a.dialogs.fileDialogs.back().title, "Folhas para a turma");

  a.dialogs.files = {a.dir.file("cancelada.pdf")};
  // Cancelling at sheet 1 returns false, writes no file and shows no message.
  EXPECT_FALSE(a.c().folhasParaTurma({3, 1, false, 77}, {}, true, [](int f) { return f == 1; }));
  EXPECT_FALSE(std::filesystem::exists(a.dir.file("cancelada.pdf")));
  EXPECT_TRUE(a.dialogs.messages.empty());
}
