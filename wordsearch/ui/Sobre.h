#pragma once
// The about box (Autor) and the licence viewer (Contrato).
#include <QDialog>

namespace cacapalavras {

class Autor : public QDialog {
  Q_OBJECT
 public:
  explicit Autor(QWidget* parent = nullptr);
};

class Contrato : public QDialog {
  Q_OBJECT
 public:
  explicit Contrato(QWidget* parent = nullptr);
};

}  // namespace cacapalavras
