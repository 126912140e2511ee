#include "core/fieldclamp.h"

#include "core/numbertext.h"
#include "core/rounding.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace core {

double leadingnumber(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ')
    ++pos;
  const std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    ++pos;
  bool digits = false;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    ++pos;
    digits = true;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      digits = true;
    }
  }
  if (!digits)
    return 0.0;
  // strtod on the exact span, so no locale or exponent form sneaks in.
  const std::string number = text.substr(start, pos - start);
  return std::strtod(number.c_str(), nullptr);
}

namespace {
std::int64_t clamped(const std::string& text, std::int32_t min, std::int32_t max) {
  double value = roundhalfeven(leadingnumber(text));
  // Compare as doubles first: a text of many digits is beyond any integer.
  if (value > static_cast<double>(max))
    value = max;
  if (value < static_cast<double>(min))
    value = min;
  return static_cast<std::int64_t>(value);
}

void showclamped(TextField& box, std::int64_t number) {
  const std::string wanted = blankednumber(number);
  if (box.text() != wanted) {
    box.settext(wanted);
    box.movecarettoend();
  }
}
} // namespace

std::int16_t clampint(TextField& box, std::int32_t min, std::int32_t max) {
  // The result must fit 16 bits whatever range a caller passes.
  const std::int64_t number = clamped(box.text(), min, max);
  const auto result = static_cast<std::int16_t>(number < -32768 ? -32768 : number > 32767 ? 32767 : number);
  if (min < 0 && box.text() == "-")
    return result;
  showclamped(box, result);
  return result;
}

std::int32_t clamplong(TextField& box, std::int32_t min, std::int32_t max) {
  const auto result = static_cast<std::int32_t>(clamped(box.text(), min, max));
  showclamped(box, result);
  return result;
}

} // namespace core
