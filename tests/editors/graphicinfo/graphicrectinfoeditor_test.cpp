/*
 * Drives the rectangle editor through the main window's menu entry and checks its boxes, outlines,
 * panes and stored bytes. The fixture puts three small random pictures into the opened file and
 * computes from those same pictures the pixels that each pane must show. A test selects list rows
 * or types into boxes, then reads back the widgets, the editor's working copy in graphicrects, or
 * the live table of item 558. Edits reach the live table through Ok, so several tests look at the
 * working copy alone.
 */
#include "editors/graphicinfo/graphicrectinfoeditor.h"
#include "editors/graphicinfo/monstergraphicinfoeditor.h"

#include "tests/editors/editorfixture.h"

#include "core/drawscope.h"
#include "core/mapfile.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "platform/ui/textview.h"
#include "tables/gametables.h"

#include <random>

namespace editortests {
namespace {

using editors::GraphicRectInfoEditor;

constexpr int flooritem = 75;
constexpr int ceilingitem = 76;
constexpr int doorpanelitem = 116;         // the picture of rectangle 1, "D1R Door closed"
// Rectangles count from 1 and list rows from 0, so rectangle 115 is chosen with row 114; hence the
// "- 1" wherever these constants go to setlistindex.
constexpr std::int16_t viewportrect = 115; // a rectangle without picture
constexpr std::int16_t mirroredrect = 98;  // "D1 Door right frame"

// The base class writes the pictures into the file during SetUp, while the expectations read them
// from drawn. Both come from pictures(), so a pane is compared with exactly what the file holds.
class GraphicRectInfoEditorTest : public EditorTest {
protected:
  std::map<int, fixtures::Img1Sample> pictures() const override {
    // The fixed seed makes every call return the same pictures. That matters because the base
    // class calls this again for the file's contents and for each map type, and drawn holds the
    // result of yet another call. The three draws share one generator, so changing their order or
    // sizes changes the later pictures too.
    std::mt19937 random(11);
    std::map<int, fixtures::Img1Sample> made;
    made[flooritem] = fixtures::randomimg1(random, 7, 3);
    made[ceilingitem] = fixtures::randomimg1(random, 5, 2);
    made[doorpanelitem] = fixtures::randomimg1(random, 12, 10);
    return made;
  }

  // The pictures of the file, for the expectations.
  const std::map<int, fixtures::Img1Sample> drawn = pictures();
  // The door panel's map name holds bytes above 0x7F.
  std::string mapname(int i) const override {
    return i == doorpanelitem ? "Panel \xE9 \x80" : EditorTest::mapname(i);
  }

  static COLORREF maincolour(int index) {
    const core::graphics& store = core::thegraphics();
    // Index 16 is looked up as colour 0. The mask keeps the low three bytes, and the callers mask
    // point() likewise before comparing.
    return store.getpalette(store.gPALETTE_MAIN, index == 16 ? 0 : index) & 0xFFFFFF;
  }
  // The view pane's colour at (x, y): black but where the ceiling or the floor lies, at 200 %.
  COLORREF expectedview(int x, int y) const {
    for (const auto& [item, top] : {std::pair{ceilingitem, 0}, std::pair{flooritem, 132}}) {
      const fixtures::Img1Sample& picture = drawn.at(item);
      if (x < 2 * picture.width && y >= top && y < top + 2 * picture.height)
        return maincolour(picture.pixels[static_cast<std::size_t>(((y - top) / 2) * picture.width + x / 2)]);
    }
    return 0;
  }
  // The door panel in the source pane, at its own size in the main palette.
  void expectdoorpanel(GraphicRectInfoEditor& editor) const {
    const fixtures::Img1Sample& door = drawn.at(doorpanelitem);
    EXPECT_TRUE(editor.GraphicA->isVisible());
    // The outer size is four more than the picture each way, for the frame. It is checked before
    // the pixels, so that the loops below stay inside the pane. A failed ASSERT leaves this
    // helper, but the calling test goes on.
    ASSERT_EQ(editor.GraphicA->outerwidth(), door.width + 4);
    ASSERT_EQ(editor.GraphicA->outerheight(), door.height + 4);
    for (int y = 0; y < door.height; ++y)
      for (int x = 0; x < door.width; ++x)
        ASSERT_EQ(editor.GraphicA->point(x, y) & 0xFFFFFF,
                  maincolour(door.pixels[static_cast<std::size_t>(y * door.width + x)]))
            << x << "," << y;
  }
  static std::vector<COLORREF> viewpixels(GraphicRectInfoEditor& editor) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < editor.GraphicB->scaleheight(); ++y)
      for (int x = 0; x < editor.GraphicB->scalewidth(); ++x)
        pixels.push_back(editor.GraphicB->point(x, y) & 0xFFFFFF);
    return pixels;
  }
};

TEST_F(GraphicRectInfoEditorTest, OpensOnRectangleOneOverTheEmptyViewAndItsPicture) {
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_TITLE); // as another window leaves it
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Graphic Rect Info Editor");
  EXPECT_EQ(core::thegraphics().curPalette, core::thegraphics().gPALETTE_TITLE); // put back after drawing
  ASSERT_EQ(editor.CGRectList->listcount(), 171);
  EXPECT_EQ(editor.CGRectList->cell(0, 0), "001");
  EXPECT_EQ(editor.CGRectList->cell(0, 1), "D1R Door closed");
  EXPECT_EQ(editor.CGRectList->cell(170, 0), "171");
  EXPECT_EQ(editor.CGRectList->listindex(), 0);
  EXPECT_EQ(editor.selectedrect, 1);
  EXPECT_EQ(editor.GName->text(), "D1R Door closed");
  EXPECT_EQ(editor.GGraphicNum->text(), " 116");
  // Map names are Windows-1252 bytes: 0xE9 is an e with an acute accent, 0x80 the euro sign.
  EXPECT_EQ(editor.GGraphicNumText->text(), QString::fromUtf8("[Kind116] Panel \u00E9 \u20AC"));
  EXPECT_EQ(editor.CBMirrored->value(), 0);

  ASSERT_EQ(editor.GraphicB->outerwidth(), 452);
  ASSERT_EQ(editor.GraphicB->outerheight(), 276);
  // The whole inner area is compared, 452 - 4 by 276 - 4, so a stray pixel outside the two
  // pictures fails as well.
  for (int y = 0; y < 272; ++y)
    for (int x = 0; x < 448; ++x)
      ASSERT_EQ(editor.GraphicB->point(x, y) & 0xFFFFFF, expectedview(x, y)) << x << "," << y;

  // The outline is visible while the pane's pixels must still equal the picture alone, so point()
  // has to read the drawing without the shape over it.
  EXPECT_TRUE(editor.GSrcRectShape->isVisible());
  expectdoorpanel(editor);
}

TEST_F(GraphicRectInfoEditorTest, TheItemNameBoxShowsTheStartOfALongName) {
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  ui::TextBox& box = *editor.GGraphicNumText;
  // Row 0 comes last again because the width check after the loop needs the long door panel name
  // in the box.
  for (const int row : {0, mirroredrect - 1, viewportrect - 1, 0}) {
    editor.CGRectList->setlistindex(row);
    SCOPED_TRACE(box.text().toStdString());
    box.grab(); // a paint scrolls the text to the caret
    EXPECT_EQ(box.cursorPosition(), 0);
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(caret.left(), box.fontMetrics().averageCharWidth() + 4); // "[" in view
  }
  EXPECT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width()) << "a name longer than the box";
}

TEST_F(GraphicRectInfoEditorTest, ARedrawAfterOtherWindowsDrewStaysInTheMainPalette) {
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  // The monster graphics window draws in the custom palette; the picture view
  // of the title leaves the title palette current.
  open<editors::MonsterGraphicInfoEditor>("GIMonsters");
  // Set after both windows have opened, so that the title palette is the current one when the next
  // selection redraws.
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_TITLE);
  editor.CGRectList->setlistindex(1); // "D1 Door closed": the same panel
  ASSERT_EQ(editor.selectedrect, 2);
  expectdoorpanel(editor);
  EXPECT_EQ(core::thegraphics().curPalette, core::thegraphics().gPALETTE_TITLE);
}

TEST_F(GraphicRectInfoEditorTest, TheOutlinesFollowTheCornersOverAnUnchangedView) {
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  const std::vector<COLORREF> background = viewpixels(editor);
  editor.GSrcX->setText("3");
  editor.GSrcY->setText("4");
  struct Case {
    const char *x1, *x2, *y1, *y2;
    QRect target;
    QRect source;
  };
  // Rectangles are given as left, top, width, height. The target is at 200 %: x1 = 10 and x2 = 20
  // give left 2 * 10 + 1 = 21 and width 2 * (20 - 10) + 1 = 21. The source is at its own size from
  // GSrcX = 3: left 3 + 1 = 4, width 20 - 10 + 1 = 11. A corner below its partner gives a length
  // of 1, never a negative one.
  for (const Case& c : {Case{"10", "20", "5", "8", {21, 11, 21, 7}, {4, 5, 11, 4}},
                        Case{"10", "4", "5", "8", {21, 11, 1, 7}, {4, 5, 1, 4}},    // x2 below x1
                        Case{"10", "20", "9", "8", {21, 19, 21, 1}, {4, 5, 11, 1}}, // y2 below y1
                        Case{"0", "0", "0", "0", {1, 1, 1, 1}, {4, 5, 1, 1}}}) {
    editor.GX1->setText(c.x1);
    editor.GX2->setText(c.x2);
    editor.GY1->setText(c.y1);
    editor.GY2->setText(c.y2);
    EXPECT_EQ(editor.GRectShape->rect(), c.target) << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2;
    EXPECT_EQ(editor.GSrcRectShape->rect(), c.source) << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2;
  }
  EXPECT_EQ(editor.graphicrects(1).x2, 0); // as typed, reversed ones too
  editor.GX2->setText("4");
  EXPECT_EQ(editor.graphicrects(1).x2, 4);

  // Width and height are stored but must not move the outline, which follows the corners.
  const QRect target = editor.GRectShape->rect();
  editor.GWidth->setText("200");
  editor.GHeight->setText("100");
  EXPECT_EQ(editor.GRectShape->rect(), target);
  EXPECT_EQ(editor.graphicrects(1).width, 200);
  EXPECT_EQ(editor.graphicrects(1).height, 100);

  editor.CGRectList->setlistindex(30);
  EXPECT_EQ(viewpixels(editor), background);
}

TEST_F(GraphicRectInfoEditorTest, TypedValuesAreClampedToAByte) {
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  editor.GY2->setText("300");
  EXPECT_EQ(editor.graphicrects(1).y2, 255);
  // The box is rewritten with the stored value, and the leading space stands where a minus sign
  // would, as in "-1" for a rectangle without picture.
  EXPECT_EQ(editor.GY2->text(), " 255");
  editor.GY2->setText("");
  EXPECT_EQ(editor.graphicrects(1).y2, 0);
  EXPECT_EQ(editor.GY2->text(), " 0");
}

TEST_F(GraphicRectInfoEditorTest, ARectangleWithoutPictureHidesTheSourcePane) {
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  editor.CGRectList->setlistindex(viewportrect - 1);
  EXPECT_EQ(editor.selectedrect, viewportrect);
  EXPECT_EQ(editor.GName->text(), "Viewport Rect");
  EXPECT_EQ(editor.GGraphicNum->text(), "-1");
  EXPECT_EQ(editor.GGraphicNumText->text(), "OOR");
  EXPECT_FALSE(editor.GDescription->text().isEmpty());
  EXPECT_FALSE(editor.GraphicA->isVisible());
  EXPECT_FALSE(editor.GSrcRectShape->isVisible());
  editor.GX1->setText("7"); // the outlines still follow
  // Left is 2 * 7 + 1 = 15, the same rule as with a picture.
  EXPECT_EQ(editor.GRectShape->rect().left(), 15);

  editor.CGRectList->setlistindex(mirroredrect - 1);
  EXPECT_EQ(editor.CBMirrored->value(), 1);
  EXPECT_TRUE(editor.GDescription->text().isEmpty());
  EXPECT_FALSE(editor.GraphicA->isVisible()); // item 78 has no picture in this file
  editor.CGRectList->setlistindex(0);
  EXPECT_TRUE(editor.GraphicA->isVisible());
}

TEST_F(GraphicRectInfoEditorTest, OkStoresTheEightBytesAndCancelOrReopeningDropsEdits) {
  // This reference is read again after another file has been opened, so loading must refill the
  // same table object and not replace it.
  tables::file558& live = tables::gametables().f558;
  GraphicRectInfoEditor& editor = open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  editor.GX1->setText("9");
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(live.graphicrect(1).x1, 0);
  // Reopening must show the same window object, since editor is used through all the later
  // openings.
  EXPECT_EQ(&open<GraphicRectInfoEditor>("GIGraphicRectInfo"), &editor);
  EXPECT_EQ(editor.GX1->text(), " 0");

  editor.GX1->setText("9");
  open<GraphicRectInfoEditor>("GIGraphicRectInfo"); // a second opening reloads
  EXPECT_EQ(editor.graphicrects(1).x1, 0);

  // Ok without edits must write back identical bytes, so loading and storing lose nothing.
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);

  open<GraphicRectInfoEditor>("GIGraphicRectInfo");
  const char* boxes[] = {"GX1", "GX2", "GY1", "GY2", "GWidth", "GHeight", "GSrcX", "GSrcY"};
  editor.CGRectList->setlistindex(170);
  // Eight different values, 1 to 8 in the order of the boxes, so that two swapped fields show up
  // in the comparison below.
  int value = 1;
  for (const char* name : boxes)
    editor.findChild<ui::TextBox*>(name)->setText(QString::number(value++));
  // Leaving rectangle 171 for another row before Ok checks that its edits are kept and that one Ok
  // stores the edits of both.
  editor.CGRectList->setlistindex(1);
  editor.GSrcY->setText("77");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  saveandreopen();
  const tables::graphicrect& last = live.graphicrect(171);
  EXPECT_EQ(
      (std::vector<int>{last.x1, last.x2, last.y1, last.y2, last.width, last.height, last.srcx, last.srcy}),
      (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(live.graphicrect(2).srcy, 77);
  EXPECT_EQ(live.graphicrect(171).name, tables::graphicrectcatalogue()[170].name);
}

} // namespace
} // namespace editortests
