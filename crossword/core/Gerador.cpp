#include "crossword/core/Gerador.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"

namespace rovavevu {
namespace {

using common::drawInRange;
using common::isTrue;

constexpr int kMaxCandidatos = 10;
constexpr int kMaxTicks = 30;

// The word fits the cells when every letter already there is the same code, no marker
// lies under it, and it crosses at least one letter.
bool casa(const Estado& e, const std::string& w, int x, int y, int dx, int dy) {
  bool cruza = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const std::uint8_t g = e.Grade[x + dx * static_cast<int>(i)][y + dy * static_cast<int>(i)];
    if (g == 0) continue;
    if (g <= kPalavras || g != static_cast<std::uint8_t>(w[i])) return false;
    cruza = true;
  }
  return cruza;
}

void copiarDicas(Estado& e, int n, const RegistroPalavra& r) {
  e.Dicas[1][n] = r.DicaFacil;
  e.Dicas[2][n] = r.DicaMedia;
  e.Dicas[3][n] = r.DicaDificil;
}

// A first word must fit the grid with both markers wherever the position formula puts
// it. Records longer than 16 letters (which only a damaged database can hold) or empty
// ones are drawn again instead of writing outside the grid.
bool primeiraCabe(int l) { return l >= 1 && l <= 16; }

}  // namespace

Candidatos varrerHorizontal(const Estado& e, const std::string& w) {
  const int l = static_cast<int>(w.size());
  Candidatos c;
  for (int y = 2; y <= 25; ++y)
    for (int x = 2; x <= kColunasGrade - l; ++x)
      if (e.Grade[x - 1][y] == 0 && e.Grade[x + l][y] == 0 && casa(e, w, x, y, 1, 0)) {
        c.lista[c.quantos++] = {x, y};
        if (c.quantos == kMaxCandidatos) return c;
      }
  return c;
}

Candidatos varrerVertical(const Estado& e, const std::string& w) {
  const int l = static_cast<int>(w.size());
  Candidatos c;
  for (int x = 2; x <= 22; ++x)
    for (int y = 2; y <= kLinhasGrade - l; ++y)
      if (e.Grade[x][y - 1] == 0 && e.Grade[x][y + l] == 0 && casa(e, w, x, y, 0, 1)) {
        c.lista[c.quantos++] = {x, y};
        if (c.quantos == kMaxCandidatos) return c;
      }
  return c;
}

CelulasComLetra::CelulasComLetra(const Estado& e) : e_(e) {
  for (int x = 1; x <= kColunasGrade; ++x)
    for (int y = 1; y <= kLinhasGrade; ++y)
      if (e.Grade[x][y] > kPalavras) porCodigo_[e.Grade[x][y]].push_back({x, y});
}

// Every candidate of either scan crosses a letter already placed, so its start is that
// letter's cell moved back by the letter's place in the word; only those starts are
// tested, with the scans' own bounds and rules.
bool CelulasComLetra::haCandidato(const std::string& w) const {
  const int l = static_cast<int>(w.size());
  for (int i = 0; i < l; ++i)
    for (const auto& [x, y] : porCodigo_[static_cast<std::uint8_t>(w[static_cast<std::size_t>(i)])]) {
      const int xa = x - i;
      if (y >= 2 && y <= 25 && xa >= 2 && xa <= kColunasGrade - l && e_.Grade[xa - 1][y] == 0 &&
          e_.Grade[xa + l][y] == 0 && casa(e_, w, xa, y, 1, 0))
        return true;
      const int yd = y - i;
      if (x >= 2 && x <= 22 && yd >= 2 && yd <= kLinhasGrade - l && e_.Grade[x][yd - 1] == 0 &&
          e_.Grade[x][yd + l] == 0 && casa(e_, w, x, yd, 0, 1))
        return true;
    }
  return false;
}

bool escolherPosicao(Estado& e, int n, const std::string& w, common::IRandom& random) {
  const Candidatos a = varrerHorizontal(e, w);
  const Candidatos d = varrerVertical(e, w);
  if (a.quantos + d.quantos == 0) return false;
  const bool horizontal = d.quantos < a.quantos;  // a tie gives a down word
  const Candidatos& c = horizontal ? a : d;
  const auto p = c.lista[drawInRange(random, c.quantos) - 1];
  e.Horizontal[n] = horizontal ? kTrue : kFalse;
  e.Coluna[n] = static_cast<std::uint8_t>(p.x);
  e.Linha[n] = static_cast<std::uint8_t>(p.y);
  e.Tamanho[n] = static_cast<std::uint8_t>(w.size());
  return true;
}

void colocarPalavra(Estado& e, int n) {
  const int c = e.Coluna[n], r = e.Linha[n], t = e.Tamanho[n];
  const auto& w = e.PalavraAcentuada[n];
  const auto marca = static_cast<std::uint8_t>(n);
  if (isTrue(e.Horizontal[n])) {
    e.Grade[c - 1][r] = marca;
    e.Grade[c + t][r] = marca;
    for (int i = 1; i <= t; ++i) e.Grade[c + i - 1][r] = static_cast<std::uint8_t>(w[i - 1]);
  } else {
    e.Grade[c][r - 1] = marca;
    e.Grade[c][r + t] = marca;
    for (int i = 1; i <= t; ++i) e.Grade[c][r + i - 1] = static_cast<std::uint8_t>(w[i - 1]);
  }
}

FonteGeracao::FonteGeracao(std::vector<RegistroPalavra> r) : registros_(std::move(r)), total_(registros_.size()) {}

FonteGeracao FonteGeracao::doBanco(std::string bytes) {
  FonteGeracao f;
  f.total_ = contarRegistros(bytes.size());
  f.bytes_ = std::move(bytes);
  return f;
}

const FonteGeracao::Decodificado& FonteGeracao::decodificado(int k) const {
  auto [it, novo] = decodificados_.try_emplace(k);
  if (novo) {
    const auto i = static_cast<std::size_t>(k) - 1;
    it->second.registro = registros_.empty() ? registroDoBanco(bytes_, i) : registros_[i];
    it->second.palavra = palavraDoRegistro(it->second.registro);
  }
  return it->second;
}

const RegistroPalavra& FonteGeracao::registro(int k) const { return decodificado(k).registro; }

const std::string& FonteGeracao::palavra(int k) const { return decodificado(k).palavra; }

ResultadoTentativa tentarCruzada(Estado& e, const std::vector<RegistroPalavra>& fonte, ServicosGeracao s,
                                 EstatisticaGeracao* estatistica) {
  return tentarCruzada(e, FonteGeracao(fonte), s, estatistica);
}

ResultadoTentativa tentarCruzada(Estado& e, const FonteGeracao& fonte, ServicosGeracao s,
                                 EstatisticaGeracao* estatistica) {
  const int total = static_cast<int>(fonte.size());
  if (total < kPalavras) return ResultadoTentativa::Reiniciar;

  for (int n = 1; n <= kPalavras; ++n) {
    e.PalavraAcentuada[n].clear();
    e.PalavraSemAcento[n].clear();
    e.Coluna[n] = e.Linha[n] = e.Tamanho[n] = 0;
    e.Horizontal[n] = kTrue;
  }
  std::array<int, kPalavras + 1> usado{};
  e.Grade = {};
  e.GradePreenchida = {};
  e.GradeSocorro = {};

  s.random.seed(s.clock.now());
  float t = s.clock.now();
  int quadro = 0;
  int ticks = 0;

  // Tick of the running word: progress, animation, cancel and the 31-tick limit.
  auto tique = [&](int n) -> std::optional<ResultadoTentativa> {
    const float agora = s.clock.now();
    if (!(agora > t)) return std::nullopt;
    if (s.criando.valorProgresso() != n) s.criando.definirProgresso(n);
    quadro = (quadro + 1) % 3;
    s.criando.exibirQuadro(quadro);
    s.eventos.processEvents();
    if (isTrue(e.CancelarCriacao)) return ResultadoTentativa::Cancelada;
    if (++ticks > kMaxTicks) return ResultadoTentativa::Reiniciar;
    t = agora + 0.1f;
    return std::nullopt;
  };

  // Records that already failed on the current grid: the scans are deterministic.
  std::vector<char> falhou(fonte.size() + 1, 0);
  int falhas = 0;
  auto contaSorteio = [&] {
    if (estatistica) ++estatistica->sorteios;
  };

  // First word: its position comes from the formula, its direction from the clock.
  for (;;) {
    const int k = drawInRange(s.random, total);
    contaSorteio();
    const auto& w = fonte.palavra(k);
    const int l = static_cast<int>(w.size());
    if (primeiraCabe(l)) {
      usado[1] = k;
      copiarDicas(e, 1, fonte.registro(k));
      e.Coluna[1] = static_cast<std::uint8_t>(common::roundedDraw(s.random, 17 - l, 3));
      e.Linha[1] = static_cast<std::uint8_t>(common::roundedDraw(s.random, 20 - l, 3));
      const auto segundo = static_cast<long long>(common::roundHalfEven(s.clock.now()));
      e.Horizontal[1] = segundo % 2 != 0 ? kTrue : kFalse;
      e.Tamanho[1] = static_cast<std::uint8_t>(l);
      e.PalavraAcentuada[1] = w;
      e.PalavraSemAcento[1] = common::foldAccents(w);
      break;
    }
    if (!falhou[k]) {
      falhou[k] = 1;
      if (++falhas == total && s.reinicioRapido) return ResultadoTentativa::Reiniciar;
    }
    if (auto fim = tique(1)) return *fim;
  }
  s.criando.definirProgresso(1);
  s.eventos.processEvents();
  colocarPalavra(e, 1);

  for (int n = 2; n <= kPalavras; ++n) {
    ticks = 0;
    std::fill(falhou.begin(), falhou.end(), 0);
    falhas = 0;
    const int disponiveis = total - (n - 1);
    // A word with no place fails without the two full scans: at a dead end every
    // record left is tried, and with a large database that was the whole cost.
    const CelulasComLetra letras(e);
    for (;;) {
      if (auto fim = tique(n)) return *fim;
      int k;
      do {
        k = drawInRange(s.random, total);
        contaSorteio();
      } while (std::find(usado.begin() + 1, usado.begin() + n, k) != usado.begin() + n);
      usado[n] = k;
      // The grid has not changed since this record failed: it would fail again, and a
      // failing scan draws no random numbers, so skipping it changes nothing but time.
      if (falhou[k]) continue;
      const auto& w = fonte.palavra(k);
      copiarDicas(e, n, fonte.registro(k));
      if (letras.haCandidato(w) && escolherPosicao(e, n, w, s.random)) {
        e.PalavraAcentuada[n] = w;
        e.PalavraSemAcento[n] = common::foldAccents(w);
        colocarPalavra(e, n);
        break;
      }
      if (!falhou[k]) {
        falhou[k] = 1;
        if (++falhas == disponiveis && s.reinicioRapido) {
          if (estatistica) ++estatistica->reiniciosRapidos;
          return ResultadoTentativa::Reiniciar;
        }
      }
    }
  }
  return ResultadoTentativa::Concluida;
}

void ReorganizarIdentificadores(Estado& e) {
  struct Slot {
    std::string acentuada, semAcento, dicas[3];
    std::uint8_t coluna, linha, tamanho;
    Bool16 horizontal;
  };
  std::array<Slot, kPalavras + 1> novos{};
  std::array<bool, kPalavras + 1> visto{};
  int proximo = 0;
  for (int y = 1; y <= kLinhas; ++y)
    for (int x = 1; x <= kColunas; ++x) {
      const int v = e.Grade[x][y];
      if (v < 1 || v > kPalavras || visto[v]) continue;
      visto[v] = true;
      auto& s = novos[++proximo];
      s = {e.PalavraAcentuada[v], e.PalavraSemAcento[v], {e.Dicas[1][v], e.Dicas[2][v], e.Dicas[3][v]},
           e.Coluna[v], e.Linha[v], e.Tamanho[v], e.Horizontal[v]};
    }
  for (int i = 1; i <= proximo; ++i) {
    const auto& s = novos[i];
    e.PalavraAcentuada[i] = s.acentuada;
    e.PalavraSemAcento[i] = s.semAcento;
    for (int nivel = 1; nivel <= 3; ++nivel) e.Dicas[nivel][i] = common::trimSpaces(s.dicas[nivel - 1]);
    e.Coluna[i] = s.coluna;
    e.Linha[i] = s.linha;
    e.Tamanho[i] = s.tamanho;
    e.Horizontal[i] = s.horizontal;
  }
  // A complete crossword always meets all 26 words; trim whatever was not met as well.
  for (int i = proximo + 1; i <= kPalavras; ++i)
    for (int nivel = 1; nivel <= 3; ++nivel) e.Dicas[nivel][i] = common::trimSpaces(e.Dicas[nivel][i]);
}

}  // namespace rovavevu
