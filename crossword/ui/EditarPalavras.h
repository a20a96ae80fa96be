#pragma once
// "Inserir, excluir, e alterar palavras": the word database editor, shown modeless.
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "crossword/core/EditorBanco.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace common {
class IDialogs;
}

namespace rovavevu {

class CampoTexto;

class EditarPalavras final : public QWidget {
  Q_OBJECT
 public:
  EditarPalavras(QWidget* parent, const std::filesystem::path& pasta, common::IDialogs& dialogs);

  // Reads the database; false (after saying why) when the editor cannot work on it.
  bool abrir();
  const EditorBanco& editor() const { return editor_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void mostrar();
  void anterior();
  void proxima();
  void salvar();
  void excluir();
  void nova();
  void sairDaPalavra();
  void falhaDeGravacao();

  EditorBanco editor_;
  common::IDialogs& dialogs_;
  bool aberto_ = false;
  std::array<CampoTexto*, 4> campo_{};  // Text1 word, Text2..Text4 clues
  QCheckBox* check1_ = nullptr;
  QLabel* label5_ = nullptr;
  QPushButton* nova_ = nullptr;
};

}  // namespace rovavevu
