// The "&Música" menu of "&Configurar".
#include <QMenu>

#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

void Rovavevu::criarMenuMusica(QMenu* musica) {
  musica->addAction(QStringLiteral("&Tocar"));
  musica->addSeparator();
  musica->addAction(QStringLiteral("&Alterar a Pasta de Músicas"));
  musica->addAction(QStringLiteral("Tocar &Proxima"))->setShortcut(Qt::Key_F4);
  musica->addAction(QStringLiteral("&Sortear a Música"));
  musica->setEnabled(false);
}

void Rovavevu::prepararMenuMusica() {}

}  // namespace rovavevu
