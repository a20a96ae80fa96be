/*
 * Lets the player try a new fill colour and mark colour on a sample crossword before handing both
 * to Jogo. The constructor copies the current colours into novaCorFundo_ and novaCorLetra_, draws
 * the sample into picture2_, which the Superficie widget shows, and leaves Apply disabled. Each
 * change first redraws picture2_ and then calls atualizarAmostra to repaint the mark-colour swatch
 * and the sample. The dialog deletes itself on any close and closes without applying when another
 * window of the program becomes active.
 */
#include "crossword/ui/Aparencia.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "common_qt/Ativacao.h"
#include "common_qt/Surface.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Copias.h"
#include "crossword/ui/Superficie.h"

namespace rovavevu {

using common::twips;

namespace {
void colocar(QWidget* w, int esquerda, int topo, int largura, int altura) {
  // Positions and sizes are given in twips and converted to pixels here.
  w->setGeometry(twips(esquerda), twips(topo), twips(largura), twips(altura));
}
}  // namespace

Aparencia::Aparencia(QWidget* parent, Jogo& jogo, common::IDialogs& dialogs)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      jogo_(jogo),
      dialogs_(dialogs),
      novaCorFundo_(jogo.estado.CorFundo),
      novaCorLetra_(jogo.estado.CorLetra),
      picture2_(common::newSurface(kLarguraExemplo, kAlturaExemplo, common::paletteColor(7))) {
  // Cancel, Apply and every other close free the dialog, so no pointer to it may be used after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(textos::kTituloAparencia));
  setFixedSize(twips(4935), twips(1095));
  move(twips(1830), twips(2940));

  auto* menos = new QPushButton(QStringLiteral("<<"), this);
  colocar(menos, 120, 120, 375, 375);
  picture1_ = new QLabel(this);
  picture1_->setAutoFillBackground(true);
  colocar(picture1_, 480, 120, 495, 375);
  auto* mais = new QPushButton(QStringLiteral(">>"), this);
  colocar(mais, 960, 120, 375, 375);
  auto* fundo = new QPushButton(QString::fromUtf8(textos::kCorDoFundo), this);
  colocar(fundo, 120, 600, 1215, 375);
  vista2_ = new Superficie(picture2_, this);
  colocar(vista2_, 1560, 120, 2055, 855);
  auto* cancelar = new QPushButton(QString::fromUtf8(textos::kCancelar), this);
  colocar(cancelar, 3840, 120, 975, 375);
  command4_ = new QPushButton(QString::fromUtf8(textos::kAplicar), this);
  colocar(command4_, 3840, 600, 975, 375);
  // Stays disabled until a colour button is pressed.
  command4_->setEnabled(false);
  // None of the buttons becomes the default on taking the focus, so Enter does not press them by
  // accident.
  for (QPushButton* b : {menos, mais, fundo, cancelar, command4_}) b->setAutoDefault(false);

  connect(menos, &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(mais, &QPushButton::clicked, this, [this] { Command1_Click(1); });
  connect(fundo, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cancelar, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });

  ExibirCruzadaExemplo(picture2_, novaCorFundo_, novaCorLetra_);
  atualizarAmostra();
}

void Aparencia::atualizarAmostra() {
  QPalette pal = picture1_->palette();
  pal.setColor(QPalette::Window, common::paletteQColor(novaCorLetra_));
  picture1_->setPalette(pal);
  vista2_->update();
}

void Aparencia::Command1_Click(int indice) {
  command4_->setEnabled(true);
  if (indice == 0) {
    // The mark colour cycles through palette indices 8..15: "<<" from 8 wraps to 15, ">>" from 15
    // wraps to 8.
    if (--novaCorLetra_ < 8) novaCorLetra_ = 15;
  } else {
    if (++novaCorLetra_ > 15) novaCorLetra_ = 8;
  }
  // Only the identifiers are redrawn, since only the mark colour changed.
  IdentificadoresExemplo(picture2_, novaCorLetra_);
  atualizarAmostra();
}

void Aparencia::Command2_Click() {
  command4_->setEnabled(true);
  // The colour dialog is not another window of the program: it must not close this one.
  escolhendoCor_ = true;
  const QPointer<Aparencia> vivo(this);
  const auto cor = dialogs_.chooseColor(novaCorFundo_);
  if (!vivo) return;  // closed with the program while the colour dialog was up
  escolhendoCor_ = false;
  // A cancelled choice keeps the previous fill colour; the sample is still redrawn and Apply stays
  // enabled.
  if (cor) novaCorFundo_ = *cor;
  ExibirCruzadaExemplo(picture2_, novaCorFundo_, novaCorLetra_);
  atualizarAmostra();
}

void Aparencia::Command3_Click() { close(); }

void Aparencia::Command4_Click() {
  // novaCorLetra_ stays within 8..15, so the cast to uint8_t loses nothing.
  jogo_.aplicarCores(novaCorFundo_, static_cast<std::uint8_t>(novaCorLetra_));
  close();
}

void Aparencia::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Another window of the program became active: close without applying.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !escolhendoCor_)
    QTimer::singleShot(0, this, [this] {
      if (!escolhendoCor_ && common::outraJanelaAtivada(this)) close();
    });
}

}  // namespace rovavevu
