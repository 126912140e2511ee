/*
 * Checks core::palettes, 16 palettes of 256 colours kept in two forms: getpalette answers with red
 * in the low byte, colourtable with blue there. build_palettes and build_invertedpalettes fill the
 * built-in palettes 0 to 3, while setpalette and copypalette change both forms of an entry.
 * findcolor searches only the first 16 colours of a palette.
 */
#include "core/failures.h"
#include "core/palettes.h"

#include <gtest/gtest.h>

namespace {

// Puts red in bits 0-7, green in 8-15 and blue in 16-23; each part must be 0 to 255 or it spills
// into the next.
constexpr std::int32_t rgb(int red, int green, int blue) {
  return red | green << 8 | blue << 16;
}

class BuiltPalettes : public ::testing::Test {
protected:
  BuiltPalettes() {
    tables.build_palettes();
    tables.build_invertedpalettes();
  }
  core::palettes tables;
};

TEST(Palettes, AllBlackBeforeTheyAreBuilt) {
  const core::palettes fresh;
  // Steps of 15 run from 0 to 255 exactly, so both ends of each palette are looked at.
  for (int p = 0; p < core::palettes::count; ++p)
    for (int c = 0; c < core::palettes::colours; c += 15)
      EXPECT_EQ(fresh.getpalette(p, c), 0) << p << "," << c;
}

TEST_F(BuiltPalettes, HoldTheBuiltInColoursInBothForms) {
  EXPECT_EQ(tables.getpalette(0, 15), 0xFFFFFF);
  EXPECT_EQ(tables.getpalette(0, 14), 0xFF0000); // blue in bits 16-23
  EXPECT_EQ(tables.getpalette(0, 4), rgb(0, 218, 218));
  // 218 is 0xDA; in the other form the same colour is 0xDADA00.
  EXPECT_EQ(tables.colourtable(0)[4], 0x00DADAu); // blue and green in the low bytes, no red
  EXPECT_EQ(tables.getpalette(1, 0), rgb(0, 0, 42));
  EXPECT_EQ(tables.getpalette(2, 9), rgb(252, 0, 0));
  EXPECT_EQ(tables.getpalette(3, 15), rgb(252, 252, 216));
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(tables.getpalette(p, 16), 0) << p;
}

TEST_F(BuiltPalettes, SetKeepsTheValueWholeAndItsSwapWithoutTheTopByte) {
  tables.setpalette(4, 10, 0x12345678);
  EXPECT_EQ(tables.getpalette(4, 10), 0x12345678);
  // The bytes 0x78 and 0x34 change places, 0x56 stays in the middle and 0x12 is dropped.
  EXPECT_EQ(tables.colourtable(4)[10], 0x00785634u);
}

TEST_F(BuiltPalettes, RebuildRestoresTheBuiltInPalettesAndKeepsTheOthers) {
  // One entry is changed in a built-in palette and two outside them; only the first may be lost in
  // the rebuild.
  tables.setpalette(0, 15, rgb(1, 2, 3));
  tables.setpalette(4, 1, rgb(4, 5, 6));
  tables.setpalette(15, 255, rgb(7, 8, 9));
  tables.build_palettes();
  tables.build_invertedpalettes();
  EXPECT_EQ(tables.getpalette(0, 15), 0xFFFFFF);
  EXPECT_EQ(tables.colourtable(0)[15], 0xFFFFFFu);
  EXPECT_EQ(tables.getpalette(4, 1), rgb(4, 5, 6));
  EXPECT_EQ(tables.colourtable(15)[255], core::palettes::swap(rgb(7, 8, 9)));
}

TEST_F(BuiltPalettes, CopyTakesBothForms) {
  tables.copypalette(0, 4);
  for (int c = 0; c < core::palettes::colours; ++c) {
    EXPECT_EQ(tables.getpalette(4, c), tables.getpalette(0, c));
    EXPECT_EQ(tables.colourtable(4)[c], tables.colourtable(0)[c]);
  }
  // Copying a palette onto itself must leave it as it was.
  tables.copypalette(3, 3);
  EXPECT_EQ(tables.getpalette(3, 15), rgb(252, 252, 216));
}

TEST_F(BuiltPalettes, NumbersOutsideTheTablesFailBeforeWriting) {
  EXPECT_THROW(tables.copypalette(0, 16), core::RangeFailure);
  EXPECT_THROW(tables.setpalette(-1, 0, 1), core::RangeFailure);
  EXPECT_THROW(tables.setpalette(0, 256, 1), core::RangeFailure);
  EXPECT_THROW(tables.getpalette(16, 0), core::RangeFailure);
  EXPECT_THROW(tables.findcolor(16, 0), core::RangeFailure);
  // Entry 255 is next to the refused entry 256 and must still be black.
  EXPECT_EQ(tables.getpalette(0, 255), 0);
}

TEST_F(BuiltPalettes, FindColorTakesTheNearestAndTheLowestOnTies) {
  struct Case {
    int palette;
    std::int32_t colour;
    int expected;
  };
  // The distance is the sum of the squared channel differences: from 100 to the 109 of colour 1
  // that is 3 x 81 = 243.
  const Case cases[] = {
      {0, rgb(255, 255, 255), 15},
      {0, rgb(100, 100, 100), 1},           // distance 243 against 2352 for colour 12
      {0, rgb(0, 218, 218), 4},             // exact entry
      {0, rgb(250, 5, 3), 8},               // near red
      {0, 0x7F000000 | rgb(0, 0, 250), 14}, // the top byte is ignored
      {1, rgb(0, 0, 66), 7},                // also at 9, 11, 13 and 14
      {3, rgb(0, 0, 0), 0},                 // also at 5 and 13
      {3, rgb(252, 252, 180), 2},           // also at 9
      {2, rgb(0, 0, 0), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tables.findcolor(c.palette, c.colour), c.expected)
        << "palette " << c.palette << " colour " << c.colour;
}

TEST(Palettes, FindColorNeverLooksPastColour15) {
  core::palettes tables;
  // White in entry 0 takes it out of the tie, since the unbuilt entries 1 to 15 are all black.
  // Black is 100 + 400 + 900 = 1400 away, white 165875.
  tables.setpalette(5, 0, rgb(255, 255, 255));
  tables.setpalette(5, 16, rgb(10, 20, 30)); // exact, but not one of the 16
  EXPECT_EQ(tables.findcolor(5, rgb(10, 20, 30)),
            1); // black colours 1..15 are nearer than white; 1 is the lowest
}

} // namespace
