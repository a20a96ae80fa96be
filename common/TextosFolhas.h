#pragma once
// Texts of the worksheets (PDF export, the print dialog, the sheets for a class and their
// command line), worded the same way in both games (UTF-8). A carriage return is the line
// break inside a message.
#include <string>

#include "common/TextosArquivos.h"

namespace common::textos {

// Menu items of "&Arquivo", next to "&Imprimir".
inline constexpr char kMenuImprimirComOpcoes[] = "Imprimir com &opções...";
inline constexpr char kMenuExportarPdf[] = "&Exportar PDF...";
inline constexpr char kMenuFolhasTurma[] = "Folhas para a &turma...";

// Dialog titles, also the titles of their messages.
inline constexpr char kTituloExportarPdf[] = "Exportar PDF";
inline constexpr char kTituloImprimirComOpcoes[] = "Imprimir com opções";
inline constexpr char kTituloFolhasTurma[] = "Folhas para a turma";

inline constexpr char kFiltroPdf[] = "Documento PDF (*.pdf)|*.pdf";
inline constexpr char kGabaritoSeparado[] = "Gabarito em página separada";
inline constexpr char kGabaritosNoFim[] = "&Gabaritos depois das folhas";
inline constexpr char kQuantidade[] = "&Quantidade de folhas:";
inline constexpr char kNivel[] = "Nível:";
inline constexpr char kCriar[] = "&Criar...";
inline constexpr char kCancelarBotao[] = "Cancelar";
inline constexpr char kCriandoFolhas[] = "Criando as folhas...";

// On the pages.
inline std::string folha(int n) { return "Folha " + std::to_string(n); }
inline constexpr char kGabarito[] = "Gabarito";
inline std::string gabaritoDaFolha(int n) { return "Gabarito da folha " + std::to_string(n); }

// Why no document was made.
inline constexpr char kSemVariedade[] =
    "Não foi possível criar tantas folhas diferentes com estas palavras. Peça menos folhas ou use mais palavras.";
inline constexpr char kSemTabuleiro[] =
    "Não foi possível montar um tabuleiro com estas palavras: elas não se encaixam. Use outras palavras ou mais "
    "palavras.";
inline constexpr char kFalhaPdf[] = "Não foi possível montar o documento PDF.";
// The document could not be written: the file, a blank line, what failed and why.
inline std::string falhaGravarPdf(const std::string& caminho, const WriteResult& r) {
  return "'" + caminho + "'\r\rNão foi possível gravar o arquivo.\r\r" + motivoFalha(r);
}

}  // namespace common::textos
