// The Tramalex window after menus chosen with the keyboard: plain letters stay out of the
// menus. Keys go through the window, as the window system delivers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "wordsearch/AmbienteJanela.h"

using namespace cacapalavras;

// After a menu command chosen with Alt and letters, the plain letters E, A and U are typed, and
// none of them may open a menu.
TEST(TecladoTramalex, PlainLettersOpenNoMenuAfterAKeyboardMenuCommand) {
  const struct {
    const char* nome;
    std::vector<Qt::Key> teclas;
  } casos[] = {
      {"Alt+E C S (som)", {Qt::Key_E, Qt::Key_C, Qt::Key_S}},
      {"Alt+A B cancelado", {Qt::Key_A, Qt::Key_B}},
  };
  for (const auto& c : casos) {
    Ambiente a;
    // One empty file-dialog answer is queued, so a command that opens a file dialog finds it
    // cancelled.
    a.dialogs.files.push_back(std::nullopt);
    a.janela->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.janela.get())) << c.nome;
    QWindow* w = a.janela->windowHandle();
    const bool comSom = common::isTrue(a.e().ComSom);
    // Alt with the first key opens a menu, and the following keys pick the item without Alt.
    QTest::keyClick(w, c.teclas[0], Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.nome;
    for (std::size_t i = 1; i < c.teclas.size(); ++i) QTest::keyClick(w, c.teclas[i]);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome;
    // The sound command has to toggle ComSom, which shows that the keys reached the command.
    if (c.teclas[0] == Qt::Key_E) {
      EXPECT_NE(common::isTrue(a.e().ComSom), comSom) << c.nome;
    }
    for (Qt::Key k : {Qt::Key_E, Qt::Key_A, Qt::Key_U}) {
      QTest::keyClick(w, k);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome << " " << char(k);
      while (QWidget* p = QApplication::activePopupWidget()) p->close();
    }
  }
}
