#pragma once
// "Configurar Palavras-Rovavevu 4.0": the fill colour of solved words and the colour of
// the direction marks, tried on a sample before they are applied.
#include <QDialog>
#include <QImage>

#include "common/Services.h"
#include "crossword/control/Jogo.h"

class QLabel;
class QPushButton;

namespace rovavevu {

class Superficie;

class Aparencia final : public QDialog {
  Q_OBJECT
 public:
  Aparencia(QWidget* parent, Jogo& jogo, common::IDialogs& dialogs);

  common::Rgb novaCorFundo() const { return novaCorFundo_; }
  int novaCorLetra() const { return novaCorLetra_; }
  const QImage& exemplo() const { return picture2_; }

  void Command1_Click(int indice);  // "<<" (0) and ">>" (1)
  void Command2_Click();            // "Cor do &fundo"
  void Command3_Click();            // "&Cancelar"
  void Command4_Click();            // "&Aplicar"

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void atualizarAmostra();

  Jogo& jogo_;
  common::IDialogs& dialogs_;
  common::Rgb novaCorFundo_;
  int novaCorLetra_;
  QImage picture2_;
  QLabel* picture1_;
  Superficie* vista2_;
  QPushButton* command4_;
  bool escolhendoCor_ = false;
};

}  // namespace rovavevu
