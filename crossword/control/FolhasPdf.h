#pragma once
// Worksheets as a PDF file, made apart from the game on the screen: from the window's
// "Folhas para a turma..." and from the command line, where there is no display at all
// (the caller provides a QGuiApplication, the offscreen platform will do).
#include <filesystem>
#include <string>

#include "common/Folders.h"
#include "common/WorksheetArgs.h"
#include "common/Worksheets.h"
#include "crossword/core/Folhas.h"

namespace rovavevu {

struct OpcoesPdf {
  std::filesystem::path saida;
  PedidoFolhas pedido;
  bool gabarito = false;  // the answer keys after the sheets
};

using ResultadoPdf = common::WorksheetsResult;

// `rovavevu --pdf ...`, with no display (the arguments as main received them): the exit status.
int linhaDeComandoPdf(int& argc, char** argv, const common::WorksheetArgs& args);

// The boards come from the player's word database (pastas.words()); the file is written in
// one atomic step, so a failure leaves no partial file.
ResultadoPdf escreverFolhasPdf(const common::ProgramFolders& pastas, const OpcoesPdf& opcoes,
                               const ProgressoFolhas& progresso = {});

}  // namespace rovavevu
