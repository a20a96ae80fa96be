// Worksheets of the crossword: a stack of different boards from a seed, the answer key,
// the PDF read back with poppler's tools, and the commands of the main window's controller.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <set>

#include "JogoFixture.h"
#include "common/Files.h"
#include "common_qt/Pages.h"
#include "crossword/control/FolhasPdf.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/core/Impressao.h"
#include "support/Pdf.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

FonteGeracao fonte(std::size_t n = 36) {
  auto p = palavras();
  p.resize(n);
  return FonteGeracao(conjunto(p));
}

std::vector<Estado> gerar(const FonteGeracao& f, int quantidade, std::uint64_t semente, int nivel = 2) {
  std::vector<Estado> t;
  EXPECT_EQ(gerarFolhas(f, {quantidade, nivel, semente}, t), FimFolhas::Concluidas);
  return t;
}

// The letter cells of a board as text, markers left out.
std::string letras(const Estado& e) {
  std::string s;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) s += e.Grade[x][y] > kPalavras ? char(e.Grade[x][y]) : '.';
  return s;
}

std::string clue(const Estado& e, int nivel, int n) { return common::cp1252ToUtf8(e.Dicas[nivel][n]); }

}  // namespace

TEST(FolhasCruzada, DifferentBoardsFromASeedEveryOneAGoodCrossword) {
  const auto f = fonte();
  const auto a = gerar(f, 6, 42, 3);
  ASSERT_EQ(a.size(), 6u);
  std::set<std::string> conjuntos, grades;
  for (const Estado& e : a) {
    EXPECT_EQ(violacao(e), "");
    EXPECT_EQ(e.Dificuldade, 3);
    EXPECT_TRUE(common::isTrue(e.CruzadaAtiva));
    conjuntos.insert(assinaturaPalavras(e));
    grades.insert(letras(e));
  }
  // With 36 words there are millions of sets of 26: no two boards share theirs.
  EXPECT_EQ(conjuntos.size(), 6u);
  EXPECT_EQ(grades.size(), 6u);

  // The same seed gives the same boards; another seed others.
  const auto b = gerar(f, 6, 42, 3);
  const auto c = gerar(f, 6, 43, 3);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(letras(a[i]), letras(b[i])) << i;
    EXPECT_EQ(assinaturaDisposicao(a[i]), assinaturaDisposicao(b[i])) << i;
    EXPECT_EQ(a[i].Dicas, b[i].Dicas) << i;
  }
  EXPECT_NE(letras(a[0]), letras(c[0]));
}

TEST(FolhasCruzada, ExactlyTwentySixWordsDifferByTheirPlaces) {
  const auto f = fonte(kPalavras);
  const auto t = gerar(f, 5, 7);
  ASSERT_EQ(t.size(), 5u);
  std::set<std::string> disposicoes;
  for (const Estado& e : t) {
    EXPECT_EQ(assinaturaPalavras(e), assinaturaPalavras(t[0]));
    disposicoes.insert(assinaturaDisposicao(e));
  }
  EXPECT_EQ(disposicoes.size(), 5u);
}

TEST(FolhasCruzada, ProgressCountsTheBoardsAndCancelStops) {
  const auto f = fonte();
  std::vector<Estado> t;
  std::vector<int> vistos;
  EXPECT_EQ(gerarFolhas(f, {4, 2, 1}, t,
                        [&](int feitas) {
                          if (vistos.empty() || vistos.back() != feitas) vistos.push_back(feitas);
                          return feitas == 2;
                        }),
            FimFolhas::Canceladas);
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(vistos.back(), 2);

  // Garbage where words should be: the run ends instead of restarting for ever.
  std::vector<RegistroPalavra> lixo(30, novoRegistro("\x01\x02", "", "", ""));
  EXPECT_EQ(gerarFolhas(FonteGeracao(lixo), {1, 2, 1}, t), FimFolhas::Danificado);
  // Words that place some but never all 26: the game would restart until the player
  // cancels; a run with nobody to cancel it gives up.
  std::vector<std::string> quase;
  for (int i = 0; i < 40; ++i) quase.push_back(std::string("QW") + char('A' + i % 26) + char('A' + i / 26));
  EXPECT_EQ(gerarFolhas(FonteGeracao(conjunto(quase)), {1, 2, 1}, t), FimFolhas::SemCruzada);
}

TEST(FolhasCruzada, AnswerKeyFillsTheGridAndListsTheWords) {
  const auto t = gerar(fonte(), 1, 5);
  const Estado& e = t[0];
  FakePrinter p;
  p.begin();
  desenharGabarito(p, e, 3);
  ASSERT_NE(p.achar("Gabarito da folha 3"), nullptr);
  EXPECT_EQ(p.achar("Solução"), nullptr);
  // A letter in the middle of every letter cell, accents kept.
  int celulas = 0;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) {
      if (e.Grade[x][y] <= kPalavras) continue;
      ++celulas;
      bool achou = false;
      for (const auto& txt : p.textos)
        achou = achou || (txt.x == 16 * x - 11.6 && txt.y == 16 * y - 14 &&
                          txt.texto == common::cp1252ToUtf8(std::string(1, char(e.Grade[x][y]))));
      EXPECT_TRUE(achou) << x << "," << y;
    }
  EXPECT_GT(celulas, 100);
  for (int n = 1; n <= kPalavras; ++n) {
    const auto* w = p.achar(common::cp1252ToUtf8(e.PalavraAcentuada[n]));
    ASSERT_NE(w, nullptr) << n;
    EXPECT_EQ(std::pair(w->x, w->y), std::pair(373.0, 12.0 * n + 81));
  }
  EXPECT_EQ(p.achar("Respostas")->fonte.points, 20);
}

TEST(FolhasCruzada, ASheetWithItsKeyOnAnotherPageLeavesOutTheSolution) {
  const auto t = gerar(fonte(), 2, 5);
  FakePrinter uma;
  ASSERT_TRUE(imprimirFolhas(uma, {&t[0]}, false, false));
  EXPECT_EQ(uma.paginas(), 1);
  EXPECT_NE(uma.achar("Solução"), nullptr);
  EXPECT_EQ(uma.achar("Folha 1"), nullptr);

  FakePrinter duas;
  ASSERT_TRUE(imprimirFolhas(duas, {&t[0], &t[1]}, true, true));
  EXPECT_EQ(duas.paginas(), 4);
  EXPECT_EQ(duas.achar("Solução"), nullptr);
  EXPECT_EQ(duas.achar("Folha 2")->pagina, 1);
  EXPECT_EQ(duas.achar("Gabarito da folha 1")->pagina, 2);
  EXPECT_EQ(duas.achar("Gabarito da folha 2")->pagina, 3);
  EXPECT_EQ(duas.achar(clue(t[1], 2, 1), 1)->x, 373.0);
}

namespace {

struct Pasta {
  TempDir dir;
  common::ProgramFolders pastas = common::ProgramFolders::inOne(dir.path());
  explicit Pasta(std::size_t n = 36) {
    auto p = palavras();
    p.resize(n);
    std::ofstream(dir.file("Palavras.Dat"), std::ios::binary) << codificarBanco(conjunto(p));
  }
  ResultadoPdf escrever(const std::string& nome, int quantidade, bool gabarito, std::uint64_t semente = 99,
                        int nivel = 2) {
    return escreverFolhasPdf(pastas, {dir.file(nome), {quantidade, nivel, semente}, gabarito});
  }
};

}  // namespace

TEST(FolhasCruzadaPdf, EveryClueOnItsSheetAndEveryKeyMatchesItsBoard) {
  Pasta d;
  ASSERT_EQ(d.escrever("turma.pdf", 3, true, 2024, 1).outcome, ResultadoPdf::Outcome::Written);
  const std::string pdf = d.dir.file("turma.pdf");
  ASSERT_EQ(paginasPdf(pdf), 6);
  EXPECT_NE(executar("pdfinfo " + aspas(pdf)).texto.find("Page size:       595 x 842 pts (A4)"), std::string::npos);
  // Every font is embedded: the sheets look the same on any machine.
  EXPECT_EQ(fontesNaoEmbutidas(pdf), 0);

  // The boards the PDF must hold are the ones the same seed makes.
  std::vector<Estado> t;
  ASSERT_EQ(gerarFolhas(FonteGeracao(lerBanco(caminhoBanco(d.pastas.data))), {3, 1, 2024}, t), FimFolhas::Concluidas);
  for (int i = 1; i <= 3; ++i) {
    const Estado& e = t[static_cast<std::size_t>(i - 1)];
    const std::string folha = semEspacosDuplos(textoPdf(pdf, i));
    EXPECT_NE(folha.find("Folha " + std::to_string(i)), std::string::npos);
    EXPECT_EQ(folha.find("Solução"), std::string::npos);
    for (int n = 1; n <= kPalavras; ++n)
      EXPECT_NE(folha.find(semEspacosDuplos(clue(e, 1, n))), std::string::npos) << i << " " << clue(e, 1, n);

    // The key: each letter read back in the cell the board has it in.
    const auto palavrasChave = palavrasPdf(pdf, i + 3);
    std::string lidas(static_cast<std::size_t>(kColunas * kLinhas), '.');
    for (const auto& w : palavrasChave) {
      const double cx = (w.x0 + w.x1) / 2 - common::kPdfMargin, cy = (w.y0 + w.y1) / 2 - common::kPdfMargin;
      if (cx >= 352 || cy >= 400) continue;
      const std::string cp = common::utf8ToCp1252(w.texto);
      // Identifiers stand in marker cells (where two may share a cell and overlap).
      if (std::all_of(cp.begin(), cp.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
      ASSERT_EQ(cp.size(), 1u) << w.texto;
      const int x = static_cast<int>(cx / 16) + 1, y = static_cast<int>(cy / 16) + 1;
      lidas[static_cast<std::size_t>((x - 1) * kLinhas + (y - 1))] = cp[0];
    }
    EXPECT_EQ(lidas, letras(e)) << "key of sheet " << i;
    const std::string chave = semEspacosDuplos(textoPdf(pdf, i + 3));
    EXPECT_NE(chave.find("Gabarito da folha " + std::to_string(i)), std::string::npos);
    for (int n = 1; n <= kPalavras; ++n)
      EXPECT_NE(chave.find(common::cp1252ToUtf8(e.PalavraAcentuada[n])), std::string::npos);
  }
  // Small enough to mail: well under 100 KB a page.
  EXPECT_LT(std::filesystem::file_size(pdf), 6u * 100 * 1024);
}

TEST(FolhasCruzadaPdf, TheSameSeedGivesTheSameText) {
  Pasta d;
  ASSERT_EQ(d.escrever("a.pdf", 2, false, 5).outcome, ResultadoPdf::Outcome::Written);
  ASSERT_EQ(d.escrever("b.pdf", 2, false, 5).outcome, ResultadoPdf::Outcome::Written);
  ASSERT_EQ(d.escrever("c.pdf", 2, false, 6).outcome, ResultadoPdf::Outcome::Written);
  const std::string a = textoPdf(d.dir.file("a.pdf"));
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, textoPdf(d.dir.file("b.pdf")));
  EXPECT_NE(a, textoPdf(d.dir.file("c.pdf")));
  // Without keys each sheet keeps its compact solution, as the printed page has it.
  EXPECT_EQ(paginasPdf(d.dir.file("a.pdf")), 2);
  EXPECT_NE(textoPdf(d.dir.file("a.pdf"), 2).find("Solução"), std::string::npos);
}

TEST(FolhasCruzadaPdf, FailuresAreToldAndLeaveNoFile) {
  {
    TempDir vazio;
    const auto r = escreverFolhasPdf(common::ProgramFolders::inOne(vazio.path()), {vazio.file("x.pdf"), {}, false});
    EXPECT_EQ(r.outcome, ResultadoPdf::Outcome::Failed);
    EXPECT_EQ(r.message.rfind("É impossível continuar !\r\r          O arquivo de palavras não existe.", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(vazio.file("x.pdf")));
  }
  Pasta curto(25);
  EXPECT_NE(curto.escrever("x.pdf", 1, false).message.find("no mínimo 26 palavras"), std::string::npos);

  // A folder that is not there: the reason, the file named; nothing written anywhere.
  Pasta d;
  const auto r = d.escrever("falta/x.pdf", 1, false);
  EXPECT_EQ(r.outcome, ResultadoPdf::Outcome::Failed);
  EXPECT_EQ(r.message, "'" + d.dir.file("falta/x.pdf") + "'\r\rNão foi possível gravar o arquivo.\r\rA pasta não existe.");
  // An old file survives a failed write whole.
  std::ofstream(d.dir.file("velho.pdf")) << "antigo";
  common::simulateWriteFailure(ENOSPC);
  const auto cheio = d.escrever("velho.pdf", 1, false);
  common::simulateWriteFailure(0);
  EXPECT_NE(cheio.message.find("Não há espaço suficiente no disco"), std::string::npos);
  EXPECT_EQ(common::readFile(d.dir.file("velho.pdf")), "antigo");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.dir.path()), {}), 2);
}

namespace {

struct Controlador : Fixture {
  Controlador() { novaCruzada(); }
  std::string qzc() { return codificarQZC(jogo.estado, 0, "", ""); }
};

}  // namespace

TEST(FolhasCruzadaJogo, ExportTheBoardOnTheScreenWithOrWithoutItsKey) {
  Controlador f;
  f.dialogs.files = {f.dir.file("so"), f.dir.file("com.pdf")};
  f.dialogs.checks = {false, true};
  f.jogo.exportarPdf();
  f.jogo.exportarPdf();
  ASSERT_EQ(f.dialogs.fileDialogs.size(), 2u);
  const auto& o = f.dialogs.fileDialogs[0];
  EXPECT_EQ(o.title, "Exportar PDF");
  EXPECT_EQ(o.filter, "Documento PDF (*.pdf)|*.pdf");
  EXPECT_EQ(o.checkBox, "Gabarito em página separada");
  EXPECT_TRUE(o.overwritePrompt);
  EXPECT_EQ(common::pathFromUtf8(o.initialPath).filename(), "Palavras-Rovavevu.pdf");
  // The box comes back the way the player left it.
  EXPECT_EQ(f.dialogs.checksShown, (std::vector<bool>{false, false}));
  EXPECT_TRUE(f.dialogs.messages.empty());

  // A bare name gets ".pdf"; the page is the printed one, compact solution included.
  const Estado& e = f.jogo.estado;
  ASSERT_EQ(paginasPdf(f.dir.file("so.pdf")), 1);
  const std::string so = semEspacosDuplos(textoPdf(f.dir.file("so.pdf")));
  EXPECT_NE(so.find("QZ - Palavras-Rovavevu 4.0"), std::string::npos);
  EXPECT_NE(so.find("Solução"), std::string::npos);
  EXPECT_NE(so.find(semEspacosDuplos(clue(e, e.Dificuldade, 26))), std::string::npos);

  ASSERT_EQ(paginasPdf(f.dir.file("com.pdf")), 2);
  EXPECT_EQ(textoPdf(f.dir.file("com.pdf"), 1).find("Solução"), std::string::npos);
  const std::string chave = textoPdf(f.dir.file("com.pdf"), 2);
  EXPECT_NE(chave.find("Gabarito"), std::string::npos);
  EXPECT_NE(chave.find(common::cp1252ToUtf8(e.PalavraAcentuada[1])), std::string::npos);

  // Nothing to export without a board, or while the window is held.
  f.janela.habilitada = false;
  f.jogo.exportarPdf();
  f.janela.habilitada = true;
  f.jogo.LimparTela();
  f.jogo.exportarPdf();
  EXPECT_EQ(f.dialogs.fileDialogs.size(), 2u);
}

TEST(FolhasCruzadaJogo, ExportFailureIsToldTitledWithTheCommand) {
  Controlador f;
  f.dialogs.files = {f.dir.file("nao/existe.pdf")};
  f.jogo.exportarPdf();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].title, "Exportar PDF");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);
  EXPECT_NE(f.dialogs.messages[0].text.find("A pasta não existe."), std::string::npos);
}

TEST(FolhasCruzadaJogo, SheetsForAClassLeaveTheGameOnTheScreenAlone) {
  Controlador f;
  f.resolver(2);
  f.jogo.Socorro();
  f.dialogs.messages.clear();
  const std::string antes = f.qzc();
  const int atualizacoes = f.janela.atualizacoes;
  f.dialogs.files = {f.dir.file("turma.pdf")};
  int chamadas = 0;
  ASSERT_TRUE(f.jogo.folhasParaTurma({4, 3, 11}, true, [&](int) { return ++chamadas, false; }));
  EXPECT_GT(chamadas, 0);
  EXPECT_EQ(f.qzc(), antes);
  EXPECT_EQ(f.janela.atualizacoes, atualizacoes);
  EXPECT_EQ(paginasPdf(f.dir.file("turma.pdf")), 8);
  EXPECT_EQ(f.dialogs.fileDialogs.back().title, "Folhas para a turma");
  EXPECT_TRUE(f.dialogs.fileDialogs.back().checkBox.empty());

  // Cancelled on the way: no file, no message.
  f.dialogs.files = {f.dir.file("cancelada.pdf")};
  EXPECT_FALSE(f.jogo.folhasParaTurma({4, 3, 11}, true, [](int feitas) { return feitas >= 1; }));
  EXPECT_FALSE(std::filesystem::exists(f.dir.file("cancelada.pdf")));
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(f.qzc(), antes);

  // A database too short: the generator's own message, titled with the command.
  f.banco({"CASA"});
  f.dialogs.files = {f.dir.file("curta.pdf")};
  EXPECT_FALSE(f.jogo.folhasParaTurma({1, 2, 1}, false, {}));
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].title, "Folhas para a turma");
  EXPECT_EQ(f.dialogs.messages[0].text, "É impossível continuar !\r\rO arquivo de palavras deve conter no mínimo 26 palavras.");
}
