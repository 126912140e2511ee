#pragma once

#include "editors/packedword.h"
#include "editors/tableeditor.h"
#include "tables/door.h"

#include <cstdint>
#include <memory>

namespace ui {
class CheckBox;
class ListBox;
class PictureBox;
class TextBox;
} // namespace ui

namespace editors {

// The four door kinds of item 559: flag byte and strength, with the door's
// picture.
class DoorEditor final : public TableEditor {
  Q_OBJECT

public:
  DoorEditor();
  ~DoorEditor() override;

  void init() override;
  void selectdoor(std::int16_t n);

  // The picture item of door n (1..4).
  static constexpr std::int32_t pictureitem(std::int16_t n) { return 3 * n + 107; }

  WorkingCopy<tables::door, 4> doors;
  std::int16_t selecteddoor = 0;

  ui::ListBox* DoorList = nullptr;
  ui::TextBox* Strength = nullptr;
  ui::TextBox* Byte0 = nullptr;
  ui::CheckBox* NonMaterialsCannotPass = nullptr;
  ui::CheckBox* ProjectilesCanPass = nullptr;
  ui::CheckBox* MirroredRandomly = nullptr;
  ui::PictureBox* Graphic = nullptr;

protected:
  void confirm() override;

private:
  tables::door& selected() { return doors(static_cast<std::size_t>(selecteddoor)); }
  void drawdoor();

  std::unique_ptr<PackedWord> byte0;
};

} // namespace editors
