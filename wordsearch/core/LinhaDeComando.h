#pragma once
// Tramalex's command line: with no argument the game starts; --help and --version answer on
// the terminal; --pdf and its options make worksheets with no window; anything else is a
// fault reported there.
#include <span>
#include <string>

#include "common/LinhaDeComando.h"

namespace cacapalavras {

common::RespostaLinha interpretarLinha(std::span<const std::string> args);

}  // namespace cacapalavras
