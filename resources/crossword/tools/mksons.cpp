// Synthesises the crossword's sound effects into <outdir>/<TYPE>/<NAME>.wav.
#include <filesystem>
#include <iostream>

#include "resources/tools/Sintese.h"

using namespace sintese;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: mksons pasta\n";
    return 2;
  }
  const std::filesystem::path pasta = argv[1];
  std::filesystem::create_directories(pasta / "OUTROS");
  std::filesystem::create_directories(pasta / "BOTAO");
  bool ok = true;
  auto salvar = [&](const std::string& nome, const Amostras& a) { ok = gravar((pasta / (nome + ".wav")).string(), a) && ok; };

  // Opening fanfare: a rising major arpeggio closing on a chord.
  salvar("OUTROS/ENTRADA", juntar({melodia({{nota(3), 0.12, 0.5}, {nota(7), 0.12, 0.5}, {nota(10), 0.12, 0.5}},
                                           Timbre::Triangulo),
                                   acorde({nota(15), nota(19), nota(22)}, 0.6, 0.7, Timbre::Triangulo)}));
  // Fourteen click sounds: short knocks and blips of different pitch and colour.
  for (int k = 1; k <= 14; ++k) {
    const std::string nome = std::string("BOTAO/B") + (k < 10 ? "0" : "") + std::to_string(k);
    Amostras a;
    switch (k % 4) {
      case 0: a = tom(nota(10 + k), 0.06, 0.6, Timbre::Quadrada); break;
      case 1: a = ruido(0.05, 0.7, 0.6, static_cast<unsigned>(k)); break;
      case 2: a = glissando(nota(k), nota(k + 12), 0.07, 0.5); break;
      default: a = tom(nota(3 + k), 0.09, 0.6, Timbre::Sino); break;
    }
    salvar(nome, a);
  }
  // Wrong word: a falling buzz, and a low double knock.
  salvar("OUTROS/ERROU1", glissando(nota(-5), nota(-17), 0.35, 0.5, Timbre::Quadrada));
  salvar("OUTROS/ERROU2", juntar({tom(nota(-20), 0.14, 0.6, Timbre::Quadrada), tom(0, 0.05, 0),
                                  tom(nota(-22), 0.2, 0.6, Timbre::Quadrada)}));
  // A solved word: five short happy phrases.
  const int frases[5][3] = {{3, 7, 10}, {5, 9, 12}, {10, 14, 17}, {7, 12, 15}, {0, 7, 12}};
  for (int k = 0; k < 5; ++k)
    salvar("OUTROS/OK" + std::to_string(k + 1),
           melodia({{nota(frases[k][0]), 0.08, 0.5}, {nota(frases[k][1]), 0.08, 0.5}, {nota(frases[k][2]), 0.2, 0.6}},
                   Timbre::Sino));
  // Crossword complete: a little victory tune.
  salvar("OUTROS/FIM", juntar({melodia({{nota(3), 0.15, 0.5}, {nota(3), 0.08, 0.5}, {nota(7), 0.15, 0.5},
                                        {nota(10), 0.15, 0.5}, {nota(7), 0.1, 0.5}, {nota(10), 0.1, 0.5}},
                                       Timbre::Triangulo),
                               acorde({nota(15), nota(19), nota(22), nota(27)}, 0.9, 0.8, Timbre::Triangulo)}));
  // Giving up: a sad descending line, and a deflating slide.
  salvar("OUTROS/DESISTIR1", melodia({{nota(0), 0.25, 0.5}, {nota(-2), 0.25, 0.5}, {nota(-4), 0.25, 0.5},
                                      {nota(-6), 0.6, 0.5}},
                                     Timbre::Triangulo));
  salvar("OUTROS/DESISTIR2", glissando(nota(0), nota(-24), 0.8, 0.5, Timbre::Triangulo));
  if (!ok) {
    std::cerr << "mksons: não foi possível gravar em " << pasta << "\n";
    return 1;
  }
  return 0;
}
