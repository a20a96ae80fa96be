#include "crossword/core/LinhaDeComando.h"

#include "crossword/core/Textos.h"

namespace rovavevu {

namespace {
constexpr common::OpcaoLinha kOpcoes[] = {{"help", 'h', false}, {"version", 0, false}};
}  // namespace

common::RespostaLinha interpretarLinha(std::span<const std::string> args) {
  return common::respostaComum(common::lerLinha(args, kOpcoes), "rovavevu", textos::kUsoLinha, textos::kSobreVersao);
}

}  // namespace rovavevu
