#pragma once
// Module state of the screen saver: the six settings, their 12-byte file, the command line
// and the host window of the preview.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Services.h"
#include "common/Types.h"

namespace brelmo {

struct Configuracao {
  common::Bool16 LimparAoIniciar = common::kFalse;
  std::int32_t CorForma = -1;  // 0x00BBGGRR, or -1 for multiple colours
  std::int16_t Velocidade = 98;
  std::uint8_t Forma = 0;
  common::Bool16 MultiplasFormas = common::kFalse;
  std::uint8_t Quantidade = 1;

  bool operator==(const Configuracao&) const = default;
};

inline constexpr std::size_t kTamanhoArquivo = 12;
inline constexpr int kFormas = 7;
inline constexpr int kMaxQuantidade = 50;

// The 12 bytes in file order, little-endian.
std::string codificar(const Configuracao& c);
// Reads the first 12 bytes; bytes missing from a short file read as 0. The range
// corrections of the reader are applied.
Configuracao decodificar(std::string_view bytes);
// Velocidade and Quantidade out of range get their defaults; a Forma above 6 (only a
// damaged file holds one) becomes 0; a CorForma other than -1 outside 0..0x00FFFFFF keeps
// its low 24 bits, so that each component of the colour split stays within 0..255.
void corrigir(Configuracao& c);

// "<settings folder>/Brelmo.QZx"; a file of that name in another case is used as it is.
// The name does not follow the command's, so "brelmo" and "Brelmo" share one file.
std::filesystem::path caminhoConfiguracao(const std::filesystem::path& pastaConfiguracao);

// Writes the 12 bytes from the first byte of the file, creating it when needed. An existing
// file is not truncated: bytes past the twelfth stay as they were.
bool SalvarArquivoConfiguracao(const std::filesystem::path& arquivo, const Configuracao& c);

enum class Leitura { Lida, FalhaRecuperada, FalhaGrave };
// Fills c from the file, creating it with the defaults when missing. On a failure c gets
// the defaults and they are written (FalhaRecuperada: the program ends silently); when
// that write fails too the result is FalhaGrave (the program ends with a message).
Leitura LerArquivoConfiguracao(const std::filesystem::path& arquivo, Configuracao& c);

// The number at the end of text (the longest suffix that reads as a number, leading
// spaces allowed), rounded half to even; 0 when none does or it leaves 32 bits.
std::int32_t ObterJanelaPai(std::string_view text);

// The command line as the modes compare it: spaces trimmed, lower case.
std::string normalizarLinha(std::string_view linha);

enum class Modo { Nenhum, Salvar, Configurar, Preview, Raiz, JanelaHospede };

// Settings given on the command line of a screen-saver daemon; each one given replaces the
// value of the settings file for this run only.
struct Opcoes {
  std::optional<std::int16_t> Velocidade;
  std::optional<std::uint8_t> Quantidade;
  std::optional<std::uint8_t> Forma;
  std::optional<common::Bool16> MultiplasFormas;
  std::optional<std::int32_t> CorForma;
  std::optional<common::Bool16> LimparAoIniciar;
  bool operator==(const Opcoes&) const = default;
};
void aplicar(const Opcoes& o, Configuracao& c);

struct Comando {
  Modo modo = Modo::Nenhum;
  // Preview: the host of "/p"; JanelaHospede: the window of --window-id; Raiz: the window
  // named by XSCREENSAVER_WINDOW, or 0 for the root window.
  std::uint32_t janela = 0;
  Opcoes opcoes;
  // --help and --version: print and leave, whatever else the line holds.
  bool ajuda = false, versao = false;
  // Mistakes on the line (an unknown option, a value out of range or missing), one message
  // each for standard error; the program then ends with the usage hint and status 2.
  std::vector<std::string> erros;
  // XSCREENSAVER_WINDOW named no usable window for --root: the note for standard error (the
  // program has nowhere to draw and ends with status 1).
  std::string janelaInvalida;
};

// Window ids are decimal or hexadecimal with "0x" ("0123" is 123, never octal); nothing
// for anything else, for 0 and for values past 32 bits.
std::optional<std::uint32_t> lerJanela(std::string_view texto);
// The note for a window id that cannot be used, naming where it came from.
std::string notaJanelaInvalida(std::string_view origem, std::string_view valor);

// A line that starts with a dash comes from a Linux screen-saver daemon, and so does an
// empty one when the daemon names its window in XSCREENSAVER_WINDOW. Such runs draw in the
// daemon's window (one copy per monitor), show no message box and take no one-instance lock.
bool linhaDeHospede(std::string_view linhaBruta, std::string_view xscreensaverWindow);

// Dispatch on an already normalized line. A daemon line is read option by option:
// "--root" (the window of XSCREENSAVER_WINDOW, else the root window), "--window-id N"
// (which wins over --root), and the settings: --velocidade N (1-99), --quantidade N (1-50),
// --forma N (0-6, also turns multiple shapes off), --multiplas-formas, --cor RRGGBB, --multiplas-cores, --limpar,
// --nao-limpar (also with one dash, or with "=" before the value); --help and --version. Otherwise
// only the first two characters decide.
Comando interpretarLinha(const std::string& linha, std::string_view xscreensaverWindow = {});

// The system folder of screen-saver programs: the first existing candidate, else empty.
std::string LocalizarWindows(const std::vector<std::filesystem::path>& candidatas);
std::vector<std::filesystem::path> pastasDeProtetores();

// Steps 2, 3 and 5 of the start-up for an already read configuration: an empty line is
// "/c" when the program lives in PastaWindows, otherwise the user is asked.
Comando decidirModo(std::string_view linhaBruta, const std::string& pastaPrograma,
                    const std::string& pastaWindows, common::IDialogs& dialogs,
                    std::string_view xscreensaverWindow = {});

// Animation timer interval in milliseconds.
constexpr int intervaloTimer(int velocidade) { return 991 - 10 * velocidade; }

}  // namespace brelmo
