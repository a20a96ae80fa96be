// Processor cost of Brelmo at its maximum settings (speed 99, 50 shapes, changing shapes and
// colours) against a stock hack of Debian's xscreensaver-data (fuzzyflakes at its defaults),
// side by side: each runs alone on a private Xvfb of its own, drawing on the root window as under
// the daemon, and the CPU time of the program and of the X server is read from /proc over the
// same span. Prints the ratio of the totals (Brelmo / stock hack): 1 or less is the target.
//   bench_brelmo_cpu                      (needs Xvfb and the package xscreensaver-data)
//   BRELMO_BENCH_S=20 bench_brelmo_cpu    (a longer span per program; 10 s by default)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

// A private Xvfb; its display number comes back through -displayfd.
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  Xvfb() {
    int p[2];
    if (pipe(p) != 0) return;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addclose(&acoes, p[0]);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid = lancar({"Xvfb", "-displayfd", std::to_string(p[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, &acoes);
    posix_spawn_file_actions_destroy(&acoes);
    close(p[1]);
    char buf[16] = {};
    const auto n = read(p[0], buf, sizeof buf - 1);
    close(p[0]);
    if (n <= 0) return;
    const std::string numero = std::string(buf, static_cast<std::size_t>(n)).substr(0, std::string(buf).find('\n'));
    // Ready once it takes a connection.
    for (int i = 0; i < 400; ++i) {
      xcb_connection_t* c = xcb_connect((":" + numero).c_str(), nullptr);
      const bool ok = !xcb_connection_has_error(c);
      xcb_disconnect(c);
      if (ok) {
        display = ":" + numero;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~Xvfb() { encerrar(pid); }
};

std::map<std::string, double> totais;

void BM_CpuNoMaximo(benchmark::State& state, std::string nome, std::vector<std::string> args) {
  const char* s = std::getenv("BRELMO_BENCH_S");
  const int segundos = s ? std::max(1, std::atoi(s)) : 10;
  const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
  for (auto _ : state) {
    Xvfb x;
    if (x.pid <= 0 || x.display.empty()) {
      state.SkipWithError("o Xvfb não iniciou");
      return;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    const pid_t pid = lancar(args, {"DISPLAY=" + x.display}, &acoes);
    posix_spawn_file_actions_destroy(&acoes);
    if (pid <= 0) {
      state.SkipWithError(("não foi possível iniciar " + nome).c_str());
      return;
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
      state.SkipWithError((nome + " terminou antes da hora").c_str());
      return;
    }
    const double programa = 100.0 * static_cast<double>(p1 - p0) / hz / dt;
    const double servidor = 100.0 * static_cast<double>(x1 - x0) / hz / dt;
    state.SetIterationTime(dt);
    state.counters["cpu_programa_pct"] = programa;
    state.counters["cpu_servidor_x_pct"] = servidor;
    state.counters["cpu_total_pct"] = programa + servidor;
    totais[nome] = programa + servidor;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string fuzzyflakes = "/usr/libexec/xscreensaver/fuzzyflakes";
  benchmark::RegisterBenchmark("BM_CpuNoMaximo/Brelmo", BM_CpuNoMaximo, std::string("Brelmo"),
                               std::vector<std::string>{BRELMO, "--root", "--velocidade", "99", "--quantidade", "50",
                                                        "--multiplas-formas", "--multiplas-cores"})
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_CpuNoMaximo/fuzzyflakes", BM_CpuNoMaximo, std::string("fuzzyflakes"),
                               std::vector<std::string>{fuzzyflakes, "--root"})
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  if (access(fuzzyflakes.c_str(), X_OK) != 0)
    std::fprintf(stderr, "%s não está instalado (pacote xscreensaver-data)\n", fuzzyflakes.c_str());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (totais.count("Brelmo") && totais.count("fuzzyflakes") && totais["fuzzyflakes"] > 0)
    std::printf("Razão de CPU (programa + servidor X), Brelmo no máximo / fuzzyflakes: %.2f (%.1f %% / %.1f %%)\n",
                totais["Brelmo"] / totais["fuzzyflakes"], totais["Brelmo"], totais["fuzzyflakes"]);
  return 0;
}
