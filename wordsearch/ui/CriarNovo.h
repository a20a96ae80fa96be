/*
 * Controls are public members. gerando() reports whether Command1_Click is inside a generator run,
 * during which closing only requests cancellation.
 */
#pragma once
// The creation dialog: list choice, size, level, and the generator run with its progress.
#include <QDialog>

#include "wordsearch/control/Controle.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cacapalavras {

class CriarNovo : public QDialog {
  Q_OBJECT
 public:
  CriarNovo(Controle& controle, QWidget* parent = nullptr);

  QComboBox* Combo1;
  QCheckBox* Check1;
  QGroupBox* Frame1;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QPushButton* Command1;
  QPushButton* Command2;
  QProgressBar* ProgressBar1;
  bool gerando() const { return gerando_; }

  void CarregarCombo1();
  void Command1_Click();
  void Command2_Click();

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void habilitarControles(bool sim);
  Controle& c_;
  // True only between the start and the end of the gerar call in Command1_Click.
  bool gerando_ = false;
  // Set by CarregarCombo1 when only the "all" entry exists; Command1_Click then does nothing.
  bool semArquivos_ = false;
};

}  // namespace cacapalavras
