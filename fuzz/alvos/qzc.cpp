// A saved crossword (*.qzc), read and then drawn as the main window and the solution
// window show it.
#include <QSize>

#include "../Comum.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/draw/Tabuleiro.h"

using namespace rovavevu;

QZ_ALVO {
  const auto b = fuzz::bytes(dados, tamanho);
  const VersaoQZC versao = versaoQZC(b);
  if (versao == VersaoQZC::Invalido) return 0;
  Estado e;
  if (!decodificarQZC(b, versao, e)) return 0;
  fuzz::garantirAplicacaoGui();
  static Tabuleiro* t = new Tabuleiro();
  ConstruirCruzada(e, *t);
  for (int n = 1; n <= kPalavras; ++n)
    if (common::isTrue(e.Resolvida[n])) ExibirPalavraAcentos(e, *t, n);
  BuscarSocorro(e, *t);
  ExibirDicas(e, *t);
  e.PrimeiraPagina = common::isTrue(e.PrimeiraPagina) ? kFalse : kTrue;
  ExibirDicas(e, *t);
  (void)desenharRespostas(e, QSize(215, 285));
  return 0;
}
