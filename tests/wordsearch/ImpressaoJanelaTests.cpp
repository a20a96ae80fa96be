// "&Imprimir" of the main window: when it prints, how a failure is told, and a real page.
#include <gtest/gtest.h>

#include <QFile>

#include "common_qt/QtPrinter.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/core/Impressao.h"
#include "wordsearch/core/Textos.h"

using namespace cacapalavras;

// Printing needs both a generated board and an enabled window. Before gerar the menu item is
// disabled, and neither Ctrl+P nor a direct imprimir call opens a job. After gerar, a disabled
// window still blocks imprimir, so begins stays 0 until the menu item is triggered.
TEST(TramalexImprimir, OnlyWithABoardAndAnEnabledWindow) {
  Ambiente a;
  a.janela->atualizarMenus();
  EXPECT_FALSE(a.janela->menuImprimir->isEnabled());
  a.tecla(Qt::Key_P, Qt::ControlModifier);
  a.c().imprimir();
  EXPECT_EQ(a.impressora.begins, 0);

  a.gerar();
  a.janela->atualizarMenus();
  EXPECT_TRUE(a.janela->menuImprimir->isEnabled());
  a.c().habilitarJanela(false);
  a.c().imprimir();
  EXPECT_EQ(a.impressora.begins, 0);
  a.c().habilitarJanela(true);

  a.janela->menuImprimir->trigger();
  EXPECT_EQ(a.impressora.begins, 1);
  EXPECT_EQ(a.impressora.ends, 1);
  EXPECT_TRUE(a.dialogs.messages.empty());
  // The count matches a normal 18 x 20 board: title, 360 letters, 30 numbers, 30 words, 2
  // headings, 18 column and 20 row labels, and the solution line.
  EXPECT_EQ(a.impressora.textos.size(), 1u + 360 + 30 + 30 + 2 + 18 + 20 + 1);
}

TEST(TramalexImprimir, FailureIsToldAndTheJobCancelled) {
  // A failure at begin and a failure at end each give one error message and one cancelled job, and
  // the game and its first word stay as they were.
  for (bool noInicio : {true, false}) {
    Ambiente a;
    a.gerar();
    const std::string salvo = common::cp1252ToUtf8(a.e().TabelaPalavras[1].Texto);
    (noInicio ? a.impressora.failBegin : a.impressora.failEnd) = true;
    a.janela->menuImprimir->trigger();
    ASSERT_EQ(a.dialogs.messages.size(), 1u);
    EXPECT_EQ(a.dialogs.messages[0].text, textos::kErroInesperado);
    EXPECT_EQ(a.dialogs.messages[0].title, "Impressora");
    EXPECT_EQ(a.dialogs.messages[0].icon, common::Icon::Error);
    EXPECT_EQ(a.impressora.cancels, 1);
    EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
    EXPECT_EQ(common::cp1252ToUtf8(a.e().TabelaPalavras[1].Texto), salvo);
  }
}

TEST(TramalexImprimir, RealPageToPdf) {
  Ambiente a;
  a.gerar(3, true);
  const std::string pdf = a.dir.file("pagina.pdf");
  common::QtPrinter real(QString::fromStdString(pdf));
  ASSERT_TRUE(imprimirCP(real, a.e()));
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Only the PDF signature and a minimum size are checked; setting QZ_GUARDAR_PDF copies the file
  // out so it can be looked at.
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
  EXPECT_GT(f.size(), 2000);
  if (const char* copia = std::getenv("QZ_GUARDAR_PDF")) QFile::copy(QString::fromStdString(pdf), copia);
}
