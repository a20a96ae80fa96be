/*
 * Reads Tramalex's arguments against its option table. Help, version and faults are answered by
 * the shared routine, and when that routine's answer is to start, the same reading is handed on to
 * the worksheet interpretation.
 */
#include "wordsearch/core/LinhaDeComando.h"

#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {
// Each option is a long name, a short letter (0 for none) and whether it takes a value.
constexpr common::OpcaoLinha kOpcoes[] = {{"help", 'h', false},    {"version", 0, false}, {"pdf", 0, true},
                                          {"quantidade", 0, true}, {"nivel", 0, true},    {"semente", 0, true},
                                          {"gabarito", 0, false}, {"lista", 0, true}, {"tamanho", 0, true}};
}  // namespace

common::RespostaLinha interpretarLinha(std::span<const std::string> args) {
  const auto leitura = common::lerLinha(args, kOpcoes);
  const auto resposta = common::respostaComum(leitura, "tramalex", textos::kUsoLinha, textos::kSobreVersao);
  return resposta.iniciar() ? common::respostaFolhas(leitura, "tramalex") : resposta;
}

}  // namespace cacapalavras
