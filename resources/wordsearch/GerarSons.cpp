// Synthesises Tramalex's ten sound effects into <pasta>/OUTROS/<NAME>.wav with the shared
// synthesiser: chimes for a found word (OK1..OK5), a fanfare for the last one (FIM) and
// falling lines for giving up or restarting (DESISTIR1..DESISTIR4).
#include <filesystem>
#include <iostream>

#include "resources/tools/Sintese.h"

using namespace sintese;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: qz_sons_cp PASTA\n";
    return 2;
  }
  const std::filesystem::path pasta = std::filesystem::path(argv[1]) / "OUTROS";
  std::filesystem::create_directories(pasta);
  bool ok = true;
  auto salvar = [&](const std::string& nome, const Amostras& a) {
    ok = gravar((pasta / (nome + ".wav")).string(), a) && ok;
  };

  // A found word: two quick rising bell notes, a different interval for each variant.
  const int intervalos[5][2] = {{3, 7}, {5, 10}, {7, 12}, {2, 9}, {0, 12}};
  for (int k = 0; k < 5; ++k)
    salvar("OK" + std::to_string(k + 1),
           melodia({{nota(intervalos[k][0] + 12), 0.07, 0.5}, {nota(intervalos[k][1] + 12), 0.22, 0.6}}, Timbre::Sino));
  // The last word: a rising arpeggio landing on a bright chord.
  salvar("FIM", juntar({melodia({{nota(3), 0.12, 0.5}, {nota(7), 0.12, 0.5}, {nota(10), 0.12, 0.5},
                                 {nota(15), 0.12, 0.5}},
                                Timbre::Triangulo),
                        acorde({nota(15), nota(19), nota(22), nota(27)}, 0.8, 0.8, Timbre::Triangulo)}));
  // Giving up or restarting: four different falling figures.
  salvar("DESISTIR1", melodia({{nota(7), 0.18, 0.5}, {nota(3), 0.18, 0.5}, {nota(-2), 0.45, 0.5}}, Timbre::Triangulo));
  salvar("DESISTIR2", glissando(nota(5), nota(-19), 0.7, 0.5, Timbre::Triangulo));
  salvar("DESISTIR3", melodia({{nota(10), 0.15, 0.4}, {nota(5), 0.15, 0.4}, {nota(0), 0.4, 0.4}}, Timbre::Quadrada));
  salvar("DESISTIR4", juntar({tom(nota(-5), 0.2, 0.5, Timbre::Quadrada), tom(0, 0.05, 0),
                              glissando(nota(-6), nota(-18), 0.45, 0.5, Timbre::Quadrada)}));
  if (!ok) {
    std::cerr << "qz_sons_cp: não foi possível gravar em " << pasta << "\n";
    return 1;
  }
  return 0;
}
