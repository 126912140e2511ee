#pragma once

#include "editors/numericbox.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class CheckBox;
class TextBox;
} // namespace ui

namespace editors {

// A packed word shown three ways at once: its own box, a check box per flag
// bit and a box per sub-field. A change on any side stores through the
// record's setter under the guard and rewrites every other side from the
// stored word, so the sides never disagree.
class PackedWord {
public:
  PackedWord(bool& guard, std::function<std::int32_t()> get);
  PackedWord(const PackedWord&) = delete;
  PackedWord& operator=(const PackedWord&) = delete;

  void bindword(ui::TextBox& box, Range range, std::function<void(std::int32_t)> set);
  // setter receives 1 for ticked and 0 for clear.
  void addbit(ui::CheckBox& box, int bit, std::function<void(std::int16_t)> setter);
  // A flag stored inverted: the box is ticked while the bit is clear (setter
  // still receives the box's value).
  void addclearbit(ui::CheckBox& box, int bit, std::function<void(std::int16_t)> setter);
  // The field of width bits from bit shift up.
  void addfield(ui::TextBox& box, int shift, int width, Range range,
                std::function<void(std::int32_t)> setter);
  // Runs after every store, still under the guard (a list row, a preview).
  void onstore(std::function<void()> after) { after_ = std::move(after); }

  // Every side from the stored word; the caller decides about the guard.
  void show() { showexcept(nullptr); }

private:
  struct Bit {
    ui::CheckBox* box;
    int bit;
    bool inverted;
  };
  struct Field {
    ui::TextBox* box;
    int shift;
    int width;
  };
  void connectbit(ui::CheckBox& box, std::function<void(std::int16_t)> setter);
  void showexcept(const QObject* source);
  void stored(const QObject* source);

  bool& guard_;
  std::function<std::int32_t()> get_;
  ui::TextBox* wordbox_ = nullptr;
  std::vector<Bit> bits_;
  std::vector<Field> fields_;
  std::function<void()> after_;
};

} // namespace editors
