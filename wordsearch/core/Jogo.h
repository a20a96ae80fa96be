#pragma once
// Pure rules of play: the cell under a point, matching a drag, the rating, the texts of
// the end of the game and of the hint question.
#include <string>

#include "common/Services.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

struct CelulaGrade {
  int coluna;
  int linha;
};

// Cell under a board pixel, limited to the board of the current size.
CelulaGrade celulaSobPonto(const Estado& e, int x, int y);
// A press at or beyond the last pixel column or row of the board starts nothing.
bool pressaoAceita(const Estado& e, int x, int y);
// The free end of the drag line is held inside 1..351/359 x 1..399.
void limitarPonto(const Estado& e, int& x, int& y);

// First unfound entry whose first cell is the drag start and last cell the drag end, or 0.
int palavraArrastada(const Estado& e, CelulaGrade inicio, CelulaGrade fim);

// Whole seconds of the clock, rounded, as the sound variants and some draws use them.
long segundosRedondos(float relogio);

// FimDoJogo texts; d is the level 1..3.
std::string avaliacao(int minutos);
std::string linhaRecorde(const common::Recordes& r, int d);
std::string linhaResultado(int minutos);
// Whole minutes played: trunc(|clock - InicioJogo| / 60).
int minutosJogados(float relogio, float inicioJogo);

// "1 minuto !" or "2 minutos !" / "3 minutos !".
std::string textoPenalidade(int dificuldade);
std::string perguntaDica(int dificuldade);

// The hint's word: round(r x 30 + 1) limited to 30, drawn again while found. 0 when all
// are found.
int sortearPalavraDica(const Estado& e, common::IRandom& random);

}  // namespace cacapalavras
