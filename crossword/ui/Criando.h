#pragma once
// The progress dialog shown while a crossword is generated.
#include <QDialog>
#include <QImage>

#include "crossword/core/Gerador.h"

class QProgressBar;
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
  const QImage& quadro() const { return quadro_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  common::Bool16& cancelar_;
  QProgressBar* barra_;
  QImage quadro_;        // the frame of the animation on show
  QWidget* animacao_;   // shows it, larger with the window's size
};

}  // namespace rovavevu
