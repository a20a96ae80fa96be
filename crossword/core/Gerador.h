#pragma once
// The crossword generator: draws words, interlocks them on Grade and renumbers them in
// reading order. Pure over the state: randomness, clock, progress display and event
// processing come in from outside.
#include <string>
#include <vector>

#include "common/Services.h"
#include "crossword/core/Estado.h"

namespace rovavevu {

// What the generator shows in the progress dialog while it works.
class ICriando {
 public:
  virtual ~ICriando() = default;
  virtual int valorProgresso() const = 0;
  virtual void definirProgresso(int valor) = 0;
  virtual void exibirQuadro(int quadro) = 0;  // animation frame 0, 1 or 2
};

enum class ResultadoTentativa { Concluida, Cancelada, Reiniciar };

struct ServicosGeracao {
  common::IRandom& random;
  common::IClock& clock;
  ICriando& criando;
  common::IEventPump& eventos;
  // Restart as soon as every record still available has failed on the current grid.
  // Off only to measure what the shortcut saves.
  bool reinicioRapido = true;
};

struct EstatisticaGeracao {
  int sorteios = 0;         // record draws over all words
  int reiniciosRapidos = 0;  // restarts because no record left could fit the grid
};

// The words one generation draws from: the records, and each record's word as the
// generator takes it (upper case, trimmed of spaces). Read and converted once, then shared
// by every attempt, so a restart costs nothing however large the database is.
struct FonteGeracao {
  explicit FonteGeracao(std::vector<RegistroPalavra> registros);
  std::size_t size() const { return registros.size(); }

  std::vector<RegistroPalavra> registros;
  std::vector<std::string> palavras;  // palavras[k] is the word of record k (1-based)
};

// One attempt (steps 7 to 11 of the procedure): resets the slots and grids, seeds the
// random source from the clock and lays the 26 words. Cancellation is read from
// estado.CancelarCriacao at every tick. Returns Reiniciar when a word found no place
// within 31 ticks, or at once when every record still available has already failed on
// the current grid (the scans are deterministic, so waiting could not help).
ResultadoTentativa tentarCruzada(Estado& estado, const FonteGeracao& fonte, ServicosGeracao servicos,
                                 EstatisticaGeracao* estatistica = nullptr);
// The same from plain records, converted for this attempt only.
ResultadoTentativa tentarCruzada(Estado& estado, const std::vector<RegistroPalavra>& fonte,
                                 ServicosGeracao servicos, EstatisticaGeracao* estatistica = nullptr);

// Renumbers the 26 slots in the reading order of their leading marker cells and trims
// every clue. Grade itself keeps the old marker values.
void ReorganizarIdentificadores(Estado& estado);

struct Candidatos {
  int quantos = 0;
  struct {
    int x, y;
  } lista[10];
};
// The across scan (rows from the top, columns from the left) and the down scan (columns
// from the left, rows from the top), each stopping at 10 candidates.
Candidatos varrerHorizontal(const Estado& estado, const std::string& palavra);
Candidatos varrerVertical(const Estado& estado, const std::string& palavra);

// Chooses a place for word w as word n: down unless there are more across candidates.
// Sets Coluna, Linha, Horizontal and Tamanho; false when there is no candidate at all.
bool escolherPosicao(Estado& estado, int n, const std::string& palavra, common::IRandom& random);

// Places word n (slots already set) on Grade: the two marker cells and its letters.
void colocarPalavra(Estado& estado, int n);

}  // namespace rovavevu
