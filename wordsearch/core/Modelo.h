#pragma once
// The program-wide state of Tramalex: the letter grid, the 30 hidden words, the progress
// of the game and the display settings record TipoTela with its 48-byte file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/Recentes.h"
#include "common/Recordes.h"
#include "common/Types.h"

namespace cacapalavras {

using common::Bool16;
using common::kFalse;
using common::kTrue;
using common::Rgb;

// The grid is indexed column 0..23 x row 0..26; 1..22 x 1..25 is the playing area of an
// expanded board and the rest is a margin that only ever receives end markers.
inline constexpr int kColunasGrade = 22;
inline constexpr int kLinhasGrade = 25;
inline constexpr int kColunasNormal = 18;
inline constexpr int kLinhasNormal = 20;
inline constexpr int kPalavras = 30;
inline constexpr std::uint8_t kMarcaFim = 43;  // '+'

struct Passo {
  int dx;
  int dy;
};
// Index 0 is unused so that a direction code indexes the table directly.
inline constexpr std::array<Passo, 9> kDirecoes = {{
    {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, -1}, {-1, 0}}};

struct Entrada {
  std::string Texto;  // Windows-1252
  std::uint8_t Tamanho = 0;
  std::uint8_t Direcao = 0;
  std::uint8_t ColunaInicio = 0;
  std::uint8_t LinhaInicio = 0;
  std::uint8_t ColunaFim = 0;
  std::uint8_t LinhaFim = 0;
  Bool16 Encontrada = kFalse;
};

struct TipoTela {
  std::uint8_t Estilo = 1;
  Bool16 Bordas = kTrue;
  Bool16 Grades = kFalse;
  Rgb CorLinha = 0x0000FFFF;
  Rgb CorFundo = 0x00C8FFFF;
  Rgb CorFonte = 0x00000000;
  Rgb CorSolucao = 0x000000FF;
  Bool16 Negrito = kFalse;
  Bool16 Fonte3D = kFalse;
  Rgb SombraFonte = 0x00606060;
  Rgb SombraSolucao = 0x00000080;
  Rgb CorBotao = 0x00804000;
  Rgb CorFonteBotao = 0x00C0C0C0;
  Rgb CorLinhaMouse = 0x00000000;
  std::uint8_t EspessuraLinhaMouse = 1;
  Bool16 ComSom = kTrue;

  bool operator==(const TipoTela&) const = default;
};

inline constexpr std::size_t kTamanhoTipoTela = 48;

struct Estado {
  // GradeCP[coluna][linha]
  std::array<std::array<std::uint8_t, kLinhasGrade + 2>, kColunasGrade + 2> GradeCP{};
  std::array<Entrada, kPalavras + 1> TabelaPalavras{};  // entries 1..30

  Bool16 JogoAtivo = kFalse;
  Bool16 Expandido = kFalse;
  std::uint8_t Dificuldade = 2;
  std::uint8_t PalavrasEncontradas = 0;
  float InicioJogo = 0.0f;
  Bool16 PrimeiraPagina = kTrue;
  Bool16 Alterado = kFalse;
  std::string ArquivoAtual;  // UTF-8 path
  Bool16 NomeSalvarOk = kFalse;
  Bool16 NomeAbrirOk = kFalse;
  Bool16 ComSom = kTrue;
  common::Recordes Recordes = common::recordesPadrao();
  common::ListaRecentes Recentes{};
  std::uint8_t EstiloAnterior = 1;
  std::int16_t ColunaArrastoInicio = 0;
  std::int16_t LinhaArrastoInicio = 0;
  std::int16_t ColunaArrastoFim = 0;
  std::int16_t LinhaArrastoFim = 0;

  std::int16_t DirecoesPermitidas = 4;
  std::uint8_t DirecaoForcada = 0;
  Bool16 CancelarCriacao = kFalse;
  std::string ArquivoPalavras;  // UTF-8 list name or "<< Todos >>"

  TipoTela Tela;

  std::uint8_t& celula(int coluna, int linha) { return GradeCP[coluna][linha]; }
  std::uint8_t celula(int coluna, int linha) const { return GradeCP[coluna][linha]; }
};

// Board geometry of the current size.
inline int tamanhoCelula(const Estado& e) { return common::isTrue(e.Expandido) ? 16 : 20; }
inline int colunasVisiveis(const Estado& e) { return common::isTrue(e.Expandido) ? kColunasGrade : kColunasNormal; }
inline int linhasVisiveis(const Estado& e) { return common::isTrue(e.Expandido) ? kLinhasGrade : kLinhasNormal; }
inline int larguraTabuleiro(const Estado& e) { return common::isTrue(e.Expandido) ? 352 : 360; }

// The model part of LimparTela: the playing area and the words are emptied, the margin,
// the best times, the recent files, the settings, the size and the level are kept.
void limparModelo(Estado& e);

// Shadow colour for a letter colour: halves when any component is above 128, else +96.
Rgb derivarSombra(Rgb cor);

std::string codificarTipoTela(const TipoTela& t);
// nullopt when fewer than 48 bytes are given; nothing is range-checked.
std::optional<TipoTela> decodificarTipoTela(std::string_view dados);

std::filesystem::path caminhoTipoTela(const std::filesystem::path& pasta);

enum class LeituraTipoTela { Lido, PadraoGravado, FalhaGravacao };
// LerTipoTela: reads the file, or puts the defaults in place and writes them back.
LeituraTipoTela LerTipoTela(const std::filesystem::path& pasta, TipoTela& tela, Bool16& comSom);
// Written at exit with ComSom copied into the record.
bool gravarTipoTela(const std::filesystem::path& pasta, TipoTela tela, Bool16 comSom);

// The word's cells walk from (ColunaInicio, LinhaInicio) by the step of its direction.
inline Passo passoDe(const Entrada& p) { return kDirecoes[p.Direcao <= 8 ? p.Direcao : 0]; }

}  // namespace cacapalavras
