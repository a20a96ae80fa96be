#pragma once
#include <random>

#include "common/Services.h"

namespace common {

// A draw in 1..n: round(r × n + 1) with halves to the even neighbour, drawn again while
// outside 1..n. The value 1 therefore comes up half as often as each of 2..n; the games'
// boards depend on it, so it is kept.
int drawInRange(IRandom& random, int n);

// round(r × span + offset) with halves to even, for the Parts that give their own formula.
int roundedDraw(IRandom& random, double span, double offset);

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
