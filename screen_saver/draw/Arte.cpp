#include "screen_saver/draw/Arte.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// Shades a shape as a soft dome lit from the upper left: the red channel carries the
// light, and a glossy spot puts equal green and blue on top of it.
std::vector<Pixel> sombrear(const Dentro& dentro, int n) {
  std::vector<Pixel> px(static_cast<std::size_t>(n * n));
  const auto at = [&](int x, int y) -> Pixel& { return px[static_cast<std::size_t>(y * n + x)]; };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      at(x, y).dentro = dentro((x + 0.5) * 2.0 / n - 1.0, (y + 0.5) * 2.0 / n - 1.0);

  // Distance of each inside pixel to the nearest outside one (the border counts as outside).
  std::vector<double> dist(px.size(), 0.0);
  double maior = 0.0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (!at(x, y).dentro) continue;
      double d = std::min({x + 1.0, y + 1.0, double(n - x), double(n - y)});
      for (int yy = 0; yy < n; ++yy)
        for (int xx = 0; xx < n; ++xx)
          if (!at(xx, yy).dentro) d = std::min(d, std::hypot(double(xx - x), double(yy - y)));
      dist[static_cast<std::size_t>(y * n + x)] = d;
      maior = std::max(maior, d);
    }
  }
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

QImage faixa(bool mascara) {
  QImage img(kLarguraFaixa, kCelula, QImage::Format_RGB32);
  img.fill(mascara ? kBranco : kPreto);
  for (int f = 0; f < kFormas; ++f) {
    const auto px = sombrear(formas()[static_cast<std::size_t>(f)], kCelula);
    for (int y = 0; y < kCelula; ++y)
      for (int x = 0; x < kCelula; ++x) {
        const Pixel& p = px[static_cast<std::size_t>(y * kCelula + x)];
        if (!p.dentro) continue;
        img.setPixel(f * kCelula + x, y, mascara ? kPreto : qRgb(p.r, p.gb, p.gb));
      }
  }
  return img;
}

}  // namespace

QImage faixaFormas() { return faixa(false); }
QImage faixaMascaras() { return faixa(true); }

QImage imagemBlob() {
  QImage img(2 * kBlob, kBlob, QImage::Format_RGB32);
  img.fill(kPreto);
  const auto px = sombrear([](double u, double v) { return u * u + v * v <= 0.98; }, kBlob);
  for (int y = 0; y < kBlob; ++y)
    for (int x = 0; x < kBlob; ++x) {
      const Pixel& p = px[static_cast<std::size_t>(y * kBlob + x)];
      img.setPixel(x, y, p.dentro ? qRgb(p.r, p.gb, p.gb) : kPreto);
      img.setPixel(kBlob + x, y, p.dentro ? kPreto : kBranco);
    }
  return img;
}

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

QRect carimbar(QImage& dst, int x, int y, const QImage& mascara, int mx, const QImage& cor, int cx, int w, int h) {
  const QRect alvo = QRect(x, y, w, h).intersected(dst.rect());
  if (alvo.isEmpty()) return {};
  const int ox = alvo.left() - x, oy = alvo.top() - y;
  for (int row = 0; row < alvo.height(); ++row) {
    const QRgb* m = reinterpret_cast<const QRgb*>(mascara.constScanLine(oy + row)) + mx + ox;
    const QRgb* c = reinterpret_cast<const QRgb*>(cor.constScanLine(oy + row)) + cx + ox;
    QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(alvo.top() + row)) + alvo.left();
    for (int col = 0; col < alvo.width(); ++col) d[col] = (d[col] & m[col]) | c[col];
  }
  return alvo;
}

}  // namespace brelmo
