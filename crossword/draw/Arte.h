#pragma once
// The crossword's pictures, drawn by our own code when first needed at the fixed sizes the
// board expects: the glyph strip, the notebook page of the clue panel, the three frames
// of the progress animation and the hand pointer.
#include <QImage>

namespace rovavevu {

inline constexpr int kLarguraFaixa = 400;
inline constexpr int kAlturaFaixa = 51;
inline constexpr int kLinhaIdentificadorDica = 15;       // rows 15..25
inline constexpr int kLinhaIdentificadorTabuleiro = 26;  // rows 26..36
inline constexpr int kLinhaLetraSocorro = 37;            // rows 37..50

struct Arte {
  QImage faixa;      // 400 × 51 glyph strip
  QImage caderno;    // 241 × 284 notebook page titled "Dicas"
  QImage animacao;   // 96 × 32, three frames side by side
  QImage mao;        // 32 × 32 hand pointer (ARGB, transparent around the hand)
};

const Arte& arte();
// The two pictures the window shows before any crossword, drawn on their own: the glyph
// strip (a hundred letters in two fonts) waits for the first board.
const QImage& imagemCaderno();
// The notebook page as imagemCaderno() keeps it, drawn anew.
QImage desenharCaderno();
const QImage& imagemMao();

// Glyph index of a Windows-1252 letter code, or -1 when it has none.
int indiceGlifo(unsigned char codigo);
// The capital of glyph index g (Windows-1252).
unsigned char letraDoGlifo(int g);

}  // namespace rovavevu
