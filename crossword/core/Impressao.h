#pragma once
// The printed crossword: the page of "&Imprimir" (grid with identifiers, clues of the
// current level, the compact solution at its foot) and the answer key of the worksheets
// (the same grid filled in, the words beside it). Built from the board model only: the
// player's progress never shows.
#include <vector>

#include "common/Services.h"
#include "crossword/core/Estado.h"

namespace rovavevu {

struct OpcoesFolha {
  int folha = 0;                // the sheet's number, printed under the title; 0 for none
  bool solucaoNoRodape = true;  // the compact solution, left out when the key has a page of its own
};

// One page on the printer's current page; the document is begun and ended by the caller.
void desenharFolha(common::IPrinter& p, const Estado& e, const OpcoesFolha& opcoes = {});
void desenharGabarito(common::IPrinter& p, const Estado& e, int folha = 0);

// The page of "&Imprimir"; false as soon as the printer fails (the caller cancels the job
// and tells the player).
bool imprimirCruzada(common::IPrinter& p, const Estado& e);

// A document of worksheets: each board's page, then with gabarito each board's key. The
// pages are numbered when numerar is set (a stack for a class); a single board exported with
// its key has no number and no compact solution on its sheet.
bool imprimirFolhas(common::IPrinter& p, const std::vector<const Estado*>& tabuleiros, bool gabarito, bool numerar);

}  // namespace rovavevu
