// Recordes.Dat, the best times of both games.
#include "../Comum.h"
#include "common/Recordes.h"

QZ_ALVO {
  const auto r = common::decodificarRecordes(fuzz::bytes(dados, tamanho));
  if (!r) return 0;
  const auto de_novo = common::decodificarRecordes(common::codificarRecordes(*r));
  fuzz::exigir(de_novo.has_value() && de_novo->tempo == r->tempo);
  return 0;
}
