// Escape in the dialogs of Rovavevu takes the close box's path: the dialog goes away and
// the main window answers F2 again.
#include <gtest/gtest.h>

#include "JanelaFixture.h"
#include "support/Escape.h"

using namespace rovavevu;
using namespace teste;

using testing_support::ativarJanela;
using testing_support::escapeFechaJanelaAberta;

TEST(RovavevuEsc, EveryDialogClosesLikeItsCloseBoxAndTheMainWindowAnswersF2) {
  struct Caso {
    const char* nome;
    bool comJogo;
    const char* menu;
  };
  // The music folder dialog and the progress dialog have tests of their own.
  const Caso casos[] = {
      {"Aparência", false, "&Aparência"},
      {"Respostas", true, "&Exibir Solução"},
      {"Contrato", false, "&Contrato de Licença"},
      {"P&alavras", false, "P&alavras"},
      {"Criar &Personalizado", false, "Criar &Personalizado"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    JanelaReal j;
    if (caso.comJogo) j.menu("&Novo");
    j.menu(caso.menu);
    EXPECT_TRUE(escapeFechaJanelaAberta(j.janela.get()));
    EXPECT_TRUE(j.janela->principalHabilitada());
    j.estado().CruzadaAtiva = kFalse;
    ASSERT_TRUE(ativarJanela(j.janela.get()));
    QTest::keyClick(j.janela.get(), Qt::Key_F2);
    EXPECT_EQ(j.estado().CruzadaAtiva, kTrue);
  }
}
