#pragma once
// EditarPalavras: creates, fills, trims and deletes the word lists (*.CP). The words of the
// open list live in List1 only; the file is written when the list is left and the user
// agrees, or deleted when the list ended up empty.
#include <QDialog>

#include "wordsearch/core/ListaCP.h"
#include "wordsearch/control/Controle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cacapalavras {

class EditarPalavras : public QDialog {
  Q_OBJECT
 public:
  EditarPalavras(Controle& c, QWidget* parent = nullptr);

  QComboBox* Combo1;
  QLabel* Label4;
  QLineEdit* Text1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QListWidget* List1;
  Bool16 ListaAlterada = kFalse;

  void CarregarCombo1();
  // False when the list could not be written (or its empty file deleted): it then stays
  // open and changed, so that the player can make room and leave it again to save it.
  bool SalvarArquivo();
  // The focus handlers, also reached by the real focus changes.
  void Combo1_GotFocus();
  void Combo1_LostFocus();
  void Text1_GotFocus();
  void Text1_LostFocus();
  // false: the key is discarded (after the beep); otherwise the character to insert.
  bool Text1_KeyPress(char32_t& caractere);
  void List1_Click();
  void Command1_Click();
  void Command2_Click();
  const Palavras& palavras() const { return palavras_; }

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void AbrirArquivo();
  void preencherLista();
  void selecionar(int indice);
  int selecionada() const;
  std::filesystem::path caminhoAtual() const;
  bool falhaSalvar(const std::string& nomeCompleto, const common::WriteResult& r, const char* texto);
  Controle& c_;
  Palavras palavras_;  // List1's words (Windows-1252), in its sorted order
  bool fechando_ = false;
  // The list being left could not be saved: it stays open under this name.
  bool salvamentoPendente_ = false;
  QString listaPendente_;
};

}  // namespace cacapalavras
