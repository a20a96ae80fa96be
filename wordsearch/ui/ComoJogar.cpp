// "Aj&uda › Como &jogar": the rules, the keys, the penalties and where the files live.
#include "common_qt/HelpWindow.h"
#include "wordsearch/core/TextosAjuda.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/CacaPalavras.h"

namespace cacapalavras {

// When showAgain returns true, the function stops there, so the example image and the help window
// are built only when that call returns false.
void CacaPalavras::comoJogar() {
  if (common::showAgain(comoJogar_)) return;
  // The example surface is 16 pixels for each of kColunasExemplo columns and kLinhasExemploBotoes
  // rows, plus one pixel.
  QImage exemplo = novaSuperficie(16 * kColunasExemplo + 1, 16 * kLinhasExemploBotoes + 1);
  exibirExemploBotoes(exemplo, c_.e.Tela, c_.servicos().random);
  // Folder paths are HTML-escaped so that characters such as & or < in a path show as text in the
  // help page.
  auto html = [](const std::filesystem::path& p) { return QString::fromStdString(p.string()).toHtmlEscaped(); };
  // QString::arg puts the config folder in %1 and the data folder in %2, and the help text can
  // refer to the example image by the name "exemplo".
  comoJogar_ = new common::HelpWindow(QString::fromUtf8(textos::kTituloAjuda),
                                      QString::fromUtf8(textos::kAjudaComoJogar).arg(html(c_.pastas().config), html(c_.pastas().data)),
                                      {{QStringLiteral("exemplo"), exemplo}}, this);
  comoJogar_->show();
}

}  // namespace cacapalavras
