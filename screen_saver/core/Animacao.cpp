/*
 * Moves the saver's shapes and the preview without a window. passoComVolta is the single random
 * step that both moverForma and passoPreview use, each with its own amplitude and bounds.
 * carregarZurpa and carregarPreview set the starting positions, and sortearMudanca is the first
 * step of each tick. ticksDevidos decides how many ticks run per frame. movimentoEncerra keeps the
 * last mouse position inside the Zurpa from one call to the next.
 */
#include "screen_saver/core/Animacao.h"

#include <algorithm>
#include <cmath>

namespace brelmo {

std::int16_t passoComVolta(std::int16_t pos, float r, int a, int maximo) {
  // The step spreads pos over pos-a..pos+a. For example, with pos 100, a 16 and r 0.5, v is
  // 0.5*32+100-16 = 100, so the shape does not move.
  const float v = r * static_cast<float>(2 * a) + static_cast<float>(pos) - static_cast<float>(a);
  int p = static_cast<int>(common::roundHalfEven(v));
  // The two checks run in this order, so a value past maximo becomes -a, which is not below -a and
  // so stays there.
  if (p > maximo) p = -a;
  if (p < -a) p = maximo;
  return static_cast<std::int16_t>(p);
}

std::uint8_t formaDoRelogio(float segundos) {
  const long long s = static_cast<long long>(common::roundHalfEven(segundos));
  // Adding kFormas before the second modulo keeps the result in 0..6 even for negative seconds: -1
  // gives ((-1%7)+7)%7 = 6.
  return static_cast<std::uint8_t>(((s % kFormas) + kFormas) % kFormas);
}

CorBase escolherCorBase(std::int32_t corForma, common::IRandom& random) {
  if (corForma == -1) {
    CorBase c;
    c.R = static_cast<int>(std::floor(random.next() * 255.0));
    c.G = static_cast<int>(std::floor(random.next() * 255.0));
    c.B = static_cast<int>(std::floor(random.next() * 255.0));
    return c;
  }
  // Splits 0x00BBGGRR into its parts: 0x00123456 gives R 0x56, G 0x34 and B 0x12.
  return {corForma % 256, (corForma % 65536) / 256, corForma / 65536};
}

void carregarZurpa(Zurpa& z, Configuracao& c, int larguraTela, int alturaTela,
                   common::IRandom& random, common::IClock& clock) {
  if (common::isTrue(c.MultiplasFormas)) c.Forma = formaDoRelogio(clock.now());
  z.MaxX = static_cast<std::int16_t>(larguraTela - 1);
  z.MaxY = static_cast<std::int16_t>(alturaTela - 1);
  // Fills indices 1..Quantidade of the 1-based arrays; index 0 is never set here.
  for (int i = 1; i <= c.Quantidade; ++i) {
    z.PosX[i] = static_cast<std::int16_t>(common::roundHalfEven(static_cast<float>(z.MaxX) * random.next()));
    z.PosY[i] = static_cast<std::int16_t>(common::roundHalfEven(static_cast<float>(z.MaxY) * random.next()));
  }
  // A last position of (0,0) means no mouse position has been seen yet, and movimentoEncerra
  // treats it that way.
  z.UltimoX = 0;
  z.UltimoY = 0;
}

bool sortearMudanca(Configuracao& c, common::IRandom& random, common::IClock& clock) {
  // Of the truncated values, only 200 passes.
  if (static_cast<int>(random.next() * 400.0f) != 200) return false;
  random.seed(clock.now());
  if (common::isTrue(c.MultiplasFormas)) c.Forma = formaDoRelogio(clock.now());
  // The shape may change in either case, but only multiple colours make the strip need
  // recolouring.
  return c.CorForma == -1;
}

void moverForma(Zurpa& z, int i, common::IRandom& random) {
  const float rx = random.next();
  z.PosX[i] = passoComVolta(z.PosX[i], rx, Zurpa::kAmplitude, z.MaxX);
  const float ry = random.next();
  z.PosY[i] = passoComVolta(z.PosY[i], ry, Zurpa::kAmplitude, z.MaxY);
}

int ticksDevidos(long long& feitos, long long agoraMs, int intervaloMs, int maximo) {
  const long long devidos = agoraMs / std::max(1, intervaloMs);
  // The count is never negative and never above maximo. feitos only grows, so a clock that goes
  // back makes no ticks due until it catches up. With interval 10, agoraMs 105 and feitos 7,
  // devidos is 10 and three ticks run.
  const long long n = std::clamp(devidos - feitos, 0LL, static_cast<long long>(std::max(0, maximo)));
  feitos = std::max(feitos, devidos);
  return static_cast<int>(n);
}

bool movimentoEncerra(Zurpa& z, int x, int y) {
  const int dx = std::abs(z.UltimoX - x);
  const int dy = std::abs(z.UltimoY - y);
  // A jump of 2 or more on either axis ends the saver. The first report, while both stored values
  // are 0, is only stored, and a position of exactly (0,0) looks unset again.
  if ((dx >= 2 || dy >= 2) && (z.UltimoX != 0 || z.UltimoY != 0)) return true;
  z.UltimoX = static_cast<std::int16_t>(x);
  z.UltimoY = static_cast<std::int16_t>(y);
  return false;
}

void carregarPreview(PreviewEstado& p, common::IRandom& random) {
  p.PosX = static_cast<std::int16_t>(random.next() * 151.0f);
  p.PosY = static_cast<std::int16_t>(random.next() * 111.0f);
}

bool passoPreview(PreviewEstado& p, long long msDesdeCarga, common::IRandom& random) {
  // Measured from loading rather than against the time of day, so that a load just before
  // midnight still waits its five seconds.
  if (msDesdeCarga < PreviewEstado::kEsperaMs) return false;
  const float rx = random.next();
  p.PosX = passoComVolta(p.PosX, rx, PreviewEstado::kAmplitude, PreviewEstado::kMaxX);
  const float ry = random.next();
  p.PosY = passoComVolta(p.PosY, ry, PreviewEstado::kAmplitude, PreviewEstado::kMaxY);
  return true;
}

}  // namespace brelmo
