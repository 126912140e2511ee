#pragma once

#include "core/textfield.h"

#include <cstdint>

namespace core {

// Reads the number that leads the box's text (0 when there is none), rounds it
// halves to even and clamps it into min..max (min wins when min > max). When
// the box does not show exactly that number's text (" 12", "-5") the text is
// rewritten and the caret put at its end. A lone "-" is left alone when min is
// negative, so that a negative number can be typed.
std::int16_t clampint(TextField& box, std::int32_t min, std::int32_t max);

// As clampint for 32-bit numbers, without the lone "-" rule.
std::int32_t clamplong(TextField& box, std::int32_t min, std::int32_t max);

// The leading number of text as the clamps read it: blanks skipped, then an
// optional sign, digits and an optional decimal point with digits.
double leadingnumber(const std::string& text);

} // namespace core
