#include "wordsearch/core/LinhaDeComando.h"

#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {
constexpr common::OpcaoLinha kOpcoes[] = {{"help", 'h', false}, {"version", 0, false}};
}  // namespace

common::RespostaLinha interpretarLinha(std::span<const std::string> args) {
  return common::respostaComum(common::lerLinha(args, kOpcoes), "tramalex", textos::kUsoLinha, textos::kSobreVersao);
}

}  // namespace cacapalavras
