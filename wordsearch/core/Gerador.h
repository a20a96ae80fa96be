#pragma once
// The word-search generator: 30 words drawn from the pool, laid along the directions of
// the level by scanning the grid, then the fill and the alphabetical order.
#include <functional>

#include "common/Services.h"
#include "wordsearch/core/ListaCP.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

struct ParametrosGeracao {
  bool expandido = false;
  int dificuldade = 2;      // 1..3
  int direcaoForcada = 0;   // 0 or 1..8
  float inicio = 0.0f;      // clock when "Iniciar" was pressed
};

enum class ResultadoGeracao { Concluida, Cancelada };

// Called at the progress checks (first 0.3 s after the start, then every 0.8 s) with the
// slot being placed; it lets events run and returns true when the run must stop.
using Progresso = std::function<bool(int slot)>;

// Steps 7 to 10 of "Iniciar": expects the playing area cleared (LimparTela) and a pool of
// at least 30 words. Sets Expandido, Dificuldade and DirecoesPermitidas, lays the 30
// entries, sorts them and fills the grid. On cancel the grid is left half done.
ResultadoGeracao gerarCacaPalavras(Estado& e, const Palavras& pool, const ParametrosGeracao& p,
                                   common::IRandom& random, common::IClock& clock, const Progresso& progresso);

// The parts of a run: laying the 30 words in slot order (with their end markers), the
// fill of every cell below 65 with random letters. When no word still in the pool has a
// place left on the grid, the laying starts again from an empty grid.
// `sorteios`, when given, receives every draw of the run (tests and the benchmark read it).
struct SorteioAssentamento {
  int rodada = 0;             // 0 until the first restart, then 1, 2...
  int slot = 0;
  int indice = 0;             // 1-based index into the pool
  bool primeiro = false;      // the slot's first draw
  bool restavamSemLugar = false;  // a word that found no room before a restart was still to be laid
  bool semLugar = false;      // drawn among those words
};
ResultadoGeracao assentarPalavras(Estado& e, const Palavras& pool, const ParametrosGeracao& p,
                                  common::IRandom& random, common::IClock& clock, const Progresso& progresso,
                                  std::vector<SorteioAssentamento>* sorteios = nullptr);
void preencherGrade(Estado& e, common::IRandom& random);

// ReorganizarPalavras: entries 1..30 in the order of the sorted list.
void ReorganizarPalavras(Estado& e);

// A random fill letter (accented capitals weighted, never Å).
std::uint8_t letraAleatoria(common::IRandom& random);

}  // namespace cacapalavras
