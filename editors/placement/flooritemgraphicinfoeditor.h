#pragma once

#include "editors/placement/custompaletteeditor.h"
#include "editors/placement/placementpreview.h"
#include "editors/tableeditor.h"
#include "tables/drawlocgroup.h"

#include <array>
#include <cstdint>

class QHideEvent;

namespace ui {
class CheckBox;
class CommandButton;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// Where the game draws items lying on the floor: the 3 x 10 floor-item
// drawing-location groups of item 558, shown with the selected item's
// picture at the five positions of the selected group and view location
// and, on request, the wall niche of that depth.
class FloorItemGraphicInfoEditor final : public TableEditor, public CustomPaletteOpener {
  Q_OBJECT

public:
  static constexpr int items = 85;
  static constexpr int groups = 3;
  static constexpr int locations = 10;

  FloorItemGraphicInfoEditor();

  void init() override;
  void selectgroup(std::int16_t num);
  void selectlocation(std::int16_t num);
  void selectitem(std::int16_t num);
  // The full redraw of the view.
  void update();
  void returnCustomPaletteEditor(CustomPaletteEditor& window) override;

  // Working copy: group g (1 to 3) at location l (1 to 10).
  tables::drawlocgroup& flooritemgroups(std::int16_t g, std::int16_t l);

  std::int16_t selecteditem = 1;
  std::int16_t selectedgroup = 1;
  std::int16_t selectedlocation = 1;
  std::int16_t selectedimage = 0;

  ui::ListBox* CGItemList = nullptr;
  ui::ListBox* CGGroupList = nullptr;
  ui::ListBox* CGLocationList = nullptr;
  std::array<ui::TextBox*, 5> XCoord{};
  std::array<ui::TextBox*, 5> YCoord{};
  std::array<ui::CheckBox*, 5> Draw{};
  ui::CommandButton* PaletteInfo = nullptr;
  placementpreview* preview = nullptr;

protected:
  void confirm() override;
  void hideEvent(QHideEvent* event) override;

private:
  // The working group of the selected group and location; nullptr for an
  // item whose stored group has no row (3 and above).
  tables::drawlocgroup* workinggroup();
  void drawniche();
  void showpositions(const tables::drawlocgroup& group);
  // Draw(0) to Draw(3) checked, Draw(4) (the niche) not.
  void resetdrawflags();

  std::array<std::array<tables::drawlocgroup, locations>, groups> groupcopies{};
};

} // namespace editors
