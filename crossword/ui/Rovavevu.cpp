#include "crossword/ui/Rovavevu.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include "common/Win1252.h"
#include "common_qt/Surface.h"
#include "crossword/core/Textos.h"
#include "crossword/ui/Criando.h"
#include "crossword/ui/Superficie.h"

namespace rovavevu {

namespace {
QFont fonteDicas() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  return f;
}
}  // namespace

Rovavevu::Rovavevu(const std::filesystem::path& pasta) : dialogs_(this) {
  jogo_ = std::make_unique<Jogo>(Servicos{clock_, random_, dialogs_, sound_, eventos_}, pasta, *this);
  setWindowTitle(QString::fromUtf8(textos::kTituloPrincipal));
  criarControles();
  criarMenus();
  jogo_->LimparTela();
}

Rovavevu::~Rovavevu() = default;

void Rovavevu::criarControles() {
  area_ = new QWidget(this);
  area_->setAutoFillBackground(true);
  QPalette pal = area_->palette();
  pal.setColor(QPalette::Window, common::paletteQColor(7));
  area_->setPalette(pal);
  setCentralWidget(area_);

  Tabuleiro& t = jogo_->tabuleiro;
  picture1_ = new Superficie(t.picture1, area_);
  picture1_->setGeometry(8, 0, kLarguraTabuleiro, kAlturaTabuleiro);
  for (int n = 1; n <= kPalavras; ++n) {
    image2_[n] = new PontoClique(picture1_);
    image2_[n]->resize(16, 16);
    image2_[n]->hide();
  }

  frame1_ = new QGroupBox(QString::fromUtf8(textos::kFrameDificuldade), area_);
  frame1_->setGeometry(384, 0, 225, 41);
  const char* nomes[] = {nullptr, textos::kFacil, textos::kMedio, textos::kDificil};
  const int xs[] = {0, 8, 80, 152};
  for (int k = 1; k <= 3; ++k) {
    opcao_[k] = new QRadioButton(QString::fromUtf8(nomes[k]), frame1_);
    opcao_[k]->setGeometry(xs[k], 16, 65, 13);
    opcao_[k]->setFocusPolicy(Qt::NoFocus);
  }
  opcao_[2]->setChecked(true);

  picture2_ = new Superficie(t.picture2, area_);
  picture2_->setGeometry(376, 80, kLarguraCaderno, kAlturaCaderno);
  for (int k = 0; k < kLinhasDicas; ++k) {
    auto* l = new QLabel(picture2_);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setFont(fonteDicas());
    l->move(42, 46 + 16 * k);
    l->setMinimumSize(193, 17);
    label1_[k] = l;
  }
  image3_ = new PontoClique(picture2_);
  image3_->setGeometry(216, 0, 25, 25);
  image3_->aoClicar = [this] { jogo_->virarPagina(); };
}

void Rovavevu::criarMenus() {
  auto* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  auto* novo = arquivo->addAction(QStringLiteral("&Novo"));
  novo->setShortcut(Qt::Key_F2);
  connect(novo, &QAction::triggered, this, [this] { this->novo(); });
  arquivo->addSeparator();
  auto* sair = arquivo->addAction(QStringLiteral("Sai&r"));
  connect(sair, &QAction::triggered, this, &QWidget::close);
}

void Rovavevu::novo() {
  if (!principalHabilitada()) return;
  jogo_->estado.ModoPersonalizado = kFalse;
  jogo_->GerarCruzada();
}

void Rovavevu::habilitarPrincipal(bool habilitada) {
  area_->setEnabled(habilitada);
  menuBar()->setEnabled(habilitada);
}

bool Rovavevu::principalHabilitada() const { return area_->isEnabled(); }

void Rovavevu::definirTitulo(const std::string& titulo) { setWindowTitle(QString::fromUtf8(titulo)); }

void Rovavevu::atualizarTabuleiro() {
  const Tabuleiro& t = jogo_->tabuleiro;
  for (int n = 1; n <= kPalavras; ++n) {
    image2_[n]->move(t.image2[n].x, t.image2[n].y);
    image2_[n]->setVisible(t.image2[n].habilitado);
  }
  image3_->setEnabled(t.image3Habilitado);
  for (int k = 0; k < kLinhasDicas; ++k) {
    const auto& d = t.label1[k];
    QLabel* l = label1_[k];
    QFont f = fonteDicas();
    f.setStrikeOut(d.riscado);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, common::paletteQColor(d.cor));
    l->setPalette(pal);
    l->setText(QString::fromStdString(common::cp1252ToUtf8(d.texto)));
    l->adjustSize();
  }
  for (int k = 1; k <= 3; ++k) opcao_[k]->setEnabled(t.opcaoHabilitada[k]);
  picture1_->update();
  picture2_->update();
}

ICriando& Rovavevu::abrirCriando() {
  fecharCriando();
  criando_ = new Criando(this, jogo_->estado.CancelarCriacao);
  criando_->show();
  return *criando_;
}

void Rovavevu::fecharCriando() {
  if (!criando_) return;
  criando_->hide();
  criando_->deleteLater();
  criando_ = nullptr;
}

}  // namespace rovavevu
