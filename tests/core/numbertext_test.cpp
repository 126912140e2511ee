/*
 * Runs the number-to-text and rounding helpers over small tables of inputs and expected results,
 * mostly at the edges: negative numbers, widths too small, the lowest integer and exact halves.
 */
#include "core/numbertext.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Shared by the zeropad and hexpad tests; the latter narrows both numbers to 16 bits.
struct PadCase {
  std::int32_t number;
  std::int32_t width;
  std::string text;
};

TEST(ZeroPad, PadsToWidthAndNeverCuts) {
  // The sign counts towards the width and the zeros go before it, so -5 to 4 gives 00-5. A width
  // of zero or less adds nothing.
  const PadCase cases[] = {
      {7, 4, "0007"},  {12345, 4, "12345"}, {0, 2, "00"}, {120, 2, "120"},
      {-5, 4, "00-5"}, {563, 0, "563"},     {5, -3, "5"}, {-2147483647 - 1, 1, "-2147483648"},
  };
  for (const PadCase& c : cases)
    EXPECT_EQ(core::zeropad(c.number, c.width), c.text) << c.number << " to " << c.width;
}

TEST(HexPad, UpperCaseSixteenBitDigits) {
  // Negative numbers appear as their 16-bit pattern, so -1 is FFFF even when the width is 2.
  const PadCase cases[] = {
      {255, 4, "00FF"}, {563, 4, "0233"}, {12, 4, "000C"},       {0, 1, "0"},
      {-1, 4, "FFFF"},  {-1, 2, "FFFF"},  {0x7FFF, 6, "007FFF"}, {-32768, 0, "8000"},
  };
  for (const PadCase& c : cases)
    EXPECT_EQ(core::hexpad(static_cast<std::int16_t>(c.number), static_cast<std::int16_t>(c.width)), c.text)
        << c.number << " to " << c.width;
}

TEST(BlankedNumber, BlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(core::blankednumber(12), " 12");
  EXPECT_EQ(core::blankednumber(0), " 0");
  EXPECT_EQ(core::blankednumber(-5), "-5");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    // 2.4999 and 2.5001 show that only exact halves go to the even neighbour.
    double value;
    double rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(core::roundhalfeven(c.value), c.rounded) << c.value;
}

// The integer form takes numerator and denominator, so a half is recognised without any
// floating-point error.
TEST(RoundHalfEven, ExactRatios) {
  const struct {
    std::int64_t numerator, denominator, rounded;
  } cases[] = {
      {5 * 150, 100, 8},                                     // 7.5 -> 8
      {3 * 150, 100, 4},                                     // 4.5 -> 4
      {32 * 200, 100, 64}, {29 * 200, 100, 58}, {-5, 2, -2}, // -2.5 -> -2
      {-7, 2, -4},                                           // -3.5 -> -4
      {7, 3, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::roundhalfeven(c.numerator, c.denominator), c.rounded)
        << c.numerator << "/" << c.denominator;
}

} // namespace
