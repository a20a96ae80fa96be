// The animation window running for real on an X server (run it under Xvfb): ticks per
// second and CPU share of this process, for a speed and a number of shapes.
//   bench_brelmo_ao_vivo --benchmark_filter=...   (DISPLAY must name an X server)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "common/Random.h"
#include "common_qt/QtServices.h"
#include "screen_saver/ui/SSzurpa.h"

namespace {

double segundosDeCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_SSzurpaAoVivo(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("sem servidor X (DISPLAY)");
    return;
  }
  brelmo::Configuracao cfg;
  cfg.Velocidade = static_cast<std::int16_t>(state.range(0));
  cfg.Quantidade = static_cast<std::uint8_t>(state.range(1));
  common::StdRandom random;
  common::QtClock clock;
  for (auto _ : state) {
    brelmo::SSzurpa s(cfg, random, clock, QGuiApplication::primaryScreen()->geometry(), false);
    s.show();
    QApplication::processEvents();
    const long long t0 = s.ticks();
    const double cpu0 = segundosDeCpu();
    QElapsedTimer relogio;
    relogio.start();
    QTimer::singleShot(10000, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double seg = static_cast<double>(relogio.elapsed()) / 1000.0;
    state.SetIterationTime(seg);
    state.counters["ticks_por_s"] = static_cast<double>(s.ticks() - t0) / seg;
    state.counters["cpu_pct"] = 100.0 * (segundosDeCpu() - cpu0) / seg;
  }
}
BENCHMARK(BM_SSzurpaAoVivo)->Args({99, 50})->Args({98, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QT_FONT_DPI", "96");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
