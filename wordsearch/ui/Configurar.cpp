/*
 * Three non-modal settings dialogs share DialogoConfigurar, and each copies c_.e.Tela into copia_
 * when it opens. Check boxes, option buttons and colour buttons edit only that copy, and every
 * edit redraws a sample widget that renders from copia_. Only Apply writes the edited fields back
 * into c_.e.Tela and redraws the board; Cancel, Escape and the close box leave the copied fields
 * as they were. The first edit turns on the Apply button through alterado(), and Return moves
 * focus to the next control instead of pressing a button.
 */
#include "wordsearch/ui/Configurar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common_qt/Surface.h"
#include "common_qt/Zoom.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/draw/Desenho.h"

namespace cacapalavras {

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Check boxes and option buttons get room for their box where the old layout gave 13 px.
template <typename T>
T* controle(QWidget* pai, const char* texto, int x, int y, int l, int a) {
  // Controls 13 px high move up 2 px and grow to 17 px, so (8, 16, 81, 13) becomes (8, 14, 81,
  // 17); heights of 17 or more are left as given.
  auto* w = new T(q(texto), pai);
  w->setGeometry(x, a < 17 ? y - 2 : y, l, std::max(a, 17));
  return w;
}

}  // namespace

Amostra::Amostra(QWidget* parent, int x, int y, int largura, int altura, bool borda)
    : QWidget(parent), borda_(borda ? 2 : 0) {
  setObjectName(QStringLiteral("Picture1"));
  setGeometry(x, y, largura, altura);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With a border the image is 4 px smaller each way, so the 161×115 sample in ConfigurarTela
  // holds a 157×111 image drawn at (2, 2).
  imagem = novaSuperficie(largura - 2 * borda_, altura - 2 * borda_);
}

// The painter is scaled by the window zoom, so the image and the frame are drawn in unzoomed
// pixels. Palette entries 8 and 0 draw the outer and inner top-left lines, and entry 15 draws the
// bottom and right edges.
void Amostra::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int k = common::zoomOf(this);
  p.scale(k, k);
  p.drawImage(borda_, borda_, imagem);
  if (borda_) {
    // x1 and y1 are the last unzoomed column and row; a 161-pixel-wide sample at zoom 2 is 322
    // wide, giving x1 = 160.
    const int x1 = width() / k - 1, y1 = height() / k - 1;
    p.setPen(common::paletteQColor(8));
    p.drawLine(0, 0, x1 - 1, 0);
    p.drawLine(0, 0, 0, y1 - 1);
    p.setPen(common::paletteQColor(0));
    p.drawLine(1, 1, x1 - 2, 1);
    p.drawLine(1, 1, 1, y1 - 2);
    p.setPen(common::paletteQColor(15));
    p.drawLine(0, y1, x1, y1);
    p.drawLine(x1, 0, x1, y1);
  }
}

void Amostra::mouseDoubleClickEvent(QMouseEvent*) {
  // Only Configurar3D sets aoDuploClique in this file; without it a double click does nothing.
  if (aoDuploClique) aoDuploClique();
}

// ---------------------------------------------------------------------------------------

DialogoConfigurar::DialogoConfigurar(Controle& c, const char* titulo, int largura, int altura, int esquerdaTwips,
                                     int topoTwips, QWidget* parent)
    : QDialog(parent), c_(c) {
  setWindowTitle(q(titulo));
  setFont(common::oldDialogFont());
  // Closing deletes the dialog, so the QPointer members that hold it in CacaPalavras become null
  // and the next opening builds a fresh dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowFlags(common::kFixedDialog);
  setFixedSize(largura, altura);
  // The position is given in twips and converted with common::twips.
  move(common::twips(esquerdaTwips), common::twips(topoTwips));
}

void DialogoConfigurar::filtrarTeclas() {
  // The filter reaches only the children that exist when this runs, so every constructor calls it
  // last.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool DialogoConfigurar::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Return and Enter are consumed here and move focus, so they never press a button; every
    // button also has autoDefault turned off.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(alvo, evento);
}

// Escape closes like the close box: nothing applied, nothing restored.
void DialogoConfigurar::reject() { close(); }

// Accepting here applies nothing; ConfigurarTela overrides this to redraw the board after Apply.
void DialogoConfigurar::closeEvent(QCloseEvent* evento) { evento->accept(); }

void DialogoConfigurar::alterado() {
  // aplicar_ must be set by the subclass before any handler can call this.
  if (!aplicar_->isEnabled()) aplicar_->setEnabled(true);
}

// A cancelled colour dialog yields an empty optional, and the old colour is kept.
Rgb DialogoConfigurar::escolherCor(Rgb cor) { return c_.servicos().dialogs.chooseColor(cor).value_or(cor); }

// ---------------------------------------------------------------------------------------

ConfigurarTela::ConfigurarTela(Controle& c, QWidget* parent)
    : DialogoConfigurar(c, textos::kCaptionConfigurar, 379, 167, 1500, 1875, parent) {
  setObjectName(QStringLiteral("ConfigurarTela"));
  Frame1 = new QGroupBox(q(textos::kBordas), this);
  Frame1->setGeometry(8, 8, 97, 121);
  Check1 = controle<QCheckBox>(Frame1, textos::kOcultar, 8, 16, 81, 13);
  Check2 = controle<QCheckBox>(Frame1, textos::kGrades, 8, 32, 81, 17);
  Command1 = controle<QPushButton>(Frame1, textos::kCorDaLinha, 8, 56, 81, 25);
  Command2 = controle<QPushButton>(Frame1, textos::kCorDoFundo, 8, 88, 81, 25);
  auto* label1 = new QLabel(q(textos::kExemplo), this);
  label1->setGeometry(112, 0, 70, 14);
  Picture1 = new Amostra(this, 112, 14, 161, 115, true);
  Frame2 = new QGroupBox(q(textos::kFonte), this);
  Frame2->setGeometry(280, 8, 97, 121);
  Check3 = controle<QCheckBox>(Frame2, textos::kNegrito, 16, 16, 73, 13);
  Check4 = controle<QCheckBox>(Frame2, textos::k3D, 16, 32, 73, 17);
  Command3 = controle<QPushButton>(Frame2, textos::kCor, 8, 56, 81, 25);
  Command4 = controle<QPushButton>(Frame2, textos::kSolucao, 8, 88, 81, 25);
  Command7 = controle<QPushButton>(this, textos::kPadrao, 8, 136, 65, 25);
  Command5 = controle<QPushButton>(this, textos::kCancelar, 240, 136, 65, 25);
  Command6 = controle<QPushButton>(this, textos::kAplicar, 312, 136, 65, 25);
  aplicar_ = Command6;
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7}) b->setAutoDefault(false);

  // A box set by the program runs its action too, as a click would.
  connect(Check1, &QCheckBox::toggled, this, [this](bool marcado) {
    // Check1 works in reverse: checked hides the borders, so Bordas becomes kFalse, and the grid
    // box and both border-colour buttons are disabled.
    alterado();
    copia_.Bordas = marcado ? kFalse : kTrue;
    for (QWidget* w : {static_cast<QWidget*>(Check2), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
      w->setEnabled(!marcado);
    ExibirExemplo();
  });
  // A pointer to a TipoTela member lets one handler serve three boxes.
  const auto marca = [this](QCheckBox* caixa, Bool16 TipoTela::*campo) {
    connect(caixa, &QCheckBox::toggled, this, [this, campo](bool marcado) {
      alterado();
      copia_.*campo = common::toBool16(marcado);
      ExibirExemplo();
    });
  };
  marca(Check2, &TipoTela::Grades);
  marca(Check3, &TipoTela::Negrito);
  marca(Check4, &TipoTela::Fonte3D);
  const auto cor = [this](QPushButton* botao, Rgb TipoTela::*campo, Rgb TipoTela::*sombra) {
    connect(botao, &QPushButton::clicked, this, [this, campo, sombra] {
      alterado();
      copia_.*campo = escolherCor(copia_.*campo);
      // Only the font and solution colours have a shadow, which derivarSombra recomputes from the
      // new colour; the line and background colours pass nullptr.
      if (sombra) copia_.*sombra = derivarSombra(copia_.*campo);
      ExibirExemplo();
    });
  };
  cor(Command1, &TipoTela::CorLinha, nullptr);
  cor(Command2, &TipoTela::CorFundo, nullptr);
  cor(Command3, &TipoTela::CorFonte, &TipoTela::SombraFonte);
  cor(Command4, &TipoTela::CorSolucao, &TipoTela::SombraSolucao);
  connect(Command7, &QPushButton::clicked, this, &ConfigurarTela::Command7_Click);
  connect(Command5, &QPushButton::clicked, this, &ConfigurarTela::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &ConfigurarTela::Command6_Click);

  // Form_Load
  copia_ = c_.e.Tela;
  // Each setChecked below fires its toggled handler, which calls alterado, writes the field back
  // into copia_ and redraws. A stored Bordas other than kTrue therefore becomes kFalse, and the
  // Apply state set after these lines overrides what alterado left.
  if (copia_.Bordas != kTrue) Check1->setChecked(true);
  if (copia_.Grades != kFalse) Check2->setChecked(true);
  if (copia_.Negrito != kFalse) Check3->setChecked(true);
  if (copia_.Fonte3D != kFalse) Check4->setChecked(true);
  Aplicado = kFalse;
  ExibirExemplo();
  // Choosing the plain style from another one is a change in itself.
  Command6->setEnabled(c_.e.EstiloAnterior != 3);
  filtrarTeclas();
}

const QImage& ConfigurarTela::exemplo() const { return Picture1->imagem; }

void ConfigurarTela::ExibirExemplo() {
  // The example renders from copia_, not from c_.e.Tela, so it shows unapplied edits.
  exibirExemploComum(Picture1->imagem, copia_, c_.servicos().random);
  Picture1->update();
}

namespace {
// The ten fields of the plain style, the only ones this dialog edits.
void copiarEstiloComum(const TipoTela& de, TipoTela& para) {
  // Estilo, the button colours and the mouse-line fields are not copied, so Apply and Padrão leave
  // them unchanged.
  for (auto campo : {&TipoTela::Bordas, &TipoTela::Grades, &TipoTela::Negrito, &TipoTela::Fonte3D}) para.*campo = de.*campo;
  for (auto campo : {&TipoTela::CorLinha, &TipoTela::CorFundo, &TipoTela::CorFonte, &TipoTela::CorSolucao,
                     &TipoTela::SombraFonte, &TipoTela::SombraSolucao})
    para.*campo = de.*campo;
}
}  // namespace

void ConfigurarTela::Command7_Click() {
  alterado();
  // After the fields are reset, unchecking the boxes fires handlers only for boxes that were
  // checked, and these rewrite their fields from the unchecked state (Check1 sets Bordas to
  // kTrue).
  copiarEstiloComum(TipoTela{}, copia_);
  for (QCheckBox* caixa : {Check1, Check2, Check3, Check4}) caixa->setChecked(false);
  ExibirExemplo();
}

void ConfigurarTela::Command6_Click() {
  TipoTela& t = c_.e.Tela;
  copiarEstiloComum(copia_, t);
  // Aplicado is set before close(), so the close path can see that the style was applied.
  Aplicado = kTrue;
  close();
}

void ConfigurarTela::Command5_Click() {
  // Cancel only restores Estilo to EstiloAnterior; the ten copied fields were never written and
  // need no undo.
  c_.e.Tela.Estilo = c_.e.EstiloAnterior;
  close();
}

void ConfigurarTela::closeEvent(QCloseEvent* evento) {
  // Form_Unload, however the dialog closes.
  if (common::isTrue(c_.e.JogoAtivo) && aplicado()) {
    ExibirCPComum(c_.superficie, c_.e);
    c_.redesenhar();
  }
  evento->accept();
}

// ---------------------------------------------------------------------------------------

Configurar3D::Configurar3D(Controle& c, QWidget* parent)
    : DialogoConfigurar(c, textos::kCaptionConfigurar, 241, 97, 3030, 2805, parent) {
  setObjectName(QStringLiteral("Configurar3D"));
  Frame1 = new QGroupBox(q(textos::kCores), this);
  Frame1->setGeometry(8, 0, 73, 89);
  Command1 = controle<QPushButton>(Frame1, textos::kBotoes, 8, 24, 57, 25);
  Command2 = controle<QPushButton>(Frame1, textos::kFonteBotao, 8, 56, 57, 25);
  // This sample has no border, so its image takes the full 150×55.
  Picture1 = new Amostra(this, 88, 6, 150, 55, false);
  Picture1->setToolTip(q(textos::kTooltipPadrao));
  // A double click on the sample restores only the two button colours to their defaults.
  Picture1->aoDuploClique = [this] { Picture1_DblClick(); };
  Command3 = controle<QPushButton>(this, textos::kCancelar, 88, 64, 65, 25);
  Command4 = controle<QPushButton>(this, textos::kAplicar, 168, 64, 65, 25);
  aplicar_ = Command4;
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setAutoDefault(false);

  const auto cor = [this](QPushButton* botao, Rgb TipoTela::*campo) {
    connect(botao, &QPushButton::clicked, this, [this, campo] {
      alterado();
      copia_.*campo = escolherCor(copia_.*campo);
      ExibirExemplo();
    });
  };
  cor(Command1, &TipoTela::CorBotao);
  cor(Command2, &TipoTela::CorFonteBotao);
  connect(Command3, &QPushButton::clicked, this, [this] {
    // Cancel restores Estilo, as in ConfigurarTela.
    c_.e.Tela.Estilo = c_.e.EstiloAnterior;
    close();
  });
  connect(Command4, &QPushButton::clicked, this, &Configurar3D::Command4_Click);

  // Form_Load
  Command4->setEnabled(c_.e.EstiloAnterior != 1);
  // The whole Tela is copied, but only CorBotao and CorFonteBotao are edited or written back.
  copia_ = c_.e.Tela;
  ExibirExemplo();
  filtrarTeclas();
}

const QImage& Configurar3D::exemplo() const { return Picture1->imagem; }

void Configurar3D::ExibirExemplo() {
  exibirExemploBotoes(Picture1->imagem, copia_, c_.servicos().random);
  Picture1->update();
}

void Configurar3D::Picture1_DblClick() {
  alterado();
  const TipoTela padrao;
  copia_.CorBotao = padrao.CorBotao;
  copia_.CorFonteBotao = padrao.CorFonteBotao;
  ExibirExemplo();
}

void Configurar3D::Command4_Click() {
  c_.e.Tela.CorBotao = copia_.CorBotao;
  c_.e.Tela.CorFonteBotao = copia_.CorFonteBotao;
  // Unlike ConfigurarTela, this dialog redraws the board here, before closing, and only while a
  // game is active.
  if (common::isTrue(c_.e.JogoAtivo)) {
    ExibirCPBotoes(c_.superficie, c_.e);
    c_.redesenhar();
  }
  close();
}

// ---------------------------------------------------------------------------------------

namespace {

// Line1 (1 pixel) and Line2 (2 pixels) of the drag-line sample, in the working colour.
class LinhasAmostra : public QWidget {
 public:
  // The widget keeps a reference to the dialog's copia_, so each repaint shows the current edits;
  // as a child of Frame1 it is destroyed along with the dialog.
  LinhasAmostra(QWidget* parent, const TipoTela& copia) : QWidget(parent), copia_(copia) {
    // Mouse events pass through to the frame below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int k = common::zoomOf(this);
    p.scale(k, k);
    const QColor cor = common::toQColor(copia_.CorLinhaMouse);
    // A flat cap keeps the 1-pixel line at x 0 to 40, the same 41 pixels as the 2-pixel band at
    // rows 20 and 21, which lies 16 rows below row 4.
    p.setPen(QPen(cor, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(0, 4, 40, 4);
    p.fillRect(QRect(0, 20, 41, 2), cor);
  }

 private:
  const TipoTela& copia_;
};

}  // namespace

ConfigurarLinha::ConfigurarLinha(Controle& c, QWidget* parent)
    : DialogoConfigurar(c, textos::kCaptionConfigurarLinha, 226, 97, 1275, 2970, parent) {
  setObjectName(QStringLiteral("ConfigurarLinha"));
  Frame1 = new QGroupBox(q(textos::kEspessura), this);
  Frame1->setGeometry(8, 0, 121, 57);
  // The frame stands at the dialog's top edge, so its caption pushes the border down to
  // where the old layout had the first option: both options and the sample sit 4 pixels
  // lower, inside the border.
  Option1 = controle<QRadioButton>(Frame1, textos::kFina, 8, 20, 57, 13);
  Option2 = controle<QRadioButton>(Frame1, textos::kGrossa, 8, 36, 57, 17);
  Option1->setChecked(true);
  // Line1 and Line2 240 twips (16 pixels) apart, beside the two options.
  Linhas = new LinhasAmostra(Frame1, copia_);
  Linhas->setGeometry(72, 24, 41, 24);
  Command1 = controle<QPushButton>(this, textos::kCorLinhaMouse, 8, 64, 57, 25);
  Command2 = controle<QPushButton>(this, textos::kPadrao, 72, 64, 57, 25);
  Command3 = controle<QPushButton>(this, textos::kCancelar, 144, 8, 73, 25);
  Command4 = controle<QPushButton>(this, textos::kAplicar, 144, 64, 73, 25);
  aplicar_ = Command4;
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setAutoDefault(false);

  // Neither width redraws the sample: it always shows both.
  connect(Option1, &QRadioButton::toggled, this, [this](bool sim) {
    // toggled fires both for the option turning off and for the one turning on; only the one
    // turning on records the width.
    if (!sim) return;
    alterado();
    copia_.EspessuraLinhaMouse = 1;
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool sim) {
    if (!sim) return;
    alterado();
    copia_.EspessuraLinhaMouse = 2;
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    alterado();
    copia_.CorLinhaMouse = escolherCor(copia_.CorLinhaMouse);
    ExibirExemplo();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    alterado();
    // The default is palette entry 0 at width 1; Option1's handler fires only if it was not
    // already checked.
    copia_.CorLinhaMouse = common::paletteColor(0);
    copia_.EspessuraLinhaMouse = 1;
    Option1->setChecked(true);
    ExibirExemplo();
  });
  // Unlike the other two dialogs, Cancel here does not restore Estilo.
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(Command4, &QPushButton::clicked, this, &ConfigurarLinha::Command4_Click);

  // Form_Load: any stored width other than 1 becomes the thick line.
  copia_ = c_.e.Tela;
  (copia_.EspessuraLinhaMouse == 1 ? Option1 : Option2)->setChecked(true);
  ExibirExemplo();
  // Apply is disabled after the option is chosen, because checking Option2 above fires alterado.
  Command4->setEnabled(false);
  filtrarTeclas();
}

// LinhasAmostra reads copia_ directly, so a repaint is enough.
void ConfigurarLinha::ExibirExemplo() { Linhas->update(); }

void ConfigurarLinha::Command4_Click() {
  c_.e.Tela.CorLinhaMouse = copia_.CorLinhaMouse;
  c_.e.Tela.EspessuraLinhaMouse = copia_.EspessuraLinhaMouse;
  // The board is redrawn whether or not a game is active.
  c_.redesenhar();
  close();
}

}  // namespace cacapalavras
