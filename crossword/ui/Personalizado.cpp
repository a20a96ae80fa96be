/*
 * Edits a custom set of kPalavras words, each with an easy, a medium and a hard clue, laid out as
 * a grid of text fields. The main window is disabled while the editor is open and enabled again
 * when it closes. PersonalizadoAlterado tracks unsaved edits: any text change sets it, and a save,
 * an open or a new set clears it. perguntando_ counts the editor's own dialogs, so that the
 * activation they take does not close the window. "Criar" hands the rows to the game state, closes
 * the editor and generates the crossword.
 */
#include "crossword/ui/Personalizado.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/Files.h"
#include "common_qt/Escape.h"
#include "common_qt/Surface.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/EditorBanco.h"
#include "crossword/core/Textos.h"
#include "crossword/core/TextosEditores.h"
#include "crossword/ui/CampoTexto.h"

namespace rovavevu {

using common::twips;

namespace {

QString tr8(const char* s) { return QString::fromUtf8(s); }

// Counts the dialogs the window itself shows, so their activation does not close it.
struct Perguntando {
  // The count goes up here and back down in the destructor, so nested dialogs stack up and the
  // count returns to zero even if a dialog throws.
  explicit Perguntando(int& n) : n_(n) { ++n_; }
  ~Perguntando() { --n_; }
  int& n_;
};

}  // namespace

Personalizado::Personalizado(QWidget* parent, Jogo& jogo, IJanela& principal, bool maisDe256Cores)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      jogo_(jogo),
      principal_(principal) {
  setObjectName(QStringLiteral("Personalizado"));
  setWindowTitle(tr8(textos::kTituloPersonalizar));
  setFixedSize(twips(8955), twips(6600));
  setFont(fonteEditores());

  const char* rotulos[] = {textos::kRotuloPalavra, textos::kRotuloDicaFacil, textos::kRotuloDicaMedia,
                           textos::kRotuloDicaDificil};
  const int xs[] = {120, 1800, 3840, 5880};
  const int larguraRotulo[] = {735, 855, 975, 975};
  for (int c = 0; c < 4; ++c)
    (new QLabel(tr8(rotulos[c]), this))->setGeometry(twips(xs[c]), 0, twips(larguraRotulo[c]), twips(255));

  // Light cyan, light yellow and the default colour, in a cycle of three rows.
  const QColor cores[] = {maisDe256Cores ? QColor(230, 255, 255) : common::paletteQColor(11),
                          maisDe256Cores ? QColor(255, 255, 230) : common::paletteQColor(14)};
  QFont negrito = font();
  negrito.setBold(true);
  // Row colours follow i % 3. For example, row 4 gives 4 % 3 = 1, so it is light yellow; rows
  // where the remainder is 2 keep the default colour.
  for (int i = 0; i < kPalavras; ++i) {
    for (int c = 0; c < 4; ++c) {
      // Word fields are limited to kMaximoPalavra and get the dialogs service; clue fields are
      // limited to kMaximoDica.
      auto* f = c == 0 ? new CampoTexto(this, kMaximoPalavra, &jogo_.servicos().dialogs)
                       : new CampoTexto(this, kMaximoDica);
      f->setGeometry(twips(xs[c]), twips(240 + 240 * i), twips(c == 0 ? 1455 : 1935), twips(285));
      f->setObjectName(QStringLiteral("Text%1_%2").arg(c + 1).arg(i));
      if (i % 3 < 2) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Base, cores[i % 3]);
        f->setPalette(pal);
      }
      // Changes made by the program itself also set the flag, for example when exibir fills the
      // fields or a word is cleaned. For this reason, whoever fills the fields clears the flag
      // afterwards.
      connect(f, &QLineEdit::textChanged, this, [this] { PersonalizadoAlterado = true; });
      campos_[c][i] = f;
    }
    CampoTexto* palavra = campos_[0][i];
    palavra->setFont(negrito);
    palavra->aoSair = [palavra] { palavra->definirCp1252(normalizarPalavra(palavra->textoCp1252())); };
  }

  auto botao = [this](const char* texto, int y, const char* nome, auto acao) {
    auto* b = new QPushButton(tr8(texto), this);
    b->setGeometry(twips(7920), twips(y), twips(975), twips(375));
    // With no auto-default button, Enter is free for enterComoTab to move the focus to the next
    // field.
    b->setAutoDefault(false);
    b->setObjectName(QString::fromLatin1(nome));
    connect(b, &QPushButton::clicked, this, acao);
  };
  botao(textos::kBotaoCriar, 240, "Command1", [this] { criar(); });
  botao(textos::kBotaoSalvar, 720, "Command2", [this] { salvar(); });
  botao(textos::kBotaoAbrir, 1200, "Command3", [this] { abrirArquivo(); });
  botao(textos::kBotaoNovo, 1680, "Command5", [this] { novo(); });
  botao(textos::kBotaoSair, 6150, "Command4", [this] { close(); });
  enterComoTab(this);

  move(twips(255), twips(90));
  // The main window stays disabled until closeEvent enables it again.
  principal_.habilitarPrincipal(false);
  NomePersonalizado = textos::kNomePersonalizado;
  PersonalizadoAlterado = false;
}

ConjuntoPersonalizado Personalizado::conjunto() const {
  ConjuntoPersonalizado out;
  for (int i = 0; i < kPalavras; ++i)
    out[i] = {campo(0, i)->textoCp1252(), campo(1, i)->textoCp1252(), campo(2, i)->textoCp1252(),
              campo(3, i)->textoCp1252()};
  return out;
}

void Personalizado::exibir(const ConjuntoPersonalizado& linhas) {
  for (int i = 0; i < kPalavras; ++i) {
    const auto& l = linhas[i];
    const std::string* valores[] = {&l.Palavra, &l.DicaFacil, &l.DicaMedia, &l.DicaDificil};
    for (int c = 0; c < 4; ++c) campo(c, i)->definirCp1252(*valores[c]);
  }
}

void Personalizado::criar() {
  // Every word is cleaned as if its field had been left: a paste followed by Alt+C never
  // leaves the field, and a space or a digit on the grid would make the crossword unsolvable.
  for (CampoTexto* palavra : campos_[0]) palavra->aoSair();
  const ConjuntoPersonalizado linhas = conjunto();
  // primeiraPalavraCurta gives the row of the first word that is too short, or a negative value if
  // there is none. The inner scope ends the dialog count before the focus moves.
  if (const int curta = primeiraPalavraCurta(linhas); curta >= 0) {
    {
      Perguntando p(perguntando_);
      jogo_.servicos().dialogs.message(textos::kMinimoDuasLetras, textos::kTituloPalavras, common::Icon::Information);
    }
    campo(0, curta)->setFocus(Qt::OtherFocusReason);
    return;
  }
  usarPersonalizado(linhas, jogo_.estado);
  // The reference is taken before close(), so the generation after it does not reach the game
  // through this window once it has closed. Closing still asks about unsaved changes.
  Jogo& jogo = jogo_;
  close();
  jogo.GerarCruzada();
}

bool Personalizado::salvar() {
  Perguntando p(perguntando_);
  common::FileDialogOptions o;
  o.title = textos::kTituloSalvarPCP;
  o.filter = textos::kFiltroPCP;
  o.initialPath = NomePersonalizado;
  o.overwritePrompt = true;
  // A name typed without an extension gets ".pcp", so the file shows up in "A&brir".
  const auto escolhido = common::askSaveName(jogo_.servicos().dialogs, o, ".pcp");
  if (!escolhido) return false;
  // The chosen name is kept even if the write below fails.
  NomePersonalizado = *escolhido;
  if (!common::writeFileAtomic(common::pathFromUtf8(*escolhido), codificarPCP(conjunto()))) {
    jogo_.servicos().dialogs.message(textos::kFalhaGravar, textos::kTituloAtencao, common::Icon::Error);
    return false;
  }
  PersonalizadoAlterado = false;
  return true;
}

void Personalizado::abrirArquivo() {
  Perguntando p(perguntando_);
  common::IDialogs& d = jogo_.servicos().dialogs;
  // The offer to save comes first. Neither the answer nor the result of saving stops the file from
  // being opened.
  if (PersonalizadoAlterado &&
      d.message(textos::kSalvarAlteracoes, textos::kTituloAtencao, common::Icon::Question, common::Buttons::YesNo) ==
          common::Answer::Yes)
    salvar();
  common::FileDialogOptions o;
  o.title = textos::kTituloAbrirPCP;
  o.filter = textos::kFiltroPCP;
  o.mustExist = true;
  const auto escolhido = d.openFile(o);
  if (!escolhido || escolhido->empty()) return;
  NomePersonalizado = *escolhido;
  // A valid file is about 4 KB; anything past 1 MB is not one.
  constexpr std::uintmax_t kMaximo = 1u << 20;
  const auto caminho = common::pathFromUtf8(*escolhido);
  std::error_code ec;
  // If the size cannot be read, ec is set and grande stays false, so the file is still read, up to
  // kMaximo bytes.
  const auto tamanho = std::filesystem::file_size(caminho, ec);
  // For example, a 2 MB file sets grande. No read is attempted, linhas is empty, and the "not
  // valid" message is shown instead of the read error.
  const bool grande = !ec && tamanho > kMaximo;
  const auto bytes = grande ? std::nullopt : common::readFile(caminho, kMaximo);
  if (!grande && !bytes) {
    d.message(textos::kFalhaLerPCP, textos::kTituloAtencao, common::Icon::Error);
    return;
  }
  const auto linhas = bytes ? decodificarPCP(*bytes) : std::nullopt;
  if (!linhas) {
    // The message shows the path, two carriage returns, and then the explanation.
    d.message(*escolhido + "\r\r" + textos::kNaoValido, textos::kTituloAtencao, common::Icon::Warning);
    return;
  }
  exibir(*linhas);
  PersonalizadoAlterado = false;
}

void Personalizado::novo() {
  {
    Perguntando p(perguntando_);
    // Any answer other than Yes leaves the fields untouched.
    if (jogo_.servicos().dialogs.message(textos::kApagarTodas, textos::kTituloNovo, common::Icon::Question,
                                         common::Buttons::YesNo) != common::Answer::Yes)
      return;
  }
  exibir(ConjuntoPersonalizado{});
  NomePersonalizado = textos::kNomePersonalizado;
  PersonalizadoAlterado = false;
}

void Personalizado::closeEvent(QCloseEvent* e) {
  // Closing cannot be cancelled: a cancelled save simply drops the changes.
  if (!fechado_) {
    fechado_ = true;
    if (PersonalizadoAlterado) {
      Perguntando p(perguntando_);
      if (jogo_.servicos().dialogs.message(textos::kSalvarAlteracoes, textos::kTituloAtencao, common::Icon::Question,
                                           common::Buttons::YesNo) == common::Answer::Yes)
        salvar();
    }
    principal_.habilitarPrincipal(true);
  }
  QWidget::closeEvent(e);
}

void Personalizado::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || isActiveWindow() || fechado_ || perguntando_ > 0) return;
  // Another window of the program became active: leave as if "Sai&r" was pressed. Message
  // boxes and file dialogs (ours or the toolkit's) are modal and do not count.
  QTimer::singleShot(0, this, [this] {
    QWidget* ativa = QApplication::activeWindow();
    // The state is checked again when the deferred check runs: in the meantime a dialog may have
    // opened, the window may have closed, or the focus may have come back. A modal widget of the
    // toolkit also keeps the window open.
    if (fechado_ || perguntando_ > 0 || !isVisible() || !ativa || ativa == this || QApplication::activeModalWidget())
      return;
    close();
  });
}

void Personalizado::keyPressEvent(QKeyEvent* e) {
  // Esc closes the window through closeOnEscape; every other key gets the default handling.
  if (!common::closeOnEscape(this, e)) QWidget::keyPressEvent(e);
}

}  // namespace rovavevu
