#pragma once
// "Palavras-Rovavevu 4.0 - Personalizar": 26 words with their clues typed by the user,
// kept in *.pcp files, from which "&Criar" builds a crossword. The main window stays
// disabled while it is open.
#include <QWidget>
#include <array>
#include <string>

#include "crossword/core/ArquivoPCP.h"

namespace rovavevu {

class CampoTexto;
class Jogo;
class IJanela;

class Personalizado final : public QWidget {
  Q_OBJECT
 public:
  Personalizado(QWidget* parent, Jogo& jogo, IJanela& principal, bool maisDe256Cores);

  ConjuntoPersonalizado conjunto() const;
  const std::string& nome() const { return NomePersonalizado; }
  bool alterado() const { return PersonalizadoAlterado; }

  // Command1, Command2, Command3, Command5.
  void criar();
  bool salvar();
  void abrirArquivo();
  void novo();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void exibir(const ConjuntoPersonalizado& linhas);
  CampoTexto* campo(int coluna, int linha) const { return campos_[coluna][linha]; }

  Jogo& jogo_;
  IJanela& principal_;
  std::string NomePersonalizado;
  bool PersonalizadoAlterado = false;
  bool fechado_ = false;
  // While one of its own message boxes or file dialogs is up, the dialog is not "left".
  int perguntando_ = 0;
  std::array<std::array<CampoTexto*, kPalavras>, 4> campos_{};  // Text1..Text4 (i)
};

}  // namespace rovavevu
