/*
 * Builds the windows around the worksheets. A print preview's paintRequested handler draws the
 * document through a PagePainter fitted to the chosen paper. printWithPreview sizes and runs that
 * preview and reports a failed printing after it is accepted. SheetsProgress creates its progress
 * dialog on first use and is called with the count done. WorksheetsDialog collects the count, the
 * level and the answer-key choice, and draws a seed when it is made.
 */
#include "common_qt/PrintDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <algorithm>
#include <QVBoxLayout>

#include "common/Random.h"
#include "common/TextosFolhas.h"
#include "common_qt/Pages.h"

namespace common {

// The dialog is returned unshown and is the caller's to delete. paintRequested fires for the
// preview and for the real printing, and *failed is overwritten every time, so the last painting
// decides it.
QPrintPreviewDialog* newPrintPreview(QPrinter& printer, QWidget* parent, const std::function<bool(IPrinter&)>& draw,
                                     bool* failed) {
  auto* dlg = new QPrintPreviewDialog(&printer, parent);
  dlg->setWindowTitle(QString::fromUtf8(textos::kTituloImprimirComOpcoes));
  // The last painting before the dialog is accepted is the one on the printer chosen.
  QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg, [draw, failed](QPrinter* p) {
    PagePainter pagina(*p, true);
    const bool ok = draw(pagina);
    if (failed) *failed = !ok;
  });
  return dlg;
}

void printWithPreview(QWidget* parent, IDialogs& dialogs, const std::function<bool(IPrinter&)>& draw,
                      const std::string& failureText, const std::string& failureTitle) {
  // The printer starts at A4 portrait with its document named after the application; the user may
  // change these in the dialog.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QApplication::applicationDisplayName());
  bool falhou = false;
  // The unique_ptr deletes the dialog when the function returns, even though it has a parent.
  std::unique_ptr<QPrintPreviewDialog> dlg(newPrintPreview(printer, parent, draw, &falhou));
  // Tall enough to read the page (most of the screen, in the page's proportions) and wide
  // enough for the whole tool bar, whose last button prints.
  if (const QScreen* tela = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    // Nine tenths of the available height, in A4-like proportions. A 1080-pixel height gives 972 x
    // 729, widened to the tool bar's hint plus 24 when that is larger, and never wider than the
    // screen.
    const int altura = tela->availableGeometry().height() * 9 / 10;
    int largura = altura * 3 / 4;
    if (const auto* barra = dlg->findChild<QToolBar*>()) largura = std::max(largura, barra->sizeHint().width() + 24);
    dlg->resize(std::min(largura, tela->availableGeometry().width()), altura);
  }
  // Capturing by reference is fine because exec() blocks until the dialog has closed.
  QObject::connect(dlg.get(), &QPrintPreviewDialog::accepted, dlg.get(), [&] {
    if (falhou) dialogs.message(failureText, failureTitle, Icon::Error);
  });
  dlg->exec();
}

SheetsProgress::SheetsProgress(QWidget* parent, int total) : parent_(parent), total_(total) {}

SheetsProgress::~SheetsProgress() = default;

// The dialog appears only if the run lasts over 300 ms. Auto-close and auto-reset are off so that
// reaching total neither hides it nor clears its cancelled state.
bool SheetsProgress::operator()(int done) {
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(QString::fromUtf8(textos::kCriandoFolhas),
                                                QString::fromUtf8(textos::kCancelarBotao), 0, total_, parent_);
    dialog_->setWindowTitle(QString::fromUtf8(textos::kTituloFolhasTurma));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(300);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
  }
  // setValue is called only when the value changes. processEvents lets the dialog paint and a
  // Cancel click be handled between sheets.
  if (dialog_->value() != done) dialog_->setValue(done);
  QCoreApplication::processEvents();
  return dialog_->wasCanceled();
}

WorksheetsDialog::WorksheetsDialog(QWidget* parent, const char* levelLabel, int level)
    : QDialog(parent), semente_(freshSeed()) {
  setWindowTitle(QString::fromUtf8(textos::kTituloFolhasTurma));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* raiz = new QVBoxLayout(this);
  form_ = new QFormLayout;
  raiz->addLayout(form_);

  Quantidade = new QSpinBox(this);
  Quantidade->setRange(1, 100);
  Quantidade->setValue(30);
  form_->addRow(QString::fromUtf8(textos::kQuantidade), Quantidade);

  auto* niveis = new QHBoxLayout;
  auto* grupo = new QButtonGroup(this);
  // Index 0 is unused so that each button's id equals its level, 1 to 3. A level out of range
  // selects Médio.
  const char* nomes[] = {nullptr, "&Fácil", "&Médio", "&Difícil"};
  for (int k = 1; k <= 3; ++k) {
    Nivel[k] = new QRadioButton(QString::fromUtf8(nomes[k]), this);
    grupo->addButton(Nivel[k], k);
    niveis->addWidget(Nivel[k]);
  }
  Nivel[level >= 1 && level <= 3 ? level : 2]->setChecked(true);
  form_->addRow(QString::fromUtf8(levelLabel), niveis);

  Gabarito = new QCheckBox(QString::fromUtf8(textos::kGabaritosNoFim), this);
  Gabarito->setChecked(true);
  raiz->addWidget(Gabarito);

  auto* botoes = new QDialogButtonBox(this);
  Criar = botoes->addButton(QString::fromUtf8(textos::kCriar), QDialogButtonBox::AcceptRole);
  botoes->addButton(QString::fromUtf8(textos::kCancelarBotao), QDialogButtonBox::RejectRole);
  Criar->setDefault(true);
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  raiz->addWidget(botoes);
}

int WorksheetsDialog::quantidade() const { return Quantidade->value(); }

int WorksheetsDialog::nivel() const {
  for (int k = 1; k <= 3; ++k)
    if (Nivel[k]->isChecked()) return k;
  // Médio is also the answer when no button is checked.
  return 2;
}

bool WorksheetsDialog::gabarito() const { return Gabarito->isChecked(); }

}  // namespace common
