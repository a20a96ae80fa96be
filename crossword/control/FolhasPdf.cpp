// Worksheets as PDF: the file made apart from the game, and the window's commands that
// export the board on the screen or a stack of boards for a class.
#include "crossword/control/FolhasPdf.h"

#include "common/TextosFolhas.h"
#include "common_qt/Pages.h"
#include "common_qt/WorksheetCommand.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Impressao.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

using common::isTrue;
using Situacao = ResultadoPdf::Outcome;

namespace {

QString tituloDocumento() { return QString::fromUtf8(textos::kTituloPrincipal); }

}  // namespace

ResultadoPdf escreverFolhasPdf(const common::ProgramFolders& pastas, const OpcoesPdf& o,
                               const ProgressoFolhas& progresso) {
  const std::string impossivel = textos::kImpossivelContinuar;
  switch (verificarBanco(pastas.words())) {
    case SituacaoBanco::Ausente: return ResultadoPdf::failed(impossivel + textos::kBancoAusente);
    case SituacaoBanco::Curto: return ResultadoPdf::failed(impossivel + textos::kBancoCurto);
    case SituacaoBanco::Ok: break;
  }
  const FonteGeracao fonte = FonteGeracao::doBanco(lerBytesBanco(caminhoBanco(pastas.words())));
  if (fonte.size() < kPalavras) return ResultadoPdf::failed(impossivel + textos::kBancoCurto);

  std::vector<Estado> tabuleiros;
  switch (gerarFolhas(fonte, o.pedido, tabuleiros, progresso)) {
    case FimFolhas::Canceladas: return {Situacao::Cancelled, {}};
    case FimFolhas::Danificado: return ResultadoPdf::failed(impossivel + textos::kBancoDanificado);
    case FimFolhas::SemVariedade: return ResultadoPdf::failed(common::textos::kSemVariedade);
    case FimFolhas::SemCruzada: return ResultadoPdf::failed(common::textos::kSemTabuleiro);
    case FimFolhas::Concluidas: break;
  }
  std::vector<const Estado*> paginas;
  for (const Estado& e : tabuleiros) paginas.push_back(&e);
  return common::makePdf(common::pathToUtf8(o.saida), common::worksheetsTitle(textos::kTituloPrincipal, o.pedido.semente),
                      QStringLiteral("Rovavevu"), [&](common::IPrinter& p) { return imprimirFolhas(p, paginas, o.gabarito, true); });
}

int linhaDeComandoPdf(int& argc, char** argv, const common::WorksheetArgs& args) {
  return common::runWorksheetCommand(
      argc, argv, "rovavevu", args, [](const common::WorksheetArgs& a, std::uint64_t semente) -> std::optional<std::string> {
        // The player's own files, as the game reads them (the installed ones when the data
        // folder cannot take a copy).
        const auto pastas =
            common::afterSync(common::programFolders("rovavevu"), common::syncShippedFiles(common::programFolders("rovavevu"), {"Palavras.Dat"}));
        auto opcoes = OpcoesPdf{common::pathFromUtf8(a.output), {a.count, a.level, semente}, a.withKeys};
        std::error_code ec;
        opcoes.saida = std::filesystem::absolute(opcoes.saida, ec);
        return escreverFolhasPdf(pastas, opcoes).failure();
      });
}

void Jogo::exportarPdf() {
  if (!janela_.principalHabilitada() || !isTrue(estado.CruzadaAtiva)) return;
  common::exportPdf(s_.dialogs, textos::kNomePdf, tituloDocumento(), QStringLiteral("Rovavevu"), gabaritoSeparado_,
                    [this](common::IPrinter& p, bool gabarito) { return imprimirFolhas(p, {&estado}, gabarito, false); });
}

bool Jogo::folhasParaTurma(const PedidoFolhas& pedido, bool gabarito, const ProgressoFolhas& progresso) {
  if (!janela_.principalHabilitada()) return false;
  const auto nome = common::askPdfName(s_.dialogs, common::textos::kTituloFolhasTurma, textos::kNomePdf, nullptr);
  if (!nome) return false;
  // The word editor writes deleted records as blanks until it closes: close it first, as a
  // new game does.
  janela_.fecharEditorPalavras();
  return common::tellWorksheets(s_.dialogs, escreverFolhasPdf(pastas_, {common::pathFromUtf8(*nome), pedido, gabarito}, progresso));
}

}  // namespace rovavevu
