// Word entry: choosing a word, the input strip with its blinking cursor, the keys and
// the check of a typed word.
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Arte.h"

namespace rovavevu {

using common::isTrue;

// Opens entry for word n, closing any open strip first and refusing a solved word. The strip sits
// at 16 pixels per cell from the 1-based Coluna and Linha: column 3, row 2, horizontal, length 5
// gives x=32, y=16, 80×16. The cursor across the word is set to 1 and the one along it to 0, so
// ProximaLetra's first step lands on letter 1.
void Jogo::DigitarOn(int n) {
  if (n < 1 || n > kPalavras) return;
  if (isTrue(estado.Digitando)) DigitarOff();
  if (isTrue(estado.Resolvida[n])) return;
  if (isTrue(estado.ComSom)) TocarSom(estado.SomBotao, "BOTAO");
  estado.Digitando = kTrue;
  estado.PalavraDigitada.clear();
  estado.PalavraAtual = static_cast<std::int16_t>(n);
  const int x = 16 * (estado.Coluna[n] - 1), y = 16 * (estado.Linha[n] - 1);
  const int t = estado.Tamanho[n];
  if (isTrue(estado.Horizontal[n])) {
    abrirFaixa(tabuleiro, x, y, 16 * t, 16);
    estado.CursorColuna = 0;
    estado.CursorLinha = 1;
  } else {
    abrirFaixa(tabuleiro, x, y, 16, 16 * t);
    estado.CursorColuna = 1;
    estado.CursorLinha = 0;
  }
  // LetrasDigitadas mirrors the letters already in the grid, with '-' for each empty cell;
  // ProximaLetra stops only on the '-' cells.
  estado.LetrasDigitadas.clear();
  for (int i = 1; i <= t; ++i) {
    const auto [cx, cy] = celulaDaLetra(estado, n, i);
    const auto v = estado.GradePreenchida[cx][cy];
    estado.LetrasDigitadas += v != 0 ? static_cast<char>(v) : '-';
  }
  estado.FaseCursor = kTrue;
  janela_.ligarCursor(true);
  janela_.atualizarTabuleiro();
  // If every cell is already filled, this checks the word at once.
  ProximaLetra();
}

void Jogo::DigitarOff() {
  fecharFaixa(tabuleiro);
  janela_.ligarCursor(false);
  estado.Digitando = kFalse;
  estado.CursorColuna = 1;
  estado.CursorLinha = 1;
}

// Steps the cursor along the word's axis to the next '-'. Past the last letter, the whole strip
// becomes PalavraDigitada and is checked. The cursor is a reference into estado, so each step also
// moves the drawn cursor.
void Jogo::ProximaLetra() {
  const int n = estado.PalavraAtual;
  const bool horizontal = isTrue(estado.Horizontal[n]);
  std::uint8_t& cursor = horizontal ? estado.CursorColuna : estado.CursorLinha;
  for (;;) {
    ++cursor;
    if (cursor > estado.Tamanho[n]) break;
    if (estado.LetrasDigitadas[cursor - 1] == '-') {
      estado.FaseCursor = kTrue;
      janela_.atualizarTabuleiro();
      return;
    }
  }
  estado.PalavraDigitada = estado.LetrasDigitadas;
  PalavraFoiDigitada();
}

void Jogo::PalavraFoiDigitada() {
  const int n = estado.PalavraAtual;
  if (estado.PalavraDigitada != estado.PalavraSemAcento[n]) {
    if (isTrue(estado.ComSom)) TocarSom("ERROU" + std::to_string(sufixoDoRelogio(2)), "OUTROS");
    s_.dialogs.message(textos::kPalavraIncorreta, textos::kTituloCurto, common::Icon::Information);
    DigitarOff();
    janela_.atualizarTabuleiro();
    return;
  }
  estado.Resolvida[n] = kTrue;
  tabuleiro.image2[n].habilitado = false;
  ExibirDicas(estado, tabuleiro);
  --estado.PalavrasRestantes;
  // Solving the last word leaves the game unmarked as changed.
  estado.Alterado = estado.PalavrasRestantes > 0 ? kTrue : kFalse;
  ExibirPalavraAcentos(estado, tabuleiro, n);
  BuscarSocorro(estado, tabuleiro);
  DigitarOff();
  janela_.atualizarTabuleiro();
  if (isTrue(estado.ComSom)) TocarSom("OK" + std::to_string(sufixoDoRelogio(5)), "OUTROS");
  if (estado.PalavrasRestantes == 0) concluir();
}

void Jogo::cliqueIdentificador(int n) {
  if (n >= 1 && n <= kPalavras && tabuleiro.image2[n].habilitado) DigitarOn(n);
}

void Jogo::cliqueDica(int k) {
  if (!isTrue(estado.CruzadaAtiva) || k < 0 || k >= kLinhasDicas) return;
  // k is a 0-based clue line: k=0 is word 1 on the first page and word 14 on the second.
  const int n = isTrue(estado.PrimeiraPagina) ? k + 1 : k + 14;
  if (!isTrue(estado.Resolvida[n])) DigitarOn(n);
}

void Jogo::tiqueCursor() {
  if (!isTrue(estado.Digitando)) return;
  // preto is the phase before this tick's toggle, and it decides how this tick draws the cursor.
  const bool preto = isTrue(estado.FaseCursor);
  estado.FaseCursor = preto ? kFalse : kTrue;
  desenharCursor(tabuleiro, estado.CursorColuna, estado.CursorLinha, preto);
  janela_.atualizarTabuleiro();
}

void Jogo::teclaPressionada(unsigned char codigo) {
  if (!isTrue(estado.CruzadaAtiva)) return;
  const unsigned char k = common::upperCp1252(codigo);
  if (k >= 'A' && k <= 'Z') {
    if (isTrue(estado.Digitando)) {
      desenharLetraDigitada(tabuleiro, estado.CursorColuna, estado.CursorLinha, k - 'A');
      const int n = estado.PalavraAtual;
      // The cursor position is 1-based, so its letter is at pos-1.
      const int pos = isTrue(estado.Horizontal[n]) ? estado.CursorColuna : estado.CursorLinha;
      estado.LetrasDigitadas[pos - 1] = static_cast<char>(k);
      ProximaLetra();
    } else {
      // With no strip open, a letter picks a word by its place in the alphabet: 'A' (65) gives
      // word 1. DigitarOn ignores numbers above kPalavras.
      DigitarOn(k - 64);
    }
  } else if (k == '+') {
    virarPagina();
  } else if (k == 27) {
    DigitarOff();
    janela_.atualizarTabuleiro();
  } else if (k == 8) {
    // Backspace reopens the same word, which rebuilds LetrasDigitadas from the grid and drops the
    // letters typed since.
    if (isTrue(estado.Digitando)) DigitarOn(estado.PalavraAtual);
  } else if (k > 90) {
    s_.dialogs.beep();
  }
}

void Jogo::teclaOculta(char tecla) {
  switch (tecla) {
    case 'H':
      for (int k = 1; k <= 3; ++k) tabuleiro.opcaoHabilitada[k] = true;
      break;
    case 'G': {
      if (!isTrue(estado.CruzadaAtiva)) return;
      DigitarOff();
      // The loop stops before kPalavras, so exactly one word stays to be solved.
      for (int n = 1; n < kPalavras; ++n) {
        estado.Resolvida[n] = kTrue;
        tabuleiro.image2[n].habilitado = false;
        ExibirPalavraAcentos(estado, tabuleiro, n);
      }
      estado.Resolvida[kPalavras] = kFalse;
      tabuleiro.image2[kPalavras].habilitado = true;
      estado.PalavrasRestantes = 1;
      ExibirDicas(estado, tabuleiro);
      BuscarSocorro(estado, tabuleiro);
      janela_.atualizarTabuleiro();
      const auto resposta = s_.dialogs.input(textos::kInformeMinutos, textos::kTituloDesenvolvimento, "");
      const long m = resposta ? numeroInicial(*resposta) : 0;
      // The answer's leading number, taken as positive, backdates the start by that many minutes:
      // "5" gives 300 seconds. No answer gives 0.
      estado.InicioJogo = s_.clock.now() - 60.0f * static_cast<float>(m < 0 ? -m : m);
      break;
    }
    case 'F':
      if (!isTrue(estado.CruzadaAtiva)) return;
      DigitarOff();
      revelarLetras(estado, tabuleiro);
      break;
    // Other keys return without repainting.
    default: return;
  }
  janela_.atualizarTabuleiro();
}

}  // namespace rovavevu
