#include "screen_saver/draw/Arte.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

namespace brelmo {

namespace {

constexpr QRgb kPreto = 0xFF000000u;
constexpr QRgb kBranco = 0xFFFFFFFFu;

using Dentro = std::function<bool(double u, double v)>;  // u, v in [-1, 1], y pointing down

struct Pixel {
  int r = 0, gb = 0;
  bool dentro = false;
};

// Squared distance transform of one line (Felzenszwalb and Huttenlocher): d[q] =
// min over p of (q - p)^2 + f[p], from the lower envelope of the parabolas rooted at each p.
// Every value involved is a small integer, so the doubles are exact.
void transformarLinha(const double* f, int n, double* d, int* v, double* z) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  // f is finite everywhere, so s never falls below z[0] and k stays >= 0.
  const auto corte = [&](int q, int p) {
    return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
  };
  for (int q = 1; q < n; ++q) {
    double s = corte(q, v[k]);
    while (s <= z[k]) s = corte(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const double dq = q - v[k];
    d[q] = dq * dq + f[v[k]];
  }
}

// Shades a shape as a soft dome lit from the upper left: the red channel carries the
// light, and a glossy spot puts equal green and blue on top of it.
std::vector<Pixel> sombrear(const Dentro& dentro, int n, detail::Distancias distancias) {
  std::vector<Pixel> px(static_cast<std::size_t>(n * n));
  std::vector<std::uint8_t> mapa(px.size());
  const auto at = [&](int x, int y) -> Pixel& { return px[static_cast<std::size_t>(y * n + x)]; };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      at(x, y).dentro = dentro((x + 0.5) * 2.0 / n - 1.0, (y + 0.5) * 2.0 / n - 1.0);
      mapa[static_cast<std::size_t>(y * n + x)] = at(x, y).dentro ? 1 : 0;
    }

  const std::vector<double> dist = distancias(mapa, n);
  double maior = 0.0;
  for (double d : dist) maior = std::max(maior, d);
  const auto altura = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= n || y >= n || !at(x, y).dentro) return 0.0;
    const double t = std::min(dist[static_cast<std::size_t>(y * n + x)] / maior, 1.0);
    return std::sqrt(1.0 - (1.0 - t) * (1.0 - t)) * maior * 0.8;
  };
  const double lx = -0.5, ly = -0.6, lz = 0.62;
  const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1.0;
  const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      Pixel& p = at(x, y);
      if (!p.dentro) continue;
      const double gx = (altura(x + 1, y) - altura(x - 1, y)) / 2.0;
      const double gy = (altura(x, y + 1) - altura(x, y - 1)) / 2.0;
      const double nn = std::sqrt(gx * gx + gy * gy + 1.0);
      const double nx = -gx / nn, ny = -gy / nn, nz = 1.0 / nn;
      const double difusa = std::clamp((nx * lx + ny * ly + nz * lz) / ln, 0.0, 1.0);
      const double brilho = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 60.0);
      p.r = static_cast<int>(std::lround(60.0 + 195.0 * difusa));
      const int gb = static_cast<int>(std::lround(230.0 * brilho));
      p.gb = gb >= 12 ? gb : 0;
    }
  }
  return px;
}

bool dentroEstrela(double u, double v) {
  // Ten corners alternating between the tips and the inner notches.
  std::array<double, 20> pol{};
  for (int k = 0; k < 10; ++k) {
    const double raio = k % 2 == 0 ? 0.98 : 0.42;
    const double ang = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    pol[2 * k] = raio * std::cos(ang);
    pol[2 * k + 1] = raio * std::sin(ang) + 0.08;
  }
  bool dentro = false;
  for (int i = 0, j = 9; i < 10; j = i++) {
    const double xi = pol[2 * i], yi = pol[2 * i + 1], xj = pol[2 * j], yj = pol[2 * j + 1];
    if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) dentro = !dentro;
  }
  return dentro;
}

const std::array<Dentro, kFormas>& formas() {
  static const std::array<Dentro, kFormas> f = {
      [](double u, double v) { return u * u + v * v <= 0.9 * 0.9; },
      [](double u, double v) { return std::pow(u, 4) + std::pow(v, 4) <= std::pow(0.86, 4); },
      [](double u, double v) { return std::abs(u) + std::abs(v) <= 0.97; },
      dentroEstrela,
      [](double u, double v) {
        const double x = u * 1.25, y = -(v * 1.25) + 0.2;
        const double a = x * x + y * y - 1.0;
        return a * a * a - x * x * y * y * y <= 0.0;
      },
      [](double u, double v) {
        const double r2 = u * u + v * v;
        return r2 <= 0.93 * 0.93 && r2 >= 0.42 * 0.42;
      },
      [](double u, double v) {
        const double a = u + 0.1, b = v;
        const double c = u - 0.38, d = v + 0.22;
        return a * a + b * b <= 0.85 * 0.85 && c * c + d * d >= 0.68 * 0.68;
      },
  };
  return f;
}

}  // namespace

namespace detail {

std::vector<double> distanciasExatas(const std::vector<std::uint8_t>& dentro, int n) {
  // The cell gets a frame of outside pixels, so the edge of the cell counts as outside.
  const int m = n + 2;
  constexpr double kLonge = 1e12;  // farther than any pixel, still finite
  std::vector<double> g(static_cast<std::size_t>(m * m), 0.0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (dentro[static_cast<std::size_t>(y * n + x)]) g[static_cast<std::size_t>((y + 1) * m + x + 1)] = kLonge;

  std::vector<double> f(static_cast<std::size_t>(m)), d(static_cast<std::size_t>(m)), z(static_cast<std::size_t>(m + 1));
  std::vector<int> v(static_cast<std::size_t>(m));
  for (int x = 0; x < m; ++x) {  // columns first, then rows
    for (int y = 0; y < m; ++y) f[static_cast<std::size_t>(y)] = g[static_cast<std::size_t>(y * m + x)];
    transformarLinha(f.data(), m, d.data(), v.data(), z.data());
    for (int y = 0; y < m; ++y) g[static_cast<std::size_t>(y * m + x)] = d[static_cast<std::size_t>(y)];
  }
  std::vector<double> out(static_cast<std::size_t>(n * n), 0.0);
  for (int y = 1; y <= n; ++y) {
    double* linha = g.data() + static_cast<std::size_t>(y * m);
    transformarLinha(linha, m, d.data(), v.data(), z.data());
    for (int x = 1; x <= n; ++x) {
      if (!dentro[static_cast<std::size_t>((y - 1) * n + x - 1)]) continue;
      out[static_cast<std::size_t>((y - 1) * n + x - 1)] = std::sqrt(d[static_cast<std::size_t>(x)]);
    }
  }
  return out;
}

Faixas desenharFaixas(Distancias distancias, int escala) {
  const int n = kCelula * escala, nb = kBlob * escala;
  Faixas r;
  r.formas = QImage(n * kFormas, n, QImage::Format_RGB32);
  r.mascaras = QImage(n * kFormas, n, QImage::Format_RGB32);
  r.formas.fill(kPreto);
  r.mascaras.fill(kBranco);
  for (int f = 0; f < kFormas; ++f) {
    const auto px = sombrear(formas()[static_cast<std::size_t>(f)], n, distancias);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const Pixel& p = px[static_cast<std::size_t>(y * n + x)];
        if (!p.dentro) continue;
        r.formas.setPixel(f * n + x, y, qRgb(p.r, p.gb, p.gb));
        r.mascaras.setPixel(f * n + x, y, kPreto);
      }
  }

  r.blob = QImage(2 * nb, nb, QImage::Format_RGB32);
  const auto px = sombrear([](double u, double v) { return u * u + v * v <= 0.98; }, nb, distancias);
  for (int y = 0; y < nb; ++y)
    for (int x = 0; x < nb; ++x) {
      const Pixel& p = px[static_cast<std::size_t>(y * nb + x)];
      r.blob.setPixel(x, y, p.dentro ? qRgb(p.r, p.gb, p.gb) : kPreto);
      r.blob.setPixel(nb + x, y, p.dentro ? kPreto : kBranco);
    }
  return r;
}

}  // namespace detail

namespace {

// One scale's strips being drawn ahead, on their own thread (plain QImage pixels).
std::pair<int, std::future<detail::Faixas>>& antecipadas() {
  static std::pair<int, std::future<detail::Faixas>> a;
  return a;
}

// Drawn once per run and scale: the icon, the dialog, the saver and the about box share them.
// Used from one thread only, the window's.
const detail::Faixas& faixas(int escala) {
  static std::map<int, detail::Faixas> porEscala;
  escala = std::clamp(escala, 1, 16);
  auto it = porEscala.find(escala);
  if (it != porEscala.end()) return it->second;
  auto& [escalaAntecipada, futuro] = antecipadas();
  if (futuro.valid() && escalaAntecipada == escala) return porEscala.emplace(escala, futuro.get()).first->second;
  return porEscala.emplace(escala, detail::desenharFaixas(detail::distanciasExatas, escala)).first->second;
}

}  // namespace

void anteciparFaixas(int escala) {
  escala = std::clamp(escala, 1, 16);
  antecipadas() = {escala, std::async(std::launch::async, [escala] {
                     return detail::desenharFaixas(detail::distanciasExatas, escala);
                   })};
}

QImage faixaFormas(int escala) { return faixas(escala).formas; }
QImage faixaMascaras(int escala) { return faixas(escala).mascaras; }
QImage imagemBlob(int escala) { return faixas(escala).blob; }

QImage faixaArcoIris() {
  QImage img(95, 16, QImage::Format_RGB32);
  for (int x = 0; x < img.width(); ++x) {
    const int matiz = x * 300 / (img.width() - 1);
    for (int y = 0; y < img.height(); ++y) {
      // A little darker towards the bottom edge, like a lit ribbon.
      const int valor = 255 - std::max(0, y - 10) * 12;
      img.setPixel(x, y, QColor::fromHsv(matiz, 255, valor).rgb());
    }
  }
  return img;
}

void AtribuirCor(QImage& colorida, const QImage& formas, const QImage& mascaras, const CorBase& cor) {
  const int w = std::min({colorida.width(), formas.width(), mascaras.width()});
  const int h = std::min({colorida.height(), formas.height(), mascaras.height()});
  for (int y = 0; y < h; ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(mascaras.constScanLine(y));
    const QRgb* s = reinterpret_cast<const QRgb*>(formas.constScanLine(y));
    QRgb* d = reinterpret_cast<QRgb*>(colorida.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if ((m[x] & 0x00FFFFFFu) != 0) continue;  // outside every shape
      const double k = qRed(s[x]) / 255.0;
      const int r = static_cast<int>(common::roundHalfEven(k * cor.R));
      const int g = std::min(255, static_cast<int>(common::roundHalfEven(k * cor.G)) + qGreen(s[x]));
      const int b = std::min(255, static_cast<int>(common::roundHalfEven(k * cor.B)) + qBlue(s[x]));
      d[x] = qRgb(r, g, b);
    }
  }
}

namespace {

// Four pixels at a time in plain C++ (SSE2 on x86-64, NEON on arm64, no run-time dispatch);
// memcpy keeps the loads and stores legal at any alignment.
using Quatro = std::uint32_t __attribute__((vector_size(16)));

inline void andOrLinha(QRgb* d, const QRgb* m, const QRgb* c, int largura) {
  int col = 0;
  for (; col + 4 <= largura; col += 4) {
    Quatro vd, vm, vc;
    std::memcpy(&vd, d + col, sizeof vd);
    std::memcpy(&vm, m + col, sizeof vm);
    std::memcpy(&vc, c + col, sizeof vc);
    vd = (vd & vm) | vc;
    std::memcpy(d + col, &vd, sizeof vd);
  }
  for (; col < largura; ++col) d[col] = (d[col] & m[col]) | c[col];
}

}  // namespace

QRect carimbar(QImage& dst, int x, int y, const QImage& mascara, int mx, const QImage& cor, int cx, int w, int h) {
  const QRect alvo = QRect(x, y, w, h).intersected(dst.rect());
  if (alvo.isEmpty()) return {};
  const int ox = alvo.left() - x, oy = alvo.top() - y;
  // At full speed this runs fifty thousand times a second, most of the program's time: the
  // rows are found once (a scanLine() per row costs a detach check each) and done a vector at a
  // time.
  const qsizetype passoD = dst.bytesPerLine(), passoM = mascara.bytesPerLine(), passoC = cor.bytesPerLine();
  uchar* d = dst.scanLine(alvo.top()) + static_cast<qsizetype>(alvo.left()) * 4;
  const uchar* m = mascara.constScanLine(oy) + static_cast<qsizetype>(mx + ox) * 4;
  const uchar* c = cor.constScanLine(oy) + static_cast<qsizetype>(cx + ox) * 4;
  for (int row = 0; row < alvo.height(); ++row, d += passoD, m += passoM, c += passoC)
    andOrLinha(reinterpret_cast<QRgb*>(d), reinterpret_cast<const QRgb*>(m), reinterpret_cast<const QRgb*>(c),
               alvo.width());
  return alvo;
}

RegiaoSuja::RegiaoSuja(QSize tamanho) { redimensionar(tamanho); }

void RegiaoSuja::redimensionar(QSize tamanho) {
  tamanho_ = tamanho.isValid() ? tamanho : QSize();
  colunas_ = (tamanho_.width() + kLado - 1) / kLado;
  linhas_ = (tamanho_.height() + kLado - 1) / kLado;
  tiles_.assign(static_cast<std::size_t>(colunas_ * linhas_), 0);
  marcadas_ = 0;
}

void RegiaoSuja::marcar(const QRect& r) {
  const QRect c = r.intersected(QRect(QPoint(0, 0), tamanho_));
  if (c.isEmpty()) return;
  for (int ty = c.top() / kLado; ty <= c.bottom() / kLado; ++ty)
    for (int tx = c.left() / kLado; tx <= c.right() / kLado; ++tx) {
      std::uint8_t& t = tiles_[static_cast<std::size_t>(ty * colunas_ + tx)];
      if (!t) ++marcadas_;
      t = 1;
    }
}

QRegion RegiaoSuja::tomar() {
  std::vector<QRect> rects;
  for (int ty = 0; ty < linhas_; ++ty) {
    for (int tx = 0; tx < colunas_;) {
      if (!tiles_[static_cast<std::size_t>(ty * colunas_ + tx)]) {
        ++tx;
        continue;
      }
      const int inicio = tx;
      while (tx < colunas_ && tiles_[static_cast<std::size_t>(ty * colunas_ + tx)]) ++tx;
      rects.push_back(QRect(inicio * kLado, ty * kLado, (tx - inicio) * kLado, kLado)
                          .intersected(QRect(QPoint(0, 0), tamanho_)));
    }
  }
  std::fill(tiles_.begin(), tiles_.end(), std::uint8_t{0});
  marcadas_ = 0;
  QRegion r;
  // Rows of equal height, runs apart and in order: the banded form a region keeps.
  r.setRects(rects.data(), static_cast<int>(rects.size()));
  return r;
}

}  // namespace brelmo
