/*
 * Builds three small windows of the game: the solution window, the author box and the licence
 * dialog. Respostas draws the solution into an image once, when it is built, and only paints that
 * image afterwards, so later changes to the state do not show in an open window. Respostas and
 * Contrato both close when they lose activation. Respostas also closes on any click, and reports
 * its position through aoFechar at most once.
 */
#include "crossword/ui/Janelas.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "common_qt/Surface.h"
#include "common_qt/Zoom.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Tabuleiro.h"

namespace rovavevu {

using common::twips;

Respostas::Respostas(QWidget* parent, const Estado& estado)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(textos::kTituloRespostas));
  setFixedSize(twips(3135), twips(4125));
  // The picture is made for the window's own size, so the fixed size above has to be set before
  // this call.
  imagem_ = desenharRespostas(estado, size());
  move(twips(estado.RespostasEsquerda), twips(estado.RespostasTopo));
}

void Respostas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int k = common::zoomOf(this);
  // Scaling by the integer zoom factor keeps the stored image at the same base size at every zoom.
  p.scale(k, k);
  p.drawImage(0, 0, imagem_);
}

void Respostas::mousePressEvent(QMouseEvent*) { close(); }

void Respostas::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The close waits for the event loop, so it does not run while this activation change is still
  // being delivered. The visibility check leaves hidden windows alone.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
    QTimer::singleShot(0, this, [this] { close(); });
}

void Respostas::closeEvent(QCloseEvent* e) {
  // fechando_ makes aoFechar run only once, even if a click and a deactivation both end up closing
  // the window. An empty aoFechar is skipped.
  if (!fechando_ && aoFechar) {
    fechando_ = true;
    aoFechar(pos());
  }
  QDialog::closeEvent(e);
}

void mostrarAutor(QWidget* parent) {
  common::ZoomedMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Autor"));
  box.setIconPixmap(QPixmap());
  box.setText(QStringLiteral("<b>Palavras-Rovavevu 4.0</b><br><br>Autor: Quiro Zembalotte<br><br>"
                             "Palavras cruzadas geradas na hora, com dicas em três níveis."));
  box.exec();
}

namespace {
const char* kLicenca =
    "CONTRATO DE LICENÇA DE USO\n\n"
    "1. Este programa é fornecido gratuitamente para uso pessoal, em quantos computadores o usuário desejar.\n\n"
    "2. É permitido copiar e distribuir o programa, desde que sem alterações e sem cobrança.\n\n"
    "3. O banco de palavras e as dicas que acompanham o programa podem ser alterados livremente pelo "
    "usuário, no editor de palavras.\n\n"
    "4. O programa é fornecido \"como está\", sem garantia de qualquer espécie. O autor não se "
    "responsabiliza por perdas ou danos decorrentes do seu uso.\n\n"
    "5. Ao usar o programa, o usuário declara concordar com estes termos.\n\n"
    "Quiro Zembalotte";
}  // namespace

Contrato::Contrato(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Contrato de Licença"));
  // In lines of text, so that it keeps its shape at every size of the game.
  resize(common::sizeInLines(this, 34, 26, parent));
  auto* layout = new QVBoxLayout(this);
  auto* texto = new QTextBrowser(this);
  texto->setPlainText(QString::fromUtf8(kLicenca));
  layout->addWidget(texto);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void Contrato::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
    QTimer::singleShot(0, this, [this] { close(); });
}

}  // namespace rovavevu
