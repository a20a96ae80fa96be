#pragma once
#include <cstdint>
#include <random>

#include "common/Services.h"

namespace common {

// A draw in 1..n: round(r × n + 1) with halves to the even neighbour, drawn again while
// outside 1..n. The value 1 therefore comes up half as often as each of 2..n; the games'
// boards depend on it, so it is kept.
int drawInRange(IRandom& random, int n);

// round(r × span + offset) with halves to even, for the Parts that give their own formula.
int roundedDraw(IRandom& random, double span, double offset);

// A random source that a number fixes: the same seed gives the same numbers on every machine
// (SplitMix64, fully specified). A reseed from the clock mixes the clock value and the count of
// reseeds into the seed instead of replacing it, so a run stays reproducible while two reseeds
// at the same clock value still differ.
class SeededRandom final : public IRandom {
 public:
  explicit SeededRandom(std::uint64_t seed);
  void seed(float clockValue) override;
  float next() override;

 private:
  std::uint64_t base_;
  std::uint64_t state_;
  std::uint64_t reseeds_ = 0;
};

// A clock for seeded runs, where the real time would make every run different: it starts at
// `start` and moves on by `step` seconds at every reading (and by the time asked at every
// pause), so the generators' time limits count readings instead of wall time.
class SteppedClock final : public IClock {
 public:
  SteppedClock(float start, float step) : now_(start), step_(step) {}
  float now() override;
  void sleepMs(int ms) override;

 private:
  float now_;
  float step_;
};

// A seed nobody chose: 64 bits from the system's entropy.
std::uint64_t freshSeed();

class StdRandom final : public IRandom {
 public:
  StdRandom();
  void seed(float clockValue) override;
  float next() override;

 private:
  std::mt19937 engine_;
  std::uint32_t reseeds_ = 0;
};

}  // namespace common
