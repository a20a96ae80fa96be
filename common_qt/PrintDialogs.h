#pragma once
// The windows around the worksheets, shared by both games: the print dialog with its
// preview, the progress of a stack of sheets with Cancel, and the dialog that asks how many
// sheets (each game adds its own fields).
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/Services.h"

class QCheckBox;
class QFormLayout;
class QPrintPreviewDialog;
class QPrinter;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace common {

// "Imprimir com opções...": Qt's print preview (A4 at first; the paper, the printer, the
// copies and printing to a file are the user's to choose), the page scaled to fit the paper
// chosen without changing its layout. `draw` paints the document on the printer it is
// given and returns false when that printer failed; the failure is told with
// `failureText`, titled `failureTitle`.
void printWithPreview(QWidget* parent, IDialogs& dialogs, const std::function<bool(IPrinter&)>& draw,
                      const std::string& failureText, const std::string& failureTitle);
// The dialog itself, not yet shown, on `printer` (which must outlive it), for tests.
QPrintPreviewDialog* newPrintPreview(QPrinter& printer, QWidget* parent, const std::function<bool(IPrinter&)>& draw,
                                     bool* failed);

// The progress of a stack of sheets: a bar of `total` steps with Cancel, made at the first
// call (the run starts after the file dialog) and shown once the run has taken a moment.
// Called with the sheets done; true once the user pressed Cancel.
class SheetsProgress {
 public:
  SheetsProgress(QWidget* parent, int total);
  ~SheetsProgress();
  bool operator()(int done);
  QProgressDialog* dialog() const { return dialog_.get(); }

 private:
  QPointer<QWidget> parent_;
  int total_;
  std::unique_ptr<QProgressDialog> dialog_;
};

// "Folhas para a turma...": how many sheets (1 to 100), the level, the answer keys after the
// sheets; a game adds its own rows to form(). The seed is drawn anew for every stack.
class WorksheetsDialog : public QDialog {
  Q_OBJECT
 public:
  WorksheetsDialog(QWidget* parent, const char* levelLabel, int level);

  int quantidade() const;
  int nivel() const;
  bool gabarito() const;
  std::uint64_t semente() const { return semente_; }

  QSpinBox* Quantidade = nullptr;
  QRadioButton* Nivel[4] = {};
  QCheckBox* Gabarito = nullptr;
  QPushButton* Criar = nullptr;

 protected:
  QFormLayout* form() const { return form_; }

 private:
  QFormLayout* form_ = nullptr;
  std::uint64_t semente_;
};

}  // namespace common
