/*
 * Rules of play that need no window: they turn a board pixel into a cell, decide whether a press
 * or drag point counts, and match a finished drag against the unfound entries. They also compute
 * the minutes played, the rating and end-of-game texts, and the hint question and hint draw. The
 * functions only read Estado, and the random source is the only thing they draw from.
 */
#include "wordsearch/core/Jogo.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "common/Services.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

CelulaGrade celulaSobPonto(const Estado& e, int x, int y) {
  const int s = tamanhoCelula(e);
  // trunc towards zero, as the old integer conversion of a division did
  const int c = static_cast<int>(std::trunc(static_cast<double>(x) / s)) + 1;
  const int r = static_cast<int>(std::trunc(static_cast<double>(y) / s)) + 1;
  // Points past the right or bottom edge stay on the last visible column or row.
  return {std::clamp(c, 1, colunasVisiveis(e)), std::clamp(r, 1, linhasVisiveis(e))};
}

bool pressaoAceita(const Estado& e, int x, int y) {
  // The expanded board's limit of 351 is smaller than the normal 359.
  const int limiteX = common::isTrue(e.Expandido) ? 351 : 359;
  return x < limiteX && y < 399;
}

void limitarPonto(const Estado& e, int& x, int& y) {
  const int limiteX = common::isTrue(e.Expandido) ? 351 : 359;
  x = std::clamp(x, 1, limiteX);
  y = std::clamp(y, 1, 399);
}

int palavraArrastada(const Estado& e, CelulaGrade inicio, CelulaGrade fim) {
  for (int k = 1; k <= kPalavras; ++k) {
    const Entrada& p = e.TabelaPalavras[k];
    // Found entries are skipped, so a drag over an entry already found matches nothing. Direction
    // counts: a drag from last cell to first does not match.
    if (common::isTrue(p.Encontrada)) continue;
    if (p.ColunaInicio == inicio.coluna && p.LinhaInicio == inicio.linha && p.ColunaFim == fim.coluna &&
        p.LinhaFim == fim.linha)
      return k;
  }
  return 0;
}

// Round-half-even takes 2.5 s to 2 and 3.5 s to 4.
long segundosRedondos(float relogio) { return static_cast<long>(common::roundHalfEven(relogio)); }

std::string avaliacao(int m) {
  // Ten minutes or fewer earns the top rating, and each later bound is inclusive.
  if (m < 11) return textos::kParabens;
  if (m <= 25) return textos::kMuitoBom;
  if (m <= 40) return textos::kBom;
  if (m <= 60) return textos::kRegular;
  return textos::kAntesTarde;
}

std::string linhaRecorde(const common::Recordes& r, int d) {
  static const char* const kModos[3] = {"Fácil", "Médio", "Difícil"};
  // A level outside 1..3 takes the nearest mode's record.
  const int i = std::clamp(d, 1, 3) - 1;
  return std::string(10, ' ') + r.nome[static_cast<std::size_t>(i)] + " concluiu o caça-palavras no modo '" +
         kModos[i] + "' em " + std::to_string(r.tempo[static_cast<std::size_t>(i)]) + " minutos.";
}

std::string linhaResultado(int m) { return "Você concluiu o caça-palavras em " + std::to_string(m) + " minutos."; }

int minutosJogados(float relogio, float inicioJogo) {
  // Example: 125 s between the clocks gives trunc(2.08) = 2 minutes, whichever value is larger.
  const double m = std::trunc(std::fabs(static_cast<double>(relogio) - static_cast<double>(inicioJogo)) / 60.0);
  // The stored value is a 16-bit count of minutes; anything beyond is held at its top.
  return static_cast<int>(std::min(m, 32767.0));
}

std::string textoPenalidade(int d) { return d == 1 ? "1 minuto !" : std::to_string(d) + " minutos !"; }

std::string perguntaDica(int d) {
  return "Seu tempo será acrescido em " + textoPenalidade(d) + "\r\rVocê deseja continuar ?";
}

int sortearPalavraDica(const Estado& e, common::IRandom& random) {
  // Both the counter and the flags are checked, because the draw loop below only ends once it hits
  // an unfound entry.
  if (e.PalavrasEncontradas >= kPalavras) return 0;
  bool resta = false;
  for (int k = 1; k <= kPalavras; ++k) resta = resta || !common::isTrue(e.TabelaPalavras[k].Encontrada);
  if (!resta) return 0;
  for (;;) {
    // The draw can round to 31, which the clamp brings back to 30.
    const int g = std::clamp(common::roundedDraw(random, 30.0, 1.0), 1, kPalavras);
    if (!common::isTrue(e.TabelaPalavras[g].Encontrada)) return g;
  }
}

}  // namespace cacapalavras
