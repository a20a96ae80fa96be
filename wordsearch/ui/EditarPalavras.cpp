/*
 * Edits one word list at a time. Combo1 names the file, palavras_ holds its Windows-1252 words in
 * sorted order, and List1 mirrors palavras_ through preencherLista. The event filter sends real
 * focus changes to the GotFocus and LostFocus handlers. Entering the name box offers to save the
 * list being left and empties the editor. Leaving it opens an existing file, or only enables
 * saving for a new valid name. Text1 accepts only upper-case word characters; Command1 inserts a
 * word at its sorted place and Command2 deletes the selected one. SalvarArquivo runs on entering
 * the name box and on closing.
 */
#include "wordsearch/ui/EditarPalavras.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <system_error>

#include "common/Files.h"
#include "common/TextosArquivos.h"
#include "common/Win1252.h"
#include "common_qt/Accessible.h"
#include "common_qt/Surface.h"
#include "common_qt/Zoom.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

using common::Answer;
using common::Buttons;
using common::Icon;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }
QString deCp1252(const std::string& s) { return QString::fromStdString(common::cp1252ToUtf8(s)); }
// Every message starts with the name in apostrophes followed by two carriage returns.
std::string entreApostrofos(const std::string& s) { return "'" + s + "'\r\r"; }

// The editor's files hold at most 16001 words: more would not open again.
constexpr std::size_t kMaximoPalavrasLista = 16001;

}  // namespace

EditarPalavras::EditarPalavras(Controle& c, QWidget* parent) : QDialog(parent), c_(c) {
  setObjectName(QStringLiteral("EditarPalavras"));
  setWindowTitle(q(textos::kCaptionEditar));
  setFont(common::oldDialogFont());
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowFlags(common::kFixedDialog);
  setFixedSize(400, 138);

  auto* label1 = new QLabel(q(textos::kArquivoLabel), this);
  label1->setGeometry(8, 8, 80, 17);  // wider than the old 41 px: today's default font needs it
  Combo1 = new QComboBox(this);
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setGeometry(8, 24, 177, 21);
  common::nameField(label1, Combo1);
  auto* label3 = new QLabel(q(textos::kPalavraLabel), this);
  label3->setGeometry(8, 64, 80, 17);
  Label4 = new QLabel(QStringLiteral("0"), this);
  Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label4->setGeometry(96, 64, 89, 17);
  Text1 = new QLineEdit(this);
  Text1->setMaxLength(16);
  Text1->setGeometry(8, 80, 177, 19);
  common::nameField(label3, Text1);
  Command1 = new QPushButton(q(textos::kSalvarPalavra), this);
  Command1->setGeometry(8, 108, 57, 25);
  Command2 = new QPushButton(q(textos::kExcluir), this);
  Command2->setGeometry(64, 108, 57, 25);
  Command3 = new QPushButton(q(textos::kSairEditor), this);
  Command3->setGeometry(128, 108, 57, 25);
  auto* label2 = new QLabel(q(textos::kPalavrasLabel), this);
  label2->setGeometry(200, 8, 80, 17);
  List1 = new QListWidget(this);
  List1->setGeometry(200, 24, 193, 108);
  common::nameField(label2, List1);
  // Enter never presses a button: eventFilter turns it into a move to the next control.
  for (QPushButton* b : {Command1, Command2, Command3}) b->setAutoDefault(false);
  setTabOrder(Combo1, Text1);
  setTabOrder(Text1, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Command3);
  setTabOrder(Command3, List1);

  connect(List1, &QListWidget::itemSelectionChanged, this, &EditarPalavras::List1_Click);
  connect(Command1, &QPushButton::clicked, this, &EditarPalavras::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &EditarPalavras::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  // Keys and focus changes of every child pass through eventFilter, which drives the focus
  // handlers.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // Form_Load
  move(common::twips(1545), common::twips(1530));
  ListaAlterada = kFalse;
  CarregarCombo1();
}

void EditarPalavras::CarregarCombo1() {
  // The typed text survives the reload: index -1 selects no entry and setEditText puts the text
  // back.
  const QString texto = Combo1->currentText();
  Combo1->clear();
  for (const auto& nome : nomesListas(c_.pasta())) Combo1->addItem(QString::fromStdString(nome));
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(texto);
}

std::filesystem::path EditarPalavras::caminhoAtual() const {
  // Built from the text as typed, which need not be one of the entries.
  return arquivoLista(c_.pasta(), Combo1->currentText().toStdString());
}

int EditarPalavras::selecionada() const {
  const auto itens = List1->selectedItems();
  // Returns -1 when nothing is selected; otherwise the row of the first selected item.
  return itens.isEmpty() ? -1 : List1->row(itens.front());
}

void EditarPalavras::preencherLista() {
  // Signals are blocked so that refilling never runs List1_Click.
  const QSignalBlocker bloqueio(List1);
  List1->clear();
  for (const auto& p : palavras_) List1->addItem(deCp1252(p));
}

void EditarPalavras::selecionar(int indice) {
  {
    const QSignalBlocker bloqueio(List1);
    List1->clearSelection();
    if (indice >= 0) {
      List1->setCurrentRow(indice);
      List1->item(indice)->setSelected(true);
    }
  }
  // Run once by hand after the blocked changes, to refresh Text1, Command2 and the counter.
  List1_Click();
}

// ---------------------------------------------------------------------------------------

void EditarPalavras::Combo1_GotFocus() {
  // A false return means the write failed; the name is kept so that Combo1_LostFocus can put it
  // back.
  salvamentoPendente_ = !SalvarArquivo();
  if (salvamentoPendente_) {
    listaPendente_ = Combo1->currentText();
    return;
  }
  // While closing, the editor is left as it is.
  if (fechando_) return;
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  palavras_.clear();
  preencherLista();
  Label4->clear();
}

void EditarPalavras::Combo1_LostFocus() {
  if (salvamentoPendente_) {
    // Its words are still unsaved: the list stays until they are saved or dropped, which
    // the next visit to the name box (or closing the window) asks again.
    Combo1->setEditText(listaPendente_);
    return;
  }
  const std::string nome = Combo1->currentText().toStdString();
  if (nome.empty()) return;
  // A list that has just been opened or newly named starts unchanged.
  ListaAlterada = kFalse;
  if (Combo1->findText(QString::fromStdString(nome), Qt::MatchFixedString) >= 0) {
    AbrirArquivo();
    return;
  }
  // A typed name only ever names a file of the program's folder.
  if (!nomeListaValido(nome)) {
    c_.servicos().dialogs.message(textos::kNomeListaInvalido, textos::kTituloAdverte, Icon::Warning);
    return;
  }
  // A valid new name only enables saving. palavras_ is already empty from Combo1_GotFocus, so the
  // file is written when the list is left.
  Command1->setEnabled(true);
}

void EditarPalavras::AbrirArquivo() {
  // Reads at most 64 MiB (64 << 20). An unreadable file, one that editorAceita rejects and one
  // that fails to decode all get the same message, and the editor closes.
  const auto dados = common::readFile(caminhoAtual(), 64u << 20);
  LeituraLista lida;
  if (dados && editorAceita(*dados)) lida = decodificarListaCP(*dados);
  if (!dados || !editorAceita(*dados) || !lida.ok()) {
    c_.servicos().dialogs.message(entreApostrofos(Combo1->currentText().toStdString()) + textos::kArquivoInvalido,
                                  textos::kTituloReiniciar, Icon::Error);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    close();
    return;
  }
  palavras_ = std::move(lida.palavras);
  // Sorting here keeps the invariant that Command1_Click's upper_bound relies on.
  ordenar(palavras_);
  preencherLista();
  Command1->setEnabled(true);
}

void EditarPalavras::Text1_GotFocus() {
  // The selection is cleared, so the text counts as a new word until Text1_LostFocus finds an
  // equal one.
  selecionar(-1);
  Command2->setEnabled(false);
  Text1->selectAll();
}

void EditarPalavras::Text1_LostFocus() {
  // Converts to Windows-1252, trims, upper-cases and drops every non-word character, then selects
  // an equal word if one exists. Command1_Click refuses to save while a word is selected.
  const std::string digitado = common::utf8ToCp1252(Text1->text().toStdString());
  if (digitado.empty()) return;
  std::string palavra;
  for (unsigned char ch : common::upperCp1252(common::trimSpaces(digitado)))
    if (common::isWordChar(ch)) palavra += static_cast<char>(ch);
  Text1->setText(deCp1252(palavra));
  const auto it = std::find(palavras_.begin(), palavras_.end(), palavra);
  selecionar(it == palavras_.end() ? -1 : static_cast<int>(it - palavras_.begin()));
}

bool EditarPalavras::Text1_KeyPress(char32_t& caractere) {
  // Backspace, Tab and Enter pass unchanged; a character with no Windows-1252 code beeps.
  if (caractere == 8 || caractere == 9 || caractere == 13) return true;
  const int codigo = common::unicodeToCp1252(caractere);
  if (codigo >= 0) {
    const unsigned char maiuscula = common::upperCp1252(static_cast<unsigned char>(codigo));
    if (common::isWordChar(maiuscula)) {
      // Replaced by its upper-case form, so Text1 only ever receives upper-case word characters.
      caractere = common::cp1252ToUnicode(maiuscula);
      return true;
    }
  }
  c_.servicos().dialogs.beep();
  return false;
}

void EditarPalavras::List1_Click() {
  const int n = static_cast<int>(palavras_.size());
  const int i = selecionada();
  if (i >= 0) {
    Text1->setText(deCp1252(palavras_[static_cast<std::size_t>(i)]));
    Command2->setEnabled(true);
    Label4->setText(QStringLiteral("%1/%2").arg(i + 1).arg(n));
  } else {
    // With no selection the counter shows the place a new word would take, e.g. "6/5" for five
    // words.
    Label4->setText(QStringLiteral("%1/%2").arg(n + 1).arg(n));
  }
}

void EditarPalavras::Command1_Click() {
  // Normalising first can select an equal word, which then makes the save beep.
  Text1_LostFocus();
  const std::string palavra = common::utf8ToCp1252(Text1->text().toStdString());
  // Beeps for a duplicate, a word shorter than two bytes, or a list already holding 16001 words.
  if (selecionada() >= 0 || palavra.size() < 2 || palavras_.size() >= kMaximoPalavrasLista) {
    c_.servicos().dialogs.beep();
    return;
  }
  ListaAlterada = kTrue;
  // upper_bound with precede keeps palavras_ sorted; duplicates were already turned away.
  palavras_.insert(std::upper_bound(palavras_.begin(), palavras_.end(), palavra, precede), palavra);
  preencherLista();
  Text1->clear();
  Text1->setFocus();
  // Called directly to clear the selection and disable Command2 for the next word.
  Text1_GotFocus();
}

void EditarPalavras::Command2_Click() {
  const int i = selecionada();
  if (i < 0) return;
  // The list counts as changed before the confirmation, even if the answer is No.
  ListaAlterada = kTrue;
  const std::string& palavra = palavras_[static_cast<std::size_t>(i)];
  if (c_.servicos().dialogs.message(entreApostrofos(common::cp1252ToUtf8(palavra)) + textos::kConfirmaExclusao,
                                    textos::kTituloExcluirPalavra, Icon::Question, Buttons::YesNo) != Answer::Yes)
    return;
  palavras_.erase(palavras_.begin() + i);
  preencherLista();
  if (palavras_.empty()) {
    Command2->setEnabled(false);
    selecionar(-1);
  } else {
    // Selects the word now in the same row, or the new last one; e.g. removing index 4 of 5
    // selects index 3.
    selecionar(std::min(i, static_cast<int>(palavras_.size()) - 1));
  }
}

bool EditarPalavras::falhaSalvar(const std::string& nomeCompleto, const common::WriteResult& r, const char* texto) {
  // Always returns false, so callers can return its result directly.
  c_.servicos().dialogs.message(entreApostrofos(nomeCompleto) + texto + "\r\r" + common::textos::motivoFalha(r),
                                textos::kTituloSalvar, Icon::Error);
  return false;
}

bool EditarPalavras::SalvarArquivo() {
  // An unchanged list needs no question.
  if (!common::isTrue(ListaAlterada)) return true;
  auto& dialogs = c_.servicos().dialogs;
  const std::filesystem::path caminho = caminhoAtual();
  const std::string nomeCompleto = common::pathToUtf8(caminho);
  if (dialogs.message(entreApostrofos(nomeCompleto) + textos::kSalvarAlteracoes, textos::kTituloSalvarArquivo,
                      Icon::Question, Buttons::YesNo) != Answer::Yes)
    return true;
  std::error_code ec;
  // A non-empty list is written; an empty one deletes an existing file after confirmation, and
  // with no file the user is only informed.
  if (!palavras_.empty()) {
    // Written through the atomic writer: a failed write leaves the old list whole.
    if (const auto r = gravarListaCP(caminho, palavras_); !r) return falhaSalvar(nomeCompleto, r, textos::kFalhaGravacao);
    CarregarCombo1();
  } else if (std::filesystem::exists(caminho, ec)) {
    if (dialogs.message(entreApostrofos(nomeCompleto) + textos::kVazioExcluido, textos::kTituloArquivoVazio,
                        Icon::Information, Buttons::OkCancel) != Answer::Ok)
      return true;
    if (!std::filesystem::remove(caminho, ec) || ec)
      return falhaSalvar(nomeCompleto, common::writeFailureFromErrno(ec ? ec.value() : ENOENT), textos::kFalhaExclusao);
    CarregarCombo1();
  } else {
    dialogs.message(entreApostrofos(nomeCompleto) + textos::kVazioImpossivel, textos::kTituloArquivoVazio,
                    Icon::Information);
  }
  return true;
}

// ---------------------------------------------------------------------------------------

bool EditarPalavras::eventFilter(QObject* alvo, QEvent* evento) {
  const auto tipo = evento->type();
  if (tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    // Single-character keys to Text1 without Ctrl are inserted by hand after Text1_KeyPress.
    // Returning true consumes the original key, so the line edit never sees it unconverted.
    if (alvo == Text1 && k->text().size() == 1 && !(k->modifiers() & Qt::ControlModifier)) {
      const QChar ch = k->text().front();
      // Backspace and Tab go to the line edit's normal handling.
      if (ch.unicode() == 8 || ch.unicode() == 9) return false;
      char32_t c = ch.unicode();
      if (Text1_KeyPress(c)) Text1->insert(QString(QChar(static_cast<char16_t>(c))));
      return true;
    }
  }
  const bool foco = tipo == QEvent::FocusIn || tipo == QEvent::FocusOut;
  // Skipped while closing, so that SalvarArquivo is not re-entered through the focus handlers.
  if (foco && !fechando_) {
    // The popup of the name box and window switches do not move the focus for us.
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) {
      if (alvo == Combo1) tipo == QEvent::FocusIn ? Combo1_GotFocus() : Combo1_LostFocus();
      else if (alvo == Text1) tipo == QEvent::FocusIn ? Text1_GotFocus() : Text1_LostFocus();
    }
  }
  return QDialog::eventFilter(alvo, evento);
}

// Escape goes through closeEvent, so the list being left is still offered for saving.
void EditarPalavras::reject() { close(); }

void EditarPalavras::closeEvent(QCloseEvent* evento) {
  // Form_Unload: the list being left may be saved. One that could not be saved keeps the
  // window open, still changed.
  if (!fechando_) {
    // Set before SalvarArquivo so that focus changes from its message boxes are ignored; cleared
    // again if the save fails.
    fechando_ = true;
    if (!SalvarArquivo()) {
      fechando_ = false;
      evento->ignore();
      return;
    }
  }
  evento->accept();
}

}  // namespace cacapalavras
