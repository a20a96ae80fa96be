#pragma once
// The controller of Tramalex: owns the program-wide state, the injected services and the
// two persistent surfaces (board and word list), and carries the procedures of the game.
// Windows forward user actions here and repaint from the surfaces.
#include <QImage>
#include <QPoint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Folders.h"
#include "common/Services.h"
#include "wordsearch/core/Gerador.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

struct Servicos {
  common::IDialogs& dialogs;
  common::ISound& som;
  common::IClock& relogio;
  common::IRandom& random;
  common::IEventPump& eventos;
  common::ProgramFolders pastas;  // settings; lists, best times and recent files; shipped files
  common::IPrinter* impressora = nullptr;  // the default printer; none: printing fails
};

class Controle {
 public:
  explicit Controle(Servicos s);

  Estado e;
  QImage superficie;  // Picture1
  QImage painel;      // Picture2
  QImage image2;      // snapshot of the board during a hint
  bool superficieHabilitada = false;
  bool image1Habilitada = false;
  bool janelaHabilitada = true;
  std::string caption;

  // Drag line (Line1), in board pixels.
  bool linhaVisivel = false;
  QPoint linhaInicio, linhaFim;

  // Window hooks.
  std::function<void()> aoRedesenhar;          // surfaces or caption changed
  std::function<void(bool)> aoHabilitarJanela;  // main window enabled / disabled
  std::function<void()> aoLimpar;               // LimparTela: close the display dialogs
  std::function<void()> aoRecentes;             // recent list reloaded
  std::function<void(int)> aoEncerrarPrograma;  // fatal error: end the program

  Servicos& servicos() { return s_; }
  // The folder of the word lists, best times and recent files.
  const std::filesystem::path& pasta() const { return s_.pastas.data; }

  // Start-up (Form_Load) without the settings file; false when the settings could not be
  // written and the program must end.
  bool iniciar();
  // Shutdown, in its order: the save question (false: the close is refused), then, once the
  // other windows are closed, the settings file.
  bool podeEncerrar();
  void gravarConfiguracao();

  void LimparTela();
  void exibirCP();           // the board in the current style, found words included
  void ExibirPalavras();
  void virarPagina();        // Image1 click and the "+" key
  void habilitarJanela(bool sim);
  void redesenhar();

  // Generation (the creation dialog calls these).
  std::vector<std::string> listasDisponiveis() const;
  enum class FimGeracao { Concluida, Cancelada, PoucasPalavras, Erro };
  FimGeracao gerar(const std::string& escolha, const std::vector<std::string>& nomesCombo, bool expandir,
                   int nivel, const Progresso& progresso, float t0);

  // Drag on the board.
  void pressionar(int x, int y);
  void mover(int x, int y);
  void soltar();

  // The board on one A4 page; nothing while the window is disabled or no board is loaded.
  void imprimir();

  void FimDoJogo();
  void exibirDica();
  void desistir();
  void reiniciar();

  // Files and the recent list.
  bool perguntarSalvar(const std::string& titulo);  // false: the command stops
  void salvar();
  void salvarComo();
  void abrir();
  void abrirRecente(int n);  // 1..4
  void fechar();
  void excluirAtalhos();
  void ArquivosRecentes();
  // GravarRecentes: caminho first, then the old entries without it.
  void GravarRecentes(const std::string& caminho);
  void LerRecordes();
  void GravarRecordes();

  void TocarSom(const std::string& nome);
  // A sound that cannot be played: message, and sound off for the rest of the run.
  void falhaSom();

  // Maintenance keys (Shift+Ctrl+Alt).
  void teclaLinhas();
  void teclaMinutos();

 private:
  bool NomeCP2();
  void NomeAbrirCP2();
  void SalvarCP2();
  void AbrirCP2();
  void definirCaptionArquivo();
  void abrirArquivoAtualEGravar();

  Servicos s_;
};

}  // namespace cacapalavras
