#pragma once
// A stack of different crosswords for a class, from a seed: the same seed and the same
// database give the same boards, on any machine. The boards are made by the game's own
// generator, apart from the game on the screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossword/core/Estado.h"
#include "crossword/core/Gerador.h"

namespace rovavevu {

struct PedidoFolhas {
  int quantidade = 1;  // 1..100
  int nivel = 2;       // the clue level printed: 1..3
  std::uint64_t semente = 0;
};

// SemCruzada: the words kept failing to interlock into one board.
enum class FimFolhas { Concluidas, Canceladas, Danificado, SemVariedade, SemCruzada };

// Called with the number of boards already made, after each board and while one is being
// made; true stops the run.
using ProgressoFolhas = std::function<bool(int feitas)>;

// What makes two boards of a run the same or different: their words as a set, and each
// word with its place.
std::string assinaturaPalavras(const Estado& e);
std::string assinaturaDisposicao(const Estado& e);

// The boards, in order, into `tabuleiros` (each ready to print: renumbered, its clues
// trimmed, at the requested level). The source needs 26 records at least.
FimFolhas gerarFolhas(const FonteGeracao& fonte, const PedidoFolhas& pedido, std::vector<Estado>& tabuleiros,
                      const ProgressoFolhas& progresso = {});

}  // namespace rovavevu
