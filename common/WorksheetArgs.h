#pragma once
// The worksheets asked for on the command line, the same in both games:
//   rovavevu --pdf ARQUIVO [--quantidade N] [--nivel facil|medio|dificil] [--semente N] [--gabarito]
//   tramalex --pdf ARQUIVO [--quantidade N] [--lista NOME]... [--tamanho normal|expandido]
//            [--nivel facil|medio|dificil] [--semente N] [--gabarito]
// Read from the options by common::respostaFolhas (common/LinhaDeComando.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace common {

struct WorksheetArgs {
  std::string output;  // the PDF file, as given
  int count = 1;       // 1..100
  int level = 2;       // 1 facil, 2 medio, 3 dificil
  std::optional<std::uint64_t> seed;
  bool withKeys = false;
  std::vector<std::string> lists;  // word search only; none: every list
  bool expanded = false;           // word search only
};

}  // namespace common
