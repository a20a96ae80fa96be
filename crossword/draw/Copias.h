#pragma once
// Pictures and text the crossword puts on the clipboard, and the sample crossword of the
// appearance dialog. All built from the board model, whatever the player's progress.
#include <QImage>
#include <string>

#include "crossword/core/Estado.h"

namespace rovavevu {

inline constexpr int kLarguraCopia = 377;  // the board's size
inline constexpr int kAlturaCopia = 433;
inline constexpr int kLarguraSolucao = 209;
inline constexpr int kAlturaSolucao = 275;

// The empty grid with its identifiers and direction bars, on white.
QImage copiaCruzada(const Estado& e);
// The 26 clues of the level as a picture: " a. " in bold, then the clue.
QImage copiaDicasFigura(const Estado& e, int nivel);
// The 26 clues of the level as text (UTF-8), each line "a. clue" ended by CR LF.
std::string copiaDicasTexto(const Estado& e, int nivel);
// The solved grid, small (the same picture as the solution window).
QImage copiaSolucao(const Estado& e);

// The appearance dialog's sample: "EXEMPLO" solved across (identifier "b") crossed by an
// unsolved down word (identifier "a"), on a 137 × 57 surface.
inline constexpr int kLarguraExemplo = 137;
inline constexpr int kAlturaExemplo = 57;
void ExibirCruzadaExemplo(QImage& picture2, common::Rgb novaCorFundo, int novaCorLetra);
// Only the direction marks of the sample.
void IdentificadoresExemplo(QImage& picture2, int novaCorLetra);

}  // namespace rovavevu
