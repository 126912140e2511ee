#pragma once

#include <cstdint>
#include <string>

namespace core {

// Decimal text of number, left-padded with "0" to width characters; a longer
// text comes back whole. Zeros go in front of a minus sign (-5, 4 -> "00-5").
std::string zeropad(std::int32_t number, std::int32_t width);

// Upper-case hexadecimal text of the 16-bit number (-1 -> "FFFF"), left-padded
// with "0" to width characters.
std::string hexpad(std::int16_t number, std::int16_t width);

// Decimal text with the leading blank that the numeric boxes show for numbers
// of 0 and above (" 12", "-5").
std::string blankednumber(std::int64_t number);

} // namespace core
