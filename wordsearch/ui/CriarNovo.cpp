/*
 * Builds the creation dialog at fixed pixel positions, fills Combo1 with the list names, disables
 * the main window while the dialog is open, and runs the generator through Controle::gerar when
 * Command1 is pressed. During a run, gerando_ blocks a second start. It also turns Cancel, Escape
 * and the close box into setting c_.e.CancelarCriacao, which the progress callback hands back to
 * gerar at each step. Digit keys 1 to 8 store a forced direction in c_.e.DirecaoForcada, which is
 * reset to 0 on opening. Closing gives the main window back only when no run is active.
 */
#include "wordsearch/ui/CriarNovo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common_qt/Accessible.h"
#include "common_qt/Surface.h"
#include "common_qt/Zoom.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

CriarNovo::CriarNovo(Controle& controle, QWidget* parent) : QDialog(parent, common::kFixedDialog), c_(controle) {
  setWindowTitle(q(textos::kCaptionCriarNovo));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(330, 200);
  move(common::twips(2160), common::twips(2700));

  auto* label1 = new QLabel(q(textos::kArquivoLabel), this);
  label1->setGeometry(12, 10, 200, 16);
  Combo1 = new QComboBox(this);
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setGeometry(12, 28, 200, 22);
  common::nameField(label1, Combo1);
  Check1 = new QCheckBox(q(textos::kExpandir), this);
  Check1->setToolTip(q(textos::kTooltipExpandir));
  Check1->setGeometry(12, 60, 200, 20);
  Frame1 = new QGroupBox(q(textos::kNivel), this);
  Frame1->setGeometry(12, 86, 200, 72);
  Option1 = new QRadioButton(q(textos::kFacil), Frame1);
  Option2 = new QRadioButton(q(textos::kMedio), Frame1);
  Option3 = new QRadioButton(q(textos::kDificil), Frame1);
  Option1->setGeometry(10, 20, 90, 20);
  Option2->setGeometry(10, 44, 90, 20);
  Option3->setGeometry(104, 20, 90, 20);
  Command1 = new QPushButton(q(textos::kIniciar), this);
  Command1->setGeometry(226, 28, 92, 26);
  Command2 = new QPushButton(q(textos::kCancelar), this);
  Command2->setGeometry(226, 62, 92, 26);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(12, 168, 306, 18);
  ProgressBar1->setRange(0, kPalavras);
  ProgressBar1->setTextVisible(false);

  connect(Command1, &QPushButton::clicked, this, &CriarNovo::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &CriarNovo::Command2_Click);
  // An edit that names no entry falls back to the first one when the box is left.
  connect(Combo1->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (Combo1->findText(Combo1->currentText(), Qt::MatchFixedString) < 0) Combo1->setCurrentIndex(0);
  });

  // Form_Load
  Servicos& s = c_.servicos();
  // The shared random source is reseeded from the clock each time the dialog opens, before any
  // run.
  s.random.seed(s.relogio.now());
  // Clears a direction forced in an earlier visit; only digit keys caught by eventFilter set it
  // again.
  c_.e.DirecaoForcada = 0;
  (c_.e.Dificuldade == 1 ? Option1 : c_.e.Dificuldade == 3 ? Option3 : Option2)->setChecked(true);
  // Tab lands on the selected level, as in any group of options; the arrows move within it.
  for (QRadioButton* o : {Option1, Option2, Option3})
    o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  ProgressBar1->setValue(0);
  CarregarCombo1();
  // The main window stays disabled until closeEvent accepts, so every way out of the dialog has to
  // go through close().
  c_.habilitarJanela(false);
  Check1->setChecked(common::isTrue(c_.e.Expandido));

  // The dialog sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The dialog also filters its own events, so keys that reach it directly get the same Enter and
  // digit handling.
  installEventFilter(this);
}

void CriarNovo::CarregarCombo1() {
  // Index 0 is always the "all lists" entry, so a count of 1 afterwards means no list file was
  // found.
  Combo1->clear();
  Combo1->addItem(q(textos::kTodos));
  for (const auto& nome : c_.listasDisponiveis()) Combo1->addItem(QString::fromStdString(nome));
  semArquivos_ = Combo1->count() == 1;
  if (semArquivos_) {
    c_.servicos().dialogs.message(textos::kSemArquivoCP, textos::kTituloAdverte, common::Icon::Error);
    habilitarControles(false);
    // After everything is disabled, only the size box is enabled again.
    Check1->setEnabled(true);
  }
  int escolhida = 0;
  const QString anterior = QString::fromStdString(c_.e.ArquivoPalavras);
  // The search starts at 1 and keeps the last match, so a saved name that matches nothing leaves
  // index 0 selected.
  for (int i = 1; i < Combo1->count(); ++i)
    if (Combo1->itemText(i) == anterior) escolhida = i;
  Combo1->setCurrentIndex(escolhida);
}

void CriarNovo::habilitarControles(bool sim) {
  for (QWidget* w : std::initializer_list<QWidget*>{Check1, Combo1, Command1, Option1, Option2, Option3, Frame1})
    w->setEnabled(sim);
}

bool CriarNovo::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter and Return move focus like Tab and are consumed, so they never press a button.
      focusNextChild();
      return true;
    }
    // Digits are not consumed, so they still reach the control; e.g. pressing 3 stores Qt::Key_3 -
    // Qt::Key_0 = 3. Auto-repeat is ignored.
    if (k->key() >= Qt::Key_1 && k->key() <= Qt::Key_8 && !k->isAutoRepeat())
      c_.e.DirecaoForcada = static_cast<std::uint8_t>(k->key() - Qt::Key_0);
  }
  return QDialog::eventFilter(alvo, evento);
}

void CriarNovo::Command2_Click() {
  // During a run this only raises the flag that the progress callback returns to gerar.
  if (gerando_) c_.e.CancelarCriacao = kTrue;
  else close();
}

void CriarNovo::closeEvent(QCloseEvent* evento) {
  if (gerando_) {
    c_.e.CancelarCriacao = kTrue;
    // Ignoring keeps the dialog open; Command1_Click closes it itself once gerar returns.
    evento->ignore();
    return;
  }
  c_.habilitarJanela(true);
  evento->accept();
}

// Escape is the close box: during a run it only asks to cancel, otherwise it gives the
// main window back. QDialog would merely hide the dialog and leave the window disabled.
void CriarNovo::reject() { close(); }

void CriarNovo::Command1_Click() {
  // No second run while one is active, and no run when there are no list files.
  if (gerando_ || semArquivos_) return;
  const bool expandir = Check1->isChecked();
  habilitarControles(false);
  ProgressBar1->setValue(1);
  const int indice = Combo1->findText(Combo1->currentText(), Qt::MatchFixedString);
  // A case-insensitive match uses the entry's own spelling; e.g. typed "animais" matching
  // "ANIMAIS" at index 2 sends "ANIMAIS". Index 0 or no match sends the "all" text.
  const std::string escolha = indice > 0 ? Combo1->itemText(indice).toStdString() : std::string(textos::kTodos);
  std::vector<std::string> nomes;
  for (int i = 0; i < Combo1->count(); ++i) nomes.push_back(Combo1->itemText(i).toStdString());
  Servicos& s = c_.servicos();
  // Lets the disabled controls and the bar repaint before gerar takes over the thread.
  s.eventos.processEvents();
  const float t0 = s.relogio.now();
  c_.e.CancelarCriacao = kFalse;
  // Set before gerar, so Cancel or a close made during processEvents only requests cancellation.
  gerando_ = true;
  const int nivel = Option1->isChecked() ? 1 : Option3->isChecked() ? 3 : 2;
  c_.gerar(escolha, nomes, expandir, nivel,
           [this, &s](int slot) {
             // The bar is written only when the slot changes; a true return asks gerar to stop.
             if (ProgressBar1->value() != slot) ProgressBar1->setValue(slot);
             s.eventos.processEvents();
             return common::isTrue(c_.e.CancelarCriacao);
           },
           t0);
  // Cleared before close(), so closeEvent accepts and re-enables the main window, whether the run
  // finished or was cancelled.
  gerando_ = false;
  close();
}

}  // namespace cacapalavras
