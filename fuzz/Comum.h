#pragma once
// Shared by the fuzz targets: the entry point's signature, a check that stops the run on a
// broken rule (so the fuzzer keeps the input), and the offscreen application the drawing
// targets need for fonts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#define QZ_ALVO extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)

namespace fuzz {

inline std::string_view bytes(const std::uint8_t* dados, std::size_t tamanho) {
  return {reinterpret_cast<const char*>(dados), tamanho};
}

inline void exigir(bool condicao) {
  if (!condicao) std::abort();
}

// Creates the QGuiApplication once, on the offscreen platform.
void garantirAplicacaoGui();

}  // namespace fuzz
