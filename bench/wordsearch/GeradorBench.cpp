// Time of one generation (laying, sorting and fill; no dialog and no pause) for each size
// and level, with the shipped lists pooled as "<< Todos >>" does, the smallest shipped list,
// and lists of exactly 30 and 31 words. Reports the median and the 99th percentile over
// many boards, and the share of boards holding all 30 words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/Random.h"
#include "wordsearch/core/Gerador.h"

namespace {

using namespace cacapalavras;

// Real elapsed time from a starting second that moves one second per board, so the boards
// spread evenly over the four phases of "whole seconds modulo 4" that decide crossing.
class RelogioReal final : public common::IClock {
 public:
  void comecar(double segundo) {
    base_ = segundo;
    inicio_ = std::chrono::steady_clock::now();
  }
  float now() override {
    return static_cast<float>(base_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count());
  }
  void sleepMs(int) override {}

 private:
  double base_ = 36000.0;
  std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

const Palavras& todas() {
  static const Palavras t = *juntarListas(QZ_TRAMALEX_DIR, nomesListas(QZ_TRAMALEX_DIR));
  return t;
}

// 0: every shipped list pooled ("<< Todos >>"); 1: the smallest shipped list alone;
// 30 or 31: a list of exactly that many words, a different slice of the shipped words
// for each board, the hardest case for the last slots.
Palavras pool(int qual, int tabuleiro) {
  if (qual == 0) return todas();
  if (qual == 1) {
    static const Palavras menor = [] {
      Palavras m;
      for (const auto& nome : nomesListas(QZ_TRAMALEX_DIR)) {
        auto l = lerListaCP(arquivoLista(QZ_TRAMALEX_DIR, nome)).palavras;
        if (m.empty() || l.size() < m.size()) m = l;
      }
      return m;
    }();
    return menor;
  }
  const auto n = static_cast<std::size_t>(qual);
  const std::size_t fatias = todas().size() / n;
  const std::size_t inicio = (static_cast<std::size_t>(tabuleiro) % fatias) * n;
  return Palavras(todas().begin() + static_cast<std::ptrdiff_t>(inicio),
                  todas().begin() + static_cast<std::ptrdiff_t>(inicio + n));
}

void Geracao(benchmark::State& state) {
  const bool expandido = state.range(0) != 0;
  const int nivel = static_cast<int>(state.range(1));
  const int tabuleiros = static_cast<int>(state.range(2));
  common::StdRandom random;
  RelogioReal relogio;
  std::vector<double> tempos;
  int completos = 0;
  for (auto _ : state) {
    tempos.clear();
    completos = 0;
    for (int i = 0; i < tabuleiros; ++i) {
      const Palavras palavras = pool(static_cast<int>(state.range(3)), i);
      Estado e;
      limparModelo(e);
      relogio.comecar(36000.0 + i);
      random.seed(relogio.now());
      const auto a = std::chrono::steady_clock::now();
      const auto r = gerarCacaPalavras(e, palavras, {expandido, nivel, 0, relogio.now()}, random, relogio, nullptr);
      const auto b = std::chrono::steady_clock::now();
      tempos.push_back(std::chrono::duration<double, std::milli>(b - a).count());
      bool todas = r == ResultadoGeracao::Concluida;
      for (int k = 1; k <= kPalavras; ++k) todas = todas && e.TabelaPalavras[k].Tamanho > 0;
      completos += todas;
      benchmark::DoNotOptimize(e.GradeCP);
    }
  }
  std::sort(tempos.begin(), tempos.end());
  state.counters["mediana_ms"] = tempos[tempos.size() / 2];
  state.counters["p99_ms"] = tempos[std::min(tempos.size() - 1, tempos.size() * 99 / 100)];
  state.counters["max_ms"] = tempos.back();
  state.counters["completos_pct"] = 100.0 * completos / tabuleiros;
  state.counters["palavras_no_pool"] = static_cast<double>(pool(static_cast<int>(state.range(3)), 0).size());
}

}  // namespace

BENCHMARK(Geracao)
    ->ArgNames({"expandido", "nivel", "tabuleiros", "lista"})
    ->ArgsProduct({{0, 1}, {1, 2, 3}, {2000}, {0, 1, 30, 31}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
