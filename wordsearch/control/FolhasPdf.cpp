// Worksheets as PDF: the file made apart from the game, and the window's commands that
// export the board on the screen or a stack of boards for a class.
#include "wordsearch/control/FolhasPdf.h"

#include "common/TextosFolhas.h"
#include "common_qt/Pages.h"
#include "common_qt/WorksheetCommand.h"
#include "wordsearch/control/Controle.h"
#include "wordsearch/core/Impressao.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

using common::isTrue;
using Situacao = ResultadoPdf::Outcome;

namespace {

QString tituloDocumento() { return QString::fromUtf8(textos::kTituloPrograma); }

}  // namespace

// Checks every requested list before any board is made, then joins the lists into one pool,
// generates the boards and prints them into the PDF; each failure is returned as a message in the
// result.
ResultadoPdf escreverFolhasPdf(const common::ProgramFolders& pastas, const OpcoesPdf& o,
                               const ProgressoFolhas& progresso) {
  std::vector<std::string> nomes = o.listas;
  // An empty request means every list in the words folder; if that folder has none either, the run
  // fails and no file is made.
  if (nomes.empty()) nomes = nomesListas(pastas.words());
  if (nomes.empty()) return ResultadoPdf::failed(textos::kSemArquivoCP);
  for (const auto& nome : nomes) {
    std::error_code ec;
    // One bad or missing name stops the whole run and names that list, so no sheet is ever made
    // from a partial pool; an error while checking counts as missing.
    if (!nomeListaValido(nome) || !std::filesystem::is_regular_file(arquivoLista(pastas.words(), nome), ec))
      return ResultadoPdf::failed(textos::listaInexistente(nome));
  }
  std::string ilegivel;
  // juntarListas reports an unreadable file through ilegivel, which is added on its own line after
  // the generic message.
  const auto pool = juntarListas(pastas.words(), nomes, &ilegivel);
  if (!pool) return ResultadoPdf::failed(ilegivel.empty() ? std::string(textos::kErroInesperado)
                                           : std::string(textos::kErroInesperado) + "\r" + ilegivel);

  std::vector<Estado> tabuleiros;
  // A cancelled run returns Cancelled with no message; every other failure maps to its own text,
  // and only Concluidas goes on to printing.
  switch (gerarFolhas(*pool, o.pedido, tabuleiros, progresso)) {
    case FimFolhas::Canceladas: return {Situacao::Cancelled, {}};
    case FimFolhas::PoucasPalavras: return ResultadoPdf::failed(textos::kPoucasPalavras);
    case FimFolhas::SemVariedade: return ResultadoPdf::failed(common::textos::kSemVariedade);
    case FimFolhas::SemTabuleiro: return ResultadoPdf::failed(common::textos::kSemTabuleiro);
    case FimFolhas::Concluidas: break;
  }
  // The printer takes pointers into tabuleiros, which stays alive until makePdf returns, because
  // the lambda captures it by reference.
  std::vector<const Estado*> paginas;
  for (const Estado& e : tabuleiros) paginas.push_back(&e);
  // The title includes the seed, which with the same pool gives the same boards again.
  return common::makePdf(common::pathToUtf8(o.saida), common::worksheetsTitle(textos::kTituloPrograma, o.pedido.semente),
                      QStringLiteral("Tramalex"), [&](common::IPrinter& p) { return imprimirFolhasCP(p, paginas, o.gabarito, true); });
}

int linhaDeComandoPdf(int& argc, char** argv, const common::WorksheetArgs& args) {
  return common::runWorksheetCommand(
      argc, argv, "tramalex", args, [](const common::WorksheetArgs& a, std::uint64_t semente) -> std::optional<std::string> {
        // The player's own files, as the game reads them (the installed ones when the data
        // folder cannot take a copy).
        const auto pastas =
            common::afterSync(common::programFolders("tramalex"), common::syncShippedFiles(common::programFolders("tramalex"), {"*.CP"}));
        // Field order: output path, then the request (count, level, expanded, seed), the lists,
        // and the answer-key flag.
        auto opcoes = OpcoesPdf{common::pathFromUtf8(a.output), {a.count, a.level, a.expanded, semente}, a.lists, a.withKeys};
        std::error_code ec;
        // A relative output path is made absolute against the working directory before the file is
        // written.
        opcoes.saida = std::filesystem::absolute(opcoes.saida, ec);
        // The failure text, if any, goes back to runWorksheetCommand, whose result is the exit
        // status.
        return escreverFolhasPdf(pastas, opcoes).failure();
      });
}

void Controle::exportarPdf() {
  // Nothing to export while the window is disabled or no game is loaded.
  if (!janelaHabilitada || !isTrue(e.JogoAtivo)) return;
  // The board on the screen is the only page, and the dialog's choice arrives as gabarito.
  common::exportPdf(s_.dialogs, textos::kNomePdf, tituloDocumento(), QStringLiteral("Tramalex"), gabaritoSeparado_,
                    [this](common::IPrinter& p, bool gabarito) { return imprimirFolhasCP(p, {&e}, gabarito, false); });
}

bool Controle::folhasParaTurma(const PedidoFolhas& pedido, const std::vector<std::string>& listas, bool gabarito,
                               const ProgressoFolhas& progresso) {
  if (!janelaHabilitada) return false;
  // The name is asked for before any generation starts, so cancelling the dialog costs no
  // generation time.
  const auto nome = common::askPdfName(s_.dialogs, common::textos::kTituloFolhasTurma, textos::kNomePdf, nullptr);
  if (!nome) return false;
  // The stack comes from the saved lists, not from the game on the screen; tellWorksheets shows
  // the outcome, and its answer is what the caller gets.
  return common::tellWorksheets(s_.dialogs, escreverFolhasPdf(s_.pastas, {common::pathFromUtf8(*nome), pedido, listas, gabarito}, progresso));
}

}  // namespace cacapalavras
