#pragma once
// What the two worksheet benchmarks share: a stack of sheets with their keys made through
// the games' own PDF path in a scratch folder, timed on the wall clock (the user waits for
// it), with the size of a page; and a main with no display.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>

#include "common/Worksheets.h"

namespace bench_folhas {

// `fazer` writes the stack to the given file with the given seed.
inline void medir(benchmark::State& state, int paginas,
                  const std::function<common::WorksheetsResult(const std::filesystem::path&, std::uint64_t)>& fazer) {
  const auto pdf = std::filesystem::temp_directory_path() / "qz_bench_folhas.pdf";
  std::uint64_t semente = 1;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    if (const auto falha = fazer(pdf, semente++).failure()) state.SkipWithError(falha->c_str());
    bytes = std::filesystem::file_size(pdf);
  }
  state.counters["paginas"] = paginas;
  state.counters["KB_por_pagina"] = static_cast<double>(bytes) / 1024.0 / paginas;
  std::filesystem::remove(pdf);
}

inline int principal(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_folhas
