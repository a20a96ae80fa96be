// Processor cost of Brelmo at its maximum settings (speed 99, 50 shapes, changing shapes and
// colours) against a stock hack of Debian's xscreensaver-data (fuzzyflakes at its defaults),
// side by side: each runs alone on a private Xvfb of its own, drawing on the root window as under
// the daemon, and the CPU time of the program and of the X server is read from /proc over the
// same span. The runs of the two take turns (the order swapped every round), so that a machine
// busy with other work weighs on both alike; each figure is the median of its rounds. Prints the
// ratio of the median totals (Brelmo / stock hack): 1 or less is the target.
//   bench_brelmo_cpu                      (needs Xvfb and the package xscreensaver-data)
//   BRELMO_BENCH_S=20 bench_brelmo_cpu    (a longer span per run; 10 s by default)
//   BRELMO_BENCH_N=7 bench_brelmo_cpu     (rounds; 5 by default)
//   BRELMO_BENCH_PROGRAMA=/path/Brelmo    (another build of Brelmo, to compare two of them)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Relogio = std::chrono::steady_clock;

pid_t lancar(const std::vector<std::string>& args, const std::vector<std::string>& ambiente, const posix_spawn_file_actions_t* acoes = nullptr) {
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env(ambiente);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, argv[0], acoes, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

void encerrar(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// User plus system time of a process so far, in clock ticks.
long long ticksDeCpu(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string linha;
  std::getline(f, linha);
  const auto fim = linha.rfind(')');
  if (fim == std::string::npos) return -1;
  std::istringstream resto(linha.substr(fim + 2));
  std::string campo;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && resto >> campo; ++i) {
    if (i == 14) utime = std::stoll(campo);
    if (i == 15) stime = std::stoll(campo);
  }
  return utime + stime;
}

bool existe(const std::string& caminho) { return access(caminho.c_str(), F_OK) == 0; }

// A private Xvfb on a display number of its own. Not -displayfd: that takes no lock file, so the
// helpers that pick a free number by the lock files could start a second server on the same
// number and draw there. Numbers from 300 up, where the usual pickers do not look; the number is
// ours once the lock file holds our server's pid and the server takes a connection.
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  Xvfb() {
    for (int k = 0; k < 100 && display.empty(); ++k) {
      const int numero = 300 + (static_cast<int>(getpid()) + k) % 100;
      const std::string n = std::to_string(numero), trava = "/tmp/.X" + n + "-lock";
      if (existe(trava) || existe("/tmp/.X11-unix/X" + n)) continue;
      posix_spawn_file_actions_t acoes;
      posix_spawn_file_actions_init(&acoes);
      posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
      pid = lancar({"Xvfb", ":" + n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, &acoes);
      posix_spawn_file_actions_destroy(&acoes);
      for (int i = 0; i < 400 && pid > 0; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
          pid = -1;  // lost the number to another server
          break;
        }
        std::ifstream f(trava);
        long dono = 0;
        if (f >> dono && dono == pid) {
          xcb_connection_t* c = xcb_connect((":" + n).c_str(), nullptr);
          const bool ok = !xcb_connection_has_error(c);
          xcb_disconnect(c);
          if (ok) {
            display = ":" + n;
            break;
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (display.empty()) {
        encerrar(pid);
        pid = -1;
      }
    }
  }
  ~Xvfb() { encerrar(pid); }
};

int variavel(const char* nome, int padrao) {
  const char* v = std::getenv(nome);
  return v ? std::max(1, std::atoi(v)) : padrao;
}

struct Gasto {
  double programa = 0, servidor = 0;
  double total() const { return programa + servidor; }
};

// One run of `args` alone on a fresh Xvfb; false (with the reason) when it could not be measured.
bool medir(const std::vector<std::string>& args, int segundos, Gasto& g, std::string& erro) {
  const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
  Xvfb x;
  if (x.pid <= 0 || x.display.empty()) {
    erro = "o Xvfb não iniciou";
    return false;
  }
  const pid_t pid = lancar(args, {"DISPLAY=" + x.display});
  if (pid <= 0) {
    erro = "não foi possível iniciar " + args[0];
    return false;
  }
  // Start-up is not what is measured.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long long p0 = ticksDeCpu(pid), x0 = ticksDeCpu(x.pid);
  const auto t0 = Relogio::now();
  std::this_thread::sleep_for(std::chrono::seconds(segundos));
  const long long p1 = ticksDeCpu(pid), x1 = ticksDeCpu(x.pid);
  const double dt = std::chrono::duration<double>(Relogio::now() - t0).count();
  encerrar(pid);
  if (p0 < 0 || p1 < 0) {
    erro = args[0] + " terminou antes da hora";
    return false;
  }
  g.programa = 100.0 * static_cast<double>(p1 - p0) / hz / dt;
  g.servidor = 100.0 * static_cast<double>(x1 - x0) / hz / dt;
  return true;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0.0;
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

const std::string kFuzzyflakes = "/usr/libexec/xscreensaver/fuzzyflakes";

void BM_CpuNoMaximoLadoALado(benchmark::State& state) {
  const int segundos = variavel("BRELMO_BENCH_S", 10);
  const char* outro = std::getenv("BRELMO_BENCH_PROGRAMA");
  const std::array<std::vector<std::string>, 2> programas = {
      std::vector<std::string>{outro && *outro ? outro : BRELMO, "--root", "--velocidade", "99", "--quantidade", "50",
                               "--multiplas-formas", "--multiplas-cores"},
      std::vector<std::string>{kFuzzyflakes, "--root"}};
  std::array<std::vector<Gasto>, 2> gastos;
  int rodada = 0;
  for (auto _ : state) {
    double span = 0;
    for (int k = 0; k < 2; ++k) {
      const int i = (k + rodada) % 2;
      Gasto g;
      std::string erro;
      if (!medir(programas[static_cast<std::size_t>(i)], segundos, g, erro)) {
        state.SkipWithError(erro.c_str());
        return;
      }
      gastos[static_cast<std::size_t>(i)].push_back(g);
      span += segundos;
    }
    state.SetIterationTime(span);
    ++rodada;
  }
  const auto med = [&](int i, double (*campo)(const Gasto&)) {
    std::vector<double> v;
    for (const Gasto& g : gastos[static_cast<std::size_t>(i)]) v.push_back(campo(g));
    return mediana(v);
  };
  const auto programa = [](const Gasto& g) { return g.programa; };
  const auto servidor = [](const Gasto& g) { return g.servidor; };
  const auto total = [](const Gasto& g) { return g.total(); };
  state.counters["brelmo_programa_pct"] = med(0, programa);
  state.counters["brelmo_servidor_x_pct"] = med(0, servidor);
  state.counters["brelmo_total_pct"] = med(0, total);
  state.counters["fuzzyflakes_programa_pct"] = med(1, programa);
  state.counters["fuzzyflakes_servidor_x_pct"] = med(1, servidor);
  state.counters["fuzzyflakes_total_pct"] = med(1, total);
  if (med(1, total) > 0) {
    state.counters["razao"] = med(0, total) / med(1, total);
    std::printf("Razão de CPU (programa + servidor X), Brelmo no máximo / fuzzyflakes, medianas de %d rodadas: "
                "%.2f (%.1f %% / %.1f %%)\n",
                rodada, med(0, total) / med(1, total), med(0, total), med(1, total));
    for (int i = 0; i < 2; ++i) {
      std::printf("  %s:", i == 0 ? "Brelmo     " : "fuzzyflakes");
      for (const Gasto& g : gastos[static_cast<std::size_t>(i)]) std::printf(" %.1f+%.1f", g.programa, g.servidor);
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_CpuNoMaximoLadoALado", BM_CpuNoMaximoLadoALado)
      ->Iterations(variavel("BRELMO_BENCH_N", 5))
      ->UseManualTime()
      ->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  if (access(kFuzzyflakes.c_str(), X_OK) != 0)
    std::fprintf(stderr, "%s não está instalado (pacote xscreensaver-data)\n", kFuzzyflakes.c_str());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
