/*
 * A QLineEdit holding Windows-1252 text for the word-bank editors, plus a helper that makes Enter
 * act as Tab. In a word field, each printable key is converted to Windows-1252, passed through
 * filtrarTeclaPalavra, and rebuilt as a new key event carrying the filtered character, so
 * QLineEdit inserts that instead of what was typed; a refused key beeps through the IDialogs given
 * to the constructor. Focus events select all on entry and call aoSair when the focus moves to
 * another control.
 */
#include "crossword/ui/CampoTexto.h"

#include "common_qt/Surface.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "common/Services.h"
#include "common/Win1252.h"
#include "crossword/core/EditorBanco.h"

namespace rovavevu {

CampoTexto::CampoTexto(QWidget* parent, int maximo, common::IDialogs* palavra) : QLineEdit(parent), palavra_(palavra) {
  setMaxLength(maximo);
}

std::string CampoTexto::textoCp1252() const { return common::utf8ToCp1252(text().toStdString()); }

void CampoTexto::definirCp1252(const std::string& texto) { setText(QString::fromStdString(common::cp1252ToUtf8(texto))); }

void CampoTexto::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  // Editing and moving keys (arrows, Delete, Home, Ctrl shortcuts) never reached the old
  // character filter; only printable characters go through it.
  if (!palavra_ || t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127 ||
      (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const int cp = common::unicodeToCp1252(t.at(0).unicode());
  // A character outside Windows-1252 gives a negative code and is refused like a filtered key.
  const int filtrado = cp < 0 ? -1 : filtrarTeclaPalavra(static_cast<unsigned char>(cp));
  if (filtrado < 0) {
    palavra_->beep();
    e->accept();
    return;
  }
  const QString maiuscula = QString::fromStdString(common::cp1252ToUtf8(std::string(1, static_cast<char>(filtrado))));
  // Key, modifiers, auto-repeat and count are kept; only the text is replaced by the filtered
  // character.
  QKeyEvent trocado(e->type(), e->key(), e->modifiers(), maiuscula, e->isAutoRepeat(), e->count());
  QLineEdit::keyPressEvent(&trocado);
}

void CampoTexto::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // After the base handler, so the next key typed replaces the whole field.
  selectAll();
}

void CampoTexto::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Window deactivation and popups are skipped, so a message box or menu does not commit the
  // field.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && aoSair) aoSair();
}

QFont fonteEditores() { return common::oldDialogFont(); }

namespace {

class FiltroEnter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    // QWidget's own Tab handling then moves the focus; the Tab passes this filter again and is let
    // through.
    QCoreApplication::sendEvent(alvo, &tab);
    return true;
  }
};

}  // namespace

void enterComoTab(QWidget* janela) {
  auto* filtro = new FiltroEnter(janela);
  // Only the children existing now get the filter, so this is called after every control is built;
  // the filter is owned by the window.
  for (QWidget* w : janela->findChildren<QWidget*>()) w->installEventFilter(filtro);
}

}  // namespace rovavevu
