/*
 * Checks the creature editor from its lists down to single pixels of the view, and then what Ok
 * and Cancel leave in the live tables. Tests plant monsters and points before calling creatures(),
 * because the window edits working copies of groups and points. Monster, location, view and group
 * together decide which picture is drawn, at which points and in which colours. List rows and
 * control arrays count from 0, while the tables count monsters, locations and points from 1. The
 * view doubles table coordinates.
 */
#include "editors/placement/creaturegraphicinfoeditor.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tests/editors/placement/creaturetest.h"

#include <QTest>

namespace {

using editors::CreatureGraphicInfoEditor;

class CreatureEditorTest : public placementtests::CreatureTest {
protected:
  static std::vector<int> drawflags(CreatureGraphicInfoEditor& editor) {
    std::vector<int> flags;
    for (ui::CheckBox* box : editor.Draw)
      flags.push_back(box->value());
    return flags;
  }
  static std::vector<bool> handlesshown(CreatureGraphicInfoEditor& editor) {
    std::vector<bool> shown;
    for (ui::DragHandle* handle : editor.preview->GLocPointer)
      shown.push_back(handle->isVisible());
    return shown;
  }
  static COLORREF at(CreatureGraphicInfoEditor& editor, int x, int y) {
    return editor.preview->Graphic->point(x, y);
  }
  // Views are found by name because their rows depend on which pictures the monster has. A name
  // that is not listed leaves the selection alone.
  static void pickview(CreatureGraphicInfoEditor& editor, const char* view) {
    for (int row = 0; row < editor.CGViewList->listcount(); ++row)
      if (editor.CGViewList->cell(row, 1) == view)
        editor.CGViewList->setlistindex(row);
  }
};

TEST_F(CreatureEditorTest, TheMenuEntryOpensTheWindowOnMonster1AtD3Center) {
  CreatureGraphicInfoEditor& editor = creatures();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Creature Graphic Info");
  EXPECT_EQ(editor.CGMonsterList->listcount(), 27);
  EXPECT_EQ(editor.CGMonsterList->cell(26, 0), "26");
  EXPECT_EQ(editor.CGMonsterList->cell(26, 1), "Grey Lord");
  // Row 10 is the last of the 11 locations, numbered 1 to 11 in the tables.
  EXPECT_EQ(editor.CGLocationList->cell(10, 1), "D0 Right");
  EXPECT_EQ(editor.CGGroupList->cell(2, 1), "Group 2");
  EXPECT_EQ(rowname(editor.CGMonsterList), "Scorpion");
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Center");
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  EXPECT_EQ(editor.CGViewList->listcount(), 1); // no side, back or attack picture
  EXPECT_EQ(rowname(editor.CGViewList), "Front");
  EXPECT_EQ(editor.selectedimage, placementtests::frontpicture);
}

TEST_F(CreatureEditorTest, SpaceDecidesWhichPointsAreDrawnInEachView) {
  // Space 2 draws the fifth point alone and space 3 the first four. Space 1 draws a pair: points 3
  // and 4 from the side, points 1 and 2 in the other views.
  setmonster(1, 2);
  setmonster(2, 1, 1, 1, 1);
  setmonster(3, 3);
  setpoint(1, 1, 1, 30, 40);
  CreatureGraphicInfoEditor& editor = creatures();
  EXPECT_EQ(drawflags(editor), (std::vector<int>{0, 0, 0, 0, 1}));
  EXPECT_EQ(handlesshown(editor), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(editor.XCoord[0]->text(), " 30"); // hidden points keep their boxes
  EXPECT_EQ(editor.YCoord[0]->text(), " 40");

  editor.CGMonsterList->setlistindex(1);
  EXPECT_EQ(editor.CGViewList->listcount(), 4);
  const struct {
    const char* view;
    std::vector<int> flags;
    int image;
  } views[] = {{"Front", {1, 1, 0, 0, 0}, 446},
               {"Side", {0, 0, 1, 1, 0}, 447},
               {"Back", {1, 1, 0, 0, 0}, 448},
               {"Attack", {1, 1, 0, 0, 0}, 449}};
  for (const auto& v : views) {
    pickview(editor, v.view);
    EXPECT_EQ(drawflags(editor), v.flags) << v.view;
    EXPECT_EQ(editor.selectedimage, v.image) << v.view;
  }
  editor.CGMonsterList->setlistindex(2);
  EXPECT_EQ(drawflags(editor), (std::vector<int>{1, 1, 1, 1, 0}));

  editor.Draw[4]->setvalue(1); // the flags only change the view
  EXPECT_TRUE(editor.preview->GLocPointer[4]->isVisible());
}

TEST_F(CreatureEditorTest, ThePickedViewFollowsToTheNextMonsterThatHasIt) {
  // The monsters have Attack alone, Side with Attack, and Side alone beside their front pictures.
  setmonster(1, 0, 0, 0, 1);
  setmonster(2, 0, 1, 0, 1);
  setmonster(3, 0, 1, 0, 0);
  CreatureGraphicInfoEditor& editor = creatures();
  pickview(editor, "Attack");
  editor.CGMonsterList->setlistindex(1);
  EXPECT_EQ(rowname(editor.CGViewList), "Attack");
  EXPECT_EQ(editor.selectedview, 3);
  // Without a back picture the attack picture moves up one: 446 front, 447 side, 448 attack.
  EXPECT_EQ(editor.selectedimage, 448);
  editor.CGMonsterList->setlistindex(2);
  EXPECT_EQ(rowname(editor.CGViewList), "Front");
  // The third monster had to fall back to Front, yet the name picked earlier still decides here.
  editor.CGMonsterList->setlistindex(0);
  EXPECT_EQ(rowname(editor.CGViewList), "Attack"); // the name is kept, also by a new init
  creatures();
  EXPECT_EQ(rowname(editor.CGViewList), "Attack");
}

TEST_F(CreatureEditorTest, PickingAGroupAssignsItAndOkStoresIt) {
  // Group numbers count from 0 and the table's rows from 1, so this is a point of "Group 2".
  setpoint(3, 1, 1, 77, 88);
  CreatureGraphicInfoEditor& editor = creatures();
  editor.CGMonsterList->setlistindex(2);
  editor.CGGroupList->setlistindex(2);
  EXPECT_EQ(editor.monstergroup(3), 2);
  // Picking the group refills the boxes from that group's points.
  EXPECT_EQ(editor.XCoord[0]->text(), " 77");
  EXPECT_EQ(editor.YCoord[0]->text(), " 88");
  editor.CGMonsterList->setlistindex(0);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  editor.CGMonsterList->setlistindex(2);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 2");
  // The choice is held in the editor; the live record changes with Ok.
  EXPECT_EQ(tables::gametables().f558.monstergraphicinfo(3).GraphicGroup(), 0);

  // Monster 3 uses Group 2 now, so the edit lands in creaturegroup(3, 1).
  editor.XCoord[0]->setText("90");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  saveandreopen();
  // Fetched after the file was opened again, so these are the values read back.
  tables::file558& live = tables::gametables().f558;
  EXPECT_EQ(live.monstergraphicinfo(3).GraphicGroup(), 2);
  EXPECT_EQ(live.creaturegroup(3, 1).loc(1, 1), 90);
  EXPECT_EQ(live.monstergraphicinfo(1).GraphicGroup(), 0);
}

TEST_F(CreatureEditorTest, LocationsShiftTheirPointsSidewaysButNotTheirBoxes) {
  setmonster(1, 2); // the centre point only
  // "D3 Left" is drawn 100 units to the left, (160 - 100) x 2 = 120, and "D1 Right" 100 to the
  // right, (60 + 100) x 2 = 320. The boxes go on showing the stored 160 and 60.
  setpoint(1, 2, 5, 160, 100);
  setpoint(1, 9, 5, 60, 100);
  CreatureGraphicInfoEditor& editor = creatures();
  editor.CGLocationList->setlistindex(1); // "D3 Left"
  EXPECT_EQ(editor.XCoord[4]->text(), " 160");
  // The handle starts 4 canvas pixels left of and above its point.
  EXPECT_EQ(editor.preview->GSelectBox[4]->rect().topLeft(), QPoint(116, 196));
  // The 10 x 10 sprite stands on (120, 200): its right half from column 120.
  EXPECT_EQ(at(editor, 120, 195), customcolour(5));
  EXPECT_EQ(at(editor, 124, 199), customcolour(5));
  // Ten columns centred on 120 end at 124, so 125 is floor again.
  EXPECT_EQ(at(editor, 125, 199), maincolour(placementtests::floorcolour));
  editor.CGLocationList->setlistindex(8); // "D1 Right": 20 x 20 on (320, 200)
  EXPECT_EQ(editor.XCoord[4]->text(), " 60");
  EXPECT_EQ(editor.preview->GSelectBox[4]->rect().topLeft(), QPoint(316, 196));
  // At D1 the sprite's colour is used as it is, while D3 sends it through a table, hence
  // customcolour above.
  EXPECT_EQ(at(editor, 320, 190), maincolour(5));
  EXPECT_EQ(at(editor, 329, 199), maincolour(5));
  EXPECT_EQ(at(editor, 330, 199), maincolour(placementtests::floorcolour));
}

TEST_F(CreatureEditorTest, ColoursComeFromTheDepthsTableAndColourAAtItsLightLevel) {
  setmonster(1, 2);
  setpoint(1, 1, 5, 50, 100);
  setpoint(1, 7, 5, 50, 100);
  tables::file558& live = tables::gametables().f558;
  // Colour A takes the place of the sprite's colour 10. It is read at level 3 for D3 and at level
  // 1 for D1.
  live.monstergraphicinfo(1).setcolora(4);
  live.setpallete(4, 3, 0x700);     // level 3: red
  live.setpallete(4, 1, 0x070);     // level 1: green
  // Entries count from 1, so entry 6 is for colour 5. The value is divided by 10 and halves go to
  // even: 25 gives 2, and 35 gives 4.
  live.setd3monsterpalette(6, 25);  // colour 5 at D3: main colour 2
  live.setd3monsterpalette(11, 35); // colour 10 at D3, were it not colour A
  CreatureGraphicInfoEditor& editor = creatures();
  // At D3 the sprite is 10 x 10 on (100, 200): colour 10 left, colour 5 right.
  EXPECT_EQ(at(editor, 96, 195), static_cast<COLORREF>(tables::file558::palettetocolor(0x700)));
  EXPECT_EQ(at(editor, 102, 195), maincolour(2));
  editor.CGLocationList->setlistindex(6); // "D1 Center": 20 x 20
  // At double size the sprite covers columns 90 to 109 and changes colour at 100.
  EXPECT_EQ(at(editor, 92, 195), static_cast<COLORREF>(tables::file558::palettetocolor(0x070)));
  EXPECT_EQ(at(editor, 105, 195), maincolour(5));

  // Colour A of 0 keeps the table's colour; 14 and 15 name no colour and keep it too.
  for (const std::uint8_t colora : {0, 14, 15}) {
    live.monstergraphicinfo(1).setcolora(colora);
    // Called again so that the editor reads the new colour A. It also returns to D3, where column
    // 96 shows colour 10.
    creatures();
    EXPECT_EQ(at(editor, 96, 195), maincolour(4)) << int(colora);
  }
}

TEST_F(CreatureEditorTest, CancelAfterAReturnedPaletteDropsThePointsButKeepsThePalette) {
  setpoint(1, 1, 1, 10, 20);
  CreatureGraphicInfoEditor& editor = creatures();
  editor.XCoord[0]->setText("99");
  editor.CGGroupList->setlistindex(1);
  editor.PaletteInfo->click();
  ASSERT_EQ(paletteeditors().size(), 1u);
  editors::CustomPaletteEditor& palette = *paletteeditors().front();
  palette.D3Color[0]->setText("42");
  // The palette's Ok writes the live table at once, so the opener's Cancel has nothing left to
  // undo there.
  palette.findChild<ui::CommandButton*>("Ok")->click();
  tables::file558& live = tables::gametables().f558;
  EXPECT_EQ(live.d3monsterpalette(1), 42);
  editor.Cancel->click();
  // The typed 99 and the picked group lived in the opener's working copies, which Cancel drops.
  EXPECT_EQ(live.creaturegroup(1, 1).loc(1, 1), 10);
  EXPECT_EQ(live.monstergraphicinfo(1).GraphicGroup(), 0);
  saveandreopen();
  EXPECT_EQ(tables::gametables().f558.d3monsterpalette(1), 42);
  EXPECT_EQ(tables::gametables().f558.creaturegroup(1, 1).loc(1, 1), 10);
}

TEST_F(CreatureEditorTest, AGroupWithoutARowOrASpriteBeyondTheFileChangesNothingAndOkKeepsIt) {
  tables::file558& live = tables::gametables().f558;
  // No list row stands for group 5, so there is no group whose points could be shown or edited.
  live.monstergraphicinfo(2).setgraphicgroup(5);
  live.monstergraphicinfo(3).GraphicNum = 200; // front picture 646: beyond the 563 items
  CreatureGraphicInfoEditor& editor = creatures();
  editor.CGMonsterList->setlistindex(1);
  EXPECT_EQ(editor.CGGroupList->listindex(), -1);
  EXPECT_EQ(handlesshown(editor), (std::vector<bool>(5, false)));
  EXPECT_FALSE(editor.XCoord[0]->isEnabled());
  editor.XCoord[0]->setText("12"); // stores nowhere
  editor.CGMonsterList->setlistindex(2);
  // The front picture is 446 + GraphicNum, here 446 + 200.
  EXPECT_EQ(editor.selectedimage, 646);
  EXPECT_EQ(at(editor, 0, 200), maincolour(placementtests::floorcolour));
  EXPECT_TRUE(editor.XCoord[0]->isEnabled());
  editor.Ok->click();
  // With no row selected, Ok has to keep the stored 5 and not replace it with a listed group.
  EXPECT_EQ(live.monstergraphicinfo(2).GraphicGroup(), 5);
  for (std::int16_t l = 1; l <= 11; ++l)
    EXPECT_EQ(live.creaturegroup(1, l), tables::drawlocgroup{}) << l;
}

TEST_F(CreatureEditorTest, DraggingACreaturePointMovesItInTheSelectedGroupAndLocation) {
  setmonster(1, 2);
  setpoint(1, 4, 5, 50, 60);
  CreatureGraphicInfoEditor& editor = creatures();
  editor.CGLocationList->setlistindex(3); // "D2 Center"
  ui::DragHandle& handle = *editor.preview->GLocPointer[4];
  // The mouse goes from (4, 4) to (24, 0) in the handle's coordinates. Halved for the table that
  // is 10 right and 2 up: 50 becomes 60 and 60 becomes 58.
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(&handle, QPoint(24, 0)); // 20 canvas pixels right, 4 up
  EXPECT_EQ(editor.creaturegroup(1, 4).loc(5, 1), 60);
  EXPECT_EQ(editor.creaturegroup(1, 4).loc(5, 2), 58);
  EXPECT_EQ(editor.XCoord[4]->text(), " 60");
  EXPECT_EQ(tables::gametables().f558.creaturegroup(1, 4).loc(5, 1), 50); // the working copy only
}

} // namespace
