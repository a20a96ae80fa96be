/*
 * Reads the arguments against the option table, and the shared handler answers help, version and
 * errors. Only when that answer is to start does the worksheet reading run, and its answer is
 * returned instead.
 */
#include "crossword/core/LinhaDeComando.h"

#include "crossword/core/Textos.h"

namespace rovavevu {

namespace {
constexpr common::OpcaoLinha kOpcoes[] = {{"help", 'h', false},    {"version", 0, false}, {"pdf", 0, true},
                                          {"quantidade", 0, true}, {"nivel", 0, true},    {"semente", 0, true},
                                          {"gabarito", 0, false}};
}  // namespace

common::RespostaLinha interpretarLinha(std::span<const std::string> args) {
  const auto leitura = common::lerLinha(args, kOpcoes);
  const auto resposta = common::respostaComum(leitura, "rovavevu", textos::kUsoLinha, textos::kSobreVersao);
  return resposta.iniciar() ? common::respostaFolhas(leitura, "rovavevu") : resposta;
}

}  // namespace rovavevu
