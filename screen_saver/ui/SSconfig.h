#pragma once
// The settings dialog: colour or multiple colours, speed, quantity, shape or multiple
// shapes, and whether the saver starts on a black screen.
#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "common/Services.h"
#include "screen_saver/core/SSzurpaModulo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;


namespace brelmo {

// The graphical colour button: its background colour, or the rainbow band while disabled.
class BotaoCor : public QAbstractButton {
  Q_OBJECT
 public:
  explicit BotaoCor(QWidget* parent);
  void setCor(common::Rgb c);
  common::Rgb cor() const { return cor_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  common::Rgb cor_ = 0;
  QImage arcoIris_;
};

// The 38 x 38 black square that shows the chosen shape.
class Quadro : public QWidget {
  Q_OBJECT
 public:
  explicit Quadro(QWidget* parent);
  QImage imagem;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class SSconfig : public QWidget {
  Q_OBJECT
 public:
  SSconfig(Configuracao& cfg, std::filesystem::path arquivo, common::IDialogs& dialogs, QWidget* parent = nullptr);
  ~SSconfig() override;

  // Controls, named as the handlers know them.
  QGroupBox* Frame1;
  QCheckBox* Check2;
  BotaoCor* Command3;
  QLabel* Label1;
  QScrollBar* HScroll1;
  QLabel* Label2;
  QScrollBar* HScroll2;
  QCheckBox* Check3;
  QPushButton* Command4[2];
  Quadro* Picture1;
  QPushButton* Command1;
  QCheckBox* Check1;
  QPushButton* Command2;

  std::int32_t CorEscolhida = -1;
  std::uint8_t FormaEscolhida = 0;

  void ExibirImagem();
  QDialog* autor() const { return autor_; }
  QWidget* ajuda() const { return ajuda_; }
  void abrirAjuda();  // F1

 protected:
  bool event(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  void Check2_Click(bool marcado);
  void Check3_Click(bool marcado);
  void Command1_Click();
  void Command3_Click();
  void Command4_Click(int indice);
  void Form_DblClick();

  Configuracao& cfg_;
  std::filesystem::path arquivo_;
  common::IDialogs& dialogs_;
  QImage Picture2;
  QPointer<QDialog> autor_;
  QPointer<QWidget> ajuda_;
};

}  // namespace brelmo
