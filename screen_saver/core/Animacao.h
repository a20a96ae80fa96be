#pragma once
// The moving parts of the saver and of its preview, without any window: random steps with
// their wrap rules, the one-in-400 change and the mouse rule.
#include <array>
#include <cstdint>

#include "common/Services.h"
#include "screen_saver/core/SSzurpaModulo.h"

namespace brelmo {

// round(r * 2a + pos - a) in single precision, halves to even; then the wrap: past
// `maximo` the position becomes -a, and below -a it becomes `maximo`.
std::int16_t passoComVolta(std::int16_t pos, float r, int a, int maximo);

// Seconds since midnight rounded, modulo the seven shapes.
std::uint8_t formaDoRelogio(float segundos);

// Base colour of the coloured strip: three draws for multiple colours, else the split of
// CorForma into its components.
struct CorBase {
  int R = 0, G = 0, B = 0;
  bool operator==(const CorBase&) const = default;
};
CorBase escolherCorBase(std::int32_t corForma, common::IRandom& random);

// State of the animation window.
struct Zurpa {
  static constexpr int kAmplitude = 16;
  std::array<std::int16_t, kMaxQuantidade + 1> PosX{};  // 1-based, like the settings
  std::array<std::int16_t, kMaxQuantidade + 1> PosY{};
  std::int16_t MaxX = 0, MaxY = 0;
  std::int16_t UltimoX = 0, UltimoY = 0;
};

// Steps 5 to 7 of loading: shape from the clock when multiple shapes are on, the bounds
// and the starting positions.
void carregarZurpa(Zurpa& z, Configuracao& c, int larguraTela, int alturaTela,
                   common::IRandom& random, common::IClock& clock);

// Step 1 of a tick: one chance in 400 to reseed and change colour and/or shape. Returns
// true when the strip must be coloured again.
bool sortearMudanca(Configuracao& c, common::IRandom& random, common::IClock& clock);
// Step 2.1 and 2.2 of a tick for shape i.
void moverForma(Zurpa& z, int i, common::IRandom& random);

// The ticks of a timer every `intervaloMs` that fell due by `agoraMs` (counted from its start)
// and were not run yet (`feitos` counts those run, and is brought up to date): the animation
// runs them in a row when it draws a frame, so that it moves at the timer's pace while it
// draws no faster than the screen shows. At most `maximo`: after a stall the older ones are
// dropped, as a busy timer drops them.
int ticksDevidos(long long& feitos, long long agoraMs, int intervaloMs, int maximo);

// The movement rule; true when the saver must end.
bool movimentoEncerra(Zurpa& z, int x, int y);

// State of the preview window.
struct PreviewEstado {
  static constexpr int kAmplitude = 5;
  static constexpr int kMaxX = 151;
  static constexpr int kMaxY = 111;
  static constexpr int kEsperaMs = 5000;
  std::int16_t PosX = 0, PosY = 0;
};
void carregarPreview(PreviewEstado& p, common::IRandom& random);
// Returns false while the first five seconds after loading run (nothing moves or draws).
bool passoPreview(PreviewEstado& p, long long msDesdeCarga, common::IRandom& random);

}  // namespace brelmo
