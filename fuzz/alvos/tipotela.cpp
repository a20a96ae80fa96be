// TipoTela.CFG, the word search's 48-byte display settings.
#include "../Comum.h"
#include "wordsearch/core/Modelo.h"

using namespace cacapalavras;

// Compares encodings rather than structs, so a decoded value must encode back to the same bytes
// after one round trip.
QZ_ALVO {
  const auto t = decodificarTipoTela(fuzz::bytes(dados, tamanho));
  if (!t) return 0;
  const auto de_novo = decodificarTipoTela(codificarTipoTela(*t));
  fuzz::exigir(de_novo.has_value() && codificarTipoTela(*de_novo) == codificarTipoTela(*t));
  return 0;
}
