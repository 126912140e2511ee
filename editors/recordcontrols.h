#pragma once

#include "editors/numericbox.h"

#include <cstdint>
#include <functional>
#include <span>

class QString;

namespace ui {
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The record list of a graphic-info editor: row k holds k as two digits and
// the k-th name, and stands for record k + 1.
void fillrecordlist(ui::ListBox& list, std::span<const char* const> names);
// The same for count rows, the k-th name given by name(k).
void fillrecordlist(ui::ListBox& list, int count, const std::function<QString(int)>& name);

// A click on the list shows record row + 1 through select, under the guard.
void bindrecordlist(ui::ListBox& list, bool& guard, std::function<void(std::int16_t)> select);

// A box of one byte of the shown record (0..255, guarded), with the
// window's redraw after each store when one is given.
template <class Record>
void bindbyte(ui::TextBox& box, bool& guard, std::function<Record&()> shown, std::uint8_t Record::*member,
              std::function<void()> redraw = {}) {
  bindnumber(
      box, &guard, {Clamp::int16, 0, 255},
      [shown = std::move(shown), member](std::int32_t v) { shown().*member = static_cast<std::uint8_t>(v); },
      std::move(redraw));
}

} // namespace editors
