// Palavras.Dat as the generator and the word editor read it.
#include "../Comum.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/EditorBanco.h"

using namespace rovavevu;

QZ_ALVO {
  const auto registros = decodificarBanco(fuzz::bytes(dados, tamanho));
  fuzz::exigir(registros.size() == contarRegistros(tamanho));
  for (const auto& r : registros) {
    fuzz::exigir(r.Palavra.size() == 32 && r.DicaDificil.size() == 32);
    (void)palavraDoRegistro(r);
  }
  // What the editor leaves on disk reads back as the same records.
  const auto reorganizados = reorganizar(registros);
  fuzz::exigir(decodificarBanco(codificarBanco(reorganizados)) == reorganizados);
  return 0;
}
