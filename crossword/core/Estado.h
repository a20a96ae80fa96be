#pragma once
// The program-wide state of the crossword game. Every window and procedure reads and
// writes this one instance (owned by the controller). Arrays are 1-based like the
// game's own numbering: index 0 is never used.
#include <array>
#include <cstdint>
#include <string>

#include "common/Recentes.h"
#include "common/Types.h"

namespace rovavevu {

using common::Bool16;
using common::kFalse;
using common::kTrue;

inline constexpr int kPalavras = 26;
inline constexpr int kColunasGrade = 23;  // generation grid
inline constexpr int kLinhasGrade = 26;
inline constexpr int kColunas = 22;       // playing board
inline constexpr int kLinhas = 25;
inline constexpr int kCampo = 32;         // bytes of each field of a word record

// One record of the word database and of the custom set: four fields of exactly 32
// Windows-1252 bytes, padded with spaces.
struct RegistroPalavra {
  std::string Palavra = std::string(kCampo, ' ');
  std::string DicaFacil = std::string(kCampo, ' ');
  std::string DicaMedia = std::string(kCampo, ' ');
  std::string DicaDificil = std::string(kCampo, ' ');
  bool operator==(const RegistroPalavra&) const = default;
};

// Pads with spaces or cuts to exactly 32 bytes.
std::string campoFixo(std::string_view texto);
RegistroPalavra novoRegistro(std::string_view palavra, std::string_view facil, std::string_view media,
                             std::string_view dificil);

template <typename T>
using PorPalavra = std::array<T, kPalavras + 1>;
// Grade[X][Y], X = 1..23, Y = 1..26.
using GradeGeracao = std::array<std::array<std::uint8_t, kLinhasGrade + 1>, kColunasGrade + 1>;
// GradePreenchida / GradeSocorro [X][Y], X = 1..22, Y = 1..25.
using GradeTabuleiro = std::array<std::array<std::uint8_t, kLinhas + 1>, kColunas + 1>;

struct Estado {
  // Word slots.
  PorPalavra<std::string> PalavraAcentuada;  // Windows-1252
  PorPalavra<std::string> PalavraSemAcento;
  PorPalavra<std::uint8_t> Coluna{};
  PorPalavra<std::uint8_t> Linha{};
  PorPalavra<Bool16> Horizontal{};
  PorPalavra<std::uint8_t> Tamanho{};
  std::array<PorPalavra<std::string>, 4> Dicas;  // Dicas[level 1..3][word]; Windows-1252
  PorPalavra<Bool16> Resolvida{};

  // Grids: 0 empty, 1..26 marker, 27..255 letter code.
  GradeGeracao Grade{};
  GradeTabuleiro GradePreenchida{};
  GradeTabuleiro GradeSocorro{};

  // Game.
  Bool16 CruzadaAtiva = kFalse;
  std::uint8_t PalavrasRestantes = kPalavras;
  std::uint8_t Dificuldade = 2;
  float InicioJogo = 0.0f;
  Bool16 SolucaoExibida = kFalse;
  Bool16 PrimeiraPagina = kTrue;
  Bool16 Alterado = kFalse;
  std::string ArquivoAtual;  // UTF-8 path
  Bool16 NomeSalvarOk = kFalse;
  Bool16 NomeAbrirOk = kFalse;
  Bool16 ModoPersonalizado = kFalse;
  PorPalavra<RegistroPalavra> PalavrasPersonalizadas;
  Bool16 CancelarCriacao = kFalse;

  // Word entry.
  Bool16 Digitando = kFalse;
  std::int16_t PalavraAtual = 0;
  std::string LetrasDigitadas;
  std::string PalavraDigitada;
  std::uint8_t CursorColuna = 1;
  std::uint8_t CursorLinha = 1;
  Bool16 FaseCursor = kFalse;

  // Settings, best times and lists.
  common::Rgb CorFundo = common::rgb(255, 255, 200);
  std::uint8_t CorLetra = 12;
  Bool16 ComSom = kTrue;
  Bool16 ComMusica = kTrue;
  std::string PastaMusicas;  // UTF-8 path
  Bool16 ComSorteio = kTrue;
  Bool16 PrimeiraExecucao = kFalse;
  std::array<std::string, 4> RecordeNome;  // 1..3, UTF-8
  std::array<std::int16_t, 4> RecordeTempo{};
  common::ListaRecentes Recentes;
  std::int32_t RespostasEsquerda = 1125;
  std::int32_t RespostasTopo = 1215;
  std::string SomBotao = "B01";
  Bool16 SocorroAvisado = kFalse;
};

// The cell of word n's i-th letter (i from 1).
struct Celula {
  int x;
  int y;
};
inline Celula celulaDaLetra(const Estado& e, int n, int i) {
  return common::isTrue(e.Horizontal[n]) ? Celula{e.Coluna[n] + i - 1, e.Linha[n]}
                                         : Celula{e.Coluna[n], e.Linha[n] + i - 1};
}

}  // namespace rovavevu
