#include "common/Random.h"

#include <bit>
#include <cassert>

namespace common {

int drawInRange(IRandom& random, int n) {
  assert(n >= 1);
  for (;;) {
    const double u = roundHalfEven(static_cast<double>(random.next()) * n + 1.0);
    if (u >= 1.0 && u <= n) return static_cast<int>(u);
  }
}

int roundedDraw(IRandom& random, double span, double offset) {
  return static_cast<int>(roundHalfEven(static_cast<double>(random.next()) * span + offset));
}

StdRandom::StdRandom() : engine_(std::random_device{}()) {}

void StdRandom::seed(float clockValue) {
  // Two seeds within the same clock tick must still differ, so the count of reseeds and
  // the process's own entropy are mixed in.
  static const std::uint32_t salt = std::random_device{}();
  std::seed_seq seq{std::bit_cast<std::uint32_t>(clockValue), ++reseeds_, salt};
  engine_.seed(seq);
}

float StdRandom::next() {
  // 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace common
