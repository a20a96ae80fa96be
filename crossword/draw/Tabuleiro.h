#pragma once
// The main window's board and clue panel as persistent surfaces plus the state of the
// controls laid over them (clue lines, hot spots, difficulty options). The window only
// shows these; every change is made here, so it is testable without a window.
#include <QImage>
#include <array>
#include <string>

#include "crossword/core/Estado.h"

namespace rovavevu {

inline constexpr int kLarguraTabuleiro = 377;
inline constexpr int kAlturaTabuleiro = 433;
inline constexpr int kLarguraCaderno = 241;
inline constexpr int kAlturaCaderno = 284;
inline constexpr int kLinhasDicas = 13;

struct LinhaDica {  // Label1(k)
  std::string texto;  // Windows-1252
  int cor = 0;        // palette index
  bool riscado = false;
};

struct PontoQuente {  // Image2(n): a 16 × 16 click area on the board
  int x = 0;
  int y = 0;
  bool habilitado = false;
};

struct Tabuleiro {
  Tabuleiro();
  QImage picture1;  // the board
  QImage picture2;  // the clue panel
  QImage picture5;  // 16 × 16, the fill colour
  std::array<LinhaDica, kLinhasDicas> label1;
  std::array<PontoQuente, kPalavras + 1> image2;
  bool image3Habilitado = false;
  std::array<bool, 4> opcaoHabilitada{false, true, true, true};  // difficulty 1..3
};

// Draws every letter cell empty, the identifiers with their direction marks, moves the
// hot spots; CruzadaAtiva = -1.
void ConstruirCruzada(Estado& e, Tabuleiro& t);
// Word n's letters with accents on the fill colour; enters them in GradePreenchida.
void ExibirPalavraAcentos(Estado& e, Tabuleiro& t, int n);
// The 13 clue lines of the current page.
void ExibirDicas(const Estado& e, Tabuleiro& t);
// The drawing half of clearing the screen: board, hot spots, clue lines and identifiers.
void limparDesenho(Tabuleiro& t);
// Gives the fill-colour surface the colour CorFundo.
void definirCorFundo(Tabuleiro& t, common::Rgb cor);

}  // namespace rovavevu
