#pragma once

#include <cstdint>
#include <functional>

namespace ui {
class TextBox;
}

namespace editors {

// Which field clamp reads a box: clampint (16-bit) or clamplong (32-bit).
enum class Clamp { int16, int32 };

struct Range {
  Clamp clamp = Clamp::int16;
  std::int32_t min = 0;
  std::int32_t max = 0;
};

// The box's text for a number: blank-led decimal (" 12", "-5"), the text the
// clamps leave alone.
void shownumber(ui::TextBox& box, std::int64_t value);

// The box's number through its clamp, which rewrites the box when its text is
// not the clamped number's.
std::int32_t readnumber(ui::TextBox& box, Range range);

// Every Change of the box reads it through its clamp and hands the number to
// store, then runs refresh (the controls that depend on the value). With a
// guard, a Change while the guard is set does nothing, and the guard is held
// while storing and refreshing; without one (nullptr), every Change stores.
void bindnumber(ui::TextBox& box, bool* guard, Range range, std::function<void(std::int32_t)> store,
                std::function<void()> refresh = {});

} // namespace editors
