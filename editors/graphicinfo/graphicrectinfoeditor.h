#pragma once

#include "editors/tableeditor.h"
#include "tables/graphicrect.h"
#include "tables/rectcatalogue.h"

#include <cstdint>

namespace ui {
class CheckBox;
class ListBox;
class PictureBox;
class Shape;
class TextBox;
class TextView;
} // namespace ui

namespace editors {

// The 171 graphic rectangles of item 558: where each is drawn in the dungeon
// view (outlined over the empty view at twice the game's scale) and where it
// is taken from in its picture (outlined over the picture).
class GraphicRectInfoEditor final : public TableEditor {
  Q_OBJECT

public:
  GraphicRectInfoEditor();

  void init() override;
  void selectrect(std::int16_t num);
  void update();

  WorkingCopy<tables::graphicrect, tables::graphicrectcount> graphicrects;
  std::int16_t selectedrect = 1;

  ui::ListBox* CGRectList = nullptr;
  ui::TextBox* GX1 = nullptr;
  ui::TextBox* GY1 = nullptr;
  ui::TextBox* GX2 = nullptr;
  ui::TextBox* GY2 = nullptr;
  ui::TextBox* GWidth = nullptr;
  ui::TextBox* GHeight = nullptr;
  ui::TextBox* GSrcX = nullptr;
  ui::TextBox* GSrcY = nullptr;
  ui::TextBox* GName = nullptr;
  ui::TextBox* GGraphicNum = nullptr;
  ui::TextBox* GGraphicNumText = nullptr;
  ui::TextView* GDescription = nullptr;
  ui::CheckBox* CBMirrored = nullptr;
  ui::PictureBox* GraphicB = nullptr;
  ui::Shape* GRectShape = nullptr;
  ui::PictureBox* GraphicA = nullptr;
  ui::Shape* GSrcRectShape = nullptr;

protected:
  void confirm() override;

private:
  tables::graphicrect& selected() { return graphicrects(static_cast<std::size_t>(selectedrect)); }
  void paintview();
};

} // namespace editors
