// "Aj&uda › Como &jogar": the rules, the keys, the penalties and where the files live.
#include <QTextBrowser>

#include "common_qt/HelpWindow.h"
#include "common_qt/Surface.h"
#include "crossword/core/TextosAjuda.h"
#include "crossword/draw/Copias.h"
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

void Rovavevu::abrirComoJogar() {
  // When showAgain reuses the help window that is already open, nothing is rebuilt.
  if (common::showAgain(comoJogar_)) return;
  const Estado& e = jogo_->estado;
  // The example board is drawn in the player's own background and letter colours, on a surface
  // filled with palette colour 7.
  QImage exemplo = common::newSurface(kLarguraExemplo, kAlturaExemplo, common::paletteColor(7));
  ExibirCruzadaExemplo(exemplo, e.CorFundo, e.CorLetra);
  // The paths go into HTML text, so a folder name containing "&" or "<" is escaped rather than
  // read as markup.
  auto html = [](const std::filesystem::path& p) { return QString::fromStdString(p.string()).toHtmlEscaped(); };
  comoJogar_ = new common::HelpWindow(QString::fromUtf8(textos::kTituloAjuda),
                                      QString::fromUtf8(textos::kAjudaComoJogar).arg(html(jogo_->pastas().config), html(jogo_->pastas().data)),
                                      {{QStringLiteral("exemplo"), exemplo}}, this);
  comoJogar_->show();
}

}  // namespace rovavevu
