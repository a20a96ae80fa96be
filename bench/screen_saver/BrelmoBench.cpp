// One animation tick with 50 shapes stamped into a full-screen image, and the colouring
// of the strip.
#include <benchmark/benchmark.h>

#include <random>

#include "common/Random.h"
#include "screen_saver/draw/Arte.h"

namespace {

// now() always answers 43200 and sleepMs returns at once, so the time seen by carregarZurpa and
// sortearMudanca never moves during the run.
class Relogio final : public common::IClock {
 public:
  float now() override { return 43200.0f; }
  void sleepMs(int) override {}
};

void BM_Tick50(benchmark::State& state) {
  using namespace brelmo;
  common::StdRandom random;
  Relogio clock;
  Configuracao cfg;
  cfg.Quantidade = 50;
  const QImage formas = faixaFormas(), mascaras = faixaMascaras();
  QImage colorida(mascaras.size(), QImage::Format_RGB32);
  colorida.fill(Qt::black);
  // The strip is coloured once before the loop, so the timed ticks stamp coloured cells even when
  // sortearMudanca never asks for a change.
  AtribuirCor(colorida, formas, mascaras, {200, 100, 50});
  QImage tela(1280, 1024, QImage::Format_RGB32);
  tela.fill(Qt::gray);
  Zurpa z;
  carregarZurpa(z, cfg, tela.width(), tela.height(), random, clock);
  for (auto _ : state) {
    if (sortearMudanca(cfg, random, clock)) AtribuirCor(colorida, formas, mascaras, escolherCorBase(cfg.CorForma, random));
    const int sx = kCelula * cfg.Forma;
    // Shapes are indexed from 1 through Quantidade; each one is moved, then stamped from column
    // kCelula * Forma of both masks and colours.
    for (int i = 1; i <= cfg.Quantidade; ++i) {
      moverForma(z, i, random);
      benchmark::DoNotOptimize(carimbar(tela, z.PosX[i], z.PosY[i], mascaras, sx, colorida, sx, kCelula, kCelula));
    }
  }
}
BENCHMARK(BM_Tick50);

void BM_AtribuirCor(benchmark::State& state) {
  using namespace brelmo;
  const QImage formas = faixaFormas(), mascaras = faixaMascaras();
  QImage colorida(mascaras.size(), QImage::Format_RGB32);
  colorida.fill(Qt::black);
  int r = 0;
  for (auto _ : state) {
    // r runs 0 to 254 and wraps, so consecutive calls get different colours: r = 0 gives {0, 255,
    // 128}.
    AtribuirCor(colorida, formas, mascaras, {r, 255 - r, 128});
    r = (r + 1) % 255;
    benchmark::DoNotOptimize(colorida.constBits());
  }
}
BENCHMARK(BM_AtribuirCor);

}  // namespace
