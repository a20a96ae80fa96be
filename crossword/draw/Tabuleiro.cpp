/*
 * Keeps and redraws the board picture (picture1), the clue notebook (picture2) and the positioned
 * overlays picture4 and picture6, all from the Estado's grid, word positions and progress flags.
 * ConstruirCruzada runs first: it draws the cells, identifiers and bars, records each identifier's
 * click area in image2 and sets CruzadaAtiva, which ExibirDicas checks. Later calls paint solved
 * words, Socorro letters or answers onto picture1. limparDesenho returns both pictures to their
 * shared blank originals.
 */
#include "crossword/draw/Tabuleiro.h"

#include <QFont>
#include <QPainter>

#include "common/Win1252.h"
#include "common_qt/Surface.h"
#include "crossword/draw/Arte.h"

namespace rovavevu {

using common::blit;
using common::fillBox;
using common::isTrue;
using common::line;
using common::outlineBox;
using common::paletteQColor;
using common::RasterOp;

const QImage& tabuleiroVazio() {
  // One surface shared by every cleared board; each board draws on its own copy.
  static const QImage vazio = common::newSurface(kLarguraTabuleiro, kAlturaTabuleiro, common::paletteColor(7));
  return vazio;
}

// Both pictures are copied on their first drawing (QImage shares its pixels until then).
Tabuleiro::Tabuleiro()
    : picture1(tabuleiroVazio()),
      picture2(imagemCaderno()),
      picture5(common::newSurface(16, 16, common::rgb(255, 255, 200))) {}

// picture5 is the 16 × 16 tint that ExibirPalavraAcentos And-blits over a solved word's cells, so
// a change here affects only words drawn afterwards.
void definirCorFundo(Tabuleiro& t, common::Rgb cor) { t.picture5.fill(common::toQColor(cor)); }

void ConstruirCruzada(Estado& e, Tabuleiro& t) {
  QImage& img = t.picture1;
  // Column by column, so that later cells cover the shadows of the cells above and to
  // the left: only the outer edges of each group of letters keep a shadow.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) {
      if (e.Grade[x][y] <= kPalavras) continue;
      fillBox(img, 16 * x - 14, 16 * y - 14, 16 * x + 2, 16 * y + 1, paletteQColor(8));
      fillBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(15));
      outlineBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(0));
    }
  const QColor claro = paletteQColor(e.CorLetra);
  // The bars use CorLetra and the palette entry eight below it, so CorLetra must be at least 8.
  const QColor escuro = paletteQColor(e.CorLetra - 8);
  const QImage& faixa = arte().faixa;
  for (int n = 1; n <= kPalavras; ++n) {
    const int p = e.Coluna[n], r = e.Linha[n];
    const int fx = 10 * (n - 1);
    if (isTrue(e.Horizontal[n])) {
      // For word 3 across at column 5, row 4, the identifier comes from strip x 20 and goes to
      // (51, 51). Its click area starts at (48, 48), the cell to the left, and the bar is centred
      // on x = 62 at that cell's right edge.
      blit(img, 16 * p - 29, 16 * r - 13, faixa, fx, kLinhaIdentificadorTabuleiro, 10, 11);
      t.image2[n].x = 16 * p - 32;
      t.image2[n].y = 16 * r - 16;
      line(img, 16 * p - 17, 16 * r - 11, 16 * p - 17, 16 * r - 4, escuro);
      line(img, 16 * p - 18, 16 * r - 12, 16 * p - 18, 16 * r - 3, claro);
      line(img, 16 * p - 19, 16 * r - 11, 16 * p - 19, 16 * r - 4, escuro);
    } else {
      blit(img, 16 * p - 11, 16 * r - 30, faixa, fx, kLinhaIdentificadorTabuleiro, 10, 11);
      t.image2[n].x = 16 * p - 16;
      t.image2[n].y = 16 * r - 32;
      line(img, 16 * p - 11, 16 * r - 17, 16 * p - 4, 16 * r - 17, escuro);
      line(img, 16 * p - 12, 16 * r - 18, 16 * p - 3, 16 * r - 18, claro);
      line(img, 16 * p - 11, 16 * r - 19, 16 * p - 4, 16 * r - 19, escuro);
    }
  }
  e.CruzadaAtiva = kTrue;
}

void ExibirPalavraAcentos(Estado& e, Tabuleiro& t, int n) {
  const QImage& faixa = arte().faixa;
  for (int i = 1; i <= e.Tamanho[n]; ++i) {
    const auto [x, y] = celulaDaLetra(e, n, i);
    if (x < 1 || x > kColunas || y < 1 || y > kLinhas) continue;
    const int g = indiceGlifo(e.Grade[x][y]);
    if (g >= 0) blit(t.picture1, 16 * x - 12, 16 * y - 15, faixa, 8 * g, 0, 8, 14);
    // After the accented glyph is drawn, the And with picture5 tints the cell's white with the
    // background colour.
    blit(t.picture1, 16 * x - 15, 16 * y - 15, t.picture5, 0, 0, 15, 15, RasterOp::And);
    // GradePreenchida gets the unaccented letter, with a guard in case PalavraSemAcento is shorter
    // than Tamanho.
    if (static_cast<std::size_t>(i) <= e.PalavraSemAcento[n].size())
      e.GradePreenchida[x][y] = static_cast<std::uint8_t>(e.PalavraSemAcento[n][i - 1]);
  }
}

void ExibirDicas(const Estado& e, Tabuleiro& t) {
  if (!isTrue(e.CruzadaAtiva)) return;
  const QImage& faixa = arte().faixa;
  const int nivel = e.Dificuldade >= 1 && e.Dificuldade <= 3 ? e.Dificuldade : 2;
  for (int k = 1; k <= kLinhasDicas; ++k) {
    // On the second page line k shows word k + 13.
    const int n = isTrue(e.PrimeiraPagina) ? k : k + 13;
    blit(t.picture2, 26, 16 * k + 33, faixa, 10 * (n - 1), kLinhaIdentificadorDica, 10, 11);
    fillBox(t.picture2, 36, 16 * k + 39, 37, 16 * k + 40, paletteQColor(0));
    auto& l = t.label1[k - 1];
    l.texto = e.Dicas[nivel][n];
    l.riscado = isTrue(e.Resolvida[n]);
    l.cor = l.riscado ? 12 : 0;
  }
}

void limparDesenho(Tabuleiro& t) {
  // The clue identifiers are drawn on the notebook's white lines: the empty notebook and the
  // empty board are the whole picture of a cleared screen.
  t.picture1 = tabuleiroVazio();
  t.picture2 = imagemCaderno();
  for (auto& h : t.image2) h.habilitado = false;
  t.image3Habilitado = false;
  for (auto& l : t.label1) l = {};
}

void BuscarSocorro(const Estado& e, Tabuleiro& t) {
  const QImage& faixa = arte().faixa;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) {
      // A value of 255 in GradeSocorro marks a letter revealed by Socorro.
      if (e.GradeSocorro[x][y] != 255) continue;
      const int g = indiceGlifo(e.Grade[x][y]);
      if (g < 0) continue;
      // The And with the plain glyph and then the Or with the same glyph from the Socorro row draw
      // the letter in that row's colour over the cell's existing background.
      blit(t.picture1, 16 * x - 12, 16 * y - 15, faixa, 8 * g, 0, 8, 14, RasterOp::And);
      blit(t.picture1, 16 * x - 12, 16 * y - 15, faixa, 8 * g, kLinhaLetraSocorro, 8, 14, RasterOp::Or);
    }
}

void abrirFaixa(Tabuleiro& t, int x, int y, int largura, int altura) {
  // picture4 is a snapshot of a board region, so the cursor and typed letters change only this
  // overlay; their coluna and linha count from the snapshot's corner.
  t.picture4 = t.picture1.copy(x, y, largura, altura);
  t.posicao4 = QPoint(x, y);
  t.visivel4 = true;
}

void fecharFaixa(Tabuleiro& t) {
  t.visivel4 = false;
  t.picture4 = common::newSurface(16, 16, common::paletteColor(7));
}

void desenharCursor(Tabuleiro& t, int coluna, int linha, bool preto) {
  const int x = 16 * (coluna - 1), y = 16 * (linha - 1);
  fillBox(t.picture4, x + 5, y + 12, x + 11, y + 14, paletteQColor(preto ? 0 : 15));
}

void desenharLetraDigitada(Tabuleiro& t, int coluna, int linha, int g) {
  blit(t.picture4, 16 * coluna - 12, 16 * linha - 15, arte().faixa, 8 * g, 0, 8, 14);
}

void quadroSocorro(Tabuleiro& t, int x, int y, int g, int largura, int altura) {
  // The snapshot is always 32 × 56, whatever size the glyph gets; the glyph is stretched to
  // largura × altura without smoothing and And-ed onto it from the corner.
  t.picture6 = t.picture1.copy(x, y, 32, 56);
  t.posicao6 = QPoint(x, y);
  t.visivel6 = true;
  const QImage glifo = arte().faixa.copy(8 * g, 0, 8, 14).scaled(largura, altura, Qt::IgnoreAspectRatio,
                                                                 Qt::FastTransformation);
  blit(t.picture6, 0, 0, glifo, 0, 0, largura, altura, RasterOp::And);
}

void limparCelulas(const Estado& e, Tabuleiro& t) {
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > kPalavras)
        fillBox(t.picture1, 16 * x - 15, 16 * y - 15, 16 * x - 1, 16 * y - 1, paletteQColor(15));
}

namespace {
QFont fonteCourier(int pontos) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(pontos);
  return f;
}
QString letra(unsigned char codigo) {
  return QString(QChar(static_cast<char16_t>(common::cp1252ToUnicode(codigo))));
}
}  // namespace

void revelarLetras(const Estado& e, Tabuleiro& t) {
  QPainter p(&t.picture1);
  p.setFont(fonteCourier(10));
  p.setPen(paletteQColor(12));
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > 64 && e.GradePreenchida[x][y] == 0)
        p.drawText(QRect(16 * x - 12, 16 * y - 18, 16, 20), Qt::AlignLeft | Qt::AlignTop,
                   letra(common::lowerCp1252(e.Grade[x][y])));
}

QImage desenharRespostas(const Estado& e, QSize tamanho) {
  QImage img = common::newSurface(tamanho.width(), tamanho.height(), common::paletteColor(15));
  QPainter p(&img);
  p.setFont(fonteCourier(8));
  p.setPen(paletteQColor(0));
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > 64)
        p.drawText(QRect(9 * x - 9, 11 * y - 22, 12, 14), Qt::AlignLeft | Qt::AlignTop, letra(e.Grade[x][y]));
  return img;
}

}  // namespace rovavevu
