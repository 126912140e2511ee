/*
 * Converts numbers to text; the two padded forms share a helper that lengthens short text and
 * never cuts long text.
 */
#include "core/numbertext.h"

#include <cstdio>

namespace core {

namespace {
std::string padleft(std::string text, std::int32_t width) {
  if (width > static_cast<std::int32_t>(text.size()))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}
} // namespace

std::string zeropad(std::int32_t number, std::int32_t width) {
  return padleft(std::to_string(number), width);
}

std::string hexpad(std::int16_t number, std::int16_t width) {
  char digits[8];
  // Going through uint16_t prevents sign extension: -1 gives FFFF, so four digits at most reach
  // the buffer.
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(number)));
  return padleft(digits, width);
}

std::string blankednumber(std::int64_t number) {
  return number >= 0 ? " " + std::to_string(number) : std::to_string(number);
}

} // namespace core
