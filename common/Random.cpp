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

namespace {
std::uint64_t splitMix(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : base_(seed), state_(seed) {}

void SeededRandom::seed(float clockValue) {
  std::uint64_t mix = base_ ^ (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(clockValue)) << 32) ^ ++reseeds_;
  state_ = splitMix(mix);
}

float SeededRandom::next() { return static_cast<float>(splitMix(state_) >> 40) * (1.0f / 16777216.0f); }

float SteppedClock::now() {
  const float v = now_;
  now_ += step_;
  return v;
}

void SteppedClock::sleepMs(int ms) { now_ += static_cast<float>(ms) / 1000.0f; }

std::uint64_t freshSeed() {
  std::random_device entropia;
  return entropia() | (std::uint64_t{entropia()} << 32);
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
