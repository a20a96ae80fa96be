/*
 * Builds the program's two informational dialogs: one with the title, author and playing
 * instructions, and one with the licence text in a read-only browser. Each stacks its widgets in a
 * vertical layout ending with a right-aligned OK button wired to accept, and each deletes itself
 * once closed.
 */
#include "wordsearch/ui/Sobre.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "common_qt/Zoom.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

Autor::Autor(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Autor"));
  // With WA_DeleteOnClose, Qt frees the dialog when it closes, so a caller can create it with new
  // and drop the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* titulo = new QLabel(QString::fromUtf8(textos::kTituloPrograma), this);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(12);
  titulo->setFont(f);
  v->addWidget(titulo);
  // The %1 placeholder receives the author text from textos::kAutor.
  v->addWidget(new QLabel(QString::fromUtf8("Autor: %1\n\nEncontre as 30 palavras escondidas: arraste o mouse\n"
                                            "da primeira até a última letra de cada palavra.")
                              .arg(QString::fromUtf8(textos::kAutor)),
                          this));
  // The ampersand makes O the Alt shortcut; accepting closes the dialog, which then frees itself.
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(ok, 0, Qt::AlignRight);
}

Contrato::Contrato(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("Contrato de Licença"));
  setAttribute(Qt::WA_DeleteOnClose);
  // In lines of text, so that it keeps its shape at every size of the game.
  resize(common::sizeInLines(this, 33, 24, parent));
  auto* v = new QVBoxLayout(this);
  auto* texto = new QTextBrowser(this);
  texto->setReadOnly(true);
  // setPlainText shows the text without markup interpretation, so quotes and blank lines appear as
  // written.
  texto->setPlainText(QString::fromUtf8(
      "CONTRATO DE LICENÇA DE USO\n\n"
      "1. Este programa é oferecido gratuitamente para uso pessoal e educacional.\n\n"
      "2. Você pode copiá-lo e distribuí-lo sem modificações, desde que não cobre por isso.\n\n"
      "3. As listas de palavras que você criar pertencem a você.\n\n"
      "4. O programa é fornecido \"como está\", sem garantia de qualquer tipo. O autor não se "
      "responsabiliza por danos decorrentes do seu uso.\n\n"
      "Ao usar o programa você concorda com estes termos."));
  v->addWidget(texto);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace cacapalavras
