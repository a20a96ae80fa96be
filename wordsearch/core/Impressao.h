#pragma once
// The printed board: title, grid with column numbers and row letters, the 30 words and
// the solution line, in points on one A4 page; and the answer key of the worksheets, the
// same page with every word outlined.
#include <string>
#include <vector>

#include "common/Services.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

// "a5, c12, t1": the starting cell of every entry, in table order.
std::string linhaSolucao(const Estado& e);

struct OpcoesFolha {
  int folha = 0;                // the sheet's number, printed under the title; 0 for none
  bool solucaoNoRodape = true;  // the solution line, left out when the key has a page of its own
};

// One page on the printer's current page; the document is begun and ended by the caller.
void desenharFolhaCP(common::IPrinter& impressora, const Estado& e, const OpcoesFolha& opcoes = {});
void desenharGabaritoCP(common::IPrinter& impressora, const Estado& e, int folha = 0);

// Where the outline of entry k runs: from the middle of its first letter to the middle
// of its last one, in points of the page.
struct Segmento {
  double x0, y0, x1, y1;
};
Segmento segmentoDaPalavra(const Entrada& p);
inline constexpr double kRaioContorno = 7;

// Prints the board; false as soon as the printer fails (the caller tells the user and
// cancels the job). The model is not changed.
bool imprimirCP(common::IPrinter& impressora, const Estado& e);

// A document of worksheets: each board's page, then with gabarito each board's key. The
// pages are numbered when numerar is set (a stack for a class); a single board exported with
// its key has no number and no solution line on its sheet.
bool imprimirFolhasCP(common::IPrinter& impressora, const std::vector<const Estado*>& tabuleiros, bool gabarito,
                      bool numerar);

}  // namespace cacapalavras
