#pragma once

#include <cmath>
#include <cstdint>

namespace core {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), the one
// rounding rule of every size and percentage the editor computes.
inline double roundhalfeven(double value) {
  return std::nearbyint(value); // the default floating-point mode is to-nearest-even
}

// Same for an exact ratio numerator / denominator (denominator > 0), so that
// integer scalings such as width * percent / 100 never pass through a float.
inline std::int64_t roundhalfeven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) { // floor division
    remainder += denominator;
    --quotient;
  }
  const std::int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
    ++quotient;
  return quotient;
}

} // namespace core
