// Printing the crossword and copying it to the clipboard. Both are built from the board
// model only: the player's progress never shows.
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Copias.h"

namespace rovavevu {

using common::isTrue;
using common::PrintFont;

void Jogo::Imprimir() {
  common::IPrinter* p = s_.impressora;
  if (!janela_.principalHabilitada() || !isTrue(estado.CruzadaAtiva) || !p) return;
  auto falha = [&] {
    p->cancel();
    s_.dialogs.message(textos::kErroInesperado, textos::kTituloImpressora, common::Icon::Error);
  };
  if (!p->begin()) return falha();
  PrintFont fonte;  // Courier New 12
  auto negrito = [&](bool b) {
    fonte.bold = b;
    p->setFont(fonte);
  };
  auto letra = [](int n) { return std::string(1, static_cast<char>('a' + n - 1)); };
  negrito(true);
  p->text(355, 20, textos::kTituloImpressao);
  negrito(false);
  const common::Rgb preto = common::paletteColor(0);
  for (int n = 1; n <= kPalavras; ++n) {
    const double c = estado.Coluna[n], r = estado.Linha[n];
    if (isTrue(estado.Horizontal[n])) {
      p->text(16 * c - 29, 16 * r - 14, letra(n));
      p->fillRect(16 * c - 19, 16 * r - 11, 16 * c - 17, 16 * r - 4, preto);
    } else {
      p->text(16 * c - 11, 16 * r - 32, letra(n));
      p->fillRect(16 * c - 11, 16 * r - 19, 16 * c - 4, 16 * r - 17, preto);
    }
  }
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (estado.Grade[x][y] > kPalavras) {
        p->fillRect(16 * x - 16, 16 * y - 16, 16 * x, 16 * y, common::paletteColor(7));
        p->outlineRect(16 * x - 16, 16 * y - 16, 16 * x, 16 * y, preto);
      }
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (estado.Grade[x][y] >= 65)
        p->text(9 * x - 9, 12 * y + 428, common::cp1252ToUtf8(std::string(1, static_cast<char>(estado.Grade[x][y]))));
  negrito(true);
  p->text(72, 430, textos::kSolucao);
  negrito(false);
  for (int n = 1; n <= kPalavras; ++n) {
    negrito(true);
    p->text(355, 12 * n + 80, letra(n) + ".");
    negrito(false);
  }
  fonte.name = "Arial";
  fonte.points = 10;
  p->setFont(fonte);
  const int nivel = estado.Dificuldade >= 1 && estado.Dificuldade <= 3 ? estado.Dificuldade : 2;
  for (int n = 1; n <= kPalavras; ++n) p->text(373, 12 * n + 81, common::cp1252ToUtf8(estado.Dicas[nivel][n]));
  fonte.points = 20;
  fonte.bold = true;
  p->setFont(fonte);
  p->text(410, 64, textos::kDicas);
  if (!p->end()) falha();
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
