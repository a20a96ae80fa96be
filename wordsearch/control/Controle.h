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

#include "common/Files.h"
#include "common/Recentes.h"
#include "common/Folders.h"
#include "common/Services.h"
#include "wordsearch/core/Folhas.h"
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

  // Keyboard play: a cell cursor over the board (1-based column and row).
  bool cursorVisivel = false;
  int cursorColuna = 1, cursorLinha = 1;

  // Window hooks.
  std::function<void()> aoRedesenhar;          // surfaces or caption changed
  std::function<void(bool)> aoHabilitarJanela;  // main window enabled / disabled
  std::function<void()> aoLimpar;               // LimparTela: close the display dialogs
  std::function<void()> aoRecentes;             // recent list reloaded
  std::function<void(int)> aoEncerrarPrograma;  // fatal error: end the program
  std::function<void(int)> aoDica;              // entry k is about to be shown as a hint

  Servicos& servicos() { return s_; }
  // The folder of the word lists (the installed ones when the data folder could not take a copy).
  const std::filesystem::path& pasta() const { return s_.pastas.words(); }
  const common::ProgramFolders& pastas() const { return s_.pastas; }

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

  // The same drag from the keyboard: the arrows move the cursor (and the free end of a
  // half-made selection), marcarCursor presses at the cursor's cell and then releases
  // there, cancelarMarcacao drops a half-made selection. false: the key did nothing.
  bool moverCursor(int dColuna, int dLinha);
  bool marcarCursor();
  bool cancelarMarcacao();
  QPoint centroCelula(int coluna, int linha) const;

  // The board on one A4 page; nothing while the window is disabled or no board is loaded.
  void imprimir();
  // The board on the screen as a PDF file, with its answer key on a page of its own when
  // the player ticks the box in the file dialog.
  void exportarPdf();
  // A stack of new boards for a class from the named lists (none: every list), in a PDF
  // file the player names; the game on the screen is not touched. False when no file was
  // made (cancelled, or a message told why).
  bool folhasParaTurma(const PedidoFolhas& pedido, const std::vector<std::string>& listas, bool gabarito,
                       const ProgressoFolhas& progresso);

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
  bool SalvarCP2();
  // "Salvar" of an unnamed board and "Salvar como": the dialog, then the write.
  void salvarComNovoNome();
  void gravarListaRecentes(const common::ListaRecentes& lista);
  // A file that could not be written: its path, what failed (texto) and why.
  void falhaGravacao(const std::string& caminho, const common::WriteResult& r, const char* texto);
  void AbrirCP2();
  void definirCaptionArquivo();
  void abrirArquivoAtualEGravar();

  Servicos s_;
  bool gabaritoSeparado_ = false;
};

}  // namespace cacapalavras
