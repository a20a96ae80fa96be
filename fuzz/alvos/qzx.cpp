// The screen saver's 12-byte settings file (Brelmo.QZx).
#include "../Comum.h"
#include "screen_saver/core/SSzurpaModulo.h"

using namespace brelmo;

QZ_ALVO {
  const Configuracao c = decodificar(fuzz::bytes(dados, tamanho));
  fuzz::exigir(c.Velocidade >= 1 && c.Velocidade <= 99 && c.Quantidade >= 1 && c.Quantidade <= kMaxQuantidade &&
               c.Forma < kFormas);
  // What the dialog writes back reads as the same settings.
  fuzz::exigir(decodificar(codificar(c)) == c);
  return 0;
}
