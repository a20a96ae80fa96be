#pragma once
// Reads PDF files back through poppler's command-line tools, the way a user's viewer sees
// them: page count, text (in the order it was drawn), words with their boxes.
#include <string>
#include <vector>

namespace testing_support {

// Output of a command run through the shell, and its exit status.
struct Saida {
  std::string texto;
  int status = -1;
};
Saida executar(const std::string& comando);

// A path quoted for the shell.
std::string aspas(const std::string& s);

// Pages of the document per pdfinfo; -1 when it is not a PDF.
int paginasPdf(const std::string& arquivo);
// Fonts the document uses without carrying them (pdffonts' "emb" column); -1 when the
// document has no font at all or is no PDF.
int fontesNaoEmbutidas(const std::string& arquivo);
// The text of one page (1-based; 0: every page), in the order it was drawn.
std::string textoPdf(const std::string& arquivo, int pagina = 0);
// The text with every run of white space made one blank, for finding phrases.
std::string semEspacosDuplos(const std::string& texto);

// A word of a page with its box, in points from the page's top-left corner.
struct PalavraPdf {
  std::string texto;
  double x0, y0, x1, y1;
};
std::vector<PalavraPdf> palavrasPdf(const std::string& arquivo, int pagina);

}  // namespace testing_support
