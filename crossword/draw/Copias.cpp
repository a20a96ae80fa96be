/*
 * Builds the clipboard pictures and the clue text from the Estado's grid, word positions and clue
 * tables, and paints the appearance dialog's sample board. Grid pictures use the board's 16-pixel
 * cells, with column x spanning pixels 16x − 16 to 16x. The clue functions clamp an out-of-range
 * level to 2 through nivelValido. The sample reuses the glyph strip and the cell and bar geometry
 * of the live board, so the two must change together.
 */
#include "crossword/draw/Copias.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "common/Win1252.h"
#include "common_qt/Surface.h"
#include "crossword/draw/Arte.h"
#include "crossword/draw/Tabuleiro.h"

namespace rovavevu {

using common::fillBox;
using common::outlineBox;
using common::paletteQColor;

namespace {

QFont courier(int pontos, bool negrito) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(pontos);
  f.setBold(negrito);
  return f;
}

QString identificador(int n) { return QString(QChar(char16_t(u'a' + n - 1))); }

// Text with its top-left corner at (x, y).
void escrever(QPainter& p, int x, int y, const QString& s) {
  const QFontMetrics m(p.font());
  p.drawText(QPoint(x, y + m.ascent()), s);
}

int nivelValido(int nivel) { return nivel >= 1 && nivel <= 3 ? nivel : 2; }

}  // namespace

QImage copiaCruzada(const Estado& e) {
  QImage img = common::newSurface(kLarguraCopia, kAlturaCopia, common::paletteColor(15));
  {
    QPainter p(&img);
    p.setFont(courier(9, true));
    p.setPen(paletteQColor(0));
    for (int n = 1; n <= kPalavras; ++n) {
      const int c = e.Coluna[n], r = e.Linha[n];
      if (common::isTrue(e.Horizontal[n])) {
        // Across words put the identifier in the cell left of the first letter and down words in
        // the cell above; for a word across at column 5, row 4, the text's top-left is (51, 49).
        escrever(p, 16 * c - 29, 16 * r - 15, identificador(n));
      } else {
        escrever(p, 16 * c - 10, 16 * r - 34, identificador(n));
      }
    }
  }
  for (int n = 1; n <= kPalavras; ++n) {
    const int c = e.Coluna[n], r = e.Linha[n];
    if (common::isTrue(e.Horizontal[n]))
      fillBox(img, 16 * c - 19, 16 * r - 11, 16 * c - 17, 16 * r - 4, paletteQColor(0));
    else
      fillBox(img, 16 * c - 11, 16 * r - 19, 16 * c - 4, 16 * r - 17, paletteQColor(0));
  }
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > kPalavras) {
        fillBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(7));
        outlineBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(0));
      }
  return img;
}

QImage copiaDicasFigura(const Estado& e, int nivel) {
  nivel = nivelValido(nivel);
  QImage img = common::newSurface(kLarguraCopia, kAlturaCopia, common::paletteColor(15));
  QPainter p(&img);
  p.setPen(paletteQColor(0));
  const QFont negrito = courier(9, true), normal = courier(9, false);
  // Every line, bold label included, advances by the regular font's height, so line n starts at (n
  // − 1) × height.
  const int altura = QFontMetrics(normal).height();
  for (int n = 1; n <= kPalavras; ++n) {
    const int y = (n - 1) * altura;
    p.setFont(negrito);
    const QString rotulo = QStringLiteral(" %1. ").arg(identificador(n));
    escrever(p, 0, y, rotulo);
    const int x = QFontMetrics(negrito).horizontalAdvance(rotulo);
    p.setFont(normal);
    escrever(p, x, y, QString::fromStdString(common::cp1252ToUtf8(e.Dicas[nivel][n])));
  }
  return img;
}

std::string copiaDicasTexto(const Estado& e, int nivel) {
  nivel = nivelValido(nivel);
  std::string texto;
  for (int n = 1; n <= kPalavras; ++n)
    texto += std::string(1, static_cast<char>('a' + n - 1)) + ". " + common::cp1252ToUtf8(e.Dicas[nivel][n]) + "\r\n";
  return texto;
}

QImage copiaSolucao(const Estado& e) { return desenharRespostas(e, QSize(kLarguraSolucao, kAlturaSolucao)); }

// Draws a longer centre line between two darker ones, at the spots ConstruirCruzada uses; for the
// down word at column 5, row 2, the centre bar lies at y = 16·2 − 18 = 14.
void IdentificadoresExemplo(QImage& img, int novaCorLetra) {
  const QColor claro = paletteQColor(novaCorLetra), escuro = paletteQColor(novaCorLetra - 8);
  common::line(img, 69, 15, 76, 15, escuro);
  common::line(img, 68, 14, 77, 14, claro);
  common::line(img, 69, 13, 76, 13, escuro);
  common::line(img, 15, 38, 15, 44, escuro);
  common::line(img, 14, 37, 14, 45, claro);
  common::line(img, 13, 38, 13, 44, escuro);
}

void ExibirCruzadaExemplo(QImage& img, common::Rgb novaCorFundo, int novaCorLetra) {
  // GradeExemplo: "EXEMPLO" in row 3, columns 2..8; a down word in column 5, rows 2..4
  // whose hidden letters are never shown.
  std::uint8_t grade[10][5] = {};
  const char* exemplo = "EXEMPLO";
  for (int x = 2; x <= 8; ++x) grade[x][3] = static_cast<std::uint8_t>(exemplo[x - 2]);
  // These two cells only mark the down word's other squares as letter cells; their content is
  // never drawn.
  grade[5][2] = 'A';
  grade[5][4] = 'A';
  img.fill(paletteQColor(7));
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 4; ++y)
      if (grade[x][y] > kPalavras) {
        fillBox(img, 16 * x - 14, 16 * y - 14, 16 * x + 2, 16 * y + 1, paletteQColor(8));
        fillBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(15));
        outlineBox(img, 16 * x - 16, 16 * y - 16, 16 * x, 16 * y, paletteQColor(0));
      }
  const QImage& faixa = arte().faixa;
  // Strip column 0 is identifier "a", placed above column 5 by the down-word rule 16·5 − 11 = 69;
  // column 10 is "b", placed left of column 2 at 16·2 − 29 = 3.
  common::blit(img, 69, 2, faixa, 0, kLinhaIdentificadorTabuleiro, 10, 11);
  common::blit(img, 3, 35, faixa, 10, kLinhaIdentificadorTabuleiro, 10, 11);
  // For plain capitals the strip index is the letter minus 'A', the same value indiceGlifo gives.
  for (int x = 2; x <= 8; ++x) common::blit(img, 16 * x - 12, 33, faixa, 8 * (grade[x][3] - 'A'), 0, 8, 14);
  const QImage picture3 = common::newSurface(120, 16, novaCorFundo);
  // The And pass tints the seven solved cells with the background colour, as ExibirPalavraAcentos
  // does on the board.
  common::blit(img, 17, 33, picture3, 0, 0, 111, 15, common::RasterOp::And);
  IdentificadoresExemplo(img, novaCorLetra);
}

}  // namespace rovavevu
