// Recentes.Dat, the recent-files list of both games.
#include "../Comum.h"
#include "common/Recentes.h"

QZ_ALVO {
  const auto lista = common::decodificarRecentes(fuzz::bytes(dados, tamanho));
  // Written back, the list reads as itself.
  fuzz::exigir(common::decodificarRecentes(common::formatarRecentes(lista)) == lista);
  for (const auto& p : lista) {
    (void)common::nomeDoArquivo(p);
    (void)common::incluirRecente(lista, p);
  }
  return 0;
}
