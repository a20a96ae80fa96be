// Printing the crossword and copying it to the clipboard.
#include "crossword/control/Jogo.h"

namespace rovavevu {

void Jogo::Imprimir() {}
void Jogo::copiarPalavrasRovavevu() {}
void Jogo::copiarDicasTexto() {}
void Jogo::copiarDicasFigura() {}
void Jogo::copiarSolucao() {}

}  // namespace rovavevu
