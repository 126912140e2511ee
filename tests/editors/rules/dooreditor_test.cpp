/*
 * Drives the door editor through its list, boxes and check boxes, then compares what it shows with
 * the records behind editor.doors(n). List rows count from 0 and doors from 1, so row 3 is door 4.
 * The picture tests call pictures() a second time to get the pixels they expect.
 */
#include "editors/rules/dooreditor.h"

#include "tests/editors/editorfixture.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::DoorEditor;

class DoorEditorTest : public EditorTest {
protected:
  // Doors 1 and 4 have pictures; doors 2 and 3 have none.
  std::map<int, fixtures::Img1Sample> pictures() const override {
    // Seeded anew in each call, so a later call gives the same pixels as the first. Swapping the
    // two randomimg1 calls below would change both pictures.
    std::mt19937 random(7);
    std::map<int, fixtures::Img1Sample> made;
    made[110] = fixtures::randomimg1(random, 6, 4);
    made[119] = fixtures::randomimg1(random, 5, 3);
    return made;
  }

  static std::vector<int> checks(DoorEditor& editor) {
    return {editor.NonMaterialsCannotPass->value(), editor.ProjectilesCanPass->value(),
            editor.MirroredRandomly->value()};
  }

  // Every drawn pixel is the picture's pixel at half the position, in the main palette.
  void expectdrawnat200(DoorEditor& editor, const fixtures::Img1Sample& picture) {
    // A wrong size returns from this helper at once, so the loops do not compare pixels of a box
    // that does not fit the picture.
    ASSERT_EQ(editor.Graphic->scalewidth(), 2 * picture.width);
    ASSERT_EQ(editor.Graphic->scaleheight(), 2 * picture.height);
    const core::graphics& store = core::thegraphics();
    for (int y = 0; y < 2 * picture.height; ++y)
      for (int x = 0; x < 2 * picture.width; ++x) {
        // Halving both positions maps a 2 x 2 block to one pixel: at width 6, x = 5 and y = 3 give
        // 1 * 6 + 2 = 8. Index 16 is expected in the colour of index 0.
        const int index = picture.pixels[static_cast<std::size_t>((y / 2) * picture.width + x / 2)];
        ASSERT_EQ(editor.Graphic->point(x, y) & 0xFFFFFF,
                  store.getpalette(store.gPALETTE_MAIN, index == 16 ? 0 : index) & 0xFFFFFF)
            << x << "," << y;
      }
  }
};

TEST_F(DoorEditorTest, OpensOnDoorOneWithItsPictureAtTwiceItsSize) {
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_TITLE); // as another window leaves it
  DoorEditor& editor = open<DoorEditor>("Doors");
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Door Editor");
  EXPECT_EQ(editor.DoorList->listindex(), 0);
  EXPECT_EQ(editor.DoorList->cell(0, 0), "00");
  EXPECT_EQ(editor.DoorList->cell(0, 1), "Porticullas");
  EXPECT_EQ(editor.DoorList->cell(3, 1), "Ra");
  EXPECT_EQ(core::thegraphics().curPalette, core::thegraphics().gPALETTE_TITLE); // put back after drawing
  expectdrawnat200(editor, pictures().at(110));

  editor.DoorList->setlistindex(3);
  EXPECT_EQ(editor.selecteddoor, 4);
  expectdrawnat200(editor, pictures().at(119));
}

TEST_F(DoorEditorTest, ADoorWithoutPictureDrawsNothingInAnEmptyBox) {
  DoorEditor& editor = open<DoorEditor>("Doors");
  // Opening showed door 1 at 12 x 8, so the box has to shrink here, not just stay empty.
  editor.DoorList->setlistindex(1);
  EXPECT_EQ(editor.Graphic->outerwidth(), 0);
  EXPECT_EQ(editor.Graphic->outerheight(), 0);
}

TEST_F(DoorEditorTest, TheFlagByteAndItsCheckBoxesFollowEachOther) {
  DoorEditor& editor = open<DoorEditor>("Doors");
  struct Case {
    const char* typed;
    std::uint8_t stored;
    std::vector<int> ticked; // non-materials, projectiles, mirrored
    const char* shown;
  };
  // Bits 0, 1 and 2 are the three check boxes: 5 is 101 in binary and ticks the first and the
  // last. 8 is bit 3 alone, which ticks none but is still stored, and 300 is held to 255.
  const Case cases[] = {{"7", 7, {1, 1, 1}, " 7"},
                        {"8", 8, {0, 0, 0}, " 8"},
                        {"300", 255, {1, 1, 1}, " 255"},
                        {"5", 5, {1, 0, 1}, " 5"}};
  for (const Case& c : cases) {
    editor.Byte0->setText(c.typed);
    EXPECT_EQ(editor.doors(1).Byte0, c.stored) << c.typed;
    EXPECT_EQ(checks(editor), c.ticked) << c.typed;
    EXPECT_EQ(editor.Byte0->text(), c.shown) << c.typed;
  }

  // Starts from a bit without a check box: ticking bit 2 must give 8 + 4 = 12, and unticking must
  // leave the 8.
  editor.Byte0->setText("8");
  editor.MirroredRandomly->setvalue(1);
  EXPECT_EQ(editor.doors(1).Byte0, 12);
  EXPECT_EQ(editor.Byte0->text(), " 12");
  editor.MirroredRandomly->setvalue(0);
  EXPECT_EQ(editor.doors(1).Byte0, 8);
  EXPECT_EQ(editor.Byte0->text(), " 8");

  editor.Strength->setText("300");
  EXPECT_EQ(editor.doors(1).Strength, 255);
  EXPECT_EQ(editor.Strength->text(), " 255");
}

TEST_F(DoorEditorTest, ShowingADoorStoresNothingNew) {
  tables::door& live = tables::gametables().f559.door(2);
  // Written before the editor opens, because opening takes the values over. 0xFA is 250, with bit
  // 1 set and bits 0 and 2 clear.
  live.Byte0 = 0xFA; // carried bits 3-7 with bit 1
  live.Strength = 200;
  DoorEditor& editor = open<DoorEditor>("Doors");
  editor.DoorList->setlistindex(1);
  EXPECT_EQ(editor.doors(2).Byte0, 0xFA);
  EXPECT_EQ(editor.doors(2).Strength, 200);
  EXPECT_EQ(checks(editor), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(editor.Byte0->text(), " 250");
  editor.selectdoor(2); // the same door again: no second load from the list
  EXPECT_EQ(editor.DoorList->listindex(), 1);
}

} // namespace
} // namespace editortests
