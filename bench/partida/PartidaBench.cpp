// Start-up of the three programs against a minimal Qt Widgets window (the floor), side by
// side on the same X server: from spawning the process to the first picture the program puts
// in its window (the first damage the X server reports on a mapped top-level window, which
// a window with no background of its own receives only from the program's own drawing),
// and its resident memory. Each program runs in turn with a floor run beside it (A B, then
// B A), so a busy machine slows both alike, and each ratio is taken pair by pair; the
// figures are medians. Three conditions:
//   warm   page cache hot, the user's folders already made by an earlier run; memory is
//          read here, 1 s after the first paint (VmHWM: the peak so far, music playing)
//   cold   the page cache dropped before every run (root only: /proc/sys/vm/drop_caches)
//   first  an empty home and empty XDG folders for every run, as on a first run
// Run it under an X server with a sound server (Rovavevu starts its music):
//   xsession -- build/bench/partida/bench_partida
//   ... bench_partida --benchmark_filter=quente      (one condition)
//   PARTIDA_BIN=other-build/bin ... bench_partida    (another build's programs)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

struct Programa {
  const char* nome;
  std::vector<std::string> argv;
};

const Programa kMinima{"janela mínima", {JANELA_MINIMA}};

// This build's programs, or another build's (its bin folder in PARTIDA_BIN), to measure an
// older version against the same floor.
std::vector<Programa> programas() {
  std::string rovavevu = ROVAVEVU, tramalex = TRAMALEX, brelmo = BRELMO;
  if (const char* bin = std::getenv("PARTIDA_BIN"); bin && *bin) {
    const std::string d = bin;
    rovavevu = d + "/Rovavevu/Rovavevu";
    tramalex = d + "/Tramalex/Tramalex";
    brelmo = d + "/Brelmo/Brelmo";
  }
  return {{"Rovavevu", {rovavevu}}, {"Tramalex", {tramalex}}, {"Brelmo /c", {brelmo, "/c"}}, {"Brelmo /s", {brelmo, "/s"}}};
}
const std::vector<Programa> kProgramas = programas();

struct Medida {
  double pintura_ms = -1;  // first paint
  double mapa_ms = -1;     // first map, for reference
  double hwm_mb = 0;       // VmHWM after the settling time
};

double kb(const std::string& status, const char* campo) {
  const auto p = status.find(campo);
  return p == std::string::npos ? 0 : std::atof(status.c_str() + p + std::char_traits<char>::length(campo));
}

std::string statusDe(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Tela {
 public:
  Tela() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    auto* v = xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr);
    const auto* ext = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!v || !ext || !ext->present) {
      std::free(v);
      return;
    }
    std::free(v);
    eventoDano_ = ext->first_event + XCB_DAMAGE_NOTIFY;
    raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    protocolos_ = atomo("WM_PROTOCOLS");
    fechar_ = atomo("WM_DELETE_WINDOW");
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, raiz_, XCB_CW_EVENT_MASK, &mascara);
    xcb_flush(c_);
    ok_ = true;
  }
  ~Tela() { xcb_disconnect(c_); }
  bool ok() const { return ok_; }

  // Spawns `args` with `ambiente` and waits for its first paint; with `assentar` it then waits
  // that long and reads the peak memory. The program is ended before returning.
  Medida medir(const std::vector<std::string>& args, const std::vector<std::string>& ambiente,
               std::chrono::milliseconds assentar) {
    while (auto* e = xcb_poll_for_event(c_)) std::free(e);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : ambiente) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    Medida m;
    const auto t0 = Relogio::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return m;
    // A damage object on every new top-level window, made when the window is created, so
    // that no drawing can come before it.
    std::map<uint32_t, xcb_window_t> danos;
    std::set<xcb_window_t> mapeadas;
    const auto ms = [&] { return std::chrono::duration<double, std::milli>(Relogio::now() - t0).count(); };
    const auto limite = t0 + std::chrono::seconds(30);
    while (Relogio::now() < limite && m.pintura_ms < 0) {
      xcb_generic_event_t* e = xcb_poll_for_event(c_);
      if (!e) {
        if (xcb_connection_has_error(c_)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        continue;
      }
      const int tipo = e->response_type & 0x7F;
      if (tipo == XCB_CREATE_NOTIFY) {
        const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (c->parent == raiz_) {
          const uint32_t d = xcb_generate_id(c_);
          xcb_damage_create(c_, d, c->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
          xcb_flush(c_);
          danos[d] = c->window;
        }
      } else if (tipo == XCB_MAP_NOTIFY) {
        const auto* mp = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (mp->event == raiz_) {
          mapeadas.insert(mp->window);
          if (m.mapa_ms < 0) m.mapa_ms = ms();
        }
      } else if (tipo == eventoDano_) {
        const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        if (mapeadas.count(d->drawable)) m.pintura_ms = ms();
      }
      std::free(e);
    }
    if (m.pintura_ms >= 0 && assentar.count() > 0) {
      std::this_thread::sleep_for(assentar);
      m.hwm_mb = kb(statusDe(pid), "VmHWM:") / 1024.0;
    }
    for (const auto& [d, janela] : danos) xcb_damage_destroy(c_, d);
    fecharJanelas(mapeadas);
    encerrar(pid);
    // The windows are gone: errors about damage objects already freed with them are dropped.
    while (auto* e = xcb_poll_for_event(c_)) std::free(e);
    return m;
  }

 private:
  xcb_atom_t atomo(const char* nome) {
    auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  }

  // Closed the way a user closes them (the window manager's close request), so that each run
  // ends as a player's session does and the next one does not start after a crash.
  void fecharJanelas(const std::set<xcb_window_t>& janelas) {
    for (xcb_window_t w : janelas) {
      xcb_client_message_event_t m{};
      m.response_type = XCB_CLIENT_MESSAGE;
      m.format = 32;
      m.window = w;
      m.type = protocolos_;
      m.data.data32[0] = fechar_;
      m.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c_);
  }

  // Waits for the program to end after its windows were closed; one that stays (a question
  // on the screen) is stopped.
  static void encerrar(pid_t pid) {
    for (int sinal : {0, SIGTERM, SIGKILL}) {
      if (sinal) kill(pid, sinal);
      for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }

  xcb_connection_t* c_;
  xcb_window_t raiz_ = 0;
  int eventoDano_ = -1;
  xcb_atom_t protocolos_ = XCB_ATOM_NONE, fechar_ = XCB_ATOM_NONE;
  bool ok_ = false;
};

// The environment of a run: the user's folders all inside `casa`.
std::vector<std::string> ambienteCom(const fs::path& casa) {
  std::vector<std::string> env;
  const std::set<std::string> trocadas = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM"};
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    if (!trocadas.count(s.substr(0, s.find('=')))) env.push_back(s);
  }
  env.push_back("HOME=" + casa.string());
  env.push_back("XDG_CONFIG_HOME=" + (casa / ".config").string());
  env.push_back("XDG_DATA_HOME=" + (casa / ".local/share").string());
  env.push_back("XDG_CACHE_HOME=" + (casa / ".cache").string());
  env.push_back("QT_QPA_PLATFORM=xcb");
  return env;
}

fs::path novaCasa() {
  std::string modelo = (fs::temp_directory_path() / "qz-partida.XXXXXX").string();
  const char* p = mkdtemp(modelo.data());
  return p ? fs::path(p) : fs::path();
}

bool limparCache() {
  ::sync();
  std::ofstream f("/proc/sys/vm/drop_caches");
  if (!f) return false;
  f << "3\n";
  f.flush();
  return static_cast<bool>(f);
}

enum class Condicao { Quente, Fria, Primeira };

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}


struct Resultado {
  std::vector<double> razao, ms, minima_ms, razaoMem, mb, minima_mb;
};
// Condition → program → its runs, for the table printed at the end.
std::map<int, std::map<std::string, Resultado>> resultados;

void BM_Partida(benchmark::State& state) {
  const auto condicao = static_cast<Condicao>(state.range(0));
  Tela tela;
  if (!tela.ok()) return state.SkipWithError("sem servidor X com a extensão DAMAGE (DISPLAY)");
  if (condicao == Condicao::Fria && !limparCache())
    return state.SkipWithError("não foi possível limpar a cache de páginas (só o root pode)");

  // Warm and cold runs share a home that a first run of each program has already filled.
  const fs::path casa = novaCasa();
  const auto ambiente = ambienteCom(casa);
  for (const auto& p : kProgramas) tela.medir(p.argv, ambiente, std::chrono::seconds(2));
  tela.medir(kMinima.argv, ambiente, std::chrono::milliseconds(0));

  const auto assentar = condicao == Condicao::Quente ? std::chrono::milliseconds(1000) : std::chrono::milliseconds(0);
  auto& porPrograma = resultados[static_cast<int>(condicao)];
  int rodada = 0;
  for (auto _ : state) {
    double total = 0;
    for (const auto& p : kProgramas) {
      Medida a, b;
      const auto vez = [&](const Programa& q) {
        fs::path propria;
        if (condicao == Condicao::Primeira) propria = novaCasa();
        if (condicao == Condicao::Fria) limparCache();
        const Medida m = tela.medir(q.argv, propria.empty() ? ambiente : ambienteCom(propria), assentar);
        if (!propria.empty()) fs::remove_all(propria);
        return m;
      };
      // Which of the two goes first alternates from round to round.
      if (rodada % 2 == 0) {
        b = vez(kMinima);
        a = vez(p);
      } else {
        a = vez(p);
        b = vez(kMinima);
      }
      if (a.pintura_ms < 0 || b.pintura_ms < 0) {
        fs::remove_all(casa);
        return state.SkipWithError((std::string(a.pintura_ms < 0 ? p.nome : kMinima.nome) + " não pintou a janela").c_str());
      }
      auto& r = porPrograma[p.nome];
      r.razao.push_back(a.pintura_ms / b.pintura_ms);
      r.ms.push_back(a.pintura_ms);
      r.minima_ms.push_back(b.pintura_ms);
      if (a.hwm_mb > 0 && b.hwm_mb > 0) {
        r.razaoMem.push_back(a.hwm_mb / b.hwm_mb);
        r.mb.push_back(a.hwm_mb);
        r.minima_mb.push_back(b.hwm_mb);
      }
      total += a.pintura_ms;
    }
    state.SetIterationTime(total / 1000.0);
    ++rodada;
  }
  fs::remove_all(casa);
  for (const auto& [nome, r] : porPrograma) {
    std::string chave = nome;
    std::replace(chave.begin(), chave.end(), ' ', '_');
    state.counters[chave + "_razao"] = mediana(r.razao);
    if (!r.razaoMem.empty()) state.counters[chave + "_razao_mem"] = mediana(r.razaoMem);
  }
}
BENCHMARK(BM_Partida)->Name("BM_Partida/quente")->Arg(0)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Partida)->Name("BM_Partida/fria")->Arg(1)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Partida)->Name("BM_Partida/primeira")->Arg(2)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void imprimirTabela() {
  const char* nomes[] = {"quente", "fria", "primeira"};
  std::printf("\nPrimeira pintura e memória, medianas (razão = programa / janela mínima, par a par)\n");
  std::printf("%-10s %-10s %8s %8s %10s %8s %8s %10s\n", "condição", "programa", "razão", "ms", "mínima ms", "MB",
              "mín. MB", "razão mem");
  for (const auto& [c, porPrograma] : resultados)
    for (const auto& p : kProgramas) {
      const auto it = porPrograma.find(p.nome);
      if (it == porPrograma.end()) continue;
      const auto& r = it->second;
      std::printf("%-10s %-10s %8.2f %8.0f %10.0f", nomes[c], p.nome, mediana(r.razao), mediana(r.ms),
                  mediana(r.minima_ms));
      if (r.mb.empty()) std::printf("\n");
      else std::printf(" %8.1f %8.1f %10.2f\n", mediana(r.mb), mediana(r.minima_mb), mediana(r.razaoMem));
    }
  // A first run against later ones, each through its ratio to the floor of its own runs.
  const auto quente = resultados.find(static_cast<int>(Condicao::Quente));
  const auto primeira = resultados.find(static_cast<int>(Condicao::Primeira));
  if (quente == resultados.end() || primeira == resultados.end()) return;
  std::printf("\nPrimeira execução / execuções seguintes (razões para a janela mínima)\n");
  for (const auto& p : kProgramas) {
    const auto q = quente->second.find(p.nome), f = primeira->second.find(p.nome);
    if (q == quente->second.end() || f == primeira->second.end()) continue;
    std::printf("%-10s %8.2f\n", p.nome, mediana(f->second.razao) / mediana(q->second.razao));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  imprimirTabela();
  return 0;
}
