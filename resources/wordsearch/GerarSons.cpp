// Synthesises Tramalex's ten sound effects as 16-bit mono WAV files: chimes for a found
// word (OK1..OK5), a fanfare for the last one (FIM) and falling tones for giving up or
// restarting (DESISTIR1..DESISTIR4). Usage: qz_sons_cp FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/TaggedValues.h"

namespace {

constexpr int kTaxa = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Nota {
  double freq;      // Hz; 0 is a rest
  double inicio;    // s
  double duracao;   // s
  double volume;    // 0..1
  bool quadrada = false;
};

std::vector<double> sintetizar(const std::vector<Nota>& notas) {
  double fim = 0;
  for (const auto& n : notas) fim = std::max(fim, n.inicio + n.duracao);
  std::vector<double> s(static_cast<std::size_t>(fim * kTaxa) + 1, 0.0);
  for (const auto& n : notas) {
    const auto a = static_cast<std::size_t>(n.inicio * kTaxa);
    const auto len = static_cast<std::size_t>(n.duracao * kTaxa);
    for (std::size_t i = 0; i < len && a + i < s.size(); ++i) {
      const double t = static_cast<double>(i) / kTaxa;
      // Quick attack and an exponential fade keep the effects short and click-free.
      const double env = std::min(1.0, t / 0.005) * std::exp(-4.0 * t / n.duracao);
      double v = std::sin(2 * kPi * n.freq * t) + 0.3 * std::sin(4 * kPi * n.freq * t);
      if (n.quadrada) v = v >= 0 ? 0.6 : -0.6;
      s[a + i] += n.volume * env * v;
    }
  }
  return s;
}

std::string wav(const std::vector<double>& amostras) {
  std::string dados;
  for (double v : amostras) {
    const double c = std::max(-1.0, std::min(1.0, v * 0.5));
    common::putI16(dados, static_cast<std::int16_t>(std::lround(c * 32767)));
  }
  std::string w = "RIFF";
  common::putU32(w, static_cast<std::uint32_t>(36 + dados.size()));
  w += "WAVEfmt ";
  common::putU32(w, 16);
  common::putU16(w, 1);  // PCM
  common::putU16(w, 1);  // mono
  common::putU32(w, kTaxa);
  common::putU32(w, kTaxa * 2);
  common::putU16(w, 2);
  common::putU16(w, 16);
  w += "data";
  common::putU32(w, static_cast<std::uint32_t>(dados.size()));
  return w + dados;
}

double nota(int semitonsDeLa) { return 440.0 * std::pow(2.0, semitonsDeLa / 12.0); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s PASTA\n", argv[0]);
    return 2;
  }
  const std::string pasta = argv[1];
  struct Som {
    std::string nome;
    std::vector<Nota> notas;
  };
  std::vector<Som> sons;
  // Two rising notes each, a different interval per variant.
  const int intervalos[5][2] = {{3, 7}, {5, 10}, {7, 12}, {2, 9}, {0, 12}};
  for (int i = 0; i < 5; ++i)
    sons.push_back({"OK" + std::to_string(i + 1),
                    {{nota(intervalos[i][0]), 0.0, 0.12, 0.8}, {nota(intervalos[i][1]), 0.09, 0.22, 0.8}}});
  sons.push_back({"FIM",
                  {{nota(3), 0.0, 0.16, 0.7}, {nota(7), 0.14, 0.16, 0.7}, {nota(10), 0.28, 0.16, 0.7},
                   {nota(15), 0.42, 0.6, 0.7}, {nota(10), 0.42, 0.6, 0.4}, {nota(7), 0.42, 0.6, 0.3}}});
  const int quedas[4][3] = {{7, 3, -2}, {5, 0, -5}, {10, 5, 0}, {3, -1, -6}};
  for (int i = 0; i < 4; ++i)
    sons.push_back({"DESISTIR" + std::to_string(i + 1),
                    {{nota(quedas[i][0]), 0.0, 0.18, 0.6, i % 2 == 1},
                     {nota(quedas[i][1]), 0.16, 0.18, 0.6, i % 2 == 1},
                     {nota(quedas[i][2]), 0.32, 0.4, 0.6, i % 2 == 1}}});
  for (const auto& s : sons) {
    const std::string caminho = pasta + "/" + s.nome + ".wav";
    if (!common::writeFileAtomic(caminho, wav(sintetizar(s.notas)))) {
      std::fprintf(stderr, "%s: não foi possível gravar\n", caminho.c_str());
      return 1;
    }
  }
  return 0;
}
