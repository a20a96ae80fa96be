/*
 * A menu-bar event filter forwards plain key presses to the game widget. The two functions make
 * that widget the window's focus holder and hand the focus back to it.
 */
#include "common_qt/TecladoNaJanela.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace common {

namespace {

class FiltroMenuBar final : public QObject {
 public:
  FiltroMenuBar(QMenuBar* barra, QWidget* alvo) : QObject(barra), barra_(barra), alvo_(alvo) {}

  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (objeto != barra_ || e->type() != QEvent::KeyPress || !alvo_) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    const auto comandos = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    // Alt+letter, and letters while Alt navigation highlights a menu, stay with the menus.
    if ((tecla->modifiers() & comandos) || barra_->activeAction()) return false;
    // The focus moves before the copy is sent, and returning true keeps the menu bar from acting
    // on the key as well.
    alvo_->setFocus(Qt::OtherFocusReason);
    QKeyEvent copia(tecla->type(), tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat(),
                    static_cast<quint16>(tecla->count()));
    QCoreApplication::sendEvent(alvo_, &copia);
    return true;
  }

 private:
  QMenuBar* barra_;
  // Once the target is destroyed this reads null, and the filter then lets every event through.
  QPointer<QWidget> alvo_;
};

}  // namespace

void manterTecladoNaJanela(QMainWindow* janela, QWidget* alvo) {
  alvo->setFocusPolicy(Qt::StrongFocus);
  alvo->setFocus(Qt::OtherFocusReason);
  QMenuBar* barra = janela->menuBar();
  // The filter is parented to the bar, so it is deleted along with it.
  barra->installEventFilter(new FiltroMenuBar(barra, alvo));
}

void devolverFocoAJanela(QMainWindow* janela, QWidget* alvo) {
  if (!alvo->isEnabled()) return;
  QWidget* atual = janela->focusWidget();
  if (!atual || atual == janela->menuBar() || !atual->isEnabled()) alvo->setFocus(Qt::OtherFocusReason);
}

}  // namespace common
