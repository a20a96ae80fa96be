#pragma once
// The crossword controller: owns the program-wide state, the board surfaces and the
// services, and carries the game's procedures. Windows forward user actions here and
// redraw from the state and surfaces.
#include <filesystem>
#include <string>

#include "common/Services.h"
#include "crossword/core/Estado.h"
#include "crossword/core/Gerador.h"
#include "crossword/draw/Tabuleiro.h"

namespace rovavevu {

// What the controller asks of the windows.
class IJanela {
 public:
  virtual ~IJanela() = default;
  virtual void habilitarPrincipal(bool habilitada) = 0;
  virtual bool principalHabilitada() const = 0;
  virtual void definirTitulo(const std::string& titulo) = 0;
  // The surfaces or the controls over them changed: show them again.
  virtual void atualizarTabuleiro() = 0;
  // Shows the progress dialog without blocking (progress 0) and returns it.
  virtual ICriando& abrirCriando() = 0;
  virtual void fecharCriando() = 0;
  // Closes the windows that a cleared board or a generation must not leave open.
  virtual void fecharAparencia() {}
  virtual void fecharRespostas() {}
  virtual void fecharEditorPalavras() {}
};

struct Servicos {
  common::IClock& clock;
  common::IRandom& random;
  common::IDialogs& dialogs;
  common::ISound& sound;
  common::IEventPump& eventos;
};

class Jogo {
 public:
  Jogo(Servicos servicos, std::filesystem::path pasta, IJanela& janela);

  Estado estado;
  Tabuleiro tabuleiro;

  const std::filesystem::path& pasta() const { return pasta_; }
  Servicos& servicos() { return s_; }

  void LimparTela();
  // Builds a new crossword from the database (or the custom set in custom mode).
  void GerarCruzada();
  // The page-turn corner.
  void virarPagina();
  void DigitarOff();

  // Counters for tests and measurement.
  int tentativas() const { return tentativas_; }

 private:
  bool verificarBancoComMensagem();
  void pausaFinal(ICriando& criando);

  Servicos s_;
  std::filesystem::path pasta_;
  IJanela& janela_;
  int tentativas_ = 0;
};

}  // namespace rovavevu
