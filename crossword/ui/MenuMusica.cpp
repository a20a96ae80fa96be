// The "&Música" menu of "&Configurar" and the folder dialog it opens.
#include <QMenu>

#include "crossword/ui/Musicas.h"
#include "crossword/ui/Rovavevu.h"

namespace rovavevu {

using common::isTrue;

namespace {
enum Item { kTocar = 0, kAlterarPasta = 2, kTocarProxima = 3, kSortear = 4 };
}

void Rovavevu::criarMenuMusica(QMenu* musica) {
  QAction* tocar = musica->addAction(QStringLiteral("&Tocar"), this, [this] { jogo_->comandoTocar(); });
  tocar->setCheckable(true);
  musica->addSeparator();
  musica->addAction(QStringLiteral("&Alterar a Pasta de Músicas"), this, [this] { abrirMusicas(); });
  musica->addAction(QStringLiteral("Tocar &Proxima"), this, [this] { jogo_->comandoTocarProxima(); })
      ->setShortcut(Qt::Key_F4);
  musica->addAction(QStringLiteral("&Sortear a Música"), this, [this] { jogo_->comandoSortear(); })->setCheckable(true);
}

void Rovavevu::prepararMenuMusica() {
  const Estado& e = jogo_->estado;
  const auto itens = musica_->actions();
  itens[kTocar]->setChecked(isTrue(e.ComMusica));
  itens[kTocarProxima]->setEnabled(isTrue(e.ComMusica));
  itens[kSortear]->setEnabled(isTrue(e.ComMusica));
  itens[kSortear]->setChecked(isTrue(e.ComSorteio));
}

void Rovavevu::abrirMusicas() {
  if (musicas_) {
    musicas_->raise();
    musicas_->activateWindow();
    return;
  }
  musicas_ = new Musicas(this, *jogo_);
  musicas_->show();
  // A tool window is not activated by being shown: without the keyboard, Esc and the
  // access keys of its buttons would go to the main window.
  musicas_->raise();
  musicas_->activateWindow();
}

}  // namespace rovavevu
