// Runs the fuzz targets over their kept corpus with any compiler: `qz_fuzz_replay <target>
// <folder or file>...`. Every input the fuzzer found interesting stays a regression test.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Comum.h"

// Each name expands both to a declaration of qz_alvo_<name> and to an entry of kAlvos, so a target
// added here appears in both places.
#define QZ_LISTA_ALVOS X(palavras_dat) X(qzc) X(pcp) X(rovavevu_cfg) X(recentes) X(recordes) X(cp) X(cp2) X(tipotela) X(qzx)

#define X(nome) extern "C" int qz_alvo_##nome(const std::uint8_t*, std::size_t);
QZ_LISTA_ALVOS
#undef X

namespace {

using Alvo = int (*)(const std::uint8_t*, std::size_t);

struct Entrada {
  const char* nome;
  Alvo alvo;
};

#define X(nome) {#nome, qz_alvo_##nome},
// Maps each target name, which is the stringised X argument, to its function; main searches it
// linearly.
const Entrada kAlvos[] = {QZ_LISTA_ALVOS};
#undef X

int rodar(Alvo alvo, const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  const std::string dados((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open leaves the stream neither good nor at end, so it is reported and
  // counted as an error instead of being run as empty input.
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "não foi possível ler %s\n", arquivo.c_str());
    return 1;
  }
  // The return value is ignored; a broken rule ends the process with abort inside the target
  // instead.
  alvo(reinterpret_cast<const std::uint8_t*>(dados.data()), dados.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s <alvo> <pasta ou arquivo>...\n", argv[0]);
    return 2;
  }
  Alvo alvo = nullptr;
  for (const auto& e : kAlvos)
    if (std::strcmp(e.nome, argv[1]) == 0) alvo = e.alvo;
  if (!alvo) {
    std::fprintf(stderr, "alvo desconhecido: %s\n", argv[1]);
    return 2;
  }
  int entradas = 0, erros = 0;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path caminho(argv[i]);
    std::vector<std::filesystem::path> arquivos;
    // A folder contributes its regular files, non-recursively and in directory_iterator's
    // unspecified order; any other argument is run as one file, so a missing path is reported by
    // rodar.
    if (std::filesystem::is_directory(caminho)) {
      for (const auto& e : std::filesystem::directory_iterator(caminho))
        if (e.is_regular_file()) arquivos.push_back(e.path());
    } else {
      arquivos.push_back(caminho);
    }
    for (const auto& a : arquivos) {
      erros += rodar(alvo, a);
      ++entradas;
    }
  }
  // The count covers files that failed to read too, since ++entradas follows every rodar call.
  std::printf("%s: %d entradas\n", argv[1], entradas);
  // An empty corpus would make the test pass without testing anything.
  return erros == 0 && entradas > 0 ? 0 : 1;
}
