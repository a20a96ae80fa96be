#include "crossword/core/ArquivoQZC.h"

namespace rovavevu {

VersaoQZC versaoQZC(std::string_view) { return VersaoQZC::Invalido; }

std::string codificarQZC(const Estado&, float, const std::string&, const std::string&) { return {}; }

std::optional<float> decodificarQZC(std::string_view, VersaoQZC, Estado&) { return std::nullopt; }

}  // namespace rovavevu
