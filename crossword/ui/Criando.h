#pragma once
// The progress dialog shown while a crossword is generated.
#include <QDialog>

#include "crossword/core/Gerador.h"

class QProgressBar;
class QLabel;
class QPushButton;

namespace rovavevu {

class Criando final : public QDialog, public ICriando {
  Q_OBJECT
 public:
  // cancelar is set to -1 by the Cancel button and by closing the dialog.
  Criando(QWidget* parent, common::Bool16& cancelar);
  int valorProgresso() const override;
  void definirProgresso(int valor) override;
  void exibirQuadro(int quadro) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  common::Bool16& cancelar_;
  QProgressBar* barra_;
  QLabel* animacao_;
};

}  // namespace rovavevu
