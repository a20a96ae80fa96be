#pragma once
// Worksheets as a PDF file, made apart from the game on the screen: from the window's
// "Folhas para a turma..." and from the command line, where there is no display at all
// (the caller provides a QGuiApplication, the offscreen platform will do).
#include <filesystem>
#include <string>
#include <vector>

#include "common/Folders.h"
#include "common/WorksheetArgs.h"
#include "common/Worksheets.h"
#include "wordsearch/core/Folhas.h"

namespace cacapalavras {

struct OpcoesPdf {
  std::filesystem::path saida;
  PedidoFolhas pedido;
  std::vector<std::string> listas;  // names of the player's lists; none: every list
  bool gabarito = false;            // the answer keys after the sheets
};

using ResultadoPdf = common::WorksheetsResult;

// `tramalex --pdf ...`, with no display (the arguments as main received them): the exit status.
int linhaDeComandoPdf(int& argc, char** argv, const common::WorksheetArgs& args);

// The words come from the player's lists (pastas.words()), read the way "Novo" reads them;
// the file is written in one atomic step, so a failure leaves no partial file.
ResultadoPdf escreverFolhasPdf(const common::ProgramFolders& pastas, const OpcoesPdf& opcoes,
                               const ProgressoFolhas& progresso = {});

}  // namespace cacapalavras
