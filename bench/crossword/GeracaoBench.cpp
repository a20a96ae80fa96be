// Generation time (processor time) of a crossword without the progress dialog's closing
// pause, over many seeds with the shipped database, through Palavras.Dat as the game reads
// it (the shipped file and one of 20,000 records), and the cost of dead ends with a hard
// custom set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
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

// Milliseconds of processor time of this thread, file reading included: on a machine
// shared with other work the wall clock measures the others as well.
double tempoDeCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times `gerar` (one crossword, returning its restarts) over many seeds.
template <typename Gerar>
Medida medirCom(int sementes, Gerar&& gerar) {
  RelogioReal relogio;
  SemCriando criando;
  SemEventos eventos;
  std::vector<double> tempos;
  long reinicios = 0;
  for (int semente = 1; semente <= sementes; ++semente) {
    Semeado random(static_cast<unsigned>(semente));
    Estado e;
    const double inicio = tempoDeCpu();
    ServicosGeracao s{random, relogio, criando, eventos};
    reinicios += gerar(e, s);
    ReorganizarIdentificadores(e);
    tempos.push_back(tempoDeCpu() - inicio);
  }
  std::sort(tempos.begin(), tempos.end());
  return {tempos[tempos.size() / 2], tempos[std::min(tempos.size() - 1, tempos.size() * 99 / 100)], reinicios};
}

Medida medir(const std::vector<RegistroPalavra>& fonte, int sementes, bool rapido) {
  const FonteGeracao preparada(fonte);
  return medirCom(sementes, [&](Estado& e, ServicosGeracao& s) {
    s.reinicioRapido = rapido;
    long reinicios = 0;
    while (tentarCruzada(e, preparada, s) != ResultadoTentativa::Concluida) ++reinicios;
    return reinicios;
  });
}

// The game's path: Palavras.Dat read once per crossword, its records decoded when drawn,
// then attempts until one completes. With releitura the file is read and every record
// converted again for every attempt, as the game once did, to show what that saves.
Medida medirPeloArquivo(const std::filesystem::path& arquivo, int sementes, bool releitura) {
  return medirCom(sementes, [&](Estado& e, ServicosGeracao& s) {
    long reinicios = 0;
    if (releitura) {
      while (tentarCruzada(e, lerBanco(arquivo), s) != ResultadoTentativa::Concluida) ++reinicios;
    } else {
      const auto fonte = FonteGeracao::doBanco(lerBytesBanco(arquivo));
      while (tentarCruzada(e, fonte, s) != ResultadoTentativa::Concluida) ++reinicios;
    }
    return reinicios;
  });
}

// A database of n records grown from the shipped one of m records: record i is shipped record
// i mod m with its letters rotated by i / m places, so the letters keep their frequencies.
std::filesystem::path bancoGrande(const std::vector<RegistroPalavra>& enviado, std::size_t n) {
  std::vector<RegistroPalavra> registros;
  registros.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    RegistroPalavra r = enviado[i % enviado.size()];
    std::string w = common::trimSpaces(r.Palavra);
    if (!w.empty()) std::rotate(w.begin(), w.begin() + static_cast<long>((i / enviado.size()) % w.size()), w.end());
    registros.push_back(novoRegistro(w, r.DicaFacil, r.DicaMedia, r.DicaDificil));
  }
  const auto arquivo = std::filesystem::temp_directory_path() / ("GeracaoBench-" + std::to_string(n) + ".Dat");
  std::ofstream(arquivo, std::ios::binary) << codificarBanco(registros);
  return arquivo;
}

void BM_GeracaoPeloArquivo(benchmark::State& state) {
  const auto enviado = lerBanco(QZ_PALAVRAS_DAT);
  if (enviado.size() < kPalavras) {
    state.SkipWithError("Palavras.Dat não encontrado");
    return;
  }
  const auto registros = state.range(0) == 0 ? enviado.size() : static_cast<std::size_t>(state.range(0));
  const bool releitura = state.range(1) != 0;
  const auto arquivo = registros == enviado.size() ? std::filesystem::path(QZ_PALAVRAS_DAT) : bancoGrande(enviado, registros);
  const int sementes = registros > 5000 ? 300 : 1000;
  for (auto _ : state) {
    const auto m = medirPeloArquivo(arquivo, sementes, releitura);
    state.counters["mediana_ms"] = m.mediana;
    state.counters["p99_ms"] = m.p99;
    state.counters["reinicios"] = static_cast<double>(m.reinicios);
    state.counters["registros"] = static_cast<double>(lerBanco(arquivo).size());
  }
  if (arquivo != std::filesystem::path(QZ_PALAVRAS_DAT)) std::filesystem::remove(arquivo);
}
// Arguments: records (0 for the shipped file as it is), and 1 to read the file at every attempt.
BENCHMARK(BM_GeracaoPeloArquivo)
    ->ArgNames({"registros", "releitura"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
