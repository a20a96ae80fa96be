#pragma once
// Painting of the board in its three styles, the found-word looks, the hint looks, the
// word-list panel and our own artwork (notebook page, pointing hand).
#include <QImage>
#include <algorithm>

#include "common/Services.h"
#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

struct CoresBotao {
  Rgb clara;
  Rgb escura;
  Rgb funda;
};
CoresBotao coresBotao(Rgb corBotao);

inline constexpr int kLarguraSuperficie = 369;  // Picture1
inline constexpr int kAlturaSuperficie = 417;
inline constexpr int kLarguraPainel = 241;      // Picture2
inline constexpr int kAlturaPainel = 331;

// A surface for the board, palette 7, at 96 dpi so that the point sizes of the fonts give
// the same pixels on every machine.
QImage novaSuperficie(int largura = kLarguraSuperficie, int altura = kAlturaSuperficie);
void limparSuperficie(QImage& img);
// The board's surface before any game, made once: a new or cleared board shares it until it
// first draws on it (QImage copies its pixels then), so another thread can make it while the
// window is being built.
const QImage& superficieVazia();

void ExibirCPComum(QImage& img, const Estado& e);
void ExibirCPBotoes(QImage& img, const Estado& e);
void ExibirCPRelevo(QImage& img, const Estado& e);
// The style of TipoTela.Estilo: 1 buttons, 2 relief, anything else plain.
void exibirCP(QImage& img, const Estado& e);

void CPokComum(QImage& img, const Estado& e, int primeira, int ultima);
void CPokBotoes(QImage& img, const Estado& e, int primeira, int ultima);
void CPokRelevo(QImage& img, const Estado& e, int primeira, int ultima);
void cpOk(QImage& img, const Estado& e, int primeira, int ultima);

// One cell of the hint animation: the highlight look (forward pass) or the normal look
// (backward pass) of the current style; nothing for an unknown style.
void pintarCelulaDica(QImage& img, const Estado& e, int coluna, int linha, bool destaque);

// The maintenance key's green lines through the first and last cells of the 30 words.
void linhasDeVerificacao(QImage& img, const Estado& e);

// Notebook page 241 x 331 with the ruled lines, margin, title and turned-down corner.
QImage desenharCaderno();
// The empty notebook, drawn once for the whole program (from any thread).
const QImage& imagemCaderno();
// The word list: the notebook with the 15 labels of the current page.
void ExibirPalavras(QImage& painel, const Estado& e);
// Geometry of label j (0..14) on the panel.
inline constexpr int kEsquerdaRotulo = 48;
inline constexpr int topoRotulo(int j) { return 46 + 16 * j; }

// The samples of the display dialogs, drawn from a working copy of the settings with
// new random letters each time: a plain board of 9 x 6 cells at (4, 4) with "EXEMPLO"
// found in row 3, and a button board of 9 x 3 cells at (0, 0) with "EXEMPLO" pressed in
// row 2.
inline constexpr int kColunasExemplo = 9;
inline constexpr int kLinhasExemploComum = 6;
inline constexpr int kLinhasExemploBotoes = 3;
// Chr(65 + Int(r * 25)): "A" to "Y".
inline std::uint8_t letraExemplo(float r) { return static_cast<std::uint8_t>(65 + std::min(24, static_cast<int>(r * 25))); }
void exibirExemploComum(QImage& img, const TipoTela& copia, common::IRandom& random);
void exibirExemploBotoes(QImage& img, const TipoTela& copia, common::IRandom& random);

// The pointing hand of the page-turn corner, 32 x 32 with transparency; hot spot (9, 1).
QImage desenharMao();

}  // namespace cacapalavras
