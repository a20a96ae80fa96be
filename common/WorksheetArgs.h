#pragma once
// The command line of the worksheets, the same in both games:
//   rovavevu --pdf ARQUIVO [--quantidade N] [--nivel facil|medio|dificil] [--semente N] [--gabarito]
//   tramalex --pdf ARQUIVO [--quantidade N] [--lista NOME]... [--tamanho normal|expandido]
//            [--nivel facil|medio|dificil] [--semente N] [--gabarito]
// A value may follow its option as the next argument or after "=".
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

struct WorksheetArgsResult {
  std::optional<WorksheetArgs> args;
  std::string error;  // bad usage, in Portuguese, when args is empty
};

// True when one of the arguments is a worksheet option: the program then makes the PDF and
// opens no window.
bool wantsWorksheets(const std::vector<std::string>& args, bool wordSearch);

// The arguments after the program's name. Every argument must be a worksheet option of
// the game (`wordSearch` adds --lista and --tamanho), --pdf is required, and each option
// other than --lista may be given once.
WorksheetArgsResult parseWorksheetArgs(const std::vector<std::string>& args, bool wordSearch);

// The lines of --help that describe these options.
std::string worksheetUsage(bool wordSearch);

}  // namespace common
