#include "wordsearch/draw/Glifos.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "common/Win1252.h"

namespace cacapalavras {

namespace {

constexpr int kLargura = 8;     // the advance of the face at 13 pixels
constexpr int kAltura = 15;     // ascent 11 + descent 4
constexpr int kLinhaBase = 11;  // rows 0..10 stand above the baseline
constexpr int kMaiuscula = 9;   // rows of a capital
constexpr int kSub = 8;         // samples per pixel in each direction
constexpr double kTinta = 0.12; // coverage below this is paper
// A run of ink at most this wide (in pixels, summed coverage) is one stroke crossing the
// row (or column) and becomes exactly one pixel; wider runs are bars and keep every pixel
// at least half covered.
constexpr double kTraco = 1.9;

using Cobertura = std::array<std::array<double, kLargura>, kAltura>;
using Mascara = std::array<std::array<bool, kLargura>, kAltura>;

const QRawFont& fonte() {
  static const QRawFont f = [] {
    QFont q(QStringLiteral("Courier New"));
    q.setPixelSize(13);
    return QRawFont::fromFont(q);
  }();
  return f;
}

// Coverage of the glyph of c with its capital height stretched over 'linhas' rows that end
// at the baseline, and its advance over the 8 columns.
Cobertura cobertura(char32_t c, int linhas) {
  const QRawFont& f = fonte();
  Cobertura cob{};
  const QList<quint32> ids = f.glyphIndexesForString(QString::fromUcs4(&c, 1));
  if (ids.isEmpty() || ids[0] == 0) return cob;
  const QPainterPath contorno = f.pathForGlyph(ids[0]);
  const QList<QPointF> avancos = f.advancesForGlyphIndexes(ids);
  const double avanco = avancos.isEmpty() || avancos[0].x() <= 0 ? kLargura : avancos[0].x();
  const double altura = f.capHeight() > 0 ? f.capHeight() : kMaiuscula;
  QImage amostras(kLargura * kSub, kAltura * kSub, QImage::Format_Grayscale8);
  amostras.fill(0);
  {
    QPainter p(&amostras);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(kSub, kSub);
    p.translate(0, kLinhaBase);
    p.scale(kLargura / avanco, linhas / altura);
    p.fillPath(contorno, Qt::white);
  }
  for (int y = 0; y < kAltura; ++y)
    for (int x = 0; x < kLargura; ++x) {
      int n = 0;
      for (int j = 0; j < kSub; ++j) {
        const uchar* linha = amostras.constScanLine(y * kSub + j);
        for (int i = 0; i < kSub; ++i) n += linha[x * kSub + i] != 0;
      }
      cob[y][x] = double(n) / (kSub * kSub);
    }
  return cob;
}

// Marks, for every pixel of a line, whether it lies in a narrow run and whether it is that
// run's centre.
template <typename Le>
void marcarCorridas(int comprimento, Le le, bool* estreita, bool* centro) {
  int i = 0;
  while (i < comprimento) {
    if (le(i) < kTinta) {
      ++i;
      continue;
    }
    double soma = 0, momento = 0, maximo = 0;
    int fim = i;
    for (; fim < comprimento && le(fim) >= kTinta; ++fim) {
      soma += le(fim);
      momento += le(fim) * (fim + 0.5);
      maximo = std::max(maximo, le(fim));
    }
    if (soma <= kTraco) {
      // A faint run (the overshoot of a round letter) gives no pixel at all.
      const int meio = maximo >= 0.5 ? std::clamp(static_cast<int>(std::floor(momento / soma)), i, fim - 1) : -1;
      for (int k = i; k < fim; ++k) {
        estreita[k] = true;
        centro[k] = k == meio;
      }
    }
    i = fim;
  }
}

// One pixel across every stroke: a stroke that crosses a row narrowly (a stem) keeps only
// the pixel at its centre in that row, one that crosses a column narrowly (a bar) only the
// pixel at its centre in that column; where neither is narrow (joins, heavy parts) a pixel
// is ink when it is at least half covered. A pixel that is the centre one way is kept even
// when the other way calls it narrow, so the corners of round letters stay closed.
Mascara afinar(const Cobertura& cob) {
  std::array<std::array<bool, kLargura>, kAltura> linhaEstreita{}, linhaCentro{};
  std::array<std::array<bool, kAltura>, kLargura> colunaEstreita{}, colunaCentro{};
  for (int y = 0; y < kAltura; ++y)
    marcarCorridas(kLargura, [&](int x) { return cob[y][x]; }, linhaEstreita[y].data(), linhaCentro[y].data());
  for (int x = 0; x < kLargura; ++x)
    marcarCorridas(kAltura, [&](int y) { return cob[y][x]; }, colunaEstreita[x].data(), colunaCentro[x].data());
  Mascara m{};
  for (int y = 0; y < kAltura; ++y)
    for (int x = 0; x < kLargura; ++x) {
      if (cob[y][x] < kTinta) continue;
      const bool le = linhaEstreita[y][x], ce = colunaEstreita[x][y];
      if (le || ce) m[y][x] = (le && linhaCentro[y][x]) || (ce && colunaCentro[x][y]);
      else m[y][x] = cob[y][x] >= 0.5;
    }
  return m;
}

// The accents over a shortened capital: two rows at the text top, one row free above the
// letter (the ring sits on it). Drawn here because the face's own accents stand one row
// above the text top, on the cell's frame line.
enum class Acento { nenhum, grave, agudo, circunflexo, til, trema, anel };

struct FormaAcento {
  const char* linhas[3];
};
FormaAcento formaAcento(Acento a) {
  switch (a) {
    case Acento::grave: return {{"..##....", "....#...", nullptr}};
    case Acento::agudo: return {{"....##..", "...#....", nullptr}};
    case Acento::circunflexo: return {{"...##...", "..#..#..", nullptr}};
    case Acento::til: return {{"..##.#..", "..#.##..", nullptr}};
    case Acento::trema: return {{"........", "..#..#..", nullptr}};
    case Acento::anel: return {{"...##...", "..#..#..", "...##..."}};
    case Acento::nenhum: break;
  }
  return {{nullptr, nullptr, nullptr}};
}

// The accented capitals of Windows-1252 other than Ç (whose cedilla fits below the
// baseline): base letter and accent.
std::pair<char32_t, Acento> decompor(std::uint8_t codigo) {
  static constexpr Acento quatro[] = {Acento::grave, Acento::agudo, Acento::circunflexo, Acento::trema};
  static constexpr Acento cinco[] = {Acento::grave, Acento::agudo, Acento::circunflexo, Acento::til, Acento::trema};
  if (codigo >= 192 && codigo <= 197)
    return {U'A', std::array{Acento::grave, Acento::agudo, Acento::circunflexo, Acento::til, Acento::trema,
                             Acento::anel}[codigo - 192]};
  if (codigo >= 200 && codigo <= 203) return {U'E', quatro[codigo - 200]};
  if (codigo >= 204 && codigo <= 207) return {U'I', quatro[codigo - 204]};
  if (codigo >= 210 && codigo <= 214) return {U'O', cinco[codigo - 210]};
  if (codigo >= 217 && codigo <= 220) return {U'U', quatro[codigo - 217]};
  return {common::cp1252ToUnicode(codigo), Acento::nenhum};
}

QPolygon desenhar(std::uint8_t codigo, bool negrito) {
  const auto [base, acento] = decompor(codigo);
  Mascara m = afinar(cobertura(base, acento == Acento::nenhum ? kMaiuscula : kMaiuscula - 1));
  const FormaAcento d = formaAcento(acento);
  for (int y = 0; y < 3; ++y)
    if (d.linhas[y])
      for (int x = 0; x < kLargura; ++x)
        if (d.linhas[y][x] == '#') m[y][x] = true;
  QPolygon pontos;
  auto tem = [&](int x, int y) { return x >= 0 && x < kLargura && m[y][x]; };
  for (int y = 0; y < kAltura; ++y)
    for (int x = 0; x < kLargura; ++x) {
      if (!m[y][x]) continue;
      pontos << QPoint(x, y);
      // Bold makes every one-pixel crossing of a row two pixels wide, to the right unless
      // that would close the gap to the next stroke; runs of two or more (bars, the joins
      // of diagonals) stay as they are, so no stroke grows past two pixels.
      if (!negrito || tem(x - 1, y) || tem(x + 1, y)) continue;
      if (!tem(x + 2, y)) pontos << QPoint(x + 1, y);
      else if (x > 0 && !tem(x - 2, y)) pontos << QPoint(x - 1, y);
    }
  return pontos;
}

}  // namespace

const QPolygon& pixelsLetra(std::uint8_t codigo, bool negrito) {
  static std::mutex trava;
  static std::map<int, QPolygon> feitas;
  const std::lock_guard<std::mutex> guarda(trava);
  const int chave = codigo * 2 + (negrito ? 1 : 0);
  auto it = feitas.find(chave);
  if (it == feitas.end()) it = feitas.emplace(chave, desenhar(codigo, negrito)).first;
  return it->second;
}

}  // namespace cacapalavras
