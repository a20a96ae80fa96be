// Loading the music's instruments, with the soundfont made for the shipped tunes and with the
// whole General MIDI bank it comes from: the time FluidSynth takes to load each (on the
// music's loader thread, with the settings the game uses), and the heap it holds once loaded
// and once the instruments of a tune are selected (with dynamic sample loading, the samples
// come in only then).
//   build/bench/crossword/crossword_soundfont_bench
#include <benchmark/benchmark.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <string>

namespace {

const std::string kSubconjunto = std::string(QZ_ROVAVEVU_DIR) + "/Musicas.sf2";
const std::string kTune = std::string(QZ_ROVAVEVU_DIR) + "/Manha.mid";

// Blocks in use, the large ones that malloc maps on their own included.
double heap() {
  const auto m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

void carregar(benchmark::State& state, const std::string& soundfont) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  double carregado = 0, tocando = 0;
  for (auto _ : state) {
    const double antes = heap();
    fluid_settings_t* s = new_fluid_settings();
    fluid_settings_setnum(s, "synth.gain", 0.6);
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s, "synth.polyphony", 64);
    fluid_synth_t* synth = new_fluid_synth(s);
    if (fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) state.SkipWithError("sfload");
    state.PauseTiming();
    carregado = heap() - antes;
    // The first second of a tune: its program changes select (and load) its instruments.
    fluid_player_t* p = new_fluid_player(synth);
    fluid_player_add(p, kTune.c_str());
    fluid_player_play(p);
    static float buf[2 * 1024];
    for (int i = 0; i < 44; ++i) fluid_synth_write_float(synth, 1024, buf, 0, 2, buf, 1, 2);
    tocando = heap() - antes;
    fluid_player_stop(p);
    delete_fluid_player(p);
    delete_fluid_synth(synth);
    delete_fluid_settings(s);
    state.ResumeTiming();
  }
  state.counters["heap_carregado_MB"] = carregado / 1e6;
  state.counters["heap_tocando_MB"] = tocando / 1e6;
}

void BM_CarregarSubconjunto(benchmark::State& state) { carregar(state, kSubconjunto); }
void BM_CarregarBancoInteiro(benchmark::State& state) { carregar(state, QZ_TIMGM6MB); }

}  // namespace

BENCHMARK(BM_CarregarSubconjunto)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CarregarBancoInteiro)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_MAIN();
