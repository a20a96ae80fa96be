// A custom word set (*.pcp), read and handed to the generator's custom set.
#include "../Comum.h"
#include "crossword/core/ArquivoPCP.h"

using namespace rovavevu;

QZ_ALVO {
  const auto linhas = decodificarPCP(fuzz::bytes(dados, tamanho));
  if (!linhas) return 0;
  (void)primeiraPalavraCurta(*linhas);
  Estado e;
  usarPersonalizado(*linhas, e);
  // What the editor writes opens again.
  fuzz::exigir(decodificarPCP(codificarPCP(*linhas)).has_value());
  return 0;
}
