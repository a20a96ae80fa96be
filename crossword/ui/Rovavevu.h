#pragma once
// The main window: board, difficulty frame and clue panel, with the menus.
#include <QMainWindow>
#include <array>
#include <memory>

#include "common_qt/QtServices.h"
#include "common_qt/QtSound.h"
#include "common/Random.h"
#include "crossword/control/Jogo.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace rovavevu {

class Criando;
class PontoClique;
class Superficie;

class Rovavevu final : public QMainWindow, public IJanela {
  Q_OBJECT
 public:
  explicit Rovavevu(const std::filesystem::path& pasta);
  ~Rovavevu() override;

  Jogo& jogo() { return *jogo_; }

  // IJanela
  void habilitarPrincipal(bool habilitada) override;
  bool principalHabilitada() const override;
  void definirTitulo(const std::string& titulo) override;
  void atualizarTabuleiro() override;
  ICriando& abrirCriando() override;
  void fecharCriando() override;

 private:
  void criarControles();
  void criarMenus();
  void novo();

  common::QtClock clock_;
  common::StdRandom random_;
  common::QtDialogs dialogs_;
  common::QtSound sound_;
  common::QtEventPump eventos_;
  std::unique_ptr<Jogo> jogo_;

  QWidget* area_ = nullptr;
  Superficie* picture1_ = nullptr;
  Superficie* picture2_ = nullptr;
  std::array<PontoClique*, kPalavras + 1> image2_{};
  PontoClique* image3_ = nullptr;
  std::array<QLabel*, kLinhasDicas> label1_{};
  QGroupBox* frame1_ = nullptr;
  std::array<QRadioButton*, 4> opcao_{};
  Criando* criando_ = nullptr;
};

}  // namespace rovavevu
