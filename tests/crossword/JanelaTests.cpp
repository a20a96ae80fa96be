// The real main window driven with keys and clicks, with scripted dialogs and a fake clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "JanelaFixture.h"
#include "common/Recordes.h"
#include "common_qt/QtServices.h"
#include "crossword/ui/Rovavevu.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;



TEST(JanelaRovavevu, AWholeGameWithKeysAndClicksEndsInTheRecordPrompt) {
  JanelaReal j;
  QAction* novo = j.acao(QStringLiteral("&Novo"));
  ASSERT_NE(novo, nullptr);
  EXPECT_EQ(novo->shortcut(), QKeySequence(Qt::Key_F2));
  novo->trigger();
  Estado& e = j.estado();
  ASSERT_EQ(e.CruzadaAtiva, kTrue);
  EXPECT_TRUE(j.janela->isEnabled());
  EXPECT_TRUE(j.acao(QStringLiteral("&Socorro !!!"))->isEnabled());
  EXPECT_FALSE(j.filho<QRadioButton>(QStringLiteral("Option3"))->isEnabled());

  // Word 1 by a click on its identifier, word 2 by a click on its clue line, the rest
  // by their identifier letters.
  QTest::mouseClick(j.filho<QWidget>(QStringLiteral("Image2_1")), Qt::LeftButton);
  ASSERT_EQ(e.Digitando, kTrue);
  // A wrong letter first, then Backspace, then the right word.
  QTest::keyClick(j.janela.get(), 'q');
  QTest::keyClick(j.janela.get(), Qt::Key_Backspace);
  j.digitarFaltando(1);
  EXPECT_EQ(e.Resolvida[1], kTrue);
  QLabel* linha = j.filho<QLabel>(QStringLiteral("Label1_0"));
  EXPECT_TRUE(linha->font().strikeOut());
  EXPECT_EQ(linha->text().toStdString(), common::cp1252ToUtf8(e.Dicas[2][1]));

  for (int n = 2; n < kPalavras; ++n) {
    if (common::isTrue(e.Resolvida[n])) continue;
    QTest::keyClick(j.janela.get(), static_cast<char>('a' + n - 1));
    if (common::isTrue(e.Digitando)) j.digitarFaltando(n);
    ASSERT_EQ(e.Resolvida[n], kTrue) << n;
  }
  // The last word 59 minutes after the start: a new best time at "Médio".
  e.InicioJogo = j.clock.now() - 59 * 60.0f - 10.0f;
  j.dialogs.inputs.push_back(std::string("Marta"));
  QTest::keyClick(j.janela.get(), 'z');
  if (common::isTrue(e.Digitando)) j.digitarFaltando(kPalavras);
  EXPECT_EQ(e.PalavrasRestantes, 0);
  ASSERT_EQ(j.dialogs.prompts.size(), 1u);
  EXPECT_EQ(j.dialogs.prompts[0].substr(0, j.dialogs.prompts[0].find('\r')),
            "Você concluiu as palavras-cruzadas em 59 minutos.");
  const auto r = common::lerRecordesArquivo(j.dir.file("Recordes.Dat"));
  EXPECT_EQ(r.nome[1], "Marta");
  EXPECT_EQ(r.tempo[1], 59);
  // Completed: no saving, help, solution or giving up; restart and the three levels are open.
  EXPECT_FALSE(j.acao(QStringLiteral("&Salvar"))->isEnabled());
  EXPECT_FALSE(j.acao(QStringLiteral("&Socorro !!!"))->isEnabled());
  EXPECT_FALSE(j.acao(QStringLiteral("&Desistir"))->isEnabled());
  EXPECT_TRUE(j.acao(QStringLiteral("&Reiniciar"))->isEnabled());
  EXPECT_TRUE(j.filho<QRadioButton>(QStringLiteral("Option3"))->isEnabled());
}

TEST(JanelaRovavevu, PlusTurnsThePageAndEscEndsTyping) {
  JanelaReal j;
  QTest::keyClick(j.janela.get(), '+');  // no crossword: nothing happens
  EXPECT_EQ(j.estado().PrimeiraPagina, kTrue);
  j.acao(QStringLiteral("&Novo"))->trigger();
  QTest::keyClick(j.janela.get(), '+');
  EXPECT_EQ(j.estado().PrimeiraPagina, kFalse);
  EXPECT_EQ(j.filho<QLabel>(QStringLiteral("Label1_0"))->text().toStdString(),
            common::cp1252ToUtf8(j.estado().Dicas[2][14]));
  QTest::keyClick(j.janela.get(), 'b');
  EXPECT_EQ(j.estado().Digitando, kTrue);
  QTest::keyClick(j.janela.get(), Qt::Key_Escape);
  EXPECT_EQ(j.estado().Digitando, kFalse);
  // Choosing "Fácil" during the game closes "Médio".
  QTest::mouseClick(j.filho<QRadioButton>(QStringLiteral("Option1")), Qt::LeftButton);
  EXPECT_EQ(j.estado().Dificuldade, 1);
  EXPECT_FALSE(j.filho<QRadioButton>(QStringLiteral("Option2"))->isEnabled());
}
