// A stack of 100 word searches with their answer keys as one PDF (200 pages), from every
// shipped list, as "Folhas para a turma..." and `tramalex --pdf` make it: wall time and
// size per page, on both sizes. No display: the offscreen platform, as on the command line.
#include "../Folhas.h"
#include "wordsearch/control/FolhasPdf.h"

namespace {

void BM_FolhasParaTurma(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::temp_directory_path() / "qz_bench_folhas_tramalex";
  fs::create_directories(pasta);
  for (const auto& e : fs::directory_iterator(QZ_TRAMALEX_DIR))
    if (e.path().extension() == ".CP") fs::copy_file(e.path(), pasta / e.path().filename(), fs::copy_options::overwrite_existing);
  const int quantidade = static_cast<int>(state.range(0));
  const bool expandido = state.range(1) != 0;
  bench_folhas::medir(state, 2 * quantidade, [&](const fs::path& pdf, std::uint64_t semente) {
    return cacapalavras::escreverFolhasPdf(common::ProgramFolders::inOne(pasta),
                                           {pdf, {quantidade, 3, expandido, semente}, {}, true});
  });
  fs::remove_all(pasta);
}
BENCHMARK(BM_FolhasParaTurma)
    ->ArgsProduct({{100}, {0, 1}})
    ->ArgNames({"folhas", "expandido"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench_folhas::principal(argc, argv); }
