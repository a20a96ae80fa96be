#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "screen_saver/core/Animacao.h"
#include "screen_saver/draw/Arte.h"
#include "support/Fakes.h"

using namespace brelmo;
using testing_support::FakeClock;
using testing_support::ScriptedRandom;

// r giving a step of s pixels for amplitude a: r * 2a - a = s exactly.
static float passo(int s, int a) { return static_cast<float>(s + a) / static_cast<float>(2 * a); }

TEST(Passos, DegrauEVoltaDaAnimacao) {
  struct Caso {
    int pos;
    float r;
    int maximo;
    int esperado;
  };
  const int a = Zurpa::kAmplitude;
  const std::vector<Caso> casos = {
      {100, 0.0f, 799, 84},             // -16
      {100, passo(16, a), 799, 116},    // +16 (r * 32 = 32 is never drawn, 31.5 rounds to even)
      {100, 0.5f, 799, 100},
      {100, 15.5f / 32.0f, 799, 100},   // -0.5 rounds to the even 100
      {100, 16.5f / 32.0f, 799, 100},   // +0.5 rounds to the even 100
      {101, 16.5f / 32.0f, 799, 102},   // 101.5 rounds to the even 102
      {799, passo(10, a), 799, -16},    // past MaxX re-enters half visible at the left
      {799, passo(0, a), 799, 799},
      {-16, passo(-10, a), 799, 799},   // below -16 re-enters at MaxX
      {-6, passo(-10, a), 799, -16},
      {0, passo(-16, a), 799, -16},
  };
  for (const auto& k : casos)
    EXPECT_EQ(passoComVolta(static_cast<std::int16_t>(k.pos), k.r, a, k.maximo), k.esperado) << k.pos << " r=" << k.r;
}

TEST(Passos, VoltaFixaDoPreview) {
  const int a = PreviewEstado::kAmplitude;
  EXPECT_EQ(passoComVolta(151, passo(3, a), a, 151), -5);
  EXPECT_EQ(passoComVolta(150, passo(1, a), a, 151), 151);
  EXPECT_EQ(passoComVolta(-5, passo(-1, a), a, 151), 151);
  EXPECT_EQ(passoComVolta(111, passo(1, a), a, 111), -5);
  EXPECT_EQ(passoComVolta(-4, passo(-1, a), a, 111), -5);
}

TEST(Zurpa, CargaSorteiaPosicoesXPrimeiro) {
  ScriptedRandom random({0.5f, 0.25f, 0.0f, 0.99999f});
  FakeClock clock(36003.6f);  // rounds to 36004, 36004 mod 7 = 3
  Configuracao c;
  c.Quantidade = 2;
  c.MultiplasFormas = common::kTrue;
  Zurpa z;
  z.UltimoX = 9;
  carregarZurpa(z, c, 800, 600, random, clock);
  EXPECT_EQ(z.MaxX, 799);
  EXPECT_EQ(z.MaxY, 599);
  EXPECT_EQ(c.Forma, 3);
  EXPECT_EQ(z.PosX[1], 400);  // round(399.5) to even
  EXPECT_EQ(z.PosY[1], 150);  // round(149.75)
  EXPECT_EQ(z.PosX[2], 0);
  EXPECT_EQ(z.PosY[2], 599);
  EXPECT_EQ(z.UltimoX, 0);
}

TEST(Zurpa, UmEm400MudaCorEForma) {
  FakeClock clock(700.4f);  // rounds to 700, 700 mod 7 = 0
  Configuracao c;
  c.Forma = 5;
  {
    ScriptedRandom random({199.99f / 400.0f});
    EXPECT_FALSE(sortearMudanca(c, random, clock));
    EXPECT_EQ(random.seeds(), 0);
  }
  ScriptedRandom random({200.5f / 400.0f, 200.5f / 400.0f});
  EXPECT_TRUE(sortearMudanca(c, random, clock));  // multiple colours: colour again
  EXPECT_EQ(random.seeds(), 1);
  EXPECT_EQ(c.Forma, 5);  // single shape stays
  c.CorForma = 0x0000FF;
  c.MultiplasFormas = common::kTrue;
  EXPECT_FALSE(sortearMudanca(c, random, clock));
  EXPECT_EQ(c.Forma, 0);
}

TEST(Zurpa, MoverFormaUsaXDepoisY) {
  ScriptedRandom random({passo(3, 16), passo(-4, 16)});
  Zurpa z;
  z.MaxX = 799;
  z.MaxY = 599;
  z.PosX[7] = 10;
  z.PosY[7] = 20;
  moverForma(z, 7, random);
  EXPECT_EQ(z.PosX[7], 13);
  EXPECT_EQ(z.PosY[7], 16);
}

TEST(Zurpa, RegraDoMouse) {
  struct Passo {
    int x, y;
    bool encerra;
  };
  const std::vector<std::vector<Passo>> roteiros = {
      {{300, 300, false}, {302, 300, true}},                    // the first move only records
      {{300, 300, false}, {301, 301, false}, {302, 302, false}, {303, 303, false}},  // 1 px steps drift along
      {{300, 300, false}, {300, 298, true}},
      {{0, 0, false}, {500, 500, false}, {500, 502, true}},     // resting at (0, 0) records again
      {{300, 300, false}, {300, 300, false}, {301, 300, false}},  // a move without motion
  };
  for (std::size_t i = 0; i < roteiros.size(); ++i) {
    Zurpa z;
    for (const auto& p : roteiros[i]) EXPECT_EQ(movimentoEncerra(z, p.x, p.y), p.encerra) << "roteiro " << i;
  }
}

TEST(Zurpa, CorBase) {
  ScriptedRandom random({0.0f, 0.5f, 0.99999f});
  EXPECT_EQ(escolherCorBase(-1, random), (CorBase{0, 127, 254}));
  EXPECT_EQ(escolherCorBase(0x00123456, random), (CorBase{0x56, 0x34, 0x12}));
  EXPECT_EQ(escolherCorBase(0x0000FF, random), (CorBase{255, 0, 0}));
}

TEST(PreviewEstado, EsperaCincoSegundosEDepoisAnda) {
  ScriptedRandom random({0.999f, 0.0f, passo(2, 5), passo(-3, 5)});
  PreviewEstado p;
  carregarPreview(p, random);
  EXPECT_EQ(p.PosX, 150);
  EXPECT_EQ(p.PosY, 0);
  EXPECT_FALSE(passoPreview(p, 4999, random));
  EXPECT_EQ(p.PosX, 150);
  EXPECT_TRUE(passoPreview(p, 5000, random));
  EXPECT_EQ(p.PosX, 152 > 151 ? -5 : 152);
  EXPECT_EQ(p.PosY, -3);
}

// --- pixels -------------------------------------------------------------------------

class Faixas : public ::testing::Test {
 protected:
  QImage formas = faixaFormas();
  QImage mascaras = faixaMascaras();
  QImage colorida = [this] {
    QImage i(mascaras.size(), QImage::Format_RGB32);
    i.fill(Qt::black);
    return i;
  }();
  bool dentro(int x, int y) const { return (mascaras.pixel(x, y) & 0xFFFFFF) == 0; }
};

TEST_F(Faixas, ArteTemSeteFormasComMascaraCoerente) {
  ASSERT_EQ(formas.size(), QSize(224, 32));
  ASSERT_EQ(mascaras.size(), QSize(224, 32));
  int destaques = 0;
  for (int f = 0; f < 7; ++f) {
    int n = 0;
    for (int x = 32 * f; x < 32 * f + 32; ++x)
      for (int y = 0; y < 32; ++y) {
        const QRgb m = mascaras.pixel(x, y), s = formas.pixel(x, y);
        ASSERT_TRUE((m & 0xFFFFFF) == 0 || (m & 0xFFFFFF) == 0xFFFFFF);
        if (!dentro(x, y)) {
          EXPECT_EQ(s & 0xFFFFFF, 0u);
          continue;
        }
        ++n;
        EXPECT_GT(qRed(s), 0);
        EXPECT_EQ(qGreen(s), qBlue(s));
        if (qGreen(s) > 0) ++destaques;
      }
    EXPECT_GT(n, 150) << "forma " << f;
  }
  EXPECT_GT(destaques, 7);
  const QImage blob = imagemBlob();
  ASSERT_EQ(blob.size(), QSize(18, 9));
  EXPECT_EQ(blob.pixel(4, 4) & 0xFFFFFF, blob.pixel(4, 4) & 0xFFFFFF);
  EXPECT_GT(qRed(blob.pixel(4, 4)), 0);
  EXPECT_EQ(blob.pixel(13, 4) & 0xFFFFFF, 0u);         // mask black inside
  EXPECT_EQ(blob.pixel(9, 0) & 0xFFFFFF, 0xFFFFFFu);   // white in the corner
  EXPECT_EQ(faixaArcoIris().size(), QSize(95, 16));
}

namespace {

// The straightforward distance: every inside pixel scans every outside one.
std::vector<double> distanciasPorVarredura(const std::vector<std::uint8_t>& dentro, int n) {
  std::vector<double> dist(dentro.size(), 0.0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (!dentro[static_cast<std::size_t>(y * n + x)]) continue;
      double d = std::min({x + 1.0, y + 1.0, double(n - x), double(n - y)});
      for (int yy = 0; yy < n; ++yy)
        for (int xx = 0; xx < n; ++xx)
          if (!dentro[static_cast<std::size_t>(yy * n + xx)]) d = std::min(d, std::hypot(double(xx - x), double(yy - y)));
      dist[static_cast<std::size_t>(y * n + x)] = d;
    }
  return dist;
}

}  // namespace

TEST(Distancias, TransformadaIgualAVarredura) {
  std::mt19937 gen(7);
  for (int n : {1, 2, 9, 32, 40}) {
    for (int densidade : {0, 50, 90, 100}) {
      std::vector<std::uint8_t> dentro(static_cast<std::size_t>(n * n));
      for (auto& d : dentro) d = static_cast<int>(gen() % 100) < densidade ? 1 : 0;
      EXPECT_EQ(detail::distanciasExatas(dentro, n), distanciasPorVarredura(dentro, n)) << n << " " << densidade;
    }
  }
}

TEST_F(Faixas, MesmosPixelsQueAVarredura) {
  const detail::Faixas antigas = detail::desenharFaixas(distanciasPorVarredura);
  EXPECT_EQ(antigas.formas, formas);
  EXPECT_EQ(antigas.mascaras, mascaras);
  EXPECT_EQ(antigas.blob, imagemBlob());
}

TEST_F(Faixas, AtribuirCorSegueAFormula) {
  AtribuirCor(colorida, formas, mascaras, {255, 0, 0});
  for (int x = 0; x < 224; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(colorida.pixel(x, y), formas.pixel(x, y)) << x << "," << y;

  AtribuirCor(colorida, formas, mascaras, {0, 0, 0});
  for (int x = 0; x < 224; ++x)
    for (int y = 0; y < 32; ++y) {
      const QRgb s = formas.pixel(x, y);
      const QRgb esperado = dentro(x, y) ? qRgb(0, qGreen(s), qBlue(s)) : qRgb(0, 0, 0);
      ASSERT_EQ(colorida.pixel(x, y), esperado) << x << "," << y;
    }

  const CorBase cor{200, 100, 250};
  AtribuirCor(colorida, formas, mascaras, cor);
  for (int x = 0; x < 224; ++x)
    for (int y = 0; y < 32; ++y) {
      if (!dentro(x, y)) continue;
      const QRgb s = formas.pixel(x, y);
      const double k = qRed(s) / 255.0;
      const QRgb esperado = qRgb(static_cast<int>(common::roundHalfEven(k * 200)),
                                 std::min(255, static_cast<int>(common::roundHalfEven(k * 100)) + qGreen(s)),
                                 std::min(255, static_cast<int>(common::roundHalfEven(k * 250)) + qBlue(s)));
      ASSERT_EQ(colorida.pixel(x, y), esperado) << x << "," << y;
    }
}

TEST(Carimbo, AndDepoisOrComRecorte) {
  // A 2 x 2 cell at source x 2: mask black at the top-left only; colour blue there and a
  // stray green bit where the mask is white (OR still adds it).
  QImage mascara(4, 2, QImage::Format_RGB32), cor(4, 2, QImage::Format_RGB32);
  mascara.fill(0xFFFFFFFF);
  cor.fill(0xFF000000);
  mascara.setPixel(2, 0, 0xFF000000);
  cor.setPixel(2, 0, qRgb(0, 0, 200));
  cor.setPixel(3, 1, qRgb(0, 0x10, 0));
  QImage tela(5, 5, QImage::Format_RGB32);
  tela.fill(qRgb(0x80, 0x41, 0x22));

  EXPECT_EQ(carimbar(tela, 1, 1, mascara, 2, cor, 2, 2, 2), QRect(1, 1, 2, 2));
  EXPECT_EQ(tela.pixel(1, 1), qRgb(0, 0, 200));                     // AND cleared, OR filled
  EXPECT_EQ(tela.pixel(2, 1), qRgb(0x80, 0x41, 0x22));              // outside the shape
  EXPECT_EQ(tela.pixel(2, 2), qRgb(0x80, 0x41 | 0x10, 0x22));       // OR over the old pixel
  EXPECT_EQ(tela.pixel(0, 0), qRgb(0x80, 0x41, 0x22));
  EXPECT_EQ(tela.pixel(3, 3), qRgb(0x80, 0x41, 0x22));

  // Clipped at each edge; wholly outside changes nothing.
  EXPECT_EQ(carimbar(tela, -1, -1, mascara, 2, cor, 2, 2, 2), QRect(0, 0, 1, 1));
  EXPECT_EQ(tela.pixel(0, 0), qRgb(0x80, 0x41 | 0x10, 0x22));
  EXPECT_EQ(carimbar(tela, 4, 4, mascara, 2, cor, 2, 2, 2), QRect(4, 4, 1, 1));
  EXPECT_EQ(tela.pixel(4, 4), qRgb(0, 0, 200));
  EXPECT_TRUE(carimbar(tela, 5, 0, mascara, 2, cor, 2, 2, 2).isEmpty());
  EXPECT_TRUE(carimbar(tela, -2, 0, mascara, 2, cor, 2, 2, 2).isEmpty());
}

// The stamp as the raster operations of a painter do it: the yardstick of the fast path.
static QRect carimbarComPainter(QImage& tela, int x, int y, const QImage& mascara, const QImage& cor, int sx,
                                int lado) {
  QPainter p(&tela);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(QPoint(x, y), mascara, QRect(sx, 0, lado, lado));
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(QPoint(x, y), cor, QRect(sx, 0, lado, lado));
  return QRect(x, y, lado, lado).intersected(tela.rect());
}

TEST(Carimbo, MesmaImagemQueOPainterEmPosicoesAoAcaso) {
  // A screen whose width is no multiple of the vector width, over a noisy desktop; every shape at
  // both scales, at random places that often cross an edge or a corner or fall wholly outside.
  std::mt19937 gerador(21);
  for (const int escala : {1, 2}) {
    const int lado = kCelula * escala;
    const QImage formas = faixaFormas(escala), mascaras = faixaMascaras(escala);
    QImage colorida(mascaras.size(), QImage::Format_RGB32);
    colorida.fill(Qt::black);
    AtribuirCor(colorida, formas, mascaras, {201, 77, 140});
    QImage rapida(103, 77, QImage::Format_RGB32);
    for (int y = 0; y < rapida.height(); ++y)
      for (int x = 0; x < rapida.width(); ++x) rapida.setPixel(x, y, 0xFF000000u | (gerador() & 0xFFFFFFu));
    QImage referencia = rapida.copy();
    std::uniform_int_distribution<int> px(-lado - 3, rapida.width() + 3), py(-lado - 3, rapida.height() + 3),
        forma(0, kFormas - 1);
    for (int k = 0; k < 600; ++k) {
      const int x = px(gerador), y = py(gerador), sx = lado * forma(gerador);
      const QRect mudou = carimbar(rapida, x, y, mascaras, sx, colorida, sx, lado, lado);
      ASSERT_EQ(mudou, carimbarComPainter(referencia, x, y, mascaras, colorida, sx, lado)) << x << "," << y;
      ASSERT_EQ(rapida, referencia) << "escala " << escala << ", carimbo " << k << " em " << x << "," << y;
    }
  }
}

// On a dense screen the shapes are drawn anew at the screen's resolution: the same shapes with
// the same shading, not blocks of 2 x 2 pixels.
TEST(Faixas2x, MesmasFormasDesenhadasComODobroDePixels) {
  const QImage f1 = faixaFormas(), m1 = faixaMascaras();
  const QImage f2 = faixaFormas(2), m2 = faixaMascaras(2);
  ASSERT_EQ(f2.size(), QSize(448, 64));
  ASSERT_EQ(m2.size(), QSize(448, 64));
  ASSERT_EQ(imagemBlob(2).size(), QSize(36, 18));
  EXPECT_EQ(faixaFormas(1), f1);  // 1× stays as it was
  for (int f = 0; f < 7; ++f) {
    int iguais = 0, dentro1 = 0, dentro2 = 0, blocosDesiguais = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool d1 = (m1.pixel(32 * f + x, y) & 0xFFFFFF) == 0;
        dentro1 += d1;
        int d2 = 0;
        std::set<QRgb> bloco;
        for (int k = 0; k < 4; ++k) {
          const int x2 = 64 * f + 2 * x + k % 2, y2 = 2 * y + k / 2;
          d2 += (m2.pixel(x2, y2) & 0xFFFFFF) == 0;
          bloco.insert(f2.pixel(x2, y2));
        }
        dentro2 += d2;
        iguais += d1 == (d2 >= 2);
        blocosDesiguais += bloco.size() > 1;
      }
    // The outline agrees with the 1× one up to its edge pixels...
    EXPECT_GT(iguais, 32 * 32 - 80) << "forma " << f;
    EXPECT_NEAR(dentro2, 4 * dentro1, 0.1 * 4 * dentro1) << "forma " << f;
    // ... and is drawn in finer steps: many 2 x 2 blocks are not of one colour.
    EXPECT_GT(blocosDesiguais, dentro1 / 3) << "forma " << f;
  }
  // A highlight is still there, in green and blue alike.
  int destaques = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 448; ++x) {
      const QRgb s = f2.pixel(x, y);
      EXPECT_EQ(qGreen(s), qBlue(s));
      destaques += qGreen(s) > 0;
    }
  EXPECT_GT(destaques, 28);
}

TEST(Quadros, TicksDevidosAteOQuadroComLimite) {
  long long feitos = 0;
  EXPECT_EQ(ticksDevidos(feitos, 16, 1, 100), 16);  // 1 ms ticks, a frame of 16 ms
  EXPECT_EQ(ticksDevidos(feitos, 33, 1, 100), 17);
  EXPECT_EQ(ticksDevidos(feitos, 33, 1, 100), 0);  // nothing new
  EXPECT_EQ(ticksDevidos(feitos, 1033, 1, 100), 100);  // a stall of a second: the rest dropped
  EXPECT_EQ(feitos, 1033);
  EXPECT_EQ(ticksDevidos(feitos, 1050, 1, 100), 17);
  feitos = 0;
  int total = 0;
  for (long long t = 17; t <= 1003; t += 17) total += ticksDevidos(feitos, t, 11, 9);
  EXPECT_EQ(total, 1003 / 11);  // speed 98: 91 ticks in a second, drawn in 59 frames
}

TEST(Quadros, RegiaoSujaEmLadrilhos) {
  RegiaoSuja r(QSize(100, 70));
  EXPECT_TRUE(r.vazia());
  r.marcar(QRect(10, 10, 32, 32));   // tiles (0,0) to (1,1)
  r.marcar(QRect(90, 65, 32, 32));   // the last tile, clipped to the size
  r.marcar(QRect(-50, 0, 20, 20));   // wholly outside
  EXPECT_FALSE(r.vazia());
  const QRegion g = r.tomar();
  EXPECT_TRUE(r.vazia());
  EXPECT_TRUE(r.tomar().isEmpty());
  EXPECT_EQ(g.boundingRect(), QRect(0, 0, 100, 70));
  for (const QPoint p : {QPoint(0, 0), QPoint(63, 63), QPoint(10, 40), QPoint(96, 64), QPoint(99, 69)})
    EXPECT_TRUE(g.contains(p)) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(64, 0), QPoint(0, 64), QPoint(95, 63), QPoint(70, 30)})
    EXPECT_FALSE(g.contains(p)) << p.x() << "," << p.y();
  EXPECT_LE(g.rectCount(), 3);  // one run per row of tiles
}
