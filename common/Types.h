#pragma once
// Conventions shared by the programs: 16-bit booleans, rounding and the 16-colour palette.
#include <cmath>
#include <cstdint>

namespace common {

// Booleans are 16-bit values, -1 for true and 0 for false, in memory and in every file.
using Bool16 = std::int16_t;
inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;
constexpr Bool16 toBool16(bool b) { return b ? kTrue : kFalse; }
// Any non-zero value reads as true, as the old runtime did.
constexpr bool isTrue(Bool16 b) { return b != 0; }

// Round to the nearest integer, halves to the even neighbour (banker's rounding).
inline double roundHalfEven(double v) {
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1.0;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Colours are 0x00BBGGRR, red in the low byte.
using Rgb = std::uint32_t;
constexpr Rgb rgb(unsigned r, unsigned g, unsigned b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr unsigned redOf(Rgb c) { return c & 0xFF; }
constexpr unsigned greenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr unsigned blueOf(Rgb c) { return (c >> 16) & 0xFF; }

// The classic 16-colour palette; n outside 0..15 is taken modulo 16.
constexpr Rgb paletteColor(int n) {
  constexpr Rgb kPalette[16] = {
      rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  return kPalette[((n % 16) + 16) % 16];
}

}  // namespace common
