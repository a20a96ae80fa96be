#pragma once
// The main window's board and clue panel as persistent surfaces plus the state of the
// controls laid over them (clue lines, hot spots, difficulty options). The window only
// shows these; every change is made here, so it is testable without a window.
#include <QImage>
#include <QPoint>
#include <QSize>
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

// The board before its first crossword: palette 7 all over. Made once; a new Tabuleiro shares
// it, and with imagemCaderno() its clue panel, until it first draws on them, so that another
// thread can make both while the window is being built.
const QImage& tabuleiroVazio();

struct Tabuleiro {
  Tabuleiro();
  QImage picture1;  // the board
  QImage picture2;  // the clue panel
  QImage picture5;  // 16 × 16, the fill colour
  std::array<LinhaDica, kLinhasDicas> label1;
  std::array<PontoQuente, kPalavras + 1> image2;
  bool image3Habilitado = false;
  std::array<bool, 4> opcaoHabilitada{false, true, true, true};  // difficulty 1..3

  // Picture4: the input strip laid over the word being typed (board coordinates).
  QImage picture4;
  QPoint posicao4;
  bool visivel4 = false;
  // Picture6: the 32 × 56 box of the growing help letter.
  QImage picture6;
  QPoint posicao6;
  bool visivel6 = false;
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
// Help letters: every cell with GradeSocorro 255 shows its letter in light red.
void BuscarSocorro(const Estado& e, Tabuleiro& t);

// The input strip: a copy of the board's pixels under the rectangle, shown over it.
void abrirFaixa(Tabuleiro& t, int x, int y, int largura, int altura);
void fecharFaixa(Tabuleiro& t);
// The 7 × 3 cursor bar under the letter position (1-based column and row in the strip).
void desenharCursor(Tabuleiro& t, int coluna, int linha, bool preto);
// A typed capital (glyph index g) at the cursor's position in the strip.
void desenharLetraDigitada(Tabuleiro& t, int coluna, int linha, int g);

// One step of the growing help letter: the board under the box, then the plain glyph g
// scaled to largura × altura combined with AND into its top-left corner.
void quadroSocorro(Tabuleiro& t, int x, int y, int g, int largura, int altura);

// Restart: clears letters and fill colour inside every letter cell's border.
void limparCelulas(const Estado& e, Tabuleiro& t);

// The developer's view: the solution letters of every unknown cell, lower case, printed
// in the board's font and colour.
void revelarLetras(const Estado& e, Tabuleiro& t);

// The solution window's surface: every letter of the grid at (9X − 9, 11Y − 22).
QImage desenharRespostas(const Estado& e, QSize tamanho);

// Gives the fill-colour surface the colour CorFundo.
void definirCorFundo(Tabuleiro& t, common::Rgb cor);

}  // namespace rovavevu
