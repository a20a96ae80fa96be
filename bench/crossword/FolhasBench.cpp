// A stack of 100 crosswords with their answer keys as one PDF (200 pages), from the shipped
// word database, as "Folhas para a turma..." and `rovavevu --pdf` make it: wall time and
// size per page. No display: the offscreen platform, as on the command line.
#include "../Folhas.h"
#include "crossword/control/FolhasPdf.h"

namespace {

void BM_FolhasParaTurma(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::temp_directory_path() / "qz_bench_folhas_rovavevu";
  fs::create_directories(pasta);
  fs::copy_file(QZ_PALAVRAS_DAT, pasta / "Palavras.Dat", fs::copy_options::overwrite_existing);
  const int quantidade = static_cast<int>(state.range(0));
  bench_folhas::medir(state, 2 * quantidade, [&](const fs::path& pdf, std::uint64_t semente) {
    return rovavevu::escreverFolhasPdf(common::ProgramFolders::inOne(pasta), {pdf, {quantidade, 2, semente}, true});
  });
  fs::remove_all(pasta);
}
BENCHMARK(BM_FolhasParaTurma)->Arg(100)->ArgName("folhas")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench_folhas::principal(argc, argv); }
