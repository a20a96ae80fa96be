#pragma once
// The small windows of the crossword: the solution, the about box and the licence.
#include <QDialog>
#include <functional>

#include "crossword/core/Estado.h"

class QLabel;

namespace rovavevu {

// "Solução - Palavras-Rovavevu": every letter of the grid; closes when clicked or when it
// loses the focus, reporting its position.
class Respostas final : public QDialog {
  Q_OBJECT
 public:
  Respostas(QWidget* parent, const Estado& estado);
  std::function<void(QPoint)> aoFechar;

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QImage imagem_;
  bool fechando_ = false;
};

void mostrarAutor(QWidget* parent);

// Read-only licence text with "&OK"; closes on OK or when it loses the focus.
class Contrato final : public QDialog {
  Q_OBJECT
 public:
  explicit Contrato(QWidget* parent);

 protected:
  void changeEvent(QEvent* e) override;
};

}  // namespace rovavevu
