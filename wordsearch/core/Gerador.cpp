#include "wordsearch/core/Gerador.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Random.h"
#include "common/Win1252.h"

namespace cacapalavras {

namespace {

struct Celula {
  int c;
  int r;
};

constexpr int kMaxCandidatos = 30;

long segundosInteiros(float relogio) { return static_cast<long>(common::roundHalfEven(relogio)); }

class Busca {
 public:
  Busca(const Estado& e, std::string_view w, int d, bool cruzar, int limite = kMaxCandidatos)
      : e_(e), w_(w), L_(static_cast<int>(w.size())), passo_(kDirecoes[d]), cruzar_(cruzar),
        normal_(!common::isTrue(e.Expandido)), limite_(limite) {}

  // Tests one start; returns false once the list is full so the scan can stop.
  bool testar(int c, int r) {
    if (cabe(c, r)) cand_[n_++] = {c, r};
    return n_ < limite_;
  }
  // Walks one diagonal from (c, r) while the word's last cell stays inside 22 x 25.
  bool diagonal(int c, int r) {
    const int dc = (L_ - 1) * passo_.dx, dr = (L_ - 1) * passo_.dy;
    for (; dentro(c, r) && dentro(c + dc, r + dr); c += passo_.dx, r += passo_.dy)
      if (!testar(c, r)) return false;
    return true;
  }
  int quantos() const { return n_; }
  Celula candidato(int i) const { return cand_[static_cast<std::size_t>(i)]; }

 private:
  static bool dentro(int c, int r) { return c >= 1 && c <= kColunasGrade && r >= 1 && r <= kLinhasGrade; }

  bool cabe(int c, int r) const {
    if (normal_) {
      const int cf = c + (L_ - 1) * passo_.dx, rf = r + (L_ - 1) * passo_.dy;
      if (std::min(c, cf) < 1 || std::max(c, cf) > kColunasNormal || std::min(r, rf) < 1 ||
          std::max(r, rf) > kLinhasNormal)
        return false;
    }
    bool cruza = false;
    for (int k = 0; k < L_; ++k, c += passo_.dx, r += passo_.dy) {
      const std::uint8_t v = e_.GradeCP[c][r];
      if (v == 0) continue;
      if (v != static_cast<std::uint8_t>(w_[static_cast<std::size_t>(k)])) return false;
      cruza = true;
    }
    return cruza || !cruzar_;
  }

  const Estado& e_;
  std::string_view w_;
  int L_;
  Passo passo_;
  bool cruzar_;
  bool normal_;
  int limite_;
  std::array<Celula, kMaxCandidatos> cand_{};
  int n_ = 0;
};

// The start cells of direction d in the scan order of the generator; r0/c0 is the
// randomly drawn first line of the straight directions.
void varrer(Busca& b, int d, int L, int primeiraLinha, int primeiraColuna) {
  switch (d) {
    case 1:
      for (int r = primeiraLinha; r <= 25; ++r)
        for (int c = 1; c <= 23 - L; ++c)
          if (!b.testar(c, r)) return;
      return;
    case 2:
      for (int c = primeiraColuna; c <= 22; ++c)
        for (int r = 1; r <= 26 - L; ++r)
          if (!b.testar(c, r)) return;
      return;
    case 7:
      for (int c = primeiraColuna; c >= 1; --c)
        for (int r = 25; r >= L; --r)
          if (!b.testar(c, r)) return;
      return;
    case 8:
      for (int r = primeiraLinha; r >= 1; --r)
        for (int c = 22; c >= L; --c)
          if (!b.testar(c, r)) return;
      return;
    // The diagonals always start from the same side and the one through the corner where
    // the two families meet is never examined; boards depend on it, so it is kept.
    case 3:
      for (int v = 26 - L; v >= 2; --v)
        if (!b.diagonal(1, v)) return;
      for (int u = 2; u <= 23 - L; ++u)
        if (!b.diagonal(u, 1)) return;
      return;
    case 4:
      for (int u = 23 - L; u >= 2; --u)
        if (!b.diagonal(u, 25)) return;
      for (int v = 24; v >= L; --v)
        if (!b.diagonal(1, v)) return;
      return;
    case 5:
      for (int v = L; v <= 24; ++v)
        if (!b.diagonal(22, v)) return;
      for (int u = 21; u >= L; --u)
        if (!b.diagonal(u, 25)) return;
      return;
    case 6:
      for (int u = L; u <= 21; ++u)
        if (!b.diagonal(u, 1)) return;
      for (int v = 2; v <= 26 - L; ++v)
        if (!b.diagonal(22, v)) return;
      return;
    default:
      return;
  }
}

void assentar(Estado& e, int k, const std::string& w, int d, Celula s) {
  const Passo p = kDirecoes[d];
  const int L = static_cast<int>(w.size());
  Entrada& x = e.TabelaPalavras[k];
  x.Texto = w;
  x.Tamanho = static_cast<std::uint8_t>(L);
  x.Direcao = static_cast<std::uint8_t>(d);
  x.ColunaInicio = static_cast<std::uint8_t>(s.c);
  x.LinhaInicio = static_cast<std::uint8_t>(s.r);
  x.ColunaFim = static_cast<std::uint8_t>(s.c + (L - 1) * p.dx);
  x.LinhaFim = static_cast<std::uint8_t>(s.r + (L - 1) * p.dy);
  for (int i = 0; i < L; ++i) e.GradeCP[s.c + i * p.dx][s.r + i * p.dy] = static_cast<std::uint8_t>(w[static_cast<std::size_t>(i)]);
  // End markers keep any later word from continuing this one in its own line.
  auto marcar = [&](int c, int r) {
    if (e.GradeCP[c][r] == 0) e.GradeCP[c][r] = kMarcaFim;
  };
  marcar(s.c - p.dx, s.r - p.dy);
  marcar(x.ColunaFim + p.dx, x.LinhaFim + p.dy);
}

// A word that could never stand on the board (empty, too long, or holding a byte that is
// no letter and would be overwritten by the fill) simply fails its attempt.
bool palavraAssentavel(const std::string& w) {
  if (w.empty() || w.size() > static_cast<std::size_t>(kLinhasGrade)) return false;
  return std::all_of(w.begin(), w.end(), [](char c) { return common::isWordChar(static_cast<unsigned char>(c)); });
}

// Failed attempts of one slot between two checks of whether anything can still be laid.
constexpr int kFalhasAntesDeVerificar = 16;

// Whether some word of the pool not yet laid has a place on the grid under the rules in
// force now: the directions of the level (or the forced one), the crossing requirement and
// the widest first line the random draw can reach in this second.
bool algumaCabe(const Estado& e, const std::vector<std::string>& palavras, const std::vector<char>& colocado,
                const ParametrosGeracao& p, bool cruzar, long segundos) {
  const int primeira = p.direcaoForcada != 0 ? p.direcaoForcada : 1;
  const int ultima = p.direcaoForcada != 0 ? p.direcaoForcada : e.DirecoesPermitidas;
  for (std::size_t i = 1; i < palavras.size(); ++i) {
    if (colocado[i] || !palavraAssentavel(palavras[i])) continue;
    const int L = static_cast<int>(palavras[i].size());
    for (int d = primeira; d <= ultima; ++d) {
      Busca busca(e, palavras[i], d, cruzar, 1);
      varrer(busca, d, L, d == 8 ? static_cast<int>(segundos % 25) + 1 : 1, d == 7 ? static_cast<int>(segundos % 22) + 1 : 1);
      if (busca.quantos() > 0) return true;
    }
  }
  return false;
}

// Back to an empty playing area and no entry laid; the margin only ever holds end markers
// and is left as it is.
void recomecar(Estado& e) {
  for (int c = 1; c <= kColunasGrade; ++c)
    for (int r = 1; r <= kLinhasGrade; ++r) e.GradeCP[c][r] = 0;
  for (int k = 1; k <= kPalavras; ++k) {
    e.TabelaPalavras[k].Texto.clear();
    e.TabelaPalavras[k].Tamanho = 0;
  }
}

}  // namespace

std::uint8_t letraAleatoria(common::IRandom& random) {
  const int g = common::drawInRange(random, 26);
  if (g <= 20) return static_cast<std::uint8_t>(64 + common::drawInRange(random, 26));
  switch (g) {
    case 21: return static_cast<std::uint8_t>(191 + common::drawInRange(random, 5));
    case 22: return static_cast<std::uint8_t>(199 + common::drawInRange(random, 4));
    case 23: return static_cast<std::uint8_t>(203 + common::drawInRange(random, 4));
    case 24: return static_cast<std::uint8_t>(209 + common::drawInRange(random, 5));
    case 25: return static_cast<std::uint8_t>(216 + common::drawInRange(random, 4));
    default: return 199;
  }
}

void ReorganizarPalavras(Estado& e) {
  std::array<int, kPalavras> ordem{};
  for (int k = 0; k < kPalavras; ++k) ordem[static_cast<std::size_t>(k)] = k + 1;
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&](int a, int b) { return precede(e.TabelaPalavras[a].Texto, e.TabelaPalavras[b].Texto); });
  const auto antes = e.TabelaPalavras;
  for (int k = 0; k < kPalavras; ++k) e.TabelaPalavras[k + 1] = antes[ordem[static_cast<std::size_t>(k)]];
}

ResultadoGeracao assentarPalavras(Estado& e, const Palavras& pool, const ParametrosGeracao& p,
                                  common::IRandom& random, common::IClock& clock, const Progresso& progresso,
                                  std::vector<SorteioAssentamento>* sorteios) {
  e.Expandido = common::toBool16(p.expandido);
  e.Dificuldade = static_cast<std::uint8_t>(p.dificuldade);
  e.DirecoesPermitidas = static_cast<std::int16_t>(1 << p.dificuldade);
  const int n = static_cast<int>(pool.size());
  if (n < kPalavras) return ResultadoGeracao::Cancelada;  // the caller refuses pools under 30
  float proximaVerificacao = p.inicio + 0.3f;

  std::array<int, kPalavras + 1> sorteado{};  // pool index last drawn for each slot
  std::vector<char> colocado(static_cast<std::size_t>(n) + 1, 0);  // drawn by a placed slot
  std::vector<std::string> palavras(static_cast<std::size_t>(n) + 1);  // trimmed, upper case
  for (int i = 1; i <= n; ++i)
    palavras[static_cast<std::size_t>(i)] = common::trimSpaces(common::upperCp1252(pool[static_cast<std::size_t>(i - 1)]));

  std::vector<int> primeiro;  // pool words that found no room before a restart
  int rodada = 0;
  for (int k = 1; k <= kPalavras; ++k) {
    const int livres = n - (k - 1);
    int falhas = 0;
    bool semCruzar = false;  // no word left can cross the grid: this slot may stand alone
    for (;;) {
      // The word that just failed is not drawn again at once, unless it is the only one
      // left: with a pool of exactly 30 nothing else could be drawn and the run would
      // spin for ever without polling Cancel.
      const int anterior = sorteado[k];
      const bool excluirAnterior = anterior > 0 && livres > 1;
      // After a restart the words that found no room are laid first, while the grid is
      // still open: the first draw of a slot takes one of them; any later draw, and every
      // draw once they are laid, is as before.
      std::vector<int> pendentes;
      if (anterior == 0)
        for (int j : primeiro)
          if (!colocado[static_cast<std::size_t>(j)]) pendentes.push_back(j);
      int i;
      if (!pendentes.empty()) {
        i = pendentes[static_cast<std::size_t>(common::drawInRange(random, static_cast<int>(pendentes.size())) - 1)];
      } else {
        do {
          i = common::drawInRange(random, n);
        } while (colocado[static_cast<std::size_t>(i)] || (excluirAnterior && i == anterior));
      }
      sorteado[k] = i;
      if (sorteios) {
        const bool restavam =
            std::any_of(primeiro.begin(), primeiro.end(), [&](int j) { return !colocado[static_cast<std::size_t>(j)]; });
        sorteios->push_back({rodada, k, i, anterior == 0, restavam, !pendentes.empty()});
      }

      const std::string& w = palavras[static_cast<std::size_t>(i)];
      const int L = static_cast<int>(w.size());
      e.TabelaPalavras[k].Tamanho = 0;

      const float agora = clock.now();
      if (agora > proximaVerificacao) {
        if (progresso && progresso(k)) return ResultadoGeracao::Cancelada;
        proximaVerificacao = clock.now() + 0.8f;
      }

      int d = common::drawInRange(random, e.DirecoesPermitidas);
      bool cruzar;
      const long segundos = segundosInteiros(agora);
      if (p.direcaoForcada != 0) {
        d = p.direcaoForcada;
        cruzar = false;
      } else {
        cruzar = k != 1 && segundos % 4 != 0 && !semCruzar;
      }

      if (palavraAssentavel(w)) {
        int primeiraLinha = 0, primeiraColuna = 0;
        if (d == 1 || d == 8) primeiraLinha = common::drawInRange(random, static_cast<int>(segundos % 25) + 1);
        if (d == 2 || d == 7) primeiraColuna = common::drawInRange(random, static_cast<int>(segundos % 22) + 1);

        Busca busca(e, w, d, cruzar);
        varrer(busca, d, L, primeiraLinha, primeiraColuna);
        if (busca.quantos() > 0) {
          const Celula s = busca.candidato(common::drawInRange(random, busca.quantos()) - 1);
          assentar(e, k, w, d, s);
          colocado[static_cast<std::size_t>(i)] = 1;
          break;
        }
      }

      // A crowded grid may have no room left for any word still in the pool. When some
      // word still fits but crosses nothing, the slot stops asking for a crossing (the
      // clock would grant that only in one second of four); when none fits at all, no
      // further draw could help and the board is laid again from an empty grid, as the
      // crossword does when a word finds no place.
      if (++falhas % kFalhasAntesDeVerificar != 0) continue;
      if (algumaCabe(e, palavras, colocado, p, cruzar, segundos)) continue;
      if (cruzar && algumaCabe(e, palavras, colocado, p, false, segundos)) {
        semCruzar = true;
        continue;
      }
      if (livres <= kPalavras)
        for (int j = 1; j <= n; ++j)
          if (!colocado[static_cast<std::size_t>(j)] && std::find(primeiro.begin(), primeiro.end(), j) == primeiro.end())
            primeiro.push_back(j);
      recomecar(e);
      ++rodada;
      std::fill(colocado.begin(), colocado.end(), 0);
      sorteado.fill(0);
      k = 0;
      break;
    }
  }

  return ResultadoGeracao::Concluida;
}

void preencherGrade(Estado& e, common::IRandom& random) {
  for (int c = 1; c <= kColunasGrade; ++c)
    for (int r = 1; r <= kLinhasGrade; ++r)
      if (e.GradeCP[c][r] < 65) e.GradeCP[c][r] = letraAleatoria(random);
}

ResultadoGeracao gerarCacaPalavras(Estado& e, const Palavras& pool, const ParametrosGeracao& p,
                                   common::IRandom& random, common::IClock& clock, const Progresso& progresso) {
  if (assentarPalavras(e, pool, p, random, clock, progresso) == ResultadoGeracao::Cancelada)
    return ResultadoGeracao::Cancelada;
  ReorganizarPalavras(e);
  preencherGrade(e, random);
  return ResultadoGeracao::Concluida;
}

}  // namespace cacapalavras
