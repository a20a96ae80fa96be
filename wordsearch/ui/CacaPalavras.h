#pragma once
// CacaPalavras, the main window: board surface, word-list panel, menus and keys.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "common_qt/PrimeiraPintura.h"
#include "wordsearch/control/Controle.h"

class QAction;
class QMenu;

namespace common {
class WindowZoom;
}

namespace cacapalavras {

class CriarNovo;
class ConfigurarTela;
class EditarPalavras;
class Configurar3D;
class ConfigurarLinha;

class AcessoCacaPalavras;
class Quadro;  // Picture1
class Painel;  // Picture2

// The window's size (Editar › Configurar › Tamanho), beside the settings, in a file of its own.
inline constexpr char kArquivoTamanho[] = "Tamanho.CFG";

class CacaPalavras : public QMainWindow {
  Q_OBJECT
 public:
  // false from iniciado() when the settings could not be written: the program ends.
  // With `inicial`, the window takes that geometry and makes its pixel buffer before its
  // widgets (see common::BufferAntecipado).
  CacaPalavras(Servicos servicos, QWidget* parent = nullptr, const QRect& inicial = {});
  ~CacaPalavras() override;
  bool iniciado() const { return iniciado_; }

  Controle& controle() { return c_; }
  common::WindowZoom& zoom() { return *zoom_; }
  QWidget* Picture1() const;
  QWidget* Picture2() const;
  QWidget* Image1() const;
  // The page corner's hand cursor, once the window has painted: cursors load the cursor theme.
  void aplicarCursores();
  // What the window's first picture needs that another thread can do while the window is
  // made: the notebook's drawing, the empty board and the image plugins of the widgets.
  // Needs the QApplication, and the font configuration loaded.
  static void anteciparDesenhos();
  CriarNovo* criarNovo() const;
  EditarPalavras* editarPalavras() const;
  ConfigurarTela* configurarTela() const;
  Configurar3D* configurar3D() const;
  ConfigurarLinha* configurarLinha() const;

  // Menu items, named after their captions.
  QMenu* menuArquivo;
  QMenu* menuEditar;
  QMenu* menuConfigurar;
  QAction* menuNovo;
  QAction* menuAbrir;
  QAction* menuFechar;
  QAction* menuSalvar;
  QAction* menuSalvarComo;
  QAction* menuImprimir;
  QAction* menuImprimirComOpcoes;
  QAction* menuExportarPdf;
  QAction* menuFolhasTurma;
  std::array<QAction*, 4> menuRecente{};
  QAction* menuExcluirAtalhos;
  QAction* separador1;
  QAction* separador2;
  QAction* menuSair;
  QAction* menuSom;
  QAction* menuBotoes;
  QAction* menuRelevo;
  QAction* menuPersonalizado;
  QAction* menuLinhaMouse;
  QAction* menuDica;
  QAction* menuDesistir;
  QAction* menuReiniciar;
  QAction* menuPalavras;
  QAction* menuComoJogar;
  QAction* menuAutor;
  QAction* menuContrato;

  void novo();
  void imprimirComOpcoes();
  void folhasParaTurma();
  void menuEditarConfigurarBotoes_Click();
  void menuEditarConfigurarRelevo_Click();
  void menuEditarConfigurarPersonalizado_Click();
  void menuEditarConfigurarMouse_Click();
  void mostrarAutor();
  void comoJogar();  // ComoJogar.cpp
  void atualizarMenus();  // the enabling and checking rules, applied when a menu opens
  // The enabling rules alone, also applied after every change of the state, so that the
  // shortcuts of F9, Ctrl+S ... follow the game without a menu being opened first.
  void atualizarHabilitacao();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  void criarMenus();
  bool teclaDoCursor(int tecla);  // keyboard play; false: not a key of the cursor
  void atualizarRecentes();
  // Closes the two style dialogs without applying them, and records the style in force.
  void trocarEstilo(std::uint8_t estilo);
  Controle c_;
  Quadro* quadro_;
  Painel* painel_;
  std::unique_ptr<common::BufferAntecipado> buffer_;
  std::unique_ptr<AcessoCacaPalavras> acesso_;
  QPointer<CriarNovo> criarNovo_;
  QPointer<EditarPalavras> editarPalavras_;
  QPointer<ConfigurarTela> configurarTela_;
  QPointer<Configurar3D> configurar3D_;
  QPointer<ConfigurarLinha> configurarLinha_;
  QPointer<QWidget> autor_;
  QPointer<QWidget> contrato_;
  QPointer<QWidget> comoJogar_;
  common::WindowZoom* zoom_ = nullptr;
  bool iniciado_ = false;
};

}  // namespace cacapalavras
