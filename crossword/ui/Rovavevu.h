#pragma once
// The main window: board, difficulty frame and clue panel, with the menus.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "common/Random.h"
#include "common_qt/QtServices.h"
#include "common_qt/Clipboard.h"
#include "common_qt/QtPrinter.h"
#include "common_qt/QtSound.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/QtMusic.h"
#include "crossword/control/Jogo.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;

namespace common {
class WindowZoom;
}

namespace rovavevu {

class AcessoRovavevu;
class Criando;
class PontoClique;
class Respostas;
class Superficie;

// The window's size (Configurar › Tamanho), beside the settings, in a file of its own.
inline constexpr char kArquivoTamanho[] = "Tamanho.CFG";
// The soundfont the music plays with, when the player prefers another than the default:
// one line with its path, beside the settings.
inline constexpr char kArquivoSoundfont[] = "Soundfont.CFG";

class Rovavevu final : public QMainWindow, public IJanela {
  Q_OBJECT
 public:
  // Without servicos the window uses the real clock, dialogs and sound; tests pass fakes.
  // With `inicial`, the window takes that geometry and makes its pixel buffer before its
  // widgets (see common::BufferAntecipado).
  explicit Rovavevu(const common::ProgramFolders& pastas, const Servicos* servicos = nullptr, const QRect& inicial = {});
  ~Rovavevu() override;

  Jogo& jogo() { return *jogo_; }
  common::WindowZoom& zoom() { return *zoom_; }
  // Start-up after the window is shown.
  void iniciar();
  // What the window's first picture needs that another thread can do while the window is
  // made: the notebook's drawing, the empty board and the image plugins of the widgets.
  // Needs the QApplication, and the font configuration loaded.
  static void anteciparDesenhos();

  // IJanela
  void habilitarPrincipal(bool habilitada) override;
  bool principalHabilitada() const override;
  void definirTitulo(const std::string& titulo) override;
  void atualizarTabuleiro() override;
  ICriando& abrirCriando() override;
  void fecharCriando() override;
  void fecharRespostas() override;
  void abrirRespostas() override;
  void ligarCursor(bool ligado) override;
  void atualizarRecentes() override;
  void fecharAparencia() override;
  void fecharEditorPalavras() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void criarArea();
  void criarControles();
  void criarMenus();
  void prepararMenuArquivo();
  void prepararMenuEditar();
  void prepararMenuConfigurar();

  // Windows opened from the menus, each in a file of its own.
  void abrirAparencia();        // MenuAparencia.cpp
  void abrirEditorPalavras();   // MenuEditores.cpp
  void abrirPersonalizado();    // MenuEditores.cpp
  bool editoresProntos() const; // MenuEditores.cpp
  void criarMenuMusica(QMenu* musica);  // MenuMusica.cpp
  void prepararMenuMusica();            // MenuMusica.cpp
  void abrirMusicas();                  // MenuMusica.cpp
  void abrirComoJogar();                // MenuAjuda.cpp
  void imprimirComOpcoes();             // MenuFolhas.cpp
  void folhasParaTurma();               // MenuFolhas.cpp

  common::QtClock clock_;
  common::StdRandom random_;
  common::QtDialogs dialogs_;
  common::QtSound sound_;
  common::QtMusic music_;
  common::QtEventPump eventos_;
  std::unique_ptr<common::BufferAntecipado> buffer_;
  std::unique_ptr<Jogo> jogo_;

  QWidget* area_ = nullptr;
  Superficie* picture1_ = nullptr;
  Superficie* picture2_ = nullptr;
  Superficie* picture4_ = nullptr;
  Superficie* picture6_ = nullptr;
  std::array<PontoClique*, kPalavras + 1> image2_{};
  PontoClique* image3_ = nullptr;
  std::array<PontoClique*, kLinhasDicas> cliqueLabel_{};
  std::array<QLabel*, kLinhasDicas> label1_{};
  QGroupBox* frame1_ = nullptr;
  std::array<QRadioButton*, 4> opcao_{};
  Criando* criando_ = nullptr;
  QPointer<Respostas> respostas_;
  QTimer timer1_;

  // Menu items whose state follows the game.
  QAction *salvar_ = nullptr, *salvarComo_ = nullptr, *imprimir_ = nullptr, *excluirAtalhos_ = nullptr;
  QAction *imprimirComOpcoes_ = nullptr, *exportarPdf_ = nullptr, *folhasTurma_ = nullptr;
  std::array<QAction*, 4> recente_{};
  QAction *separadorRecentes1_ = nullptr, *separadorRecentes2_ = nullptr;
  QMenu* copiar_ = nullptr;
  QAction *criarPersonalizado_ = nullptr, *exibirSolucao_ = nullptr, *socorro_ = nullptr, *desistir_ = nullptr,
          *reiniciar_ = nullptr, *palavras_ = nullptr;
  std::array<QAction*, 4> dificuldade_{};
  QAction *aparencia_ = nullptr, *som_ = nullptr;
  QMenu* musica_ = nullptr;
  QMenu* configurar_ = nullptr;
  QPointer<QWidget> aparencia_dlg_;
  QPointer<QWidget> editorPalavras_;
  QPointer<QWidget> personalizado_;
  QPointer<QWidget> musicas_;
  QPointer<QWidget> comoJogar_;
  common::WindowZoom* zoom_ = nullptr;
  common::QtClipboard clipboard_;
  common::QtPrinter printer_;
  // Last: it reads the widgets and the game above, and goes first.
  std::unique_ptr<AcessoRovavevu> acesso_;
};

}  // namespace rovavevu
