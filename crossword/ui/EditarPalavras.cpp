/*
 * A window for editing the word bank one record at a time: a word field, three clue fields, a
 * "show next" check box and the record number, over an EditorBanco that holds the record and does
 * all reading and writing. Fields commit into the editor through their aoSair callbacks when the
 * focus leaves them, and mostrar copies the editor's current record back into the fields; each
 * button calls one editor operation and then refreshes. abrir must succeed before the window is
 * used, and closing an opened bank reorganises it once. Write failures are all reported through
 * falhaDeGravacao.
 */
#include "crossword/ui/EditarPalavras.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/Services.h"
#include "common/Win1252.h"
#include "common_qt/Escape.h"
#include "common_qt/Surface.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Textos.h"
#include "crossword/core/TextosEditores.h"
#include "crossword/ui/CampoTexto.h"

namespace rovavevu {

using common::twips;

namespace {

QString tr8(const char* s) { return QString::fromUtf8(s); }

// The sunken box round the record counter: white top and left edges over a dark outline.
class Moldura final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int x1 = width() - 1, y1 = height() - 1;
    p.setPen(common::paletteQColor(8));
    // The dark outline goes first; the white top and left lines are then drawn over it, stopping
    // one pixel short of the far corners.
    p.drawRect(0, 0, x1, y1);
    p.setPen(common::paletteQColor(15));
    p.drawLine(0, 0, x1 - 1, 0);
    p.drawLine(0, 0, 0, y1 - 1);
  }
};

}  // namespace

EditarPalavras::EditarPalavras(QWidget* parent, const std::filesystem::path& pasta, common::IDialogs& dialogs)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      editor_(caminhoBanco(pasta)),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("EditarPalavras"));
  setWindowTitle(tr8(textos::kTituloEditarPalavras));
  setFixedSize(twips(4815), twips(2535));
  setFont(fonteEditores());

  auto rotulo = [this](const char* texto, int x, int y, int w, int h) {
    auto* l = new QLabel(tr8(texto), this);
    l->setGeometry(twips(x), twips(y), twips(w), twips(h));
    return l;
  };
  rotulo(textos::kRotuloPalavra, 120, 120, 1215, 255);
  campo_[0] = new CampoTexto(this, 16, &dialogs_);
  campo_[0]->setGeometry(twips(1440), twips(120), twips(3255), twips(285));
  // The word field commits through sairDaPalavra, which may switch the record shown.
  campo_[0]->aoSair = [this] { sairDaPalavra(); };

  check1_ = new QCheckBox(tr8(textos::kExibirProxima), this);
  check1_->setGeometry(twips(1440), twips(480), twips(2175), twips(255));
  check1_->setObjectName(QStringLiteral("Check1"));
  auto* moldura = new Moldura(this);
  moldura->setGeometry(twips(3720), twips(480), twips(975), twips(255));
  label5_ = new QLabel(QStringLiteral("0"), this);
  label5_->setAlignment(Qt::AlignCenter);
  label5_->setGeometry(twips(3750), twips(510), twips(930), twips(180));
  label5_->setObjectName(QStringLiteral("Label5"));

  const char* rotulos[] = {nullptr, textos::kRotuloDicaFacil, textos::kRotuloDicaMedia, textos::kRotuloDicaDificil};
  for (int k = 1; k <= 3; ++k) {
    // Clue rows are 360 twips apart from 840: k = 1 at 840, k = 2 at 1200, k = 3 at 1560.
    const int y = 840 + 360 * (k - 1);
    rotulo(rotulos[k], 120, y, 1215, 255);
    campo_[k] = new CampoTexto(this, 32);
    campo_[k]->setGeometry(twips(1440), twips(y), twips(3255), twips(285));
    // k is captured by value, so each field commits its own clue level.
    campo_[k]->aoSair = [this, k] { editor_.sairDaDica(k, campo_[k]->textoCp1252()); };
  }
  // The fields are named Text1 to Text4, the word field first.
  for (int k = 0; k < 4; ++k) campo_[k]->setObjectName(QStringLiteral("Text%1").arg(k + 1));

  auto botao = [this](const char* texto, int x, int w, const char* nome, auto acao) {
    auto* b = new QPushButton(tr8(texto), this);
    b->setGeometry(twips(x), twips(2040), twips(w), twips(375));
    b->setAutoDefault(false);
    b->setObjectName(QString::fromLatin1(nome));
    connect(b, &QPushButton::clicked, this, acao);
    return b;
  };
  botao(textos::kBotaoAnterior, 120, 375, "Command1_0", &EditarPalavras::anterior);
  botao(textos::kBotaoSalvar, 720, 855, "Command2", &EditarPalavras::salvar);
  botao(textos::kBotaoExcluir, 1560, 855, "Command4", &EditarPalavras::excluir);
  nova_ = botao(textos::kBotaoNova, 2400, 855, "Command5", &EditarPalavras::nova);
  botao(textos::kBotaoSair, 3240, 855, "Command3", [this] { close(); });
  botao(textos::kBotaoProxima, 4320, 375, "Command1_1", &EditarPalavras::proxima);
  // Called last, so every control built above gets the filter.
  enterComoTab(this);
}

bool EditarPalavras::abrir() {
  move(twips(1980), twips(1860));
  switch (editor_.abrir()) {
    case EditorBanco::Resultado::Ok: break;
    // A read failure has its own message; a write failure uses the common one.
    case EditorBanco::Resultado::FalhaLeitura:
      dialogs_.message(textos::kFalhaLerBanco, textos::kTituloAviso, common::Icon::Error);
      return false;
    case EditorBanco::Resultado::FalhaGravacao: falhaDeGravacao(); return false;
  }
  // Set only after a successful open, so closing an unopened window does not reorganise the file.
  aberto_ = true;
  mostrar();
  return true;
}

void EditarPalavras::mostrar() {
  const RegistroPalavra& r = editor_.RegistroEditado;
  const std::string* campos[] = {&r.Palavra, &r.DicaFacil, &r.DicaMedia, &r.DicaDificil};
  // Padding spaces are trimmed before the text is shown.
  for (int k = 0; k < 4; ++k) campo_[k]->definirCp1252(common::trimSpaces(*campos[k]));
  label5_->setText(QString::number(editor_.RegistroAtual));
}

void EditarPalavras::anterior() {
  editor_.anterior();
  mostrar();
}

void EditarPalavras::proxima() {
  editor_.proxima();
  mostrar();
}

void EditarPalavras::sairDaPalavra() {
  std::string texto = campo_[0]->textoCp1252();
  // true: the editor moved to another record, so every field is refreshed; otherwise only the word
  // field gets back texto as it stands after the call.
  const bool outra = editor_.sairDaPalavra(texto);
  if (outra) mostrar();
  else campo_[0]->definirCp1252(texto);
}

void EditarPalavras::salvar() {
  // A shortcut (Alt+S) leaves the focus in its field: commit that field first.
  if (auto* c = qobject_cast<CampoTexto*>(focusWidget()); c && c->aoSair) c->aoSair();
  // On a failed save the record and focus stay as they are.
  if (!editor_.SalvarPalavra()) return falhaDeGravacao();
  // Unchecked, the focus goes to New; checked, the editor moves to the next record and the focus
  // returns to the word field.
  if (!check1_->isChecked()) {
    nova_->setFocus(Qt::OtherFocusReason);
    return;
  }
  editor_.proxima();
  mostrar();
  campo_[0]->setFocus(Qt::OtherFocusReason);
}

void EditarPalavras::nova() {
  if (!editor_.nova()) return falhaDeGravacao();
  mostrar();
  campo_[0]->setFocus(Qt::OtherFocusReason);
}

void EditarPalavras::excluir() {
  // Only a Yes answer deletes.
  if (dialogs_.message(textos::kConfirmaExclusao, textos::kTituloExcluirPalavra, common::Icon::Question,
                       common::Buttons::YesNo) != common::Answer::Yes)
    return;
  if (!editor_.excluir()) return falhaDeGravacao();
  mostrar();
}

void EditarPalavras::falhaDeGravacao() {
  dialogs_.message(textos::kFalhaGravarBanco, textos::kTituloAviso, common::Icon::Error);
}

void EditarPalavras::closeEvent(QCloseEvent* e) {
  // Unsaved edits of the entry shown are dropped; the file is left compacted and sorted.
  if (aberto_) {
    aberto_ = false;
    // A failure is reported, but the window still closes.
    if (!editor_.ReorganizarPalavras()) falhaDeGravacao();
  }
  QWidget::closeEvent(e);
}

void EditarPalavras::keyPressEvent(QKeyEvent* e) {
  // closeOnEscape returns true when it handled the key; anything else goes to the base handler.
  if (!common::closeOnEscape(this, e)) QWidget::keyPressEvent(e);
}

}  // namespace rovavevu
