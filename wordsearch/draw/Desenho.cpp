/*
 * Draws the board, the notebook page of words and the small example boards into QImages. There are
 * three styles. Estilo 1 draws raised buttons, Estilo 2 engraved letters, and any other value the
 * plain style. Pintor wraps a QPainter with the cell geometry and letter offsets. It draws each
 * letter pixel by pixel from pixelsLetra, so painting a letter again simply recolours it. exibirCP
 * clears the image and draws the whole board, including found words while a game runs. cpOk and
 * pintarCelulaDica paint over an image that is already drawn and never clear it.
 */
#include "wordsearch/draw/Desenho.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <optional>

#include "common/Win1252.h"
#include "common_qt/Surface.h"
#include "wordsearch/draw/Glifos.h"

namespace cacapalavras {

using common::paletteQColor;
using common::toQColor;

namespace {

// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, which rounds to 3780.
constexpr int kDotsPerMeter96 = 3780;  // 96 dpi

struct Geometria {
  int s;
  int colunas;
  int linhas;
  int largura;
};

// Cell size, visible columns and rows, and board width, all taken from the current board size.
Geometria geometria(const Estado& e) { return {tamanhoCelula(e), colunasVisiveis(e), linhasVisiveis(e), larguraTabuleiro(e)}; }

struct Celula {
  int x0, y0, x1, y1;
};
// Cells are 1-based. With 20-pixel cells, cell (1,1) spans 0..20 and cell 18 spans 340..360, which
// matches the width of 360. Expanded, 22 cells of 16 make 352, and both sizes are 400 pixels tall.
Celula celula(const Geometria& g, int c, int r) { return {(c - 1) * g.s, (r - 1) * g.s, c * g.s, r * g.s}; }

// Letter, shadow and engraved-highlight offsets from the cell's top-left corner.
struct Deslocamentos {
  QPoint letra, sombra1, sombra2, relevo;
};
// The first set applies to 16-pixel cells. Every other size uses the second set.
Deslocamentos deslocamentos(int s) {
  if (s == 16) return {{4, 1}, {5, 0}, {4, 0}, {5, 2}};
  return {{6, 3}, {7, 2}, {6, 2}, {7, 4}};
}

// Any Estilo other than 1 or 2 counts as plain, as in the default branches of exibirCP and cpOk.
bool estiloComum(const Estado& e) { return e.Tela.Estilo != 1 && e.Tela.Estilo != 2; }

class Pintor {
 public:
  // Bold applies only to the plain style. Antialiasing is off, so lines and letter pixels land
  // exactly on whole pixels.
  Pintor(QImage& img, const Estado& e)
      : p_(&img), g_(geometria(e)), d_(deslocamentos(g_.s)), negrito_(estiloComum(e) && common::isTrue(e.Tela.Negrito)) {
    p_.setRenderHint(QPainter::Antialiasing, false);
  }

  const Geometria& g() const { return g_; }
  const Deslocamentos& d() const { return d_; }

  // A width-0 pen draws one pixel, and the outline covers x0..x1 inclusive. Neighbouring cells
  // therefore share their border line.
  void caixa(int x0, int y0, int x1, int y1, const QColor& c) {
    p_.setPen(QPen(c, 0));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(x0, y0, x1 - x0, y1 - y0);
  }
  void caixaCheia(int x0, int y0, int x1, int y1, const QColor& c) {
    // A QRect built from two corners includes both of them, so filling 0..360 covers 361 pixels.
    p_.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), c);
  }
  // From p towards q, q itself left out (only horizontal and vertical lines are used).
  void linha(int x0, int y0, int x1, int y1, const QColor& c) {
    // The sign of each direction. For example, (0,5) to (10,5) gives sx = 1 and ends the line at x
    // = 9.
    const int sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    // A line of zero length draws nothing.
    if (sx == 0 && sy == 0) return;
    p_.setPen(QPen(c, 0));
    p_.drawLine(x0, y0, x1 - sx, y1 - sy);
  }
  void ponto(int x, int y, const QColor& c) {
    p_.setPen(QPen(c, 0));
    p_.drawPoint(x, y);
  }
  // Only the glyph's pixels change, each to exactly the letter colour: printing again
  // recolours the letter and printing it one pixel off makes its shadow.
  void letra(QPoint pos, std::uint8_t codigo, const QColor& c) {
    p_.setPen(QPen(c, 0));
    p_.drawPoints(pixelsLetra(codigo, negrito_).translated(pos));
  }
  QPainter& qp() { return p_; }

 private:
  QPainter p_;
  Geometria g_;
  Deslocamentos d_;
  bool negrito_;
};

QPoint em(const Celula& c, QPoint o) { return {c.x0 + o.x(), c.y0 + o.y()}; }

template <typename F>
void paraCadaCelulaEncontrada(const Estado& e, int primeira, int ultima, F f) {
  primeira = std::max(primeira, 1);
  ultima = std::min(ultima, kPalavras);
  for (int k = primeira; k <= ultima; ++k) {
    const Entrada& p = e.TabelaPalavras[k];
    if (!common::isTrue(p.Encontrada)) continue;
    const Passo s = passoDe(p);
    int c = p.ColunaInicio, r = p.LinhaInicio;
    for (int i = 0; i < p.Tamanho; ++i, c += s.dx, r += s.dy)
      if (c >= 1 && c <= kColunasGrade && r >= 1 && r <= kLinhasGrade) f(c, r);
  }
}

// Pressed (found) or raised button over a cell; the black outer frame is left alone.
void botao(Pintor& p, const Estado& e, int c, int r, bool pressionado) {
  const CoresBotao cb = coresBotao(e.Tela.CorBotao);
  const QColor borda = toQColor(pressionado ? cb.escura : cb.clara);
  const QColor sombra = toQColor(pressionado ? cb.clara : cb.escura);
  const Celula x = celula(p.g(), c, r);
  // The one-pixel inset keeps the black frame drawn by the caller. Pressing swaps the light and
  // dark edges.
  p.caixa(x.x0 + 1, x.y0 + 1, x.x1 - 1, x.y1 - 1, borda);
  p.linha(x.x0 + 1, x.y1 - 1, x.x1 - 1, x.y1 - 1, sombra);
  p.linha(x.x1 - 1, x.y0 + 1, x.x1 - 1, x.y1 - 1, sombra);
  // linha leaves out its end point, so the shared bottom-right corner pixel is set here.
  p.ponto(x.x1 - 1, x.y1 - 1, sombra);
  p.letra(em(x, p.d().letra), e.GradeCP[c][r], toQColor(pressionado ? cb.funda : e.Tela.CorFonteBotao));
}

void comumCelula(Pintor& p, const Estado& e, int c, int r, Rgb sombra, Rgb cor) {
  const Celula x = celula(p.g(), c, r);
  // Both shadow copies go down before the letter, so the letter ends up on top.
  if (common::isTrue(e.Tela.Fonte3D)) {
    p.letra(em(x, p.d().sombra1), e.GradeCP[c][r], toQColor(sombra));
    p.letra(em(x, p.d().sombra2), e.GradeCP[c][r], toQColor(sombra));
  }
  p.letra(em(x, p.d().letra), e.GradeCP[c][r], toQColor(cor));
}

void relevoCelula(Pintor& p, const Estado& e, int c, int r, int realce, int cor) {
  const Celula x = celula(p.g(), c, r);
  // The highlight copy is offset from the letter, and the letter is drawn over it.
  p.letra(em(x, p.d().relevo), e.GradeCP[c][r], paletteQColor(realce));
  p.letra(em(x, p.d().letra), e.GradeCP[c][r], paletteQColor(cor));
}

// The plain board without its found words: frame with its shadow, shadows of the letters,
// then grid and letters, over colunas x linhas cells.
void pintarComum(Pintor& p, const Estado& e, int colunas, int linhas, int largura, int altura) {
  const auto& g = p.g();
  const TipoTela& t = e.Tela;
  const bool bordas = common::isTrue(t.Bordas);
  if (bordas) {
    // The shadow rectangle is filled first, 3 pixels down and to the right. The background then
    // covers all of it except a band beyond the right and bottom edges.
    p.caixaCheia(3, 3, largura + 2, altura + 2, paletteQColor(8));
    p.caixaCheia(0, 0, largura, altura, toQColor(t.CorFundo));
    p.caixa(0, 0, largura, altura, toQColor(t.CorLinha));
  }
  // Every shadow is drawn before any letter, so a shadow cannot cover a neighbouring letter.
  if (common::isTrue(t.Fonte3D)) {
    for (int c = 1; c <= colunas; ++c)
      for (int r = 1; r <= linhas; ++r) {
        const Celula x = celula(g, c, r);
        p.letra(em(x, p.d().sombra1), e.GradeCP[c][r], toQColor(t.SombraFonte));
        p.letra(em(x, p.d().sombra2), e.GradeCP[c][r], toQColor(t.SombraFonte));
      }
  }
  // Grid lines appear only when borders are on.
  const bool grades = bordas && common::isTrue(t.Grades);
  for (int c = 1; c <= colunas; ++c)
    for (int r = 1; r <= linhas; ++r) {
      const Celula x = celula(g, c, r);
      if (grades) p.caixa(x.x0, x.y0, x.x1, x.y1, toQColor(t.CorLinha));
      p.letra(em(x, p.d().letra), e.GradeCP[c][r], toQColor(t.CorFonte));
    }
}

// The small boards of the display dialogs: 16-pixel cells in the given style, random
// letters.
Estado estadoExemplo(const TipoTela& copia, std::uint8_t estilo, int linhas, common::IRandom& random) {
  // Expandido is set, which gives 16-pixel cells. The rows beyond linhas and columns beyond
  // kColunasExemplo stay zero.
  Estado e;
  e.Expandido = kTrue;
  e.Tela = copia;
  e.Tela.Estilo = estilo;
  for (int c = 1; c <= kColunasExemplo; ++c)
    for (int r = 1; r <= linhas; ++r)
      e.GradeCP[c][r] = letraExemplo(random.next());
  return e;
}

constexpr const char* kPalavraExemplo = "EXEMPLO";

}  // namespace

CoresBotao coresBotao(Rgb corBotao) {
  auto comp = [&](auto f) {
    return common::rgb(f(common::redOf(corBotao)), f(common::greenOf(corBotao)), f(common::blueOf(corBotao)));
  };
  // Each component is derived separately. The first colour adds 64, capped at 255. The second
  // subtracts 64 with a floor of 32, and the third subtracts 96 with a floor of 32. A component of
  // 100 gives 164, 36 and 32, and one of 200 gives 255, 136 and 104.
  return {comp([](unsigned v) { return v >= 192 ? 255u : v + 64; }),
          comp([](unsigned v) { return v < 96 ? 32u : v - 64; }),
          comp([](unsigned v) { return v < 128 ? 32u : v - 96; })};
}

QImage novaSuperficie(int largura, int altura) {
  QImage img = common::newSurface(largura, altura, common::paletteColor(7));
  // The 96-dpi resolution is set on every surface.
  img.setDotsPerMeterX(kDotsPerMeter96);
  img.setDotsPerMeterY(kDotsPerMeter96);
  return img;
}

void limparSuperficie(QImage& img) { img.fill(paletteQColor(7)); }

const QImage& superficieVazia() {
  // Built once, on the first call, and shared after that.
  static const QImage vazia = novaSuperficie();
  return vazia;
}

void ExibirCPComum(QImage& img, const Estado& e) {
  limparSuperficie(img);
  Pintor p(img, e);
  const auto& g = p.g();
  // The height of 400 is both 20 rows of 20 pixels and 25 rows of 16.
  pintarComum(p, e, g.colunas, g.linhas, g.largura, 400);
  if (common::isTrue(e.JogoAtivo))
    paraCadaCelulaEncontrada(e, 1, kPalavras,
                             [&](int c, int r) { comumCelula(p, e, c, r, e.Tela.SombraSolucao, e.Tela.CorSolucao); });
}

void ExibirCPBotoes(QImage& img, const Estado& e) {
  limparSuperficie(img);
  Pintor p(img, e);
  const auto& g = p.g();
  // The button colour fills the board first. Each cell then gets a black outline and a raised
  // button.
  p.caixaCheia(0, 0, g.largura, 400, toQColor(e.Tela.CorBotao));
  for (int c = 1; c <= g.colunas; ++c)
    for (int r = 1; r <= g.linhas; ++r) {
      const Celula x = celula(g, c, r);
      p.caixa(x.x0, x.y0, x.x1, x.y1, paletteQColor(0));
      botao(p, e, c, r, false);
    }
  if (common::isTrue(e.JogoAtivo))
    paraCadaCelulaEncontrada(e, 1, kPalavras, [&](int c, int r) { botao(p, e, c, r, true); });
}

void ExibirCPRelevo(QImage& img, const Estado& e) {
  limparSuperficie(img);
  Pintor p(img, e);
  const auto& g = p.g();
  for (int c = 1; c <= g.colunas; ++c)
    for (int r = 1; r <= g.linhas; ++r) {
      const Celula x = celula(g, c, r);
      // A light outline shifted one pixel, then a dark outline at the cell itself, give the
      // engraved look.
      p.caixa(x.x0 + 1, x.y0 + 1, x.x1 + 1, x.y1 + 1, paletteQColor(15));
      p.caixa(x.x0, x.y0, x.x1, x.y1, paletteQColor(8));
      p.letra(em(x, p.d().letra), e.GradeCP[c][r], paletteQColor(0));
    }
  if (common::isTrue(e.JogoAtivo))
    paraCadaCelulaEncontrada(e, 1, kPalavras, [&](int c, int r) { relevoCelula(p, e, c, r, 15, 8); });
}

void exibirCP(QImage& img, const Estado& e) {
  switch (e.Tela.Estilo) {
    case 1: ExibirCPBotoes(img, e); break;
    case 2: ExibirCPRelevo(img, e); break;
    default: ExibirCPComum(img, e); break;
  }
}

// Only the found words in primeira..ultima are drawn, over whatever the image already holds.
void CPokComum(QImage& img, const Estado& e, int primeira, int ultima) {
  Pintor p(img, e);
  paraCadaCelulaEncontrada(e, primeira, ultima,
                           [&](int c, int r) { comumCelula(p, e, c, r, e.Tela.SombraSolucao, e.Tela.CorSolucao); });
}

void CPokBotoes(QImage& img, const Estado& e, int primeira, int ultima) {
  Pintor p(img, e);
  paraCadaCelulaEncontrada(e, primeira, ultima, [&](int c, int r) { botao(p, e, c, r, true); });
}

void CPokRelevo(QImage& img, const Estado& e, int primeira, int ultima) {
  Pintor p(img, e);
  paraCadaCelulaEncontrada(e, primeira, ultima, [&](int c, int r) { relevoCelula(p, e, c, r, 15, 8); });
}

void cpOk(QImage& img, const Estado& e, int primeira, int ultima) {
  switch (e.Tela.Estilo) {
    case 1: CPokBotoes(img, e, primeira, ultima); break;
    case 2: CPokRelevo(img, e, primeira, ultima); break;
    default: CPokComum(img, e, primeira, ultima); break;
  }
}

void pintarCelulaDica(QImage& img, const Estado& e, int c, int r, bool destaque) {
  // Returns without drawing for any Estilo outside 1..3.
  if (e.Tela.Estilo < 1 || e.Tela.Estilo > 3) return;
  Pintor p(img, e);
  switch (e.Tela.Estilo) {
    case 1: botao(p, e, c, r, destaque); break;
    case 2:
      if (destaque) relevoCelula(p, e, c, r, 15, 8);
      else relevoCelula(p, e, c, r, 7, 0);
      break;
    default:
      if (destaque) comumCelula(p, e, c, r, e.Tela.SombraSolucao, e.Tela.CorSolucao);
      else comumCelula(p, e, c, r, e.Tela.SombraFonte, e.Tela.CorFonte);
      break;
  }
}

void linhasDeVerificacao(QImage& img, const Estado& e) {
  const bool exp = common::isTrue(e.Expandido);
  // The step and offset put a point near the cell centre. With s = 20 and b = -11, column 1 gives
  // x = 9. With s = 16 and b = -9, column 1 gives x = 7.
  const int s = exp ? 16 : 20, b = exp ? -9 : -11;
  QPainter p(&img);
  p.setPen(QPen(paletteQColor(2), 0));
  // A line is drawn for every one of the 30 entries, whether found or not.
  for (int k = 1; k <= kPalavras; ++k) {
    const Entrada& x = e.TabelaPalavras[k];
    p.drawLine(x.ColunaInicio * s + b, x.LinhaInicio * s + b + 1, x.ColunaFim * s + b, x.LinhaFim * s + b + 1);
  }
}

QImage desenharCaderno() {
  // The painted page is built once and cached by imagemCaderno.
  QImage img = novaSuperficie(kLarguraPainel, kAlturaPainel);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor papel(255, 253, 238);
  // Paper with the corner at the top right folded down over itself.
  QPolygon folha;
  // The top-right corner is cut off between x = 216 and y = 24.
  folha << QPoint(0, 0) << QPoint(216, 0) << QPoint(240, 24) << QPoint(240, 330) << QPoint(0, 330);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.setBrush(papel);
  p.drawPolygon(folha);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(150, 190, 235), 1));
  // Ruled lines fall every 16 pixels from y = 61 to 317, which makes 17 lines.
  for (int y = 61; y < 326; y += 16) p.drawLine(24, y, 238, y);
  p.setPen(QPen(QColor(220, 40, 40), 1));
  p.drawLine(42, 1, 42, 329);
  p.drawLine(44, 1, 44, 329);
  // Spiral binding down the left edge.
  p.setRenderHint(QPainter::Antialiasing, true);
  // Rings fall every 16 pixels from y = 12 to 316, which makes 20 rings.
  for (int y = 12; y < 325; y += 16) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPoint(14, y), 3, 3);
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, so this arc is the upper half circle.
    p.drawArc(QRect(1, y - 6, 16, 10), 0, 180 * 16);
  }
  // Turned-down corner.
  QPolygon dobra;
  dobra << QPoint(216, 0) << QPoint(216, 24) << QPoint(240, 24);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.setBrush(QColor(225, 220, 195));
  p.drawPolygon(dobra);
  // Title in yellow block letters with a dark outline.
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(24);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QPainterPath titulo;
  const int largura = QFontMetrics(f).horizontalAdvance(QStringLiteral("PALAVRAS"));
  // The title is centred in the 168 pixels that start at x = 48, with its baseline at y = 34.
  titulo.addText(QPointF(48 + (168 - largura) / 2.0, 34), f, QStringLiteral("PALAVRAS"));
  p.setPen(QPen(QColor(120, 80, 0), 2));
  p.setBrush(QColor(255, 215, 0));
  p.drawPath(titulo);
  return img;
}

const QImage& imagemCaderno() {
  static const QImage caderno = desenharCaderno();
  return caderno;
}

void ExibirPalavras(QImage& painel, const Estado& e) {
  // The page is shared with imagemCaderno() until a word is written on it: an empty list (every
  // start) copies nothing.
  painel = imagemCaderno();
  std::optional<QPainter> p;
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  f.setBold(true);
  for (int j = 0; j < 15; ++j) {
    // The first page shows words 1..15 and the second shows words 16..30.
    const int k = common::isTrue(e.PrimeiraPagina) ? j + 1 : j + 16;
    const Entrada& x = e.TabelaPalavras[k];
    // An entry with no text leaves its row blank.
    if (x.Texto.empty()) continue;
    if (!p) p.emplace(&painel);
    const bool achada = common::isTrue(x.Encontrada);
    // A found word is struck out and drawn in a different palette colour.
    f.setStrikeOut(achada);
    p->setFont(f);
    p->setPen(paletteQColor(achada ? 12 : 0));
    // topoRotulo gives the top of row j. The word is converted from Windows-1252 for display.
    p->drawText(QRect(kEsquerdaRotulo, topoRotulo(j), 185, 17), Qt::AlignLeft | Qt::AlignTop,
                QString::fromStdString(common::cp1252ToUtf8(x.Texto)));
  }
}

void exibirExemploComum(QImage& img, const TipoTela& copia, common::IRandom& random) {
  Estado e = estadoExemplo(copia, 3, kLinhasExemploComum, random);
  limparSuperficie(img);
  Pintor p(img, e);
  // The miniature board stands 4 pixels in from the corner of the picture.
  p.qp().translate(4, 4);
  pintarComum(p, e, kColunasExemplo, kLinhasExemploComum, 16 * kColunasExemplo, 16 * kLinhasExemploComum);
  const bool bordas = common::isTrue(copia.Bordas);
  // pintarComum has already drawn random letters here. The cells in columns 2..8 of row 3 are
  // refilled inside their grid lines before the seven letters of the example word are drawn.
  for (int c = 2; c <= 8; ++c) {
    e.GradeCP[c][3] = static_cast<std::uint8_t>(kPalavraExemplo[c - 2]);
    const Celula x = celula(p.g(), c, 3);
    p.caixaCheia(x.x0 + 1, x.y0 + 1, x.x1 - 1, x.y1 - 1, bordas ? toQColor(copia.CorFundo) : paletteQColor(7));
  }
  for (int c = 2; c <= 8; ++c) comumCelula(p, e, c, 3, copia.SombraSolucao, copia.CorSolucao);
}

void exibirExemploBotoes(QImage& img, const TipoTela& copia, common::IRandom& random) {
  Estado e = estadoExemplo(copia, 1, kLinhasExemploBotoes, random);
  // The word is placed before drawing, so its cells show its letters rather than random ones.
  for (int c = 2; c <= 8; ++c) e.GradeCP[c][2] = static_cast<std::uint8_t>(kPalavraExemplo[c - 2]);
  limparSuperficie(img);
  Pintor p(img, e);
  p.caixaCheia(0, 0, 16 * kColunasExemplo, 16 * kLinhasExemploBotoes, toQColor(copia.CorBotao));
  for (int c = 1; c <= kColunasExemplo; ++c)
    for (int r = 1; r <= kLinhasExemploBotoes; ++r) {
      const Celula x = celula(p.g(), c, r);
      p.caixa(x.x0, x.y0, x.x1, x.y1, paletteQColor(0));
      botao(p, e, c, r, false);
    }
  // Repaints the word's seven cells as pressed buttons, as found words look.
  for (int c = 2; c <= 8; ++c) botao(p, e, c, 2, true);
}

QImage desenharMao() { return common::handPointerImage(); }

}  // namespace cacapalavras
