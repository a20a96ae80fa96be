/*
 * Builds the main window and relays everything the player does to the Jogo, which answers through
 * the IJanela methods. The grey central area holds the board surface with its numbered click
 * points, the difficulty radio buttons and the notebook surface with one clickable label per clue
 * line; the menus sit above it. Widgets hold no game state: atualizarTabuleiro copies positions,
 * visibility, clue text, colours and option state from jogo_->tabuleiro and jogo_->estado onto
 * them. The constructor's order matters, since the controls read the Jogo's images and the zoom
 * needs the finished content. iniciar must follow the window being shown.
 */
#include "crossword/ui/Rovavevu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include "common/TextosFolhas.h"
#include "common/Win1252.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/Surface.h"
#include "common_qt/TecladoNaJanela.h"
#include "common_qt/Zoom.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Arte.h"
#include "crossword/core/TextosAjuda.h"
#include "crossword/ui/Acesso.h"
#include "crossword/ui/Criando.h"
#include "crossword/ui/Janelas.h"
#include "crossword/ui/Superficie.h"

namespace rovavevu {

using common::isTrue;

namespace {
// The one base font for every clue line, rebuilt for each update so that a strike-out set for one
// state does not carry over to the next.
QFont fonteDicas() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  return f;
}
}  // namespace

Rovavevu::Rovavevu(const common::ProgramFolders& pastas, const Servicos* servicos, const QRect& inicial)
    : dialogs_(this) {
  setObjectName(QStringLiteral("Rovavevu"));
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // Only when a starting geometry is given; main passes the primary screen's available geometry,
  // so the pixel buffer exists before any widget is created.
  if (!inicial.isEmpty()) buffer_ = std::make_unique<common::BufferAntecipado>(this, inicial);
  // These wrap the window's own clock, random source, dialogs, sound and event pump, and are
  // handed to the Jogo only when no servicos are passed in.
  Servicos proprios{clock_, random_, dialogs_, sound_, eventos_};
  proprios.impressora = &printer_;
  proprios.musica = &music_;
  proprios.clipboard = &clipboard_;
  setWindowTitle(QString::fromUtf8(textos::kTituloPrincipal));
  criarArea();
  // The menus come before the game: its notebook may still be drawing on another thread
  // (see main), and the menus need nothing of the game until they are opened.
  criarMenus();
  // The menu lambdas capture this and dereference jogo_ only when triggered, so creating the menus
  // before the game is safe.
  jogo_ = std::make_unique<Jogo>(servicos ? *servicos : proprios, pastas, *this);
  sound_.setOnLateFailure([this] { jogo_->falhaDeSom(); });
  // The soundfont path comes from Soundfont.CFG in the configuration folder.
  music_.setSoundfont(common::chosenSoundfont(pastas.config / kArquivoSoundfont));
  music_.setOnLateFailure([this](const std::string& arquivo) { jogo_->musicaNaoTocou(arquivo); });
  criarMenuMusica(musica_);
  // Must follow the Jogo: every surface is built on one of jogo_->tabuleiro's images.
  criarControles();
  // The zoom takes the finished content.
  zoom_ = new common::WindowZoom(this, QSize(624, 440), pastas.config / kArquivoTamanho);
  zoom_->addMenu(configurar_);
  // The board holds the keyboard: what it has under its cursor is what a screen reader reads.
  common::manterTecladoNaJanela(this, picture1_);
  // Ticks the game's text cursor four times a second; ligarCursor starts and stops it.
  timer1_.setInterval(250);
  connect(&timer1_, &QTimer::timeout, this, [this] { jogo_->tiqueCursor(); });
}

Rovavevu::~Rovavevu() = default;

void Rovavevu::anteciparDesenhos() {
  common::carregarFormatosDeImagem();
  imagemCaderno();
  tabuleiroVazio();
}

void Rovavevu::iniciar() {
  // A depth above 8 bits means more than 256 colours; with no screen known, more is assumed.
  jogo_->iniciarEstado(screen() ? screen()->depth() > 8 : true);
  atualizarTabuleiro();
  // The music (its instruments take a while to load), the entry sound and a first run's
  // appearance dialog would only hold back the first picture.
  common::depoisDaPrimeiraPintura(this, [this] {
    jogo_->iniciarMusicaOuEntrada();
    // Cursors load the cursor theme: they wait for the first picture too.
    for (int n = 1; n <= kPalavras; ++n) image2_[n]->setCursor(cursorMao());
    image3_->setCursor(cursorMao());
    // The clue lines keep the arrow.
    for (auto* linha : cliqueLabel_) linha->setCursor(Qt::ArrowCursor);
    // A first run starts with the appearance dialog.
    if (isTrue(jogo_->estado.PrimeiraExecucao)) {
      // Cleared before the dialog opens, so a later start does not open it again.
      jogo_->estado.PrimeiraExecucao = kFalse;
      abrirAparencia();
    }
  });
}

void Rovavevu::criarArea() {
  area_ = new QWidget(this);
  area_->setAutoFillBackground(true);
  QPalette pal = area_->palette();
  // Palette entry 7 fills the background; entry 8 colours every disabled text role below.
  pal.setColor(QPalette::Window, common::paletteQColor(7));
  // Disabled options must stay readable on the grey background.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, common::paletteQColor(8));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, common::paletteQColor(8));
  pal.setColor(QPalette::Disabled, QPalette::Text, common::paletteQColor(8));
  area_->setPalette(pal);
  setCentralWidget(area_);
}

void Rovavevu::criarControles() {
  Tabuleiro& t = jogo_->tabuleiro;
  // The surface keeps a reference to the board image, not a copy, so whatever the game draws into
  // it shows on the next update.
  picture1_ = new Superficie(t.picture1, area_);
  picture1_->setGeometry(8, 0, kLarguraTabuleiro, kAlturaTabuleiro);
  picture1_->aoDuploClique = [this] { mostrarAutor(this); };
  // Children of the board, positioned in board coordinates and hidden until atualizarTabuleiro
  // says otherwise.
  picture4_ = new Superficie(t.picture4, picture1_);
  picture4_->hide();
  picture6_ = new Superficie(t.picture6, picture1_);
  picture6_->hide();
  for (int n = 1; n <= kPalavras; ++n) {
    image2_[n] = new PontoClique(picture1_);
    image2_[n]->resize(16, 16);
    image2_[n]->hide();
    image2_[n]->aoClicar = [this, n] { jogo_->cliqueIdentificador(n); };
    image2_[n]->setObjectName(QStringLiteral("Image2_%1").arg(n));
  }

  frame1_ = new Moldura(QString::fromUtf8(textos::kFrameDificuldade), area_);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(384, 0, 225, 41);
  // Index 0 is unused, so k runs 1 to 3 as Estado.Dificuldade does.
  const char* nomes[] = {nullptr, textos::kFacil, textos::kMedio, textos::kDificil};
  const int xs[] = {0, 8, 80, 152};
  for (int k = 1; k <= 3; ++k) {
    opcao_[k] = new QRadioButton(QString::fromUtf8(nomes[k]), frame1_);
    opcao_[k]->setGeometry(xs[k], 16, 65, 13);
    // Reached with Tab (a click leaves the keyboard on the board).
    opcao_[k]->setFocusPolicy(Qt::TabFocus);
    connect(opcao_[k], &QRadioButton::clicked, this, [this, k] { jogo_->escolherDificuldade(k); });
    opcao_[k]->setObjectName(QStringLiteral("Option%1").arg(k));
  }
  // A starting choice only; atualizarTabuleiro checks the button that matches the game's
  // difficulty.
  opcao_[2]->setChecked(true);

  picture2_ = new Superficie(t.picture2, area_);
  picture2_->setGeometry(376, 80, kLarguraCaderno, kAlturaCaderno);
  for (int k = 0; k < kLinhasDicas; ++k) {
    auto* l = new QLabel(picture2_);
    // Clues come from the word files, as anyone typed them: plain text, never markup.
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setFont(fonteDicas());
    l->move(42, 46 + 16 * k);
    l->setMinimumSize(193, 17);
    l->setObjectName(QStringLiteral("Label1_%1").arg(k));
    label1_[k] = l;
    // The clue line is clickable along its whole width; the area follows the label, which
    // sizes itself to its text.
    cliqueLabel_[k] = new PontoClique(picture2_);
    cliqueLabel_[k]->setGeometry(42, 46 + 16 * k, 193, 16);
    cliqueLabel_[k]->aoClicar = [this, k] { jogo_->cliqueDica(k); };
  }
  image3_ = new PontoClique(picture2_);
  image3_->setGeometry(216, 0, 25, 25);
  image3_->aoClicar = [this] { jogo_->virarPagina(); };
  // Built last because it reads the board, the notebook and the page-turn area.
  acesso_ = std::make_unique<AcessoRovavevu>(*jogo_, picture1_, picture2_, image3_);
}

void Rovavevu::criarMenus() {
  // Adds an item with an optional shortcut, connects it and returns it, so items whose state
  // follows the game can be kept.
  auto acao = [this](QMenu* menu, const char* texto, auto&& fn, QKeySequence atalho = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(texto));
    if (!atalho.isEmpty()) a->setShortcut(atalho);
    connect(a, &QAction::triggered, this, std::forward<decltype(fn)>(fn));
    return a;
  };
  QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  acao(arquivo, "&Novo", [this] { jogo_->comandoNovo(); }, Qt::Key_F2);
  acao(arquivo, "A&brir", [this] { jogo_->comandoAbrir(); });
  salvar_ = acao(arquivo, "&Salvar", [this] { jogo_->comandoSalvar(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  salvarComo_ = acao(arquivo, "Salvar &como...", [this] { jogo_->comandoSalvarComo(); });
  imprimir_ = acao(arquivo, "&Imprimir", [this] {
    // Ctrl+P is checked against the disabled main area, so it does nothing while a dialog of the
    // window is open.
    if (principalHabilitada()) jogo_->Imprimir();
  }, QKeySequence(Qt::CTRL | Qt::Key_P));
  imprimirComOpcoes_ = acao(arquivo, common::textos::kMenuImprimirComOpcoes, [this] { imprimirComOpcoes(); },
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  exportarPdf_ = acao(arquivo, common::textos::kMenuExportarPdf, [this] { jogo_->exportarPdf(); });
  folhasTurma_ = acao(arquivo, common::textos::kMenuFolhasTurma, [this] { folhasParaTurma(); });
  separadorRecentes1_ = arquivo->addSeparator();
  // The four recent-file items start empty; atualizarRecentes gives them text and visibility. Each
  // passes its 1-based slot.
  for (int i = 1; i <= 4; ++i) recente_[i - 1] = acao(arquivo, "", [this, i] { jogo_->abrirRecente(i); });
  separadorRecentes2_ = arquivo->addSeparator();
  excluirAtalhos_ = acao(arquivo, "Excluir Atal&hos", [this] { jogo_->excluirAtalhos(); }, QKeySequence(Qt::CTRL | Qt::Key_H));
  arquivo->addSeparator();
  acao(arquivo, "Sai&r", [this] { close(); });
  connect(arquivo, &QMenu::aboutToShow, this, [this] { prepararMenuArquivo(); });

  QMenu* editar = menuBar()->addMenu(QStringLiteral("&Editar"));
  copiar_ = editar->addMenu(QStringLiteral("&Copiar"));
  acao(copiar_, "&Palavras-Rovavevu", [this] { jogo_->copiarPalavrasRovavevu(); });
  QMenu* dicas = copiar_->addMenu(QStringLiteral("&Dicas"));
  acao(dicas, "&Texto", [this] { jogo_->copiarDicasTexto(); });
  acao(dicas, "&Figura", [this] { jogo_->copiarDicasFigura(); });
  acao(copiar_, "&Solução", [this] { jogo_->copiarSolucao(); });
  editar->addSeparator();
  criarPersonalizado_ = acao(editar, "Criar &Personalizado", [this] { abrirPersonalizado(); });
  exibirSolucao_ = acao(editar, "&Exibir Solução", [this] { jogo_->ExibirSolucao(); }, Qt::Key_F8);
  exibirSolucao_->setCheckable(true);
  socorro_ = acao(editar, "&Socorro !!!", [this] { jogo_->Socorro(); }, Qt::Key_F9);
  QMenu* nivel = editar->addMenu(QStringLiteral("Dific&uldade do Jogo"));
  const char* niveis[] = {nullptr, "&Fácil", "&Médio", "&Difícil"};
  for (int k = 1; k <= 3; ++k) {
    // setChecked does not emit clicked, so the menu checks the radio button itself and then tells
    // the game, keeping both controls in step.
    dificuldade_[k] = acao(nivel, niveis[k], [this, k] {
      opcao_[k]->setChecked(true);
      jogo_->escolherDificuldade(k);
    });
    dificuldade_[k]->setCheckable(true);
  }
  editar->addSeparator();
  desistir_ = acao(editar, "&Desistir", [this] { jogo_->Desistir(); });
  reiniciar_ = acao(editar, "&Reiniciar", [this] { jogo_->Reiniciar(); });
  editar->addSeparator();
  palavras_ = acao(editar, "P&alavras", [this] { abrirEditorPalavras(); });
  connect(editar, &QMenu::aboutToShow, this, [this] { prepararMenuEditar(); });

  QMenu* configurar = menuBar()->addMenu(QStringLiteral("&Configurar"));
  aparencia_ = acao(configurar, "&Aparência", [this] {
    jogo_->DigitarOff();
    abrirAparencia();
  });
  som_ = acao(configurar, "&Som", [this] {
    Estado& e = jogo_->estado;
    // Toggles the setting; turning it off also stops a sound already playing.
    e.ComSom = isTrue(e.ComSom) ? kFalse : kTrue;
    if (!isTrue(e.ComSom)) sound_.stop();
  });
  som_->setCheckable(true);
  musica_ = configurar->addMenu(QStringLiteral("&Música"));
  // Kept so the zoom can add its own items to this menu in the constructor.
  configurar_ = configurar;
  connect(configurar, &QMenu::aboutToShow, this, [this] { prepararMenuConfigurar(); });

  QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
  acao(ajuda, "Como &jogar", [this] { abrirComoJogar(); }, Qt::Key_F1);
  ajuda->addSeparator();
  acao(ajuda, "&Autor", [this] { mostrarAutor(this); });
  acao(ajuda, "&Contrato de Licença", [this] { (new Contrato(this))->show(); });

}

void Rovavevu::prepararMenuArquivo() {
  const Estado& e = jogo_->estado;
  // Saving needs an active crossword with words left; once all are found, printing and PDF export
  // stay available while saving does not.
  const bool jogando = isTrue(e.CruzadaAtiva) && e.PalavrasRestantes > 0;
  salvar_->setEnabled(jogando);
  salvarComo_->setEnabled(jogando);
  imprimir_->setEnabled(isTrue(e.CruzadaAtiva));
  imprimirComOpcoes_->setEnabled(isTrue(e.CruzadaAtiva));
  exportarPdf_->setEnabled(isTrue(e.CruzadaAtiva));
}

void Rovavevu::prepararMenuEditar() {
  const Estado& e = jogo_->estado;
  const bool ativa = isTrue(e.CruzadaAtiva);
  const bool jogando = ativa && e.PalavrasRestantes > 0;
  copiar_->setEnabled(ativa);
  criarPersonalizado_->setEnabled(editoresProntos());
  palavras_->setEnabled(editoresProntos());
  exibirSolucao_->setEnabled(jogando);
  exibirSolucao_->setChecked(isTrue(e.SolucaoExibida));
  socorro_->setEnabled(jogando);
  desistir_->setEnabled(jogando);
  reiniciar_->setEnabled(ativa);
  for (int k = 1; k <= 3; ++k) {
    // The menu's difficulty items follow the same enablement as the radio buttons, both from
    // tabuleiro.opcaoHabilitada.
    dificuldade_[k]->setEnabled(jogo_->tabuleiro.opcaoHabilitada[k]);
    dificuldade_[k]->setChecked(e.Dificuldade == k);
  }
}

void Rovavevu::prepararMenuConfigurar() {
  som_->setChecked(isTrue(jogo_->estado.ComSom));
  prepararMenuMusica();
}

void Rovavevu::atualizarRecentes() {
  const auto& r = jogo_->estado.Recentes;
  bool algum = false;
  for (int i = 0; i < 4; ++i) {
    const bool visivel = !r[i].empty();
    recente_[i]->setVisible(visivel);
    if (visivel) {
      // An "&" of the file name is shown as itself, not taken as the item's access key.
      const QString nome = QString::fromStdString(common::nomeDoArquivo(r[i])).replace(QChar('&'), QStringLiteral("&&"));
      // Slot 0 holding "a&b.pcp" becomes "&1 a&&b.pcp", with 1 as the access key.
      recente_[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(nome));
      algum = true;
    }
  }
  // With no recent files, both separators and Excluir Atalhos are hidden too.
  separadorRecentes1_->setVisible(algum);
  separadorRecentes2_->setVisible(algum);
  excluirAtalhos_->setVisible(algum);
}

void Rovavevu::habilitarPrincipal(bool habilitada) {
  // Disabling the area and the menu bar blocks the main window while another window of the program
  // works; on re-enabling, focus goes back to the board.
  area_->setEnabled(habilitada);
  menuBar()->setEnabled(habilitada);
  if (habilitada) common::devolverFocoAJanela(this, picture1_);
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
    // A fresh base font each time: only this update's riscado decides the strike-out.
    QFont f = fonteDicas();
    f.setStrikeOut(d.riscado);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, common::paletteQColor(d.cor));
    l->setPalette(pal);
    // Clue text is kept as Windows-1252 bytes and converted for display.
    l->setText(QString::fromStdString(common::cp1252ToUtf8(d.texto)));
    l->adjustSize();
    // The click area follows the fitted label: a label 120 pixels wide gets a 120 by 16 area.
    cliqueLabel_[k]->resize(l->width(), 16);
  }
  for (int k = 1; k <= 3; ++k) {
    opcao_[k]->setEnabled(t.opcaoHabilitada[k]);
    // Only checks; the buttons share the frame, so checking one clears the others.
    if (jogo_->estado.Dificuldade == k) opcao_[k]->setChecked(true);
  }
  picture4_->setGeometry(QRect(t.posicao4, t.picture4.size()));
  picture4_->setVisible(t.visivel4);
  picture6_->setGeometry(QRect(t.posicao6, t.picture6.size()));
  picture6_->setVisible(t.visivel6);
  acesso_->atualizar();
  picture1_->update();
  picture2_->update();
  picture4_->update();
  picture6_->update();
  // Shortcuts of disabled items do not fire: keep the items current, not only when
  // their menu opens.
  prepararMenuArquivo();
  prepararMenuEditar();
  prepararMenuConfigurar();
}

ICriando& Rovavevu::abrirCriando() {
  // Any previous progress window goes first, so at most one exists.
  fecharCriando();
  criando_ = new Criando(this, jogo_->estado.CancelarCriacao);
  criando_->show();
  return *criando_;
}

void Rovavevu::fecharCriando() {
  if (!criando_) return;
  criando_->hide();
  // Deferred deletion lets events already queued for the window finish before it goes.
  criando_->deleteLater();
  criando_ = nullptr;
}

void Rovavevu::abrirRespostas() {
  fecharRespostas();
  respostas_ = new Respostas(this, jogo_->estado);
  // The position the answers window closes at is stored in twips: 100 pixels becomes 100 ×
  // kTwipsPerPixel.
  respostas_->aoFechar = [this](QPoint p) {
    jogo_->estado.RespostasEsquerda = p.x() * common::kTwipsPerPixel;
    jogo_->estado.RespostasTopo = p.y() * common::kTwipsPerPixel;
  };
  respostas_->show();
  respostas_->activateWindow();
}

void Rovavevu::fecharRespostas() {
  if (respostas_) respostas_->close();
}

void Rovavevu::ligarCursor(bool ligado) {
  if (ligado) timer1_.start();
  else timer1_.stop();
}

void Rovavevu::keyPressEvent(QKeyEvent* e) {
  const auto todas = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  // Shift+Ctrl+Alt with H, G or F passes the letter to the game; Qt's key codes for letters equal
  // their uppercase ASCII values. Any other key with all three is dropped.
  if ((e->modifiers() & todas) == todas) {
    if (e->key() == Qt::Key_H || e->key() == Qt::Key_G || e->key() == Qt::Key_F)
      jogo_->teclaOculta(static_cast<char>(e->key()));
    return;
  }
  // While the main area is disabled, every other key is ignored.
  if (!principalHabilitada()) return;
  if (!(e->modifiers() & todas)) {
    const int dx = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    const int dy = e->key() == Qt::Key_Up ? -1 : e->key() == Qt::Key_Down ? 1 : 0;
    // Unmodified arrows go first to the accessibility cursor; only when it does not move does the
    // key fall through.
    if ((dx || dy) && acesso_->moverCursor(dx, dy)) return;
  }
  // Escape and Backspace reach the game as the codes 27 and 8.
  if (e->key() == Qt::Key_Escape) return jogo_->teclaPressionada(27);
  if (e->key() == Qt::Key_Backspace) return jogo_->teclaPressionada(8);
  const QString texto = e->text();
  // Keys with no text, or with Ctrl or Alt, go to the base class, where menu shortcuts are
  // handled.
  if (texto.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  // Only the first character, converted to Windows-1252; when the conversion gives no bytes,
  // nothing is sent.
  const std::string bytes = common::utf8ToCp1252(texto.left(1).toStdString());
  if (!bytes.empty()) jogo_->teclaPressionada(static_cast<unsigned char>(bytes[0]));
}

void Rovavevu::closeEvent(QCloseEvent* e) {
  // The game decides whether closing may go on; if it refuses, the event is ignored and the window
  // stays.
  if (!jogo_->encerrar()) {
    e->ignore();
    return;
  }
  timer1_.stop();
  e->accept();
  // Closes the other top-level windows too, such as the answers window and the editors.
  qApp->closeAllWindows();
}

void Rovavevu::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // The window is always maximised; minimising is allowed.
  if (e->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState && isVisible())
    QTimer::singleShot(0, this, [this] {
      if (windowState() == Qt::WindowNoState) showMaximized();
    });
}

// A double click on the window's background shows the author, as it does on the board.
void Rovavevu::mouseDoubleClickEvent(QMouseEvent*) { mostrarAutor(this); }

}  // namespace rovavevu
