/*
 * Implements the ICriando progress dialog the generator drives: a bar from 0 to kPalavras, a 32 ×
 * 32 animation frame, and a Cancel button. Cancelling only sets the shared Bool16 to kTrue: the
 * Cancel button, Esc and a user's close all do so and leave the dialog open. Only a close that is
 * not spontaneous, as from the program's own close(), actually shuts it.
 */
#include "crossword/ui/Criando.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "common_qt/Surface.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Arte.h"
#include "crossword/ui/Superficie.h"

namespace rovavevu {

using common::twips;

Criando::Criando(QWidget* parent, common::Bool16& cancelar)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      cancelar_(cancelar) {
  setWindowTitle(QString::fromUtf8(textos::kTituloCriando));
  setFixedSize(twips(3510), twips(1095));
  move(twips(2820), twips(2820));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, common::paletteQColor(7));
  setPalette(pal);

  barra_ = new QProgressBar(this);
  barra_->setRange(0, kPalavras);
  barra_->setValue(0);
  barra_->setTextVisible(false);
  barra_->setGeometry(twips(120), twips(120), twips(3255), twips(255));

  animacao_ = new Superficie(quadro_, this);
  animacao_->setObjectName(QStringLiteral("animacao"));
  // Width and height are in pixels, not twips, to match the 32-pixel frame.
  animacao_->setGeometry(twips(120), twips(480), 32, 32);

  auto* botao = new QPushButton(QString::fromUtf8(textos::kCancelar), this);
  botao->setGeometry(twips(1080), twips(600), twips(1215), twips(375));
  botao->setAutoDefault(false);
  connect(botao, &QPushButton::clicked, this, [this] { cancelar_ = common::kTrue; });
  exibirQuadro(0);
}

int Criando::valorProgresso() const { return barra_->value(); }

void Criando::definirProgresso(int valor) { barra_->setValue(valor); }

void Criando::exibirQuadro(int quadro) {
  // Frames lie side by side in one strip, 32 pixels each: frame 3 is taken from x = 96.
  quadro_ = arte().animacao.copy(32 * quadro, 0, 32, 32);
  animacao_->update();
}

void Criando::closeEvent(QCloseEvent* e) {
  // The generator closes the dialog itself; the user's close only asks it to stop.
  if (e->spontaneous()) {
    cancelar_ = common::kTrue;
    e->ignore();
    return;
  }
  // Non-spontaneous closes, such as close() called by the program, go through as usual.
  QDialog::closeEvent(e);
}

// Not passed on to QDialog::reject, so Esc leaves the dialog open.
void Criando::reject() { cancelar_ = common::kTrue; }  // Esc is the Cancel button

}  // namespace rovavevu
