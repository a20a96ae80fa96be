// The real main window driven through its window, the way the window system delivers keys:
// to the focus widget, or to the menu that is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <algorithm>
#include <functional>

#include "JanelaFixture.h"
#include "crossword/ui/Rovavevu.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

void tecla(JanelaReal& j, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(j.janela->windowHandle(), k, m);
}

void fecharMenus() {
  while (QWidget* p = QApplication::activePopupWidget()) p->close();
}

}  // namespace

// After a menu command chosen with Alt and a letter, plain letters select words again and
// Esc ends typing: nothing opens a menu.
TEST(TecladoRovavevu, LettersReachTheGameAfterAKeyboardMenuCommand) {
  const struct {
    const char* nome;
    Qt::Key menu, item;
    std::function<void(JanelaReal&)> preparar;
  } casos[] = {
      {"Alt+C S (som)", Qt::Key_C, Qt::Key_S, nullptr},
      {"Alt+E D respondido Não", Qt::Key_E, Qt::Key_D, [](JanelaReal& j) { j.dialogs.answers.push_back(common::Answer::No); }},
      {"Alt+E R respondido Sim", Qt::Key_E, Qt::Key_R, [](JanelaReal& j) { j.dialogs.answers.push_back(common::Answer::Yes); }},
      {"Alt+A B cancelado", Qt::Key_A, Qt::Key_B, [](JanelaReal& j) { j.dialogs.files.push_back(std::nullopt); }},
      {"Alt+A 1 arquivo sumido", Qt::Key_A, Qt::Key_1,
       [](JanelaReal& j) {
         std::ofstream(j.dir.file("Recentes.Dat"), std::ios::binary) << j.dir.file("sumido.qzc") << "\r\n";
         j.janela->jogo().ArquivosRecentes();
       }},
  };
  for (const auto& c : casos) {
    JanelaReal j;
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get())) << c.nome;
    j.acao(QStringLiteral("&Novo"))->trigger();
    ASSERT_EQ(j.estado().CruzadaAtiva, kTrue) << c.nome;
    // The progress dialog has gone: the window system gives the activation back.
    j.janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get())) << c.nome;
    if (c.preparar) c.preparar(j);
    const std::size_t mensagens = j.dialogs.messages.size();
    tecla(j, c.menu, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.nome;
    tecla(j, c.item);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome;
    EXPECT_TRUE(j.dialogs.messages.size() > mensagens || c.menu == Qt::Key_C || c.item == Qt::Key_B) << c.nome;

    // The typing slip of the report: "e", "e" opened "&Exibir Solução".
    tecla(j, Qt::Key_E);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome;
    EXPECT_EQ(j.estado().Digitando, kTrue) << c.nome;
    EXPECT_EQ(j.estado().PalavraAtual, 5) << c.nome;
    tecla(j, Qt::Key_Escape);
    EXPECT_EQ(j.estado().Digitando, kFalse) << c.nome;
    for (Qt::Key k : {Qt::Key_A, Qt::Key_C, Qt::Key_U}) {
      tecla(j, k);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome << " " << char(k);
      tecla(j, Qt::Key_Escape);
    }
    EXPECT_EQ(j.estado().SolucaoExibida, kFalse) << c.nome;
    fecharMenus();
  }
}

// Alt and a letter still open the menu, and Alt alone then a letter still picks a menu.
TEST(TecladoRovavevu, AltStillOpensTheMenus) {
  JanelaReal j;
  ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get()));
  tecla(j, Qt::Key_U, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(qobject_cast<QMenu*>(popup)->title(), QStringLiteral("Aj&uda"));
  tecla(j, Qt::Key_Escape);
  fecharMenus();
}

// The three options, 65 × 13 at y 16, lie inside the difficulty frame: its top line runs
// above them and nothing of the frame crosses them.
TEST(LeiauteRovavevu, DifficultyOptionsSitInsideTheirFrame) {
  JanelaReal j;
  QGroupBox* frame = j.filho<QGroupBox>(QStringLiteral("Frame1"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->geometry(), QRect(384, 0, 225, 41));
  const int xs[] = {0, 8, 80, 152};
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(j.filho<QRadioButton>(QStringLiteral("Option%1").arg(k))->geometry(), QRect(xs[k], 16, 65, 13)) << k;
  const QImage img = frame->grab().toImage();
  const QRgb fundo = img.pixel(100, 34);  // between the options and the bottom line
  // Columns between the options, clear of the caption.
  for (int x : {76, 148}) {
    bool linhaAcima = false;
    for (int y = 0; y < 16; ++y) linhaAcima |= img.pixel(x, y) != fundo;
    EXPECT_TRUE(linhaAcima) << x;
    for (int y = 16; y < 16 + 13; ++y) EXPECT_EQ(img.pixel(x, y), fundo) << x << "," << y;
  }
}

// A clue line's label sizes itself to its text; a click on the end of a long clue selects
// its word like a click on its start.
TEST(LeiauteRovavevu, TheWholeOfALongClueIsClickable) {
  JanelaReal j;
  j.acao(QStringLiteral("&Novo"))->trigger();
  j.estado().Dicas[2][1] = std::string(31, 'W');
  j.janela->jogo().virarPagina();
  j.janela->jogo().virarPagina();
  QLabel* linha = j.filho<QLabel>(QStringLiteral("Label1_0"));
  ASSERT_EQ(linha->text(), QString(31, QLatin1Char('W')));
  ASSERT_GT(linha->width(), 193);
  QWidget* caderno = linha->parentWidget();
  // The line runs past the notebook's edge: its last visible pixels.
  const QPoint fim(std::min(linha->geometry().right(), caderno->width() - 1) - 2, linha->y() + 8);
  QWidget* alvo = caderno->childAt(fim);
  ASSERT_NE(alvo, nullptr);
  QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->mapFrom(caderno, fim));
  EXPECT_EQ(j.estado().Digitando, kTrue);
  EXPECT_EQ(j.estado().PalavraAtual, 1);
}
