#pragma once

#include "editors/placement/custompaletteeditor.h"
#include "editors/placement/placementboxes.h"
#include "editors/placement/placementpreview.h"
#include "editors/tableeditor.h"
#include "tables/decorationinfo.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class QHideEvent;

namespace ui {
class CommandButton;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// What a kind of decoration placement window shows: its numbers and how its
// marker and picture sit on the placement.
struct DecorationKind {
  const char* name;
  const char* caption;
  DistanceKind palette;
  std::int16_t groups;
  std::vector<const char*> locations; // row texts of the view locations, nearest last
  std::int32_t decorations;
  bool outline;                  // a red outline marks the placement
  std::int32_t markeroffset;     // canvas pixels of the handle left of and above the placement
  std::int32_t TransparentPixel; // colour of the picture that leaves the view unchanged
};

// Where the decorations of one kind sit in the dungeon view. The decorations
// of a group share the group's placements, one rectangle per view location;
// selecting a decoration shows its group's placement, and a group click
// assigns the current decoration to that group. Placements and group numbers
// are edited in a working copy that Ok writes back into item 558.
class DecorationPlacementEditor : public TableEditor, public CustomPaletteOpener, public PlacementBoxes {
  Q_OBJECT

public:
  void init() override;
  void selectgroup(std::int16_t n);
  void selectlocation(std::int16_t n);
  void selectdecoration(std::int32_t n);
  // The full redraw of the view.
  void update();
  void returnCustomPaletteEditor(CustomPaletteEditor& window) override;

  // Working copies: the placement of group g at location l, and the group
  // number of decoration d (all from 1).
  tables::decorationinfo& decorationinfos(std::int16_t g, std::int16_t l);
  std::uint8_t& decorationgroups(std::int32_t d);

  std::int16_t selectedgroup = 1;
  std::int16_t selectedlocation = 1;
  std::int32_t selecteddecoration = 1;
  std::int32_t selectedimage = 0;

  ui::ListBox* CGLocationList = nullptr;
  ui::ListBox* CGGroupList = nullptr;
  ui::ListBox* CGDecorationList = nullptr;
  ui::CommandButton* PaletteInfo = nullptr;
  placementpreview* preview = nullptr;

protected:
  explicit DecorationPlacementEditor(DecorationKind kind);

  // The name of decoration d in its list.
  virtual QString decorationname(std::int32_t d) const = 0;
  // The walls and doors of the selected location, in the main palette.
  virtual void drawwalls() = 0;
  virtual ViewDepth depth() const = 0;
  // The viewport point that the selected location's placements count from.
  virtual QPoint origin() const { return {}; }
  // The picture of the selected decoration at the selected location.
  virtual std::int32_t picture(bool& mirrored) const = 0;
  // The live records that init copies and Ok writes.
  virtual tables::decorationinfo& liveplacement(std::int16_t g, std::int16_t l) = 0;
  virtual std::uint8_t livegroup(std::int32_t d) const = 0;
  virtual void setlivegroup(std::int32_t d, std::uint8_t g) = 0;
  // The window's own lists and records, refilled before the selection.
  virtual void initextra() {}

  void confirm() override;

  const DecorationKind kind;

private:
  // The working placement of the selected group and location; nullptr for a
  // decoration whose stored group has no row.
  tables::decorationinfo* working();
  void drawplacement();
  void hideplacement();
  void CGDecorationList_Click();
  void CGGroupList_Click();

  std::vector<tables::decorationinfo> placements;
  std::vector<std::uint8_t> groups;
};

} // namespace editors
