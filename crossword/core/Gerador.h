#pragma once
// The crossword generator: draws words, interlocks them on Grade and renumbers them in
// reading order. Pure over the state: randomness, clock, progress display and event
// processing come in from outside.
#include <array>
#include <string>
#include <unordered_map>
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
// generator takes it (upper case, trimmed of spaces). Made once and shared by every
// attempt. A database is kept as the file's bytes and a record is decoded the first time
// it is drawn: a crossword draws a few dozen records, however large the database is.
class FonteGeracao {
 public:
  explicit FonteGeracao(std::vector<RegistroPalavra> registros);
  // The bytes of Palavras.Dat.
  static FonteGeracao doBanco(std::string bytes);

  std::size_t size() const { return total_; }
  // Record k and its word, k in 1..size().
  const RegistroPalavra& registro(int k) const;
  const std::string& palavra(int k) const;

 private:
  FonteGeracao() = default;
  struct Decodificado {
    RegistroPalavra registro;
    std::string palavra;
  };
  const Decodificado& decodificado(int k) const;

  std::string bytes_;
  std::vector<RegistroPalavra> registros_;  // without a database: record k at k − 1
  std::size_t total_ = 0;
  mutable std::unordered_map<int, Decodificado> decodificados_;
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

// The letters on Grade indexed by their code, for a quick answer to whether a word has
// any place at all: exactly when one of the two scans would find a candidate.
class CelulasComLetra {
 public:
  explicit CelulasComLetra(const Estado& estado);
  bool haCandidato(const std::string& palavra) const;

 private:
  struct Celula {
    int x, y;
  };
  const Estado& e_;
  std::array<std::vector<Celula>, 256> porCodigo_;
};

// Chooses a place for word w as word n: down unless there are more across candidates.
// Sets Coluna, Linha, Horizontal and Tamanho; false when there is no candidate at all.
bool escolherPosicao(Estado& estado, int n, const std::string& palavra, common::IRandom& random);

// Places word n (slots already set) on Grade: the two marker cells and its letters.
void colocarPalavra(Estado& estado, int n);

}  // namespace rovavevu
