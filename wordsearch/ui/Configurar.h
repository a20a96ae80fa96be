#pragma once
// The display settings dialogs of the "&Configurar" submenu: the plain style's colours and
// fonts (ConfigurarTela), the button style's colours (Configurar3D) and the drag line
// (ConfigurarLinha). Each edits a working copy and writes TipoTela only on "&Aplicar".
#include <QDialog>
#include <QImage>
#include <functional>

#include "wordsearch/control/Controle.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cacapalavras {

// A drawing surface that shows a persistent image, optionally inside a sunken border.
class Amostra : public QWidget {
 public:
  Amostra(QWidget* parent, int x, int y, int largura, int altura, bool borda);
  QImage imagem;
  std::function<void()> aoDuploClique;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  int borda_;
};

// Shared plumbing: modeless, deleted when closed, Enter acts as Tab, Escape is the close box.
class DialogoConfigurar : public QDialog {
  Q_OBJECT
 public:
  DialogoConfigurar(Controle& c, const char* titulo, int largura, int altura, int esquerdaTwips, int topoTwips,
                    QWidget* parent);
  void reject() override;

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  // Closing is plain unloading (QDialog would turn it into a reject).
  void closeEvent(QCloseEvent* evento) override;
  // Every edit enables "&Aplicar" first.
  void alterado();
  // The colour dialog preset with cor; cancelling it keeps cor.
  Rgb escolherCor(Rgb cor);
  void filtrarTeclas();
  Controle& c_;
  QPushButton* aplicar_ = nullptr;
};

class ConfigurarTela : public DialogoConfigurar {
  Q_OBJECT
 public:
  ConfigurarTela(Controle& c, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QCheckBox* Check1;
  QCheckBox* Check2;
  QPushButton* Command1;
  QPushButton* Command2;
  Amostra* Picture1;
  QGroupBox* Frame2;
  QCheckBox* Check3;
  QCheckBox* Check4;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command7;
  QPushButton* Command5;
  QPushButton* Command6;

  const TipoTela& copia() const { return copia_; }
  bool aplicado() const { return common::isTrue(Aplicado); }
  const QImage& exemplo() const;
  void ExibirExemplo();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Command7_Click();
  void Command6_Click();
  void Command5_Click();
  TipoTela copia_;
  Bool16 Aplicado = kFalse;
};

class Configurar3D : public DialogoConfigurar {
  Q_OBJECT
 public:
  Configurar3D(Controle& c, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QPushButton* Command1;
  QPushButton* Command2;
  Amostra* Picture1;
  QPushButton* Command3;
  QPushButton* Command4;

  const TipoTela& copia() const { return copia_; }
  const QImage& exemplo() const;
  void ExibirExemplo();
  void Picture1_DblClick();

 private:
  void Command4_Click();
  TipoTela copia_;
};

class ConfigurarLinha : public DialogoConfigurar {
  Q_OBJECT
 public:
  ConfigurarLinha(Controle& c, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QWidget* Linhas;  // Line1 and Line2
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;

  const TipoTela& copia() const { return copia_; }
  void ExibirExemplo();

 private:
  void Command4_Click();
  TipoTela copia_;
};

}  // namespace cacapalavras
