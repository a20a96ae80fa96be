// Rovavevu's text windows at 300 %, on a screen large enough for them (tests/support/telas.json):
// the licence and the "Autor" box keep their shape in lines of text, whole on the screen, and
// the licence's clauses need no more scrolling than at 100 %.
#include <gtest/gtest.h>

#include "JanelaFixture.h"
#include "common_qt/Zoom.h"
#include "support/Ampliado.h"

using namespace teste;

TEST(RovavevuTamanhoTexto, LicenceAndAuthorGrowWithTheSize) {
  JanelaReal j;
  for (const char* menu : {"&Contrato de Licença", "&Autor"}) {
    SCOPED_TRACE(menu);
    testing_support::cresceComOTamanho(j.janela.get(), j.janela->zoom(), [&] { j.menu(menu); });
  }
}
