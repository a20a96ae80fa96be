// The worksheet items of CacaPalavras' "&Arquivo" menu: where they stand, when they are
// enabled, and the class-sheet dialog with the player's lists driven to its end.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "support/Modal.h"
#include "support/Pdf.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/core/Salvo.h"
#include "wordsearch/ui/FolhasTurma.h"

using namespace cacapalavras;
using testing_support::responderModal;

// The three worksheet items follow Imprimir in this order. Only the class-sheet item is enabled
// before a board exists; printing with options and PDF export turn on after gerar once
// atualizarMenus runs.
TEST(FolhasJanelaTramalex, ItemsStandNextToImprimirAndFollowTheBoard) {
  Ambiente a;
  CacaPalavras& j = *a.janela;
  const auto acoes = j.menuArquivo->actions();
  const auto i = acoes.indexOf(j.menuImprimir);
  ASSERT_GE(i, 0);
  EXPECT_EQ(acoes[i + 1], j.menuImprimirComOpcoes);
  EXPECT_EQ(acoes[i + 2], j.menuExportarPdf);
  EXPECT_EQ(acoes[i + 3], j.menuFolhasTurma);
  EXPECT_EQ(j.menuImprimirComOpcoes->text(), QString::fromUtf8("Imprimir com &opções..."));
  EXPECT_EQ(j.menuExportarPdf->text(), "&Exportar PDF...");
  EXPECT_EQ(j.menuFolhasTurma->text(), "Folhas para a &turma...");
  EXPECT_EQ(j.menuImprimirComOpcoes->shortcut(), QKeySequence("Ctrl+Shift+P"));
  EXPECT_EQ(j.menuImprimir->shortcut(), QKeySequence("Ctrl+P"));

  j.atualizarMenus();
  EXPECT_FALSE(j.menuImprimirComOpcoes->isEnabled());
  EXPECT_FALSE(j.menuExportarPdf->isEnabled());
  EXPECT_TRUE(j.menuFolhasTurma->isEnabled());
  a.gerar();
  j.atualizarMenus();
  EXPECT_TRUE(j.menuImprimirComOpcoes->isEnabled());
  EXPECT_TRUE(j.menuExportarPdf->isEnabled());
}

TEST(FolhasJanelaTramalex, SheetsForAClassFromTheListsTicked) {
  Ambiente a;
  common::writeFileAtomic(a.dir.file("Outra.CP"), codificarListaCP({common::utf8ToCp1252("ZEBRA")}));
  a.gerar(1, false);
  // The game's encoding is taken now so the test can prove that making sheets leaves the board in
  // play untouched.
  const std::string antes = codificarCP2(a.e(), 0, "");
  // The file dialog is scripted to answer with this path.
  a.dialogs.files = {a.dir.file("turma.pdf")};
  responderModal<FolhasTurma>([&] { a.janela->menuFolhasTurma->trigger(); },
                              [](FolhasTurma* d) {
                                // The lists are shown by name in sorted order, so Outra is row 0
                                // and Teste is row 1.
                                ASSERT_EQ(d->Listas->count(), 2);
                                EXPECT_EQ(d->listas(), (std::vector<std::string>{"Outra", "Teste"}));
                                EXPECT_TRUE(d->Nivel[1]->isChecked());  // the level of the last board
                                // None ticked: nothing to make sheets from.
                                for (QPushButton* b : d->findChildren<QPushButton*>())
                                  if (b->text() == "Desmarcar t&odas") b->click();
                                EXPECT_TRUE(d->listas().empty());
                                EXPECT_FALSE(d->Criar->isEnabled());
                                d->Listas->item(1)->setCheckState(Qt::Checked);
                                EXPECT_TRUE(d->Criar->isEnabled());
                                // Only Teste is ticked, so ZEBRA from Outra must not appear. Two
                                // sheets without separate keys give two pages, and " 22" shows the
                                // expanded grid's width.
                                d->Quantidade->setValue(2);
                                d->Expandir->setChecked(true);
                                d->Gabarito->setChecked(false);
                                d->Criar->click();
                              });
  const std::string pdf = a.dir.file("turma.pdf");
  ASSERT_EQ(testing_support::paginasPdf(pdf), 2);
  const std::string texto = testing_support::textoPdf(pdf);
  EXPECT_EQ(texto.find("ZEBRA"), std::string::npos);
  EXPECT_NE(texto.find(" 22"), std::string::npos);  // the expanded grid's last column
  EXPECT_NE(texto.find("Solução"), std::string::npos);  // no keys: each sheet keeps its solution line
  EXPECT_EQ(codificarCP2(a.e(), 0, ""), antes);
  EXPECT_TRUE(a.dialogs.messages.empty());
}

// With no word file, a message refuses the request and no file dialog is shown.
TEST(FolhasJanelaTramalex, NoListNoDialog) {
  Ambiente a(0);
  a.janela->menuFolhasTurma->trigger();
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].text, "É impossível criar o Caça-Palavras sem o arquivo de palavras. (*.CP)");
  EXPECT_TRUE(a.dialogs.fileDialogs.empty());
}
