/*
 * Builds the settings window from positions in twips, loads its controls from a Configuracao, and
 * writes them back only when OK is pressed. Two choices have no control of their own: CorEscolhida
 * (-1 for multiple colours) and FormaEscolhida. The click handlers change them, and Command1_Click
 * copies them into the configuration, saves it to the file and closes. BotaoCor paints the colour
 * button with a bevel. Quadro's image shows one cell of the shape strip, copied in by
 * ExibirImagem. The author and help windows are built on demand and closed with the dialog.
 */
#include "screen_saver/ui/SSconfig.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QWhatsThis>

#include "common_qt/Accessible.h"
#include "common_qt/Escape.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/QtServices.h"
#include "common_qt/Surface.h"
#include "screen_saver/core/Textos.h"
#include "screen_saver/core/TextosAjuda.h"
#include "screen_saver/draw/Arte.h"

namespace brelmo {

using common::twips;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Every control is placed with the twip coordinates of the old layout, and twips() converts each
// one to pixels.
void colocar(QWidget* w, int esquerda, int topo, int largura, int altura) {
  w->setGeometry(twips(esquerda), twips(topo), twips(largura), twips(altura));
}

}  // namespace

// The rainbow strip is built once and drawn centred over the colour while the button is disabled,
// that is, while multiple colours are chosen.
BotaoCor::BotaoCor(QWidget* parent) : QAbstractButton(parent), arcoIris_(faixaArcoIris()) {}

void BotaoCor::setCor(common::Rgb c) {
  cor_ = c;
  update();
}

void BotaoCor::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, common::toQColor(cor_));
  if (!isEnabled()) {
    p.drawImage(QPoint((r.width() - arcoIris_.width()) / 2, (r.height() - arcoIris_.height()) / 2), arcoIris_);
  }
  // Raised bevel, pressed in while held down.
  const QColor claro = isDown() ? common::paletteQColor(0) : common::paletteQColor(15);
  const QColor escuro = isDown() ? common::paletteQColor(15) : common::paletteQColor(0);
  p.setPen(claro);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(escuro);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  // The frame is inset 3 pixels on every side. drawRect with a 1-pixel pen covers one pixel past
  // the width and height, hence -4 on the far corner.
  if (hasFocus()) {
    p.setPen(QPen(common::paletteQColor(8), 1, Qt::DotLine));
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

Quadro::Quadro(QWidget* parent) : QWidget(parent) {
  imagem = QImage(38, 38, QImage::Format_RGB32);
  imagem.fill(Qt::black);
  // The square is filled black at once, so paintEvent can skip painting the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Quadro::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, imagem);
}

// Picture2 holds the shape strip, which both ExibirImagem and the author icon read from.
SSconfig::SSconfig(Configuracao& cfg, std::filesystem::path arquivo, common::IDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::WindowContextHelpButtonHint),
      cfg_(cfg),
      arquivo_(std::move(arquivo)),
      dialogs_(dialogs),
      Picture2(faixaFormas()) {
  setWindowTitle(t(textos::kTituloConfig));
  // 4425 x 2295 twips; the window manager adds its frame around it.
  setFixedSize(twips(4425), twips(2295));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, common::paletteQColor(7));
  setPalette(pal);
  setAutoFillBackground(true);
  // The controls were laid out for the old 8-point dialog font (11 pixels at 96 dpi).
  setFont(common::oldDialogFont());

  Frame1 = new QGroupBox(t(textos::kFrameCor), this);
  colocar(Frame1, 120, 15, 2175, 975);
  Check2 = new QCheckBox(t(textos::kMultiplasCores), Frame1);
  colocar(Check2, 120, 240, 1935, 195);
  Command3 = new BotaoCor(Frame1);
  colocar(Command3, 120, 555, 1935, 300);
  Command3->setToolTip(t(textos::kDicaCor));
  Command3->setCor(common::paletteColor(12));
  Label1 = new QLabel(t(textos::kVelocidade), this);
  colocar(Label1, 120, 1080, 855, 255);
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  colocar(HScroll1, 1080, 1065, 1215, 240);
  common::nameField(Label1, HScroll1);
  // Speed runs from 1 to 99 and quantity from 1 to kMaxQuantidade. Page steps of 5 match the old
  // scroll bars.
  HScroll1->setRange(1, 99);
  HScroll1->setPageStep(5);
  HScroll1->setSingleStep(1);
  Label2 = new QLabel(t(textos::kQuantidade), this);
  colocar(Label2, 120, 1320, 855, 255);
  HScroll2 = new QScrollBar(Qt::Horizontal, this);
  colocar(HScroll2, 1080, 1335, 1215, 240);
  common::nameField(Label2, HScroll2);
  HScroll2->setRange(1, kMaxQuantidade);
  HScroll2->setPageStep(5);
  HScroll2->setSingleStep(1);
  Check3 = new QCheckBox(t(textos::kMultiplasFormas), this);
  colocar(Check3, 2640, 360, 1455, 195);
  Command4[0] = new QPushButton(t(textos::kAnterior), this);
  colocar(Command4[0], 2655, 720, 405, 570);
  Picture1 = new Quadro(this);
  colocar(Picture1, 3105, 720, 570, 570);
  Command4[1] = new QPushButton(t(textos::kProxima), this);
  colocar(Command4[1], 3720, 720, 375, 570);
  Command1 = new QPushButton(t(textos::kOk), this);
  colocar(Command1, 120, 1800, 975, 375);
  Check1 = new QCheckBox(t(textos::kLimparTela), this);
  colocar(Check1, 1320, 1800, 1935, 375);
  Command2 = new QPushButton(t(textos::kCancelar), this);
  colocar(Command2, 3360, 1800, 975, 375);
  // Every control of the old dialog was reached with Tab; plain buttons would skip the
  // colour button and the scroll bars.
  for (QWidget* w : std::initializer_list<QWidget*>{Command3, HScroll1, HScroll2}) w->setFocusPolicy(Qt::StrongFocus);

  // These are connected before the values are loaded, so the setChecked calls below run the
  // handlers. A stored multiple-colours setting disables the colour button. A stored
  // multiple-shapes setting greys the square and disables the arrows.
  connect(Check2, &QCheckBox::toggled, this, &SSconfig::Check2_Click);
  connect(Check3, &QCheckBox::toggled, this, &SSconfig::Check3_Click);
  connect(Command1, &QPushButton::clicked, this, &SSconfig::Command1_Click);
  // Cancel only closes; nothing reaches cfg_.
  connect(Command2, &QPushButton::clicked, this, &SSconfig::close);
  connect(Command3, &QAbstractButton::clicked, this, &SSconfig::Command3_Click);
  connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
  connect(Command4[1], &QPushButton::clicked, this, [this] { Command4_Click(1); });

  // Form_Load. The width sets the top and the height sets the left, as it always did.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QSize tela = s->geometry().size();
    // Example: on a 1920 x 1080 screen the dialog goes to x 720 (1080 / 1.5) and y 480 (1920 / 4).
    move(static_cast<int>(tela.height() / 1.5), tela.width() / 4);
  }
  Check1->setChecked(common::isTrue(cfg_.LimparAoIniciar));
  if (cfg_.CorForma == -1) {
    Check2->setChecked(true);
    Command3->setCor(common::paletteColor(7));
    Command3->setEnabled(false);
  } else {
    Command3->setCor(static_cast<common::Rgb>(cfg_.CorForma));
  }
  // After Check2_Click has run with -1, this sets the same value again. Otherwise it takes the
  // stored colour.
  CorEscolhida = cfg_.CorForma;
  // QScrollBar clamps a stored value outside its range, and OK then saves the clamped value.
  HScroll1->setValue(cfg_.Velocidade);
  HScroll2->setValue(cfg_.Quantidade);
  FormaEscolhida = cfg_.Forma;
  ExibirImagem();
  // This comes last, after ExibirImagem. When the box is checked, Check3_Click greys the shape
  // just drawn; in the other order the shape would cover the grey.
  Check3->setChecked(common::isTrue(cfg_.MultiplasFormas));
}

// The author window has no parent, so it is not deleted with the dialog. The QPointer is null once
// it has deleted itself on closing.
SSconfig::~SSconfig() { delete autor_; }

void SSconfig::ExibirImagem() {
  QPainter p(&Picture1->imagem);
  // Source mode replaces the previous shape's pixels instead of blending over them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Example: shape 2 is the cell starting at x 2 * kCelula of the strip.
  p.drawImage(QPoint(0, 0), Picture2, QRect(kCelula * FormaEscolhida, 0, kCelula, kCelula));
  p.end();
  Picture1->update();
}

void SSconfig::Check2_Click(bool marcado) {
  if (marcado) {
    CorEscolhida = -1;
    Command3->setEnabled(false);
    Command3->setCor(common::paletteColor(7));
  } else {
    // The colour chosen before is not restored: unchecking always starts from pure red.
    CorEscolhida = static_cast<std::int32_t>(common::paletteColor(12));
    Command3->setEnabled(true);
    Command3->setCor(common::paletteColor(12));
  }
}

void SSconfig::Check3_Click(bool marcado) {
  if (marcado) {
    Picture1->imagem.fill(common::paletteQColor(7));
    Picture1->update();
  } else {
    Picture1->imagem.fill(Qt::black);
    ExibirImagem();
  }
  Command4[0]->setEnabled(!marcado);
  Command4[1]->setEnabled(!marcado);
}

void SSconfig::Command3_Click() {
  // The current colour is offered as the starting point. When the chooser returns no value, the
  // colour stays as it was.
  const auto preset = static_cast<common::Rgb>(CorEscolhida);
  const auto escolhida = dialogs_.chooseColor(preset);
  CorEscolhida = static_cast<std::int32_t>(escolhida.value_or(preset));
  Command3->setCor(static_cast<common::Rgb>(CorEscolhida));
}

void SSconfig::Command4_Click(int indice) {
  if (indice == 1) {
    // Both arrows wrap around. Next after kFormas - 1 gives 0, and previous before 0 gives kFormas
    // - 1.
    FormaEscolhida = static_cast<std::uint8_t>(FormaEscolhida == kFormas - 1 ? 0 : FormaEscolhida + 1);
  } else {
    FormaEscolhida = static_cast<std::uint8_t>(FormaEscolhida == 0 ? kFormas - 1 : FormaEscolhida - 1);
  }
  ExibirImagem();
}

void SSconfig::Command1_Click() {
  cfg_.CorForma = CorEscolhida;
  cfg_.LimparAoIniciar = common::toBool16(Check1->isChecked());
  cfg_.Velocidade = static_cast<std::int16_t>(HScroll1->value());
  cfg_.Quantidade = static_cast<std::uint8_t>(HScroll2->value());
  cfg_.Forma = FormaEscolhida;
  cfg_.MultiplasFormas = common::toBool16(Check3->isChecked());
  // On a failed save the new values stay in cfg_, and the dialog still closes after the message.
  if (!SalvarArquivoConfiguracao(arquivo_, cfg_)) {
    dialogs_.message(std::string(textos::kErroGravarConfiguracao) + arquivo_.string(), textos::kTituloProtetor,
                     common::Icon::Error);
  }
  close();
}

void SSconfig::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor escuro = common::paletteQColor(8);
  const QColor branco = common::paletteQColor(15);
  // A rectangle from (l, t) with the given size in twips, both corners included.
  const auto caixa = [&](int l, int tp, int w, int h, const QColor& borda, const QColor& realce) {
    // Both ends are converted, not the size, so x1 lands where twips(l + w) falls. The highlight
    // then redraws the top and left edges over the border, which leaves the border colour only on
    // the bottom and right.
    const int x0 = twips(l), y0 = twips(tp), x1 = twips(l + w), y1 = twips(tp + h);
    p.setPen(borda);
    p.drawRect(x0, y0, x1 - x0, y1 - y0);
    p.setPen(realce);
    p.drawLine(x0, y0, x1, y0);
    p.drawLine(x0, y0, x0, y1);
  };
  caixa(2400, 120, 1935, 1455, escuro, branco);  // raised panel
  caixa(2520, 240, 1695, 1215, branco, escuro);  // sunken panel inside it
  p.setPen(escuro);
  // A dark line with a white one 15 twips lower and further right forms the etched separator above
  // the buttons.
  p.drawLine(twips(120), twips(1680), twips(4320), twips(1680));
  p.setPen(branco);
  p.drawLine(twips(135), twips(1695), twips(4335), twips(1695));
}

void SSconfig::Form_DblClick() {
  // The window is built only when none exists. WA_DeleteOnClose deletes it on closing, the
  // QPointer then goes null, and the next double-click builds a new one.
  if (!autor_) {
    auto* d = new QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowStaysOnTopHint);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(t(textos::kTituloAutor));
    auto* lay = new QHBoxLayout(d);
    auto* icone = new QLabel(d);
    QImage cor(faixaMascaras().size(), QImage::Format_RGB32);
    cor.fill(Qt::black);
    // The shape strip is coloured through its masks with a fixed green. Cell 3 of the result is
    // then enlarged to 64 x 64 as the icon.
    AtribuirCor(cor, Picture2, faixaMascaras(), {40, 200, 90});
    icone->setPixmap(QPixmap::fromImage(cor.copy(kCelula * 3, 0, kCelula, kCelula).scaled(64, 64)));
    lay->addWidget(icone);
    lay->addWidget(new QLabel(common::messageText(textos::kTextoAutor), d));
    autor_ = d;
  }
  autor_->show();
  autor_->raise();
}

void SSconfig::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }

void SSconfig::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    abrirAjuda();
    return;
  }
  // Enter moves on like Tab.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  if (common::closeOnEscape(this, e)) return;  // nothing is stored
  QWidget::keyPressEvent(e);
}

void SSconfig::abrirAjuda() {
  // When common::showAgain returns true, no new window is made. Otherwise a new help window is
  // made with the dialog as parent and kept in the QPointer.
  if (common::showAgain(ajuda_)) return;
  ajuda_ = new common::HelpWindow(t(textos::kTituloAjuda), t(textos::kAjudaConfig),
                                  {{QStringLiteral("formas"), faixaFormas()}}, this);
  // The dialog stays on top: its help must not open behind it.
  ajuda_->setWindowFlag(Qt::WindowStaysOnTopHint);
  ajuda_->show();
}

bool SSconfig::event(QEvent* e) {
  // The "?" of the title bar, where the window manager offers it, opens the same help.
  if (e->type() == QEvent::EnterWhatsThisMode) {
    // Leaving the mode at once keeps the next click from being taken as a What's This query.
    QWhatsThis::leaveWhatsThisMode();
    abrirAjuda();
    return true;
  }
  return QWidget::event(e);
}

void SSconfig::closeEvent(QCloseEvent* e) {
  // The author window has no parent, so it would outlive the dialog unless it is closed here.
  if (ajuda_) ajuda_->close();
  if (autor_) autor_->close();
  e->accept();
}

}  // namespace brelmo
