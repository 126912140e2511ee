#pragma once

#include "editors/placement/placementboxes.h"
#include "editors/placement/placementpreview.h"
#include "editors/tableeditor.h"
#include "tables/decorationinfo.h"

#include <array>
#include <cstdint>

namespace ui {
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// Where the dungeon view draws the door button (item 315) at its four view
// locations: the button placements of item 558, shown in front of a closed
// door of the chosen kind, which serves the view only.
class ButtonGraphicInfoEditor final : public TableEditor, public PlacementBoxes {
  Q_OBJECT

  // X1Coord, Y1Coord, X2Coord, Y2Coord, GWidth and GHeight come with PlacementBoxes.
public:
  static constexpr int locations = 4;

  ButtonGraphicInfoEditor();

  void init() override;
  void selectlocation(std::int16_t n);
  void selectdoor(std::int32_t n);
  // The full redraw of the view.
  void update();

  // The working placement of location n (1 to 4).
  tables::decorationinfo& decorationinfos(std::int16_t n) {
    return placements.at(static_cast<std::size_t>(n - 1));
  }
  // The door picture drawn at the selected location for the selected kind.
  std::int32_t doorpicture() const;

  std::int16_t selectedlocation = 1;
  std::int32_t selecteddoor = 1;

  ui::ListBox* CGLocationList = nullptr;
  ui::ListBox* CGDoorList = nullptr;
  placementpreview* preview = nullptr;

protected:
  void confirm() override;

private:
  tables::decorationinfo* workingplacement();

  std::array<tables::decorationinfo, locations> placements{};
};

} // namespace editors
