#pragma once
// The crossword controller: owns the program-wide state, the board surfaces and the
// services, and carries the game's procedures. Windows forward user actions here and
// redraw from the state and surfaces.
#include <filesystem>
#include <functional>
#include <string>

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Services.h"
#include "common_qt/Clipboard.h"
#include "crossword/core/Estado.h"
#include "crossword/core/Folhas.h"
#include "crossword/core/Gerador.h"
#include "crossword/core/Musicas.h"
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
  // Opens the solution window anew (closing it first if it is open).
  virtual void abrirRespostas() {}
  // The cursor blink timer (250 ms).
  virtual void ligarCursor(bool ligado) { (void)ligado; }
  // The recent-file menu items follow estado.Recentes.
  virtual void atualizarRecentes() {}
};

struct Servicos {
  common::IClock& clock;
  common::IRandom& random;
  common::IDialogs& dialogs;
  common::ISound& sound;
  common::IEventPump& eventos;
  // Optional devices: a program without them simply has no music, printer or clipboard.
  common::IMusic* musica = nullptr;
  common::IPrinter* impressora = nullptr;
  common::IClipboard* clipboard = nullptr;
};

class Jogo {
 public:
  Jogo(Servicos servicos, common::ProgramFolders pastas, IJanela& janela);

  Estado estado;
  Tabuleiro tabuleiro;
  ListaDeMusicas musicas;

  const common::ProgramFolders& pastas() const { return pastas_; }
  Servicos& servicos() { return s_; }

  // Start-up after the window exists, in two parts: what the first picture needs (state,
  // recent files, best times, settings), then the music or the entry sound, which the window
  // starts once it has painted. iniciar does both, in that order.
  void iniciar(bool maisDe256Cores);
  void iniciarEstado(bool maisDe256Cores);
  void iniciarMusicaOuEntrada();
  // Shutdown (false when the player cancels it).
  bool encerrar();

  void LimparTela();
  // Builds a new crossword from the database (or the custom set in custom mode).
  void GerarCruzada();
  void comandoNovo();
  // The page-turn corner and the "+" key.
  void virarPagina();

  // Sound effects: a failure turns the sound off with a message.
  void TocarSom(const std::string& nome, const std::string& tipo);
  // A sound that could not be played: message, and sound effects off.
  void falhaDeSom();
  // Asks to save a modified game; false when the command must be abandoned.
  bool perguntarSalvar(const std::string& titulo);

  // Word entry.
  void DigitarOn(int n);
  void DigitarOff();
  void ProximaLetra();
  void PalavraFoiDigitada();
  void cliqueIdentificador(int n);
  void cliqueDica(int k);  // Label1(k), k = 0..12
  // A character typed on the main window, as a Windows-1252 code (8 Backspace, 27 Esc).
  void teclaPressionada(unsigned char codigo);
  // A key pressed with Shift, Ctrl and Alt held.
  void teclaOculta(char tecla);
  void tiqueCursor();

  // Difficulty, help, solution, give-up, restart, completion, best times.
  void escolherDificuldade(int n);
  void Socorro();
  void ExibirSolucao();
  void Desistir();
  void Reiniciar();
  void ReiniciarCruzada();
  void LerMelhorTempo();
  void SalvarMelhorTempo();

  // Saved games, the recent list and the settings file.
  void NomeQZC();
  void NomeAbrirQZC();
  bool SalvarQZC();
  void AbrirQZC();
  void comandoAbrir();
  void comandoSalvar();
  void comandoSalvarComo();
  void abrirRecente(int i);  // 1..4
  void excluirAtalhos();
  void ArquivosRecentes();
  void GravarRecentes();
  void LerArquivoConfiguracao(bool maisDe256Cores);
  void SalvarArquivoConfiguracao();
  // A file that could not be written: its path, what failed and why (titled with the
  // warning title unless another is given).
  void falhaDeGravacao(const std::string& caminho, const common::WriteResult& r, const std::string& titulo = {});

  // Appearance: new colours stored and the board redrawn over what it shows.
  void aplicarCores(common::Rgb corFundo, std::uint8_t corLetra);

  // Background music.
  void IniciarMusica();
  void ProcurarMusicas();
  void TocarProximaMusica();
  // The player's end notification: 1 ended, 2 superseded, 4 aborted, 8 failed.
  void MMControl1_Done(int codigo);
  // The piece `caminho`, accepted by the player, could not start after all (the player
  // prepares its instruments in the background): as when a piece does not start at once.
  void musicaNaoTocou(const std::string& caminho);
  void comandoTocar();
  void comandoSortear();
  void comandoTocarProxima();
  // The folder dialog: opening silences the music and returns the folder to show
  // (PastaMusicas, or the program folder when that is gone); Ok takes a new folder;
  // every way of closing resumes the music.
  std::string abrirMusicas();
  void okMusicas(const std::string& pasta);
  void fecharMusicas();

  // Printing and the clipboard.
  void Imprimir();
  // The board on the screen as a PDF file, with its answer key on a page of its own when
  // the player ticks the box in the file dialog.
  void exportarPdf();
  // A stack of new boards for a class, in a PDF file the player names; the game on the
  // screen is not touched. False when no file was made (cancelled, or a message told why).
  bool folhasParaTurma(const PedidoFolhas& pedido, bool gabarito, const ProgressoFolhas& progresso);
  void copiarPalavrasRovavevu();
  void copiarDicasTexto();
  void copiarDicasFigura();
  void copiarSolucao();

  // The local date and time as "dd/mm/yyyy - hh:mm:ss" (replaceable in tests).
  std::function<std::string()> dataHora;

  // Counters for tests and measurement.
  int tentativas() const { return tentativas_; }

 private:
  bool verificarBancoComMensagem();
  bool gabaritoSeparado_ = false;
  void pausaFinal(ICriando& criando);
  void concluir();
  // The solution's penalty, asked and charged once per game; false when declined.
  bool cobrarSolucao();
  void redesenharTudo();
  void tituloDoArquivo();
  void tituloPadrao();
  // "Salvar" of an unnamed game and "Salvar como": the dialog, then the write.
  void salvarComNovoNome();
  void avisarFalhaConfiguracao(const common::WriteResult& r);
  bool configuracaoAvisada_ = false;
  int sufixoDoRelogio(int modulo);
  std::filesystem::path arquivo(const char* nome) const;
  void fecharPlayer();
  void falhaDeMusica();
  // Set by shutdown: windows closing after it must not start another piece.
  bool musicaEncerrada_ = false;

  Servicos s_;
  common::ProgramFolders pastas_;
  IJanela& janela_;
  int tentativas_ = 0;
};

}  // namespace rovavevu
