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

// Where the dungeon view draws floor decorations: the 3 x 9 placements of
// item 558, the graphic-number offset of each view location and the
// placement group of each of the ten decorations, shown with the selected
// decoration's picture stretched into its placement over ceiling and floor.
class FloorDecorationGraphicInfoEditor final : public TableEditor, public PlacementBoxes {
  Q_OBJECT

  // X1Coord, Y1Coord, X2Coord, Y2Coord, GWidth and GHeight come with PlacementBoxes.
public:
  static constexpr int decorations = 10;
  static constexpr int locations = 9;

  FloorDecorationGraphicInfoEditor();

  void init() override;
  void selectgroup(std::int16_t n);
  void selectlocation(std::int16_t n);
  void selectdecoration(std::int32_t n);
  // The full redraw of the view.
  void update();

  // Working copies: placement set g (1 to 3) at location l (1 to 9); the
  // offset of location k (1 to 10, the tenth unused); the group number of
  // decoration d (1 to 10).
  tables::decorationinfo& decorationinfos(std::int16_t g, std::int16_t l);
  std::uint8_t& decorationoffsets(std::int16_t k) { return offsets.at(static_cast<std::size_t>(k - 1)); }
  std::uint8_t& decorationgroups(std::int32_t d) { return groups.at(static_cast<std::size_t>(d - 1)); }

  std::int16_t selectedgroup = 1;
  std::int16_t selectedlocation = 1;
  std::int32_t selecteddecoration = 1;
  std::int16_t selectedimage = 0;

  ui::ListBox* CGDecorationList = nullptr;
  ui::ListBox* CGLocationList = nullptr;
  ui::ListBox* CGGroupList = nullptr;
  ui::TextBox* GOffset = nullptr;
  placementpreview* preview = nullptr;

protected:
  void confirm() override;

private:
  // The placement being edited; nullptr while the decoration's stored group
  // has no row (3 and above).
  tables::decorationinfo* workingplacement();
  void CGGroupList_Click();

  std::array<std::array<tables::decorationinfo, locations>, 3> placements{};
  std::array<std::uint8_t, 10> offsets{};
  std::array<std::uint8_t, decorations> groups{};
};

} // namespace editors
