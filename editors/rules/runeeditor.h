#pragma once

#include "editors/tableeditor.h"

#include <array>
#include <cstdint>

namespace ui {
class TextBox;
}

namespace editors {

// The 24 rune mana multipliers and the 6 rune difficulty multipliers of item
// 560, all shown at once.
class RuneEditor final : public TableEditor {
  Q_OBJECT

public:
  RuneEditor();

  void init() override;

  // Index n holds multiplier n (index 0 unused).
  std::array<std::uint8_t, 25> runes{};
  std::array<std::uint8_t, 7> runemultipliers{};

  // ManaMultipliers(i): rune level i / 6 + 1, column i % 6.
  std::array<ui::TextBox*, 24> ManaMultipliers{};
  std::array<ui::TextBox*, 6> RuneDifficulty{};

protected:
  void confirm() override;
};

} // namespace editors
