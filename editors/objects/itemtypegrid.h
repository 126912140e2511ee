#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

namespace ui {
class PictureBox;
class Shape;
} // namespace ui

namespace editors {

// The icons of the 200 item types: the pictures of items 42 to 48 at 200 %,
// one under the other, in cells of 32 x 32 pixels, 16 to a row; the select
// box frames the selected type's cell.
class ItemTypeGrid {
public:
  static constexpr int cell = 32;
  static constexpr int types = 200;

  ItemTypeGrid(QWidget* window, int left, int top);

  // In the main palette, which stays the current palette.
  void draw();
  void frame(std::int32_t type);
  // The type whose cell holds the pixel; none beyond the 200 types.
  static std::optional<std::int32_t> typeat(int x, int y);

  ui::PictureBox* Graphic = nullptr;
  ui::Shape* SelectBox = nullptr;
};

} // namespace editors
