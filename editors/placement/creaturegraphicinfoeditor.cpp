/*
 * Edits where creatures stand in the dungeon view and which group of positions each monster type
 * uses. init loads working copies from the live item 558, and confirm writes them back. Choosing a
 * monster sets its group, view list, picture and palette; choosing a location sets the palette
 * again. updatemonster prepares the custom palette and update draws with it, so a new monster or
 * location needs both, in that order.
 */
#include "editors/placement/creaturegraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/creaturenames.h"
#include "editors/placement/pointrows.h"
#include "editors/recordcontrols.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <algorithm>
#include <span>
#include <vector>

namespace editors {

namespace {

struct CreatureLocation {
  ViewDepth depth;
  std::int32_t xoffset;
  std::int16_t light; // light level of colours A and B
};
constexpr const char* locationnames[11] = {"D3 Center", "D3 Left",  "D3 Right",  "D2 Center",
                                           "D2 Left",   "D2 Right", "D1 Center", "D1 Left",
                                           "D1 Right",  "D0 Left",  "D0 Right"};
// The rows run parallel to locationnames: the fourth entry of both is D2 Center. D0 has no centre
// row.
constexpr CreatureLocation locations[11] = {
    {ViewDepth::D3, 0, 3},    {ViewDepth::D3, -100, 3}, {ViewDepth::D3, 100, 3}, {ViewDepth::D2, 0, 2},
    {ViewDepth::D2, -100, 2}, {ViewDepth::D2, 100, 2},  {ViewDepth::D1, 0, 1},   {ViewDepth::D1, -100, 1},
    {ViewDepth::D1, 100, 1},  {ViewDepth::D0, -100, 1}, {ViewDepth::D0, 100, 1}};

constexpr std::array<const char*, 5> pointlabels = {
    "Far Left:", "Far Right:", "Near Right:", "Near Left:", "Center:"};

// Which of the five points a monster of this space shows in a view.
std::array<bool, 5> drawnpoints(std::uint8_t space, bool sideview) {
  // The flags follow the order of pointlabels: far left, far right, near right, near left, centre.
  // A monster of space 1 therefore shows the near pair from the side and the far pair in its other
  // views.
  switch (space) {
  case 2:
    return {false, false, false, false, true};
  case 1:
    return sideview ? std::array<bool, 5>{false, false, true, true, false}
                    : std::array<bool, 5>{true, true, false, false, false};
  default:
    return {true, true, true, true, false};
  }
}

const CreatureLocation& location(std::int16_t number) {
  return locations[std::clamp<std::int16_t>(number, 1, 11) - 1];
}

tables::monstergraphicinfo& graphicinfo(std::int16_t monster) {
  return tables::gametables().f558.monstergraphicinfo(monster);
}

} // namespace

CreatureGraphicInfoEditor::CreatureGraphicInfoEditor()
    : TableEditor("CreatureGraphicInfoEditor", "Creature Graphic Info", 662, 458) {
  const PointRows rows = makepointrows(*this, pointlabels);
  XCoord = rows.XCoord;
  YCoord = rows.YCoord;
  Draw = rows.Draw;
  // The ticks steer the preview alone: a click redraws, and confirm does not store them.
  for (ui::CheckBox* box : Draw)
    connect(box, &ui::CheckBox::Click, this, [this] {
      if (!subchange)
        update();
    });
  preview = new placementpreview(
      *this, subchange, [this] { update(); }, [this] { return workinggroup(); }, XCoord, YCoord);
  preview->Graphic->move(8, 8);

  CGMonsterList = new ui::ListBox(this, "CGMonsterList", 2);
  CGMonsterList->setGeometry(464, 8, 190, 272);
  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGLocationList->setGeometry(8, 288, 120, 162);
  CGGroupList = new ui::ListBox(this, "CGGroupList", 2);
  CGGroupList->setGeometry(136, 288, 100, 58);
  CGViewList = new ui::ListBox(this, "CGViewList", 2);
  CGViewList->setGeometry(136, 354, 100, 96);
  // Name columns as wide as the lists allow, so that no list scrolls sideways.
  CGMonsterList->setcolumnwidths("15 pt;110 pt");
  CGLocationList->setcolumnwidths("15 pt;66 pt");
  CGGroupList->setcolumnwidths("15 pt;54 pt");
  CGViewList->setcolumnwidths("15 pt;54 pt");

  PaletteInfo = new ui::CommandButton(this, "PaletteInfo", "Edit Palette");
  PaletteInfo->setGeometry(520, 392, 134, 25);
  addokcancel(520, 592, 425, 62, 25);

  bindrecordlist(*CGMonsterList, subchange, [this](std::int16_t n) {
    selectmonster(n);
    update();
  });
  bindrecordlist(*CGGroupList, subchange, [this](std::int16_t n) {
    selectgroup(n);
    update();
  });
  bindrecordlist(*CGLocationList, subchange, [this](std::int16_t n) {
    selectlocation(n);
    update();
  });
  connect(CGViewList, &ui::ListBox::Click, this, &CreatureGraphicInfoEditor::CGViewList_Click);
  connect(PaletteInfo, &ui::CommandButton::Click, this,
          [this] { opencustompaletteeditor(*this, *this, DistanceKind::creature); });
}

// g and l count from 1; at() throws for a number outside the table.
tables::drawlocgroup& CreatureGraphicInfoEditor::creaturegroup(std::int16_t g, std::int16_t l) {
  return creaturegroups.at(static_cast<std::size_t>(g - 1)).at(static_cast<std::size_t>(l - 1));
}

tables::drawlocgroup* CreatureGraphicInfoEditor::workinggroup() {
  if (selectedgroup < 1 || selectedgroup > 3)
    return nullptr;
  // The pointer leads into the working copies, so edits made through it stay out of the live item
  // until confirm.
  return &creaturegroup(selectedgroup, std::clamp<std::int16_t>(selectedlocation, 1, 11));
}

void CreatureGraphicInfoEditor::init() {
  preview->drawbackground();
  preview->refresh();
  preview->setguidelines();

  fillrecordlist(*CGGroupList, std::span(placementgroupnames).first(3));
  fillrecordlist(*CGLocationList, locationnames);
  fillrecordlist(*CGMonsterList, creaturenames);
  CGViewList->clearlist();

  tables::file558& live = tables::gametables().f558;
  for (std::int16_t g = 1; g <= 3; ++g)
    for (std::int16_t l = 1; l <= 11; ++l)
      creaturegroup(g, l) = live.creaturegroup(g, l);
  for (std::int16_t m = 1; m <= 27; ++m)
    monstergroup(m) = live.monstergraphicinfo(m).GraphicGroup();

  // With subchange set until init returns, selectlocation leaves out its own redraw and the view
  // is drawn once, by the update below.
  const ui::GuardScope guard(subchange);
  selectmonster(1);
  selectlocation(1);
  update();
}

void CreatureGraphicInfoEditor::selectmonster(std::int16_t num) {
  // Set first, because selectgroup and selectview below work on selectedmonster. With the old
  // number still in place, selectgroup would write this monster's group into the previous
  // monster's entry.
  selectedmonster = num;
  CGMonsterList->setlistindex(num - 1);
  selectgroup(static_cast<std::int16_t>(monstergroup(num) + 1));

  const tables::monster& monster = tables::gametables().f559.monster(num);
  std::vector<const char*> views{"Front"};
  if (monster.w4_sideimage() == 1)
    views.push_back("Side");
  if (monster.w4_backimage() == 1)
    views.push_back("Back");
  if (monster.w4_attackimage() == 1)
    views.push_back("Attack");
  fillrecordlist(*CGViewList, views);
  // The view last picked by the user, when this monster has it.
  const auto remembered = std::find(views.begin(), views.end(), selectedviewname);
  // A monster without the remembered view falls back to row 1, Front, while selectedviewname
  // stays, so the view returns with the next monster that has it.
  selectview(static_cast<std::int16_t>((remembered == views.end() ? 0 : remembered - views.begin()) + 1));
}

// The rows depend on which pictures the monster has, so num is a row and not a fixed view. With
// GraphicNum 10, row 2 gives picture 10 + 2 + 445 = 457, whether that row reads Side, Back or
// Attack.
void CreatureGraphicInfoEditor::selectview(std::int16_t num) {
  selectedview = num;
  CGViewList->setlistindex(num - 1);
  // Read back from the list, which must already hold this monster's views.
  const bool sideview = CGViewList->cell(num - 1, 1) == "Side";
  const std::array<bool, 5> drawn =
      drawnpoints(tables::gametables().f559.monster(selectedmonster).w2_space(), sideview);
  // This resets ticks the user changed by hand.
  for (std::size_t i = 0; i < drawn.size(); ++i)
    Draw[i]->setvalue(drawn[i] ? 1 : 0);
  // The front picture is item 446 + GraphicNum; the other views follow it in the list's order.
  selectedimage = static_cast<std::int16_t>(graphicinfo(selectedmonster).GraphicNum + num + 445);
  updatemonster();
}

void CreatureGraphicInfoEditor::selectgroup(std::int16_t num) {
  selectedgroup = num;
  // For a call from selectmonster this writes back the value just read: stored group 5 arrives as
  // 6 and is stored as 5 again.
  monstergroup(selectedmonster) = static_cast<std::int16_t>(num - 1);
  // A stored group without a row (3 to 15) selects none and stays as stored.
  CGGroupList->setlistindex(num - 1);
}

void CreatureGraphicInfoEditor::selectlocation(std::int16_t num) {
  selectedlocation = num;
  CGLocationList->setlistindex(num - 1);
  updatemonster();
  // Under subchange the caller redraws, as init does.
  if (!subchange)
    update();
}

void CreatureGraphicInfoEditor::updatemonster() {
  const CreatureLocation& at = location(selectedlocation);
  // The fill comes first, so that the monster's own two colours replace entries 10 and 9 of the
  // distance palette and are not overwritten by it.
  placementpreview::filldistancepalette(at.depth, readdistancetables(DistanceKind::creature));
  core::graphics& graphics = core::thegraphics();
  tables::file558& live = tables::gametables().f558;
  const tables::monstergraphicinfo& info = graphicinfo(selectedmonster);
  // Colours 14 and 15 name no colour of the 13-colour table: the entry stays.
  auto replace = [&](std::int32_t entry, std::uint8_t colour) {
    // Colour 0 also leaves the entry alone. The shade follows the light level of the location: 3
    // at D3, 2 at D2, 1 at both D1 and D0.
    if (colour >= 1 && colour <= 13)
      graphics.setpalette(graphics.gPALETTE_CUSTOM, entry,
                          tables::file558::palettetocolor(live.palette(colour, at.light)));
  };
  replace(10, info.ColorA());
  replace(9, info.ColorB());
}

void CreatureGraphicInfoEditor::update() {
  preview->drawbackground();
  // Selected after drawbackground, so that the custom palette serves the creature and not the
  // background.
  const core::PaletteScope distance(core::thegraphics().gPALETTE_CUSTOM);
  if (tables::drawlocgroup* group = workinggroup())
    showpositions(*group);
  else
    hidepointpositions(*preview, subchange, XCoord, YCoord);
  preview->refresh();
}

void CreatureGraphicInfoEditor::showpositions(const tables::drawlocgroup& group) {
  core::graphics& graphics = core::thegraphics();
  const CreatureLocation& at = location(selectedlocation);
  const PlacementSprite sprite{selectedimage, graphics.getgbitmapwidth(selectedimage),
                               graphics.getgbitmapheight(selectedimage),
                               graphicinfo(selectedmonster).TransparentPixel(), false};
  showpointboxes(XCoord, YCoord);
  for (int i = 0; i < 5; ++i) {
    // Boxes and ticks are indexed from 0, the points of a group from 1.
    const auto point = static_cast<std::int16_t>(i + 1);
    preview->drawpointposition(i, group.loc(point, 1), group.loc(point, 2), at.xoffset, at.depth,
                               Draw[static_cast<std::size_t>(i)]->value() != 0, &sprite);
  }
}

void CreatureGraphicInfoEditor::CGViewList_Click() {
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  const int row = CGViewList->listindex();
  selectview(static_cast<std::int16_t>(row + 1));
  // Remembered here and not in selectview, which also runs when a monster is chosen and may then
  // have fallen back to Front.
  selectedviewname = CGViewList->cell(row, 1);
  update();
}

void CreatureGraphicInfoEditor::returnCustomPaletteEditor(CustomPaletteEditor& window) {
  storedistancetables(DistanceKind::creature, window.edited());
  // A window that was closed meanwhile is drawn again by its next init.
  if (!isVisible())
    return;
  // update alone would draw with the old distance colours, since it does not refill the palette.
  updatemonster();
  update();
}

void CreatureGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t g = 1; g <= 3; ++g)
    for (std::int16_t l = 1; l <= 11; ++l)
      live.setcreaturegroup(g, l, creaturegroup(g, l));
  // The clamp keeps the narrowing cast in range; stored groups 3 to 15 pass through unchanged.
  for (std::int16_t m = 1; m <= 27; ++m)
    live.monstergraphicinfo(m).setgraphicgroup(
        static_cast<std::uint8_t>(std::clamp<std::int16_t>(monstergroup(m), 0, 15)));
  live.update();
}

} // namespace editors
