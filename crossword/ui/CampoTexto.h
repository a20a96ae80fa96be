#pragma once
// The text field of the editors: selects its whole text on receiving the focus, reports
// when it loses the focus to another control, and as a word field upper-cases what is
// typed and refuses (with a beep) anything that is not a word character.
#include <QLineEdit>
#include <functional>
#include <string>

namespace common {
class IDialogs;
}

namespace rovavevu {

class CampoTexto final : public QLineEdit {
  Q_OBJECT
 public:
  // A word field is one given the dialogs that beep.
  CampoTexto(QWidget* parent, int maximo, common::IDialogs* palavra = nullptr);

  // The field's text in Windows-1252 and back.
  std::string textoCp1252() const;
  void definirCp1252(const std::string& texto);

  // Runs when the focus moves to another control of the window (not when the window
  // itself loses the activation, e.g. to a message box).
  std::function<void()> aoSair;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  common::IDialogs* palavra_;
};

// The editors' font: Arial 8 pt, the small dialog font their boxes were laid out for.
QFont fonteEditores();

// Enter pressed on any control of the window moves the focus on as Tab does.
void enterComoTab(QWidget* janela);

}  // namespace rovavevu
