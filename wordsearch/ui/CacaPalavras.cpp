/*
 * Builds the main window and ties it to Controle. Quadro paints Controle's board surface with the
 * drag line and the keyboard cell cursor over it. Painel paints the notebook image and holds the
 * page-turn corner. Controle calls back through its ao* hooks to retitle, repaint, re-enable menus
 * and update the screen reader, and the menus forward to Controle or open dialogs kept in
 * QPointers, which become null when a dialog is deleted. Keys first try the board cursor, then the
 * game keys, then the base window. Closing needs Controle's consent and every open dialog's.
 */
#include "wordsearch/ui/CacaPalavras.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "common/Recentes.h"
#include "common/TextosFolhas.h"
#include "common/Win1252.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/Surface.h"
#include "common_qt/TecladoNaJanela.h"
#include "common_qt/Zoom.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/core/TextosAjuda.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/Acesso.h"
#include "wordsearch/ui/Configurar.h"
#include "wordsearch/ui/CriarNovo.h"
#include "wordsearch/ui/EditarPalavras.h"
#include "wordsearch/ui/Sobre.h"

namespace cacapalavras {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Picture1: the board surface with the drag line Line1 over it.
class Quadro : public QWidget {
 public:
  Quadro(Controle& c, CacaPalavras* janela, QWidget* parent) : QWidget(parent), c_(c), janela_(janela) {
    // The surface image is drawn at (0, 0) and fills the widget, so no background needs painting
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Picture1"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The order puts the drag line over the letters and the keyboard cursor over both.
    p.drawImage(0, 0, c_.superficie);
    if (c_.linhaVisivel) {
      // The line's colour and width come from the settings; round caps make its ends round.
      QPen pen(common::toQColor(c_.e.Tela.CorLinhaMouse), c_.e.Tela.EspessuraLinhaMouse);
      pen.setCapStyle(Qt::RoundCap);
      p.setPen(pen);
      p.drawLine(c_.linhaInicio, c_.linhaFim);
    }
    if (c_.cursorVisivel && c_.superficieHabilitada) desenharCursor(p);
  }
  // The keyboard's cell cursor: black and white frames, visible on every style and colour.
  void desenharCursor(QPainter& p) {
    const int lado = tamanhoCelula(c_.e);
    // The cursor position is 1-based: with lado = 20, column 3, row 2 starts at (40, 20).
    const QRect celula((c_.cursorColuna - 1) * lado, (c_.cursorLinha - 1) * lado, lado, lado);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    // Shrinking by one keeps the one-pixel outline inside the cell's lado pixels. The white frame
    // sits one pixel inside the black one.
    p.drawRect(celula.adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(celula.adjusted(1, 1, -2, -2));
  }
  void mousePressEvent(QMouseEvent* ev) override {
    // A mouse press hides the keyboard cursor before Controle starts the drag. Widget pixels are
    // surface pixels because the image sits at the origin.
    c_.cursorVisivel = false;
    c_.pressionar(ev->pos().x(), ev->pos().y());
  }
  void mouseMoveEvent(QMouseEvent* ev) override { c_.mover(ev->pos().x(), ev->pos().y()); }
  void mouseReleaseEvent(QMouseEvent*) override { c_.soltar(); }
  // A double click on the board opens the author dialog.
  void mouseDoubleClickEvent(QMouseEvent*) override { janela_->mostrarAutor(); }

 private:
  Controle& c_;
  CacaPalavras* janela_;
};

// Picture2: the notebook with the word list; Image1 is the page-turn corner.
class Painel : public QWidget {
 public:
  Painel(Controle& c, QWidget* parent) : QWidget(parent), c_(c) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Picture2"));
    image1_ = new Canto(c, this);
    // A 25 x 25 corner at x = 216 ends exactly at the panel's right edge (216 + 25 = 241).
    image1_->setGeometry(216, 0, 25, 25);
  }
  QWidget* image1() const { return image1_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, c_.painel);
  }

 private:
  class Canto : public QWidget {
   public:
    Canto(Controle& c, QWidget* parent) : QWidget(parent), c_(c) {
      setObjectName(QStringLiteral("Image1"));
    }

   protected:
    void mousePressEvent(QMouseEvent*) override {
      // A page turns only while both the corner and the window are enabled; the accessible button
      // applies the same test.
      if (c_.image1Habilitada && c_.janelaHabilitada) c_.virarPagina();
    }

   private:
    Controle& c_;
  };
  Controle& c_;
  QWidget* image1_;
};

CacaPalavras::CacaPalavras(Servicos servicos, QWidget* parent, const QRect& inicial)
    : QMainWindow(parent), c_(std::move(servicos)) {
  setObjectName(QStringLiteral("CacaPalavras"));
  // The buffer is made only when a non-empty initial rectangle is given.
  if (!inicial.isEmpty()) buffer_ = std::make_unique<common::BufferAntecipado>(this, inicial);
  auto* central = new QWidget(this);
  central->setAutoFillBackground(true);
  QPalette pal = central->palette();
  // Palette colour 7 is also the palette of the board surface.
  pal.setColor(QPalette::Window, common::paletteQColor(7));
  central->setPalette(pal);
  setCentralWidget(central);
  quadro_ = new Quadro(c_, this, central);
  quadro_->setGeometry(8, 8, kLarguraSuperficie, kAlturaSuperficie);
  painel_ = new Painel(c_, central);
  painel_->setGeometry(384, 56, kLarguraPainel, kAlturaPainel);
  // The access object needs both widgets and the corner, so it is made after them and before the
  // menus.
  acesso_ = std::make_unique<AcessoCacaPalavras>(c_, quadro_, painel_, painel_->image1());
  criarMenus();
  // The board holds the keyboard: what it has under its cursor is what a screen reader reads.
  common::manterTecladoNaJanela(this, quadro_);
  // 640 x 440 is the game area; the menu bar's height is added on top.
  setMinimumSize(640, 440 + menuBar()->sizeHint().height());

  c_.aoDica = [this](int k) { acesso_->dica(k); };
  // The screen reader is updated last, after the menus' enabled states match the new state.
  c_.aoRedesenhar = [this] {
    setWindowTitle(q(c_.caption));
    quadro_->update();
    painel_->update();
    atualizarHabilitacao();
    acesso_->atualizar();
  };
  // Menus and board are switched off as one while the window is disabled. On re-enabling, focus
  // goes back to the board so the keyboard reaches the cursor again.
  c_.aoHabilitarJanela = [this](bool sim) {
    menuBar()->setEnabled(sim);
    centralWidget()->setEnabled(sim);
    if (sim) common::devolverFocoAJanela(this, quadro_);
  };
  // Unapplied changes of the plain style are dropped with the board.
  c_.aoLimpar = [this] {
    if (configurarTela_) configurarTela_->close();
  };
  c_.aoRecentes = [this] { atualizarRecentes(); };
  // The exit code from Controle ends the event loop.
  c_.aoEncerrarPrograma = [](int codigo) { QCoreApplication::exit(codigo); };

  // Controle starts only after every hook is set, so its first redraw already reaches the window.
  iniciado_ = c_.iniciar();
  atualizarHabilitacao();
}

// The hot spot (9, 1) is the fingertip of the drawn hand.
void CacaPalavras::aplicarCursores() { painel_->image1()->setCursor(QCursor(QPixmap::fromImage(desenharMao()), 9, 1)); }

// Loads the image formats and builds the once-made notebook and empty surface in advance, so the
// first paint does not wait for them.
void CacaPalavras::anteciparDesenhos() {
  common::carregarFormatosDeImagem();
  imagemCaderno();
  superficieVazia();
}

CacaPalavras::~CacaPalavras() {
  // Controle is a member and outlives this body. With these hooks cleared, its later calls no
  // longer reach the window's widgets.
  c_.aoDica = nullptr;
  c_.aoRedesenhar = nullptr;
  c_.aoHabilitarJanela = nullptr;
  c_.aoRecentes = nullptr;
}

QWidget* CacaPalavras::Picture1() const { return quadro_; }
QWidget* CacaPalavras::Picture2() const { return painel_; }
QWidget* CacaPalavras::Image1() const { return painel_->image1(); }
CriarNovo* CacaPalavras::criarNovo() const { return criarNovo_.data(); }
EditarPalavras* CacaPalavras::editarPalavras() const { return editarPalavras_.data(); }
ConfigurarTela* CacaPalavras::configurarTela() const { return configurarTela_.data(); }
Configurar3D* CacaPalavras::configurar3D() const { return configurar3D_.data(); }
ConfigurarLinha* CacaPalavras::configurarLinha() const { return configurarLinha_.data(); }

void CacaPalavras::criarMenus() {
  menuArquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  menuNovo = menuArquivo->addAction(QStringLiteral("&Novo"), this, &CacaPalavras::novo);
  menuNovo->setShortcut(Qt::Key_F2);
  menuAbrir = menuArquivo->addAction(QStringLiteral("A&brir"), this, [this] { c_.abrir(); });
  menuFechar = menuArquivo->addAction(QStringLiteral("&Fechar"), this, [this] { c_.fechar(); });
  menuArquivo->addSeparator();
  menuSalvar = menuArquivo->addAction(QStringLiteral("&Salvar"), this, [this] { c_.salvar(); });
  menuSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  menuSalvarComo = menuArquivo->addAction(QStringLiteral("Salvar &como..."), this, [this] { c_.salvarComo(); });
  menuArquivo->addSeparator();
  menuImprimir = menuArquivo->addAction(QStringLiteral("&Imprimir"), this, [this] { c_.imprimir(); });
  menuImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  menuImprimirComOpcoes = menuArquivo->addAction(QString::fromUtf8(common::textos::kMenuImprimirComOpcoes), this,
                                                 &CacaPalavras::imprimirComOpcoes);
  menuImprimirComOpcoes->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  menuExportarPdf = menuArquivo->addAction(QString::fromUtf8(common::textos::kMenuExportarPdf), this,
                                           [this] { c_.exportarPdf(); });
  menuFolhasTurma = menuArquivo->addAction(QString::fromUtf8(common::textos::kMenuFolhasTurma), this,
                                           &CacaPalavras::folhasParaTurma);
  separador1 = menuArquivo->addSeparator();
  for (int n = 1; n <= 4; ++n)
    menuRecente[static_cast<std::size_t>(n - 1)] = menuArquivo->addAction(QString("&%1").arg(n), this, [this, n] { c_.abrirRecente(n); });
  menuExcluirAtalhos = menuArquivo->addAction(QStringLiteral("Excluir Atal&hos"), this, [this] { c_.excluirAtalhos(); });
  separador2 = menuArquivo->addSeparator();
  menuSair = menuArquivo->addAction(QStringLiteral("Sai&r"), this, &QWidget::close);

  menuEditar = menuBar()->addMenu(QStringLiteral("&Editar"));
  menuConfigurar = menuEditar->addMenu(QStringLiteral("&Configurar"));
  menuSom = menuConfigurar->addAction(QStringLiteral("&Som"), this, [this] {
    // ComSom is stored as a 16-bit truth value, so the toggle converts both ways. The check mark
    // is refreshed at once.
    c_.e.ComSom = common::toBool16(!common::isTrue(c_.e.ComSom));
    atualizarMenus();
  });
  menuSom->setCheckable(true);
  menuConfigurar->addSeparator();
  menuBotoes = menuConfigurar->addAction(QString::fromUtf8("&Botões"), this,
                                         &CacaPalavras::menuEditarConfigurarBotoes_Click);
  menuRelevo = menuConfigurar->addAction(QStringLiteral("&Relevo"), this, &CacaPalavras::menuEditarConfigurarRelevo_Click);
  menuPersonalizado = menuConfigurar->addAction(QStringLiteral("&Personalizado"), this,
                                                &CacaPalavras::menuEditarConfigurarPersonalizado_Click);
  for (QAction* a : {menuBotoes, menuRelevo, menuPersonalizado}) a->setCheckable(true);
  menuConfigurar->addSeparator();
  menuLinhaMouse = menuConfigurar->addAction(QStringLiteral("&Linha do mouse"), this,
                                             &CacaPalavras::menuEditarConfigurarMouse_Click);
  // The zoom measures from the 640 x 440 base size and is kept in a file in the configuration
  // folder.
  zoom_ = new common::WindowZoom(this, QSize(640, 440), c_.pastas().config / kArquivoTamanho);
  zoom_->addMenu(menuConfigurar);
  menuEditar->addSeparator();
  menuDica = menuEditar->addAction(QStringLiteral("&Exibir dica"), this, [this] { c_.exibirDica(); });
  menuDica->setShortcut(Qt::Key_F9);
  menuDesistir = menuEditar->addAction(QStringLiteral("&Desistir"), this, [this] { c_.desistir(); });
  menuReiniciar = menuEditar->addAction(QStringLiteral("&Reiniciar"), this, [this] { c_.reiniciar(); });
  menuEditar->addSeparator();
  menuPalavras = menuEditar->addAction(QStringLiteral("&Palavras"), this, [this] {
    // A hidden editor is only awaiting deletion, so a fresh one is made. A visible one is just
    // raised.
    if (!editarPalavras_ || !editarPalavras_->isVisible()) editarPalavras_ = new EditarPalavras(c_, this);
    editarPalavras_->show();
    editarPalavras_->raise();
  });

  QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
  menuComoJogar = ajuda->addAction(QStringLiteral("Como &jogar"), this, &CacaPalavras::comoJogar);
  menuComoJogar->setShortcut(Qt::Key_F1);
  ajuda->addSeparator();
  menuAutor = ajuda->addAction(QStringLiteral("&Autor"), this, &CacaPalavras::mostrarAutor);
  menuContrato = ajuda->addAction(QString::fromUtf8("&Contrato de Licença"), this, [this] {
    if (!contrato_) contrato_ = new Contrato(this);
    contrato_->show();
  });

  // Enabled states and style marks are recomputed each time either menu opens.
  connect(menuArquivo, &QMenu::aboutToShow, this, &CacaPalavras::atualizarMenus);
  connect(menuEditar, &QMenu::aboutToShow, this, &CacaPalavras::atualizarMenus);
}

void CacaPalavras::atualizarHabilitacao() {
  const Estado& e = c_.e;
  const bool ativo = common::isTrue(e.JogoAtivo);
  menuFechar->setEnabled(ativo);
  menuSalvar->setEnabled(ativo);
  menuSalvarComo->setEnabled(ativo);
  menuImprimir->setEnabled(ativo);
  menuImprimirComOpcoes->setEnabled(ativo);
  menuExportarPdf->setEnabled(ativo);
  menuReiniciar->setEnabled(ativo);
  // Hint and give-up are off once all words are found.
  menuDica->setEnabled(ativo && e.PalavrasEncontradas < kPalavras);
  menuDesistir->setEnabled(ativo && e.PalavrasEncontradas < kPalavras);
  menuSom->setChecked(common::isTrue(e.ComSom));
}

void CacaPalavras::atualizarMenus() {
  atualizarHabilitacao();
  // Style marks follow Estilo when the menu opens; an unknown style leaves them as they were.
  const std::uint8_t estilo = c_.e.Tela.Estilo;
  // Style 3 is the plain, customised style.
  if (estilo >= 1 && estilo <= 3) {
    menuBotoes->setChecked(estilo == 1);
    menuRelevo->setChecked(estilo == 2);
    menuPersonalizado->setChecked(estilo == 3);
  }
}

void CacaPalavras::atualizarRecentes() {
  bool algum = false;
  for (int n = 0; n < 4; ++n) {
    const std::string& caminho = c_.e.Recentes[static_cast<std::size_t>(n)];
    QAction* a = menuRecente[static_cast<std::size_t>(n)];
    a->setVisible(!caminho.empty());
    if (!caminho.empty()) {
      algum = true;
      // An "&" of the file name is shown as itself, not taken as the item's access key.
      a->setText(QString("&%1 %2").arg(n + 1).arg(q(common::nomeDoArquivo(caminho)).replace(QChar('&'), QStringLiteral("&&"))));
    }
  }
  // The separators and the shortcut-removal item appear only when at least one recent entry
  // exists.
  separador1->setVisible(algum);
  menuExcluirAtalhos->setVisible(algum);
  separador2->setVisible(algum);
}

void CacaPalavras::novo() {
  // Ignored while the window is disabled or a creation dialog is already open. A refused save
  // question cancels it.
  if (!c_.janelaHabilitada || criarNovo_) return;
  if (!c_.perguntarSalvar(textos::kTituloNovo)) return;
  criarNovo_ = new CriarNovo(c_, this);
  criarNovo_->show();
}

void CacaPalavras::trocarEstilo(std::uint8_t estilo) {
  // An open dialog of either style is closed before Estilo changes. The previous style is kept in
  // EstiloAnterior.
  for (QWidget* w : {static_cast<QWidget*>(configurarTela_.data()), static_cast<QWidget*>(configurar3D_.data())})
    if (w) w->close();
  c_.e.EstiloAnterior = c_.e.Tela.Estilo;
  c_.e.Tela.Estilo = estilo;
}

// The board is repainted in the new style only by "&Aplicar" of the dialogs.
void CacaPalavras::menuEditarConfigurarBotoes_Click() {
  // Buttons opens the 3D dialog, and Personalizado opens the screen dialog. Relevo has no dialog
  // and repaints at once, but only while a game is active.
  trocarEstilo(1);
  configurar3D_ = new Configurar3D(c_, this);
  configurar3D_->show();
}

void CacaPalavras::menuEditarConfigurarRelevo_Click() {
  trocarEstilo(2);
  if (common::isTrue(c_.e.JogoAtivo)) {
    ExibirCPRelevo(c_.superficie, c_.e);
    c_.redesenhar();
  }
}

void CacaPalavras::menuEditarConfigurarPersonalizado_Click() {
  trocarEstilo(3);
  configurarTela_ = new ConfigurarTela(c_, this);
  configurarTela_->show();
}

void CacaPalavras::menuEditarConfigurarMouse_Click() {
  // A dialog closed a moment ago is only waiting for its deletion: load a new one.
  if (!configurarLinha_ || !configurarLinha_->isVisible()) configurarLinha_ = new ConfigurarLinha(c_, this);
  configurarLinha_->show();
  configurarLinha_->raise();
}

void CacaPalavras::mostrarAutor() {
  if (!autor_) autor_ = new Autor(this);
  autor_->show();
  autor_->raise();
}

void CacaPalavras::keyPressEvent(QKeyEvent* ev) {
  // Only Shift, Ctrl and Alt count as modifiers. Board-cursor keys are tried only when none is
  // held.
  const auto mods = ev->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (!mods && teclaDoCursor(ev->key())) return;
  if (c_.janelaHabilitada && common::isTrue(c_.e.JogoAtivo)) {
    // "+" is matched by the text typed, so any key producing it turns the page.
    if (ev->text() == QStringLiteral("+")) {
      c_.virarPagina();
      return;
    }
    // The two Ctrl+Shift+Alt keys reach Controle only during an enabled, active game.
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
      if (ev->key() == Qt::Key_F) {
        c_.teclaLinhas();
        return;
      }
      if (ev->key() == Qt::Key_G) {
        c_.teclaMinutos();
        return;
      }
    }
  }
  QMainWindow::keyPressEvent(ev);
}

bool CacaPalavras::teclaDoCursor(int tecla) {
  // Returning false lets keyPressEvent try the other uses of the key, such as the menus and the
  // base window.
  switch (tecla) {
    case Qt::Key_Left: return c_.moverCursor(-1, 0);
    case Qt::Key_Right: return c_.moverCursor(1, 0);
    case Qt::Key_Up: return c_.moverCursor(0, -1);
    case Qt::Key_Down: return c_.moverCursor(0, 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // The line and the count are read before marcarCursor, so marcou can tell a selection's
      // start from an end that found nothing.
      const bool linha = c_.linhaVisivel;
      const int encontradas = c_.e.PalavrasEncontradas;
      if (!c_.marcarCursor()) return false;
      acesso_->marcou(linha, encontradas);
      return true;
    }
    case Qt::Key_Escape:
      // Esc is consumed only when Controle had a selection to cancel.
      if (!c_.cancelarMarcacao()) return false;
      acesso_->desfez();
      return true;
    default: return false;
  }
}

void CacaPalavras::closeEvent(QCloseEvent* ev) {
  // While a hint or a generation runs the window is disabled and cannot be closed; an
  // idle creation dialog is simply closed with it.
  if (!c_.janelaHabilitada && !(criarNovo_ && !criarNovo_->gerando())) {
    ev->ignore();
    return;
  }
  if (!c_.podeEncerrar()) {
    ev->ignore();
    return;
  }
  // Each dialog is asked to close in turn. The first refusal keeps the whole program open.
  for (QWidget* w : {static_cast<QWidget*>(autor_.data()), static_cast<QWidget*>(editarPalavras_.data()),
                     static_cast<QWidget*>(criarNovo_.data()),
                     static_cast<QWidget*>(configurarTela_.data()), static_cast<QWidget*>(configurar3D_.data()),
                     static_cast<QWidget*>(configurarLinha_.data()), static_cast<QWidget*>(contrato_.data())})
    if (w && !w->close()) {
      // The word-list editor stays open when its list could not be saved: so does the
      // program, or the words would be lost after all.
      ev->ignore();
      return;
    }
  // Settings are written only once the close is certain.
  c_.gravarConfiguracao();
  ev->accept();
}

void CacaPalavras::changeEvent(QEvent* ev) {
  QMainWindow::changeEvent(ev);
  // Always maximised: returning to the normal state maximises again; minimising works.
  if (ev->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
      isVisible())
    QTimer::singleShot(0, this, [this] {
      // Deferred to the event loop, after the state change settles. It rechecks minimised because
      // the window may have been minimised meanwhile.
      if (!(windowState() & Qt::WindowMinimized)) showMaximized();
    });
}

// A double click anywhere in the window opens the author dialog, as on the board.
void CacaPalavras::mouseDoubleClickEvent(QMouseEvent*) { mostrarAutor(); }

}  // namespace cacapalavras
