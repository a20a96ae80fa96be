#pragma once
// The printed page of a board: title, grid with column numbers and row letters, the 30
// words and the solution line, in points on one A4 page.
#include <string>

#include "common/Services.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

// "a5, c12, t1": the starting cell of every entry, in table order.
std::string linhaSolucao(const Estado& e);

// Prints the board; false as soon as the printer fails (the caller tells the user and
// cancels the job). The model is not changed.
bool imprimirCP(common::IPrinter& impressora, const Estado& e);

}  // namespace cacapalavras
