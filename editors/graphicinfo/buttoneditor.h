#pragma once

#include "editors/tableeditor.h"
#include "tables/buttonnames.h"
#include "tables/csbbutton.h"

#include <cstdint>

namespace ui {
class ListBox;
class PictureBox;
class Shape;
class TextBox;
class TextView;
} // namespace ui

namespace editors {

// The 152 clickable areas of the game screen (item 561), each outlined over
// a picture of the screen at twice its size.
class ButtonEditor final : public TableEditor {
  Q_OBJECT

public:
  ButtonEditor();

  void init() override;
  void selectcsbbutton(std::int16_t num);
  void update();

  WorkingCopy<tables::csbbutton, tables::csbbuttoncount> clickablebuttons;
  std::int16_t selectedcsbbutton = 1;

  ui::ListBox* CGCSBButtonList = nullptr;
  ui::TextBox* GWord0 = nullptr;
  ui::TextBox* GButton = nullptr;
  ui::TextBox* GX1 = nullptr;
  ui::TextBox* GY1 = nullptr;
  ui::TextBox* GX2 = nullptr;
  ui::TextBox* GY2 = nullptr;
  ui::TextBox* GName = nullptr;
  ui::TextView* GDescription = nullptr;
  ui::PictureBox* ImageA = nullptr;
  ui::Shape* RectShape = nullptr;

protected:
  void confirm() override;

private:
  tables::csbbutton& selected() { return clickablebuttons(static_cast<std::size_t>(selectedcsbbutton)); }
  // Buttons behind the last one that the item holds are never written back:
  // they are shown, but not offered for editing.
  bool stored(std::int16_t num) const;

  int storedbuttons = tables::csbbuttoncount;
};

} // namespace editors
