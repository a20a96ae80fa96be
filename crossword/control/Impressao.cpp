// Printing the crossword and copying it to the clipboard. Both are built from the board
// model only: the player's progress never shows.
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Impressao.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Copias.h"

namespace rovavevu {

using common::isTrue;

void Jogo::Imprimir() {
  common::IPrinter* p = s_.impressora;
  if (!janela_.principalHabilitada() || !isTrue(estado.CruzadaAtiva) || !p) return;
  if (imprimirCruzada(*p, estado)) return;
  p->cancel();
  s_.dialogs.message(textos::kErroInesperado, textos::kTituloImpressora, common::Icon::Error);
}

void Jogo::copiarPalavrasRovavevu() {
  if (!isTrue(estado.CruzadaAtiva) || !s_.clipboard) return;
  s_.clipboard->putImage(copiaCruzada(estado));
}

void Jogo::copiarDicasTexto() {
  if (!isTrue(estado.CruzadaAtiva) || !s_.clipboard) return;
  s_.clipboard->putText(copiaDicasTexto(estado, estado.Dificuldade));
}

void Jogo::copiarDicasFigura() {
  if (!isTrue(estado.CruzadaAtiva) || !s_.clipboard) return;
  s_.clipboard->putImage(copiaDicasFigura(estado, estado.Dificuldade));
}

void Jogo::copiarSolucao() {
  if (!isTrue(estado.CruzadaAtiva) || !s_.clipboard) return;
  if (!cobrarSolucao()) return;
  s_.clipboard->putImage(copiaSolucao(estado));
}

}  // namespace rovavevu
