#pragma once
// The command line of a Linux program, read the GNU way: long options (--nome, --nome=valor,
// --nome valor), short ones (-h, bundled as -hv), "--" ends the options, and the words that
// are no option are kept apart in their order. Each program gives the table of its options and
// decides what to do with what was read; the messages are those of the Portuguese getopt.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/WorksheetArgs.h"

namespace common {

struct OpcaoLinha {
  std::string_view longa;  // without the two dashes
  char curta = 0;          // 0 when the option has no short form
  bool comValor = false;
};

struct LeituraLinha {
  // In the order given, by long name, with the value (empty for an option without one).
  std::vector<std::pair<std::string, std::string>> opcoes;
  std::vector<std::string> argumentos;  // the words that are no option
  std::string erro;                     // the first fault, reading stops there; empty when none
};

// Qt's own options (-platform xcb, -style=fusion, -session ID, -reverse...) are passed over:
// Qt reads them when the application starts.
LeituraLinha lerLinha(std::span<const std::string> args, std::span<const OpcaoLinha> tabela);

// The arguments after the program's name.
std::vector<std::string> argumentos(int argc, const char* const* argv);

// What the program does with its command line: start, answer on a terminal and end, or make
// worksheets with no window.
struct RespostaLinha {
  enum class Acao { Iniciar, Ajuda, Versao, Erro, Folhas };
  Acao acao = Acao::Iniciar;
  std::string texto;  // the usage or the version (standard output), the fault (standard error)
  WorksheetArgs folhas = {};  // for Folhas
  int codigo() const { return acao == Acao::Erro ? 2 : 0; }
  bool iniciar() const { return acao == Acao::Iniciar; }
};

// A fault of the command line: "programa: erro" and the hint to ask for the usage.
RespostaLinha erroDeLinha(std::string_view programa, std::string_view erro);

// The version of the packages, the same for the three programs.
std::string_view versaoDosPacotes();

// What every program answers by itself: --help (the usage) and --version ("programa 1.0.0" and
// the line `sobre`), the first of them given; then a fault of the reading; then a stray word.
// The program's table names them "help" and "version". Iniciar leaves the program's own
// options to the program.
RespostaLinha respostaComum(const LeituraLinha& leitura, std::string_view programa, std::string_view uso,
                            std::string_view sobre);

// The worksheet options of a game's table ("pdf", "quantidade", "nivel", "semente",
// "gabarito", and "lista" and "tamanho" where the game has them), after respostaComum left
// the program to start: Folhas with what they ask for, a fault of their values, or Iniciar
// when none was given.
RespostaLinha respostaFolhas(const LeituraLinha& leitura, std::string_view programa);

// Writes the answer where it belongs; the program's exit code.
int responder(const RespostaLinha& resposta);

}  // namespace common
