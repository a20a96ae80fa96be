// The games' A4 pages on Qt devices: fitted to a smaller paper without changing the layout,
// pages of a PDF built in memory, and the save dialog's answer-key box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPdfWriter>
#include <QTimer>

#include "common_qt/Pages.h"
#include "common_qt/QtServices.h"
#include "support/Fakes.h"
#include "support/Pdf.h"

using namespace testing_support;

namespace {

// Where a word drawn at (x, y) of the A4 page lands on a page of the given layout.
PalavraPdf posicao(const QPageLayout& layout, bool ajustar, double x, double y) {
  TempDir dir;
  const std::string arquivo = dir.file("p.pdf");
  {
    QPdfWriter pdf(QString::fromStdString(arquivo));
    pdf.setResolution(1200);
    pdf.setPageLayout(layout);
    common::PagePainter p(pdf, ajustar);
    EXPECT_TRUE(p.begin());
    p.text(x, y, "Marca");
    EXPECT_TRUE(p.end());
  }
  const auto palavras = palavrasPdf(arquivo, 1);
  EXPECT_EQ(palavras.size(), 1u);
  return palavras.empty() ? PalavraPdf{} : palavras[0];
}

}  // namespace

TEST(Paginas, APointIsAPointOnA4AndTheWholePageFitsASmallerPaper) {
  const PalavraPdf a4 = posicao(common::a4InPoints(), false, 400, 700);
  EXPECT_NEAR(a4.x0, 400, 0.5);
  // The top of a 12-point line, not its baseline, stands at the position given.
  EXPECT_NEAR(a4.y0, 700, 2);

  // A Letter sheet with half-inch margins: 540 x 720 points to print on, so the A4 page
  // shrinks by 720 / 841.89 both ways and moves to the margins' corner.
  const QPageLayout carta(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                          QPageLayout::Point);
  const double f = 720 / 841.89;
  const PalavraPdf c = posicao(carta, true, 400, 700);
  EXPECT_NEAR(c.x0, 36 + 400 * f, 0.5);
  EXPECT_NEAR(c.y0, 36 + 700 * f, 2);
  EXPECT_NEAR(c.x1 - c.x0, (a4.x1 - a4.x0) * f, 0.5);  // the text shrinks with the page
  // Fitting never enlarges: on A4 with no margins the page stays as it is.
  EXPECT_NEAR(posicao(common::a4InPoints(), true, 400, 700).x0, 400, 0.5);
}

TEST(Paginas, APdfInMemoryHasItsPagesAndIgnoresDrawingOutsideTheDocument) {
  common::PdfDocument pdf(QStringLiteral("Título"), QStringLiteral("Teste"));
  pdf.text(10, 10, "antes");  // before begin(): nothing, and no crash
  EXPECT_FALSE(pdf.newPage());
  ASSERT_TRUE(pdf.begin());
  pdf.text(10, 10, "um");
  ASSERT_TRUE(pdf.newPage());
  pdf.text(10, 10, "dois");
  pdf.outlineCapsule(10, 10, 100, 100, 7, 0);
  ASSERT_TRUE(pdf.end());
  EXPECT_FALSE(pdf.newPage());
  TempDir dir;
  const std::string arquivo = dir.file("m.pdf");
  ASSERT_TRUE(common::writePdf(arquivo, pdf.bytes()));
  EXPECT_EQ(paginasPdf(arquivo), 2);
  EXPECT_EQ(textoPdf(arquivo, 2).find("dois"), 0u);
  // The page keeps a printer's edge: a point is a point, from the margin's corner.
  const auto dois = palavrasPdf(arquivo, 2);
  ASSERT_FALSE(dois.empty());
  EXPECT_NEAR(dois[0].x0, common::kPdfMargin + 10, 0.5);
  EXPECT_NEAR(dois[0].y0, common::kPdfMargin + 10, 2);
  EXPECT_EQ(textoPdf(arquivo).find("antes"), std::string::npos);
  EXPECT_NE(executar("pdfinfo " + aspas(arquivo)).texto.find("Título"), std::string::npos);
}

TEST(Paginas, TheSaveDialogCarriesTheAnswerKeyBox) {
  TempDir dir;
  common::QtDialogs dialogs;
  bool gabarito = false;
  QString rotulo;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    auto* caixa = dlg->findChild<QCheckBox*>(QStringLiteral("caixaDoDialogo"));
    if (caixa) {
      rotulo = caixa->text();
      EXPECT_FALSE(caixa->isChecked());
      caixa->setChecked(true);
    }
    dlg->selectFile(QString::fromStdString(dir.file("folha.pdf")));
    QMetaObject::invokeMethod(dlg, "accept");
  });
  const auto nome = common::askPdfName(dialogs, "Exportar PDF", "x.pdf", &gabarito);
  ASSERT_TRUE(nome);
  EXPECT_EQ(*nome, dir.file("folha.pdf"));
  EXPECT_EQ(rotulo, QString::fromUtf8("Gabarito em página separada"));
  EXPECT_TRUE(gabarito);
}
