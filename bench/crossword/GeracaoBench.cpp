// Generation time of a crossword without the progress dialog's closing pause, over many
// seeds with the shipped database, and the cost of dead ends with a hard custom set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "common/Random.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Gerador.h"

using namespace rovavevu;

namespace {

// The real clock: seconds since local midnight.
class RelogioReal : public common::IClock {
 public:
  float now() override {
    const auto agora = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&t, &local);
    const auto frac = std::chrono::duration<double>(agora.time_since_epoch()).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (frac - std::floor(frac)));
  }
  void sleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class Semeado : public common::IRandom {
 public:
  explicit Semeado(unsigned s) : engine_(s) {}
  void seed(float) override {}
  float next() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::mt19937 engine_;
};

struct SemCriando : ICriando {
  int v = 0;
  int valorProgresso() const override { return v; }
  void definirProgresso(int x) override { v = x; }
  void exibirQuadro(int) override {}
};
struct SemEventos : common::IEventPump {
  void processEvents() override {}
};

struct Medida {
  double mediana, p99;
  long reinicios;
};

Medida medir(const std::vector<RegistroPalavra>& fonte, int sementes, bool rapido) {
  RelogioReal relogio;
  SemCriando criando;
  SemEventos eventos;
  std::vector<double> tempos;
  long reinicios = 0;
  for (int semente = 1; semente <= sementes; ++semente) {
    Semeado random(static_cast<unsigned>(semente));
    Estado e;
    const auto inicio = std::chrono::steady_clock::now();
    ServicosGeracao s{random, relogio, criando, eventos};
    s.reinicioRapido = rapido;
    while (tentarCruzada(e, fonte, s) != ResultadoTentativa::Concluida) ++reinicios;
    ReorganizarIdentificadores(e);
    tempos.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
  }
  std::sort(tempos.begin(), tempos.end());
  return {tempos[tempos.size() / 2], tempos[std::min(tempos.size() - 1, tempos.size() * 99 / 100)], reinicios};
}

void BM_GeracaoBancoEnviado(benchmark::State& state) {
  const auto fonte = lerBanco(QZ_PALAVRAS_DAT);
  if (fonte.size() < kPalavras) {
    state.SkipWithError("Palavras.Dat não encontrado");
    return;
  }
  for (auto _ : state) {
    const auto m = medir(fonte, 1000, true);
    state.counters["mediana_ms"] = m.mediana;
    state.counters["p99_ms"] = m.p99;
    state.counters["reinicios"] = static_cast<double>(m.reinicios);
    state.counters["registros"] = static_cast<double>(fonte.size());
  }
}
BENCHMARK(BM_GeracaoBancoEnviado)->Iterations(1)->Unit(benchmark::kMillisecond);

// 26 words built mostly from rare letters: the last words often find no place.
std::vector<RegistroPalavra> conjuntoDificil() {
  const char* utf8[] = {"XIXI", "KIWI", "JUJU", "ZÍPER", "WAFFLE", "YOGA", "FUZUÊ", "QUIZ", "BIJU", "XUXU",
                        "HOBBY", "JAZZ", "KUNG", "PUXÃO", "VODCA", "CHUCHU", "TCHAU", "GUZLA", "DÍZIMO", "FÚCSIA",
                        "BAMBU", "GNOMO", "MUXOXO", "LHUFAS", "XÓDÓ", "VÚLVULO"};
  std::vector<RegistroPalavra> out;
  for (const char* p : utf8) out.push_back(novoRegistro(common::utf8ToCp1252(p), "a", "b", "c"));
  return out;
}

void BM_ConjuntoDificil(benchmark::State& state) {
  const bool rapido = state.range(0) != 0;
  const int sementes = rapido ? 200 : 3;
  for (auto _ : state) {
    const auto m = medir(conjuntoDificil(), sementes, rapido);
    state.counters["mediana_ms"] = m.mediana;
    state.counters["p99_ms"] = m.p99;
    state.counters["reinicios_por_cruzada"] = static_cast<double>(m.reinicios) / sementes;
  }
}
BENCHMARK(BM_ConjuntoDificil)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
