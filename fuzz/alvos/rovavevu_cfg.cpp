// Rovavevu.CFG, the crossword's six settings lines.
#include "../Comum.h"
#include "crossword/core/Regras.h"

using namespace rovavevu;

// Whatever the bytes, the colour that is read must fit in 24 bits; formatting the result is only
// checked for crashes.
QZ_ALVO {
  const Configuracao padrao = configuracaoPadrao(true, "/pasta");
  const Configuracao c = lerConfiguracao(fuzz::bytes(dados, tamanho), padrao);
  fuzz::exigir(c.CorFundo <= 0xFFFFFF);
  (void)formatarConfiguracao(c);
  return 0;
}
