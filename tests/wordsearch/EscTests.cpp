// Escape in every dialog of Tramalex takes the close box's path: the dialog goes away and
// the main window answers its keys again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "support/Escape.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/ui/Configurar.h"
#include "wordsearch/ui/EditarPalavras.h"

using namespace cacapalavras;

namespace {

void ativar(QWidget* w) { ASSERT_TRUE(testing_support::ativarJanela(w)); }

}  // namespace

TEST(TramalexEsc, EveryDialogClosesLikeItsCloseBoxAndTheMainWindowAnswersF2) {
  struct Caso {
    const char* nome;
    std::function<void(Ambiente&)> abrir;
  };
  const Caso casos[] = {
      {"CriarNovo (F2)", [](Ambiente& a) { QTest::keyClick(a.janela.get(), Qt::Key_F2); }},
      {"ConfigurarTela", [](Ambiente& a) { a.janela->menuPersonalizado->trigger(); }},
      {"Configurar3D", [](Ambiente& a) { a.janela->menuBotoes->trigger(); }},
      {"ConfigurarLinha", [](Ambiente& a) { a.janela->menuLinhaMouse->trigger(); }},
      {"EditarPalavras", [](Ambiente& a) { a.janela->menuPalavras->trigger(); }},
      {"Autor", [](Ambiente& a) { a.janela->menuAutor->trigger(); }},
      {"Contrato", [](Ambiente& a) { a.janela->menuContrato->trigger(); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Ambiente a;
    // Shown maximised from the start, as the window keeps itself.
    a.janela->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.janela.get()));
    ativar(a.janela.get());
    caso.abrir(a);
    EXPECT_TRUE(testing_support::escapeFechaJanelaAberta(a.janela.get()));
    EXPECT_TRUE(a.c().janelaHabilitada);
    EXPECT_TRUE(a.janela->menuBar()->isEnabled());
    // The window answers F2 again: the creation dialog opens (a second time for the first case).
    ativar(a.janela.get());
    QTest::keyClick(a.janela.get(), Qt::Key_F2);
    ASSERT_NE(a.janela->criarNovo(), nullptr);
    EXPECT_TRUE(a.janela->criarNovo()->isVisible());
    a.janela->criarNovo()->close();
    // And the window manager's close request is honoured.
    EXPECT_TRUE(a.janela->close());
  }
}

TEST(TramalexEsc, EscapeDuringARunOnlyAsksToCancel) {
  Ambiente a;
  a.relogio.setStep(0.2f);  // progress checks come round quickly
  bool visto = false;
  a.eventos.onEvents = [&a, &visto] {
    CriarNovo* d = a.janela->criarNovo();
    if (!d || !d->gerando() || visto) return;
    visto = true;
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(common::isTrue(a.e().CancelarCriacao));
    EXPECT_TRUE(d->isVisible());  // refused: the run ends it
  };
  a.gerar();
  EXPECT_TRUE(visto);
  EXPECT_EQ(a.janela->criarNovo(), nullptr);
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
  EXPECT_TRUE(a.janela->menuBar()->isEnabled());
}

TEST(TramalexEsc, TabFromTheSizeBoxLandsOnTheSelectedLevel) {
  for (int nivel = 1; nivel <= 3; ++nivel) {
    SCOPED_TRACE(nivel);
    Ambiente a;
    a.e().Dificuldade = static_cast<std::uint8_t>(nivel);
    a.janela->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.janela.get()));
    a.janela->novo();
    CriarNovo* d = a.janela->criarNovo();
    ASSERT_NE(d, nullptr);
    ativar(d);
    d->Check1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->Check1, Qt::Key_Tab);
    QRadioButton* esperado = nivel == 1 ? d->Option1 : nivel == 2 ? d->Option2 : d->Option3;
    EXPECT_EQ(QApplication::focusWidget(), esperado);
    d->close();
  }
}
