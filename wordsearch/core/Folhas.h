#pragma once
// A stack of different word searches for a class, from a seed: the same seed and the same
// pool give the same boards, on any machine. The boards are made by the game's own
// generator, apart from the game on the screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wordsearch/core/ListaCP.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

struct PedidoFolhas {
  int quantidade = 1;  // 1..100
  int nivel = 2;       // 1..3: the directions allowed
  bool expandido = false;
  std::uint64_t semente = 0;
};

// SemTabuleiro: the words kept failing to fit into one board.
enum class FimFolhas { Concluidas, Canceladas, SemVariedade, PoucasPalavras, SemTabuleiro };

// Called with the number of boards already made, after each board and while one is being
// made; true stops the run.
using ProgressoFolhas = std::function<bool(int feitas)>;

// What makes two boards of a run the same or different: their words as a set, and each
// word with its place and direction (the fill letters do not count).
std::string assinaturaPalavras(const Estado& e);
std::string assinaturaDisposicao(const Estado& e);

// The boards, in order, into `tabuleiros`, each ready to print. The pool needs 30 words
// at least.
FimFolhas gerarFolhas(const Palavras& pool, const PedidoFolhas& pedido, std::vector<Estado>& tabuleiros,
                      const ProgressoFolhas& progresso = {});

}  // namespace cacapalavras
