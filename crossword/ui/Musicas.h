#pragma once
// The music folder dialog: a folder tree, the volume list in place of drives, the count
// of MIDI files in the folder shown, "&Ok" and "&Cancelar". Modeless; opening it silences
// the music and every way of closing it resumes the music with the next piece.
#include <QDialog>

#include "common/Services.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace rovavevu {

class Jogo;

class Musicas final : public QDialog {
  Q_OBJECT
 public:
  Musicas(QWidget* principal, Jogo& jogo);

  // The folder shown in Dir1.
  QString pastaExibida() const;
  void exibirPasta(const QString& pasta);
  // Drive1's Change with the volume at index i.
  void escolherUnidade(int i);
  void Command1_Click();
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Dir1_Change();
  void mostrarAtual();
  void trocarUnidade(int i);
  void selecionarUnidadeDe(const QString& pasta);
  void mensagem(const std::string& texto, const std::string& titulo, common::Icon icone);

  Jogo& jogo_;
  QFileSystemModel* modelo_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QLabel* label3_ = nullptr;
  bool emMensagem_ = false;
  bool fechado_ = false;
};

}  // namespace rovavevu
