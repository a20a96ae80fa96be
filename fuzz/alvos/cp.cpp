// A word list (*.CP), as the generator and the list editor read it.
#include "../Comum.h"
#include "wordsearch/core/ListaCP.h"

using namespace cacapalavras;

QZ_ALVO {
  const auto b = fuzz::bytes(dados, tamanho);
  (void)editorAceita(b);
  auto lida = decodificarListaCP(b);
  if (!lida.ok()) return 0;
  for (const auto& p : lida.palavras) (void)motivoPalavraInvalida(p);
  fuzz::exigir(decodificarListaCP(codificarListaCP(lida.palavras)).palavras == lida.palavras);
  ordenar(lida.palavras);
  return 0;
}
