// Warm start-up of Brelmo's settings dialog (/c) and saver (/s) against a minimal Qt Widgets
// window, measured side by side on the same X server (run it under Xvfb): from starting the
// process to the X server mapping its first window. The runs of the three programs take turns,
// so that a busy machine slows all of them alike; each figure is the median of its runs.
//   DISPLAY=:n bench_brelmo_partida
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Relogio = std::chrono::steady_clock;

// Milliseconds from spawning `argv` to the first MapNotify of a top-level window, or a
// negative value when no window appears within 20 s.
double partida(xcb_connection_t* c, xcb_window_t raiz, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  while (auto* e = xcb_poll_for_event(c)) std::free(e);
  const auto t0 = Relogio::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  double ms = -1;
  const auto limite = t0 + std::chrono::seconds(20);
  while (Relogio::now() < limite && ms < 0) {
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      if (xcb_connection_has_error(c)) break;
      struct timespec pausa {0, 200000};
      nanosleep(&pausa, nullptr);
      continue;
    }
    if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
        reinterpret_cast<xcb_map_notify_event_t*>(e)->event == raiz)
      ms = std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
    std::free(e);
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return ms;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_PartidaLadoALado(benchmark::State& state) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    state.SkipWithError("sem servidor X (DISPLAY)");
    return;
  }
  const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, raiz, XCB_CW_EVENT_MASK, &mascara);
  xcb_flush(c);

  const std::vector<std::vector<std::string>> programas = {
      {JANELA_MINIMA}, {BRELMO, "/c"}, {BRELMO, "/s"}};
  // Warm: the first run of each fills the page cache and the font caches.
  for (const auto& p : programas) partida(c, raiz, p);
  std::vector<std::vector<double>> tempos(programas.size());
  for (auto _ : state) {
    double total = 0;
    for (std::size_t i = 0; i < programas.size(); ++i) {
      const double ms = partida(c, raiz, programas[i]);
      if (ms < 0) {
        state.SkipWithError("um programa não abriu janela");
        xcb_disconnect(c);
        return;
      }
      tempos[i].push_back(ms);
      total += ms;
    }
    state.SetIterationTime(total / 1000.0);
  }
  const double minima = mediana(tempos[0]), c_ms = mediana(tempos[1]), s_ms = mediana(tempos[2]);
  state.counters["minima_ms"] = minima;
  state.counters["c_ms"] = c_ms;
  state.counters["s_ms"] = s_ms;
  state.counters["razao_c"] = c_ms / minima;
  state.counters["razao_s"] = s_ms / minima;
  xcb_disconnect(c);
}
BENCHMARK(BM_PartidaLadoALado)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
