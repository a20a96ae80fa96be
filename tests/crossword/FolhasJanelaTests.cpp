// The worksheet items of the main window's "&Arquivo" menu: where they stand, when they are
// enabled, the print preview, and the class-sheet dialog driven to its end.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "JanelaFixture.h"
#include "common_qt/PrintDialogs.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/core/Impressao.h"
#include "support/Modal.h"
#include "support/Pdf.h"

using namespace teste;

namespace {

// The texts of a menu's items in order, separators as "-".
QStringList itens(QMenu* menu) {
  QStringList r;
  // Separators are listed as "-", so the expected list can pin where the group ends.
  for (QAction* a : menu->actions()) r << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return r;
}

}  // namespace

TEST(FolhasJanela, ItemsStandNextToImprimirAndFollowTheBoard) {
  JanelaReal j;
  // Takes the first QMenu child as "&Arquivo"; the assertion catches any other order.
  QMenu* arquivo = j.janela->findChildren<QMenu*>().first();
  ASSERT_EQ(arquivo->title(), "&Arquivo");
  const QStringList antes = itens(arquivo);
  const auto i = antes.indexOf("&Imprimir");
  ASSERT_GE(i, 0);
  EXPECT_EQ(antes.mid(i, 5), (QStringList{"&Imprimir", QString::fromUtf8("Imprimir com &opções..."),
                                          "&Exportar PDF...", "Folhas para a &turma...", "-"}));
  EXPECT_EQ(j.acao("&Imprimir")->shortcut(), QKeySequence("Ctrl+P"));
  QAction* opcoes = j.acao(QString::fromUtf8("Imprimir com &opções..."));
  EXPECT_EQ(opcoes->shortcut(), QKeySequence("Ctrl+Shift+P"));

  // Invoking aboutToShow runs the enable update without opening the menu. Before a game, only the
  // class sheets item is enabled; after "&Novo", printing with options and PDF export are enabled
  // too.
  QMetaObject::invokeMethod(arquivo, "aboutToShow");
  EXPECT_FALSE(opcoes->isEnabled());
  EXPECT_FALSE(j.acao("&Exportar PDF...")->isEnabled());
  EXPECT_TRUE(j.acao("Folhas para a &turma...")->isEnabled());
  j.menu("&Novo");
  QMetaObject::invokeMethod(arquivo, "aboutToShow");
  EXPECT_TRUE(opcoes->isEnabled());
  EXPECT_TRUE(j.acao("&Exportar PDF...")->isEnabled());
}

TEST(FolhasJanela, ThePreviewShowsThePrintedPage) {
  JanelaReal j;
  j.menu("&Novo");
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Starts true, so the check below fails unless the preview's print callback reports success.
  bool falhou = true;
  std::unique_ptr<QPrintPreviewDialog> dlg(common::newPrintPreview(
      printer, j.janela.get(), [&](common::IPrinter& p) { return rovavevu::imprimirCruzada(p, j.estado()); }, &falhou));
  EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Imprimir com opções"));
  dlg->show();
  auto* previa = dlg->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(previa, nullptr);
  // Renders the preview now, so the page count reflects the printed crossword: one page.
  previa->updatePreview();
  EXPECT_EQ(previa->pageCount(), 1);
  EXPECT_FALSE(falhou);
  dlg->close();
}

TEST(FolhasJanela, SheetsForAClassFromTheMenuWithTheLevelAndKeysChosen) {
  JanelaReal j;
  j.menu("&Novo");
  // The game is encoded beforehand to show that making sheets leaves the game unchanged.
  const std::string antes = rovavevu::codificarQZC(j.estado(), 0, "", "");
  j.dialogs.files = {j.dir.file("turma.pdf")};
  // The dialog is scripted: copies range from 1 to 100, the game's level (index 2) is preselected,
  // and 3 copies at level 3 are chosen. The expected 6 pages mean two pages per copy, with hard
  // clues ("d3 ") on the first.
  testing_support::responderModal<common::WorksheetsDialog>([&] { j.menu("Folhas para a &turma..."); },
                                      [](common::WorksheetsDialog* d) {
                                        EXPECT_EQ(d->Quantidade->minimum(), 1);
                                        EXPECT_EQ(d->Quantidade->maximum(), 100);
                                        EXPECT_TRUE(d->Nivel[2]->isChecked());  // the game's level
                                        d->Quantidade->setValue(3);
                                        d->Nivel[3]->setChecked(true);
                                        d->Criar->click();
                                      });
  const std::string pdf = j.dir.file("turma.pdf");
  ASSERT_EQ(testing_support::paginasPdf(pdf), 6);
  EXPECT_NE(testing_support::textoPdf(pdf, 1).find("d3 "), std::string::npos);  // the hard clues
  EXPECT_EQ(rovavevu::codificarQZC(j.estado(), 0, "", ""), antes);
  EXPECT_TRUE(j.dialogs.messages.empty());

  // Cancel in the dialog: no file dialog at all.
  const auto dialogos = j.dialogs.fileDialogs.size();
  testing_support::responderModal<common::WorksheetsDialog>([&] { j.menu("Folhas para a &turma..."); },
                                      [](common::WorksheetsDialog* d) { d->reject(); });
  EXPECT_EQ(j.dialogs.fileDialogs.size(), dialogos);
}

TEST(FolhasJanela, TheProgressCancels) {
  QWidget pai;
  // The progress dialog is only created on the first call. Each call returns true once the user
  // has cancelled.
  common::SheetsProgress progresso(&pai, 10);
  // Nothing before the run starts: the file dialog comes first.
  EXPECT_EQ(progresso.dialog(), nullptr);
  EXPECT_FALSE(progresso(0));
  EXPECT_EQ(progresso.dialog()->maximum(), 10);
  EXPECT_FALSE(progresso(1));
  EXPECT_EQ(progresso.dialog()->value(), 1);
  progresso.dialog()->cancel();
  EXPECT_TRUE(progresso(2));
}
