/*
 * Drives a file558 table against a fake item store and compares raw item bytes with what the
 * accessors return. The usual path is load, which decodes an item into the table's records, then
 * an edit through a setter or a live reference, then update, which encodes the records and hands
 * the item to the store. Item contents come from a generator called with fixed seeds. Row numbers
 * count from 1, while the byte offsets written here count from 0. Other tests cover refusals:
 * short items, indexes outside a table and words too large to encode.
 */
#include "tables/file558.h"

#include "core/failures.h"
#include "tests/tables/fakeitemstore.h"
#include "tests/tables/itembytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using tables::file558;

namespace {

// Random contents in every field: all 8-bit values and all words are legal.
using tabletest::randomitem;

// GoogleTest builds a new fixture for each test, so edits made in one test are not seen by
// another. The store is declared before the table because members are built in that order and the
// table's constructor is given the store. Destruction runs the other way, so the table goes first.
struct File558 : ::testing::Test {
  tabletest::FakeItemStore store;
  std::unique_ptr<file558> table = std::make_unique<file558>(store);
  const core::ItemBytes item = randomitem(file558::layoutsize, 558);

  const core::ItemBytes& stored() { return store.items.at(558); }
};

// Gives the word as an int, so that sums such as 65535 - original below neither wrap nor turn
// negative.
int word(const core::ItemBytes& bytes, std::size_t offset) {
  return tabletest::wordat(bytes, offset);
}

} // namespace

// The item cursor counts from 1, so after 4720 bytes it stands at 4721, one place past the end.
// The size passed to the store is checked apart from the contents.
TEST_F(File558, RoundTripsAFullItemByteForByte) {
  table->load(item);
  table->update();
  EXPECT_EQ(store.sizes.at(558), 4720);
  EXPECT_EQ(stored(), item);
  EXPECT_EQ(table->itemloc, 4721);
}

TEST_F(File558, KeepsBytesBehindTheLayoutThroughAnUpdate) {
  // These are 80 bytes more than the layout's 4720. The table has to carry that surplus from load
  // to update, or saving such an item would cut off its end.
  const core::ItemBytes longer = randomitem(4800, 7);
  table->load(longer);
  table->update();
  EXPECT_EQ(store.sizes.at(558), 4800);
  EXPECT_EQ(stored(), longer);

  // A later item without surplus drops the earlier one's.
  table->load(item);
  table->update();
  EXPECT_EQ(stored(), item);
}

TEST_F(File558, AShortItemFailsAtItsLastByteWithoutApplyingTheCatalogue) {
  core::ItemBytes shortitem = item;
  // With 4719 bytes the reads succeed up to the last one. The cursor then stays at 4720, the
  // position, counted from 1, of the byte that could not be read.
  shortitem.pop_back();
  EXPECT_THROW(table->load(shortitem), core::EndOfDataFailure);
  EXPECT_EQ(table->itemloc, 4720); // the last byte of the final section
  EXPECT_EQ(table->graphicrect(1).name, "");
}

TEST_F(File558, ReadIgnoresTheCursorItsCallerLeft) {
  table->itemdata = item;
  // The first byte has position 1, so 0 lies in front of the item. read has to set the cursor
  // itself; starting from the caller's value would take fields from shifted offsets and the round
  // trip would differ.
  table->itemloc = 0;
  table->read();
  table->update();
  EXPECT_EQ(stored(), item);
}

// Ties accessors to fixed byte positions. An offset is the start of the section plus the rows in
// front times the row size, with row numbers lowered by 1. For palette(2, 3) this is 650 + (1 * 7
// + 2) * 2 = 668: one colour of seven words, then two more words. Cases on a last row also pin the
// section's length: palette(13, 7) occupies 830 and 831, and the monster graphic records start at
// 832.
TEST_F(File558, EachAccessorReadsAndWritesItsOwnOffset) {
  struct accessor {
    const char* what;
    std::size_t offset;
    // A word covers offset and offset + 1, high byte first. Otherwise the value is the single byte
    // at offset.
    bool isword;
    std::function<int(file558&)> get;
    std::function<void(file558&, int)> set;
  };
  // The cases pass values as int, while the byte setters and record fields take 8 bits. The
  // lambdas that need this helper copy it through [=], so they do not depend on the local
  // variable.
  auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
  const accessor cases[] = {
      {"palette(2, 3)", 650 + (1 * 7 + 2) * 2, true, [](file558& t) { return t.palette(2, 3); },
       [](file558& t, int v) { t.setpallete(2, 3, v); }},
      {"palette(13, 7)", 830, true, [](file558& t) { return t.palette(13, 7); },
       [](file558& t, int v) { t.setpallete(13, 7, v); }},
      {"creaturegroup(2, 3) point 4 y", 264 + (1 * 11 + 2) * 10 + 3 * 2 + 1, false,
       [](file558& t) { return t.creaturegroup(2, 3).loc(4, 2); },
       [=](file558& t, int v) {
         // Groups are handed out as copies, so an edit takes three steps: fetch, change, set back.
         // Without the last one the table would keep the old point. The monster, item and
         // decoration records below are written straight through their references instead.
         auto g = t.creaturegroup(2, 3);
         g.setloc(4, 2, u8(v));
         t.setcreaturegroup(2, 3, g);
       }},
      {"creaturegroup(3, 11) point 5 y", 593, false,
       [](file558& t) { return t.creaturegroup(3, 11).loc(5, 2); },
       [=](file558& t, int v) {
         // The last group and its last byte: 264 + (2 * 11 + 10) * 10 + 9 = 593. Each group is ten
         // bytes, five points of x then y.
         auto g = t.creaturegroup(3, 11);
         g.setloc(5, 2, u8(v));
         t.setcreaturegroup(3, 11, g);
       }},
      {"FloorItemGroup(3, 10) point 5 x", 1156 + (2 * 10 + 9) * 10 + 8, false,
       [](file558& t) { return t.FloorItemGroup(3, 10).loc(5, 1); },
       [=](file558& t, int v) {
         // There are ten locations to a floor item group here, against eleven for creatures, so
         // the row stride differs: 1156 + 29 * 10 + 8 = 1454.
         auto g = t.FloorItemGroup(3, 10);
         g.setloc(5, 1, u8(v));
         t.setflooritemgroup(3, 10, g);
       }},
      {"d2monsterpalette(1)", 618, false, [](file558& t) { return t.d2monsterpalette(1); },
       [=](file558& t, int v) { t.setd2monsterpalette(1, u8(v)); }},
      {"d3monsterpalette(16)", 649, false, [](file558& t) { return t.d3monsterpalette(16); },
       [=](file558& t, int v) { t.setd3monsterpalette(16, u8(v)); }},
      {"monstergraphicinfo(3).byte11", 832 + 2 * 12 + 11, false,
       [](file558& t) { return t.monstergraphicinfo(3).byte11; },
       [=](file558& t, int v) { t.monstergraphicinfo(3).byte11 = u8(v); }},
      {"monstergraphicinfo(27).Byte0", 832 + 26 * 12, false,
       [](file558& t) { return t.monstergraphicinfo(27).Byte0; },
       [=](file558& t, int v) { t.monstergraphicinfo(27).Byte0 = u8(v); }},
      {"d2flooritempalette(1)", 1502, false, [](file558& t) { return t.d2flooritempalette(1); },
       [=](file558& t, int v) { t.setd2flooritempalette(1, u8(v)); }},
      {"d3flooritempalette(16)", 1533, false, [](file558& t) { return t.d3flooritempalette(16); },
       [=](file558& t, int v) { t.setd3flooritempalette(16, u8(v)); }},
      {"missilegraphicinfo(14).Byte5", 1558 + 13 * 6 + 5, false,
       [](file558& t) { return t.missilegraphicinfo(14).Byte5; },
       [=](file558& t, int v) { t.missilegraphicinfo(14).Byte5 = u8(v); }},
      {"itemgraphicinfo(1).GraphicNum", 1642, false,
       [](file558& t) { return t.itemgraphicinfo(1).GraphicNum; },
       [=](file558& t, int v) { t.itemgraphicinfo(1).GraphicNum = u8(v); }},
      {"itemgraphicinfo(85).FloorItemGroup", 1642 + 84 * 6 + 5, false,
       [](file558& t) { return t.itemgraphicinfo(85).FloorItemGroup; },
       [=](file558& t, int v) { t.itemgraphicinfo(85).FloorItemGroup = u8(v); }},
      {"buttonloc(4).height", 2152 + 3 * 6 + 5, false, [](file558& t) { return t.buttonloc(4).height; },
       [=](file558& t, int v) { t.buttonloc(4).height = u8(v); }},
      {"doordecorationinfo(2, 3).y1", 2176 + (1 * 3 + 2) * 6 + 2, false,
       [](file558& t) { return t.doordecorationinfo(2, 3).y1; },
       [=](file558& t, int v) { t.doordecorationinfo(2, 3).y1 = u8(v); }},
      {"floordecorationinfo(3, 9).height", 2248 + (2 * 9 + 8) * 6 + 5, false,
       [](file558& t) { return t.floordecorationinfo(3, 9).height; },
       [=](file558& t, int v) { t.floordecorationinfo(3, 9).height = u8(v); }},
      {"walldecorationinfo(2, 1).x2", 2410 + 13 * 6 + 1, false,
       [](file558& t) { return t.walldecorationinfo(2, 1).x2; },
       [=](file558& t, int v) { t.walldecorationinfo(2, 1).x2 = u8(v); }},
      {"walldecorationinfo(8, 13).height", 3033, false,
       [](file558& t) { return t.walldecorationinfo(8, 13).height; },
       [=](file558& t, int v) { t.walldecorationinfo(8, 13).height = u8(v); }},
      {"d2doordecorationpalette(1)", 3058, false, [](file558& t) { return t.d2doordecorationpalette(1); },
       [=](file558& t, int v) { t.setd2doordecorationpalette(1, u8(v)); }},
      {"d3doordecorationpalette(1)", 3074, false, [](file558& t) { return t.d3doordecorationpalette(1); },
       [=](file558& t, int v) { t.setd3doordecorationpalette(1, u8(v)); }},
      {"d2walldecorationpalette(1)", 3090, false, [](file558& t) { return t.d2walldecorationpalette(1); },
       [=](file558& t, int v) { t.setd2walldecorationpalette(1, u8(v)); }},
      {"d3walldecorationpalette(16)", 3121, false, [](file558& t) { return t.d3walldecorationpalette(16); },
       [=](file558& t, int v) { t.setd3walldecorationpalette(16, u8(v)); }},
      {"doordecorationnumber(12)", 3135, false, [](file558& t) { return t.doordecorationnumber(12); },
       [=](file558& t, int v) { t.setdoordecorationnumber(12, u8(v)); }},
      {"floordecorationnumber(1)", 3136, false, [](file558& t) { return t.floordecorationnumber(1); },
       [=](file558& t, int v) { t.setfloordecorationnumber(1, u8(v)); }},
      {"walldecorationnumber(60)", 3205, false, [](file558& t) { return t.walldecorationnumber(60); },
       [=](file558& t, int v) { t.setwalldecorationnumber(60, u8(v)); }},
      {"floordecorationoffset(10)", 3221, false, [](file558& t) { return t.floordecorationoffset(10); },
       [=](file558& t, int v) { t.setfloordecorationoffset(10, u8(v)); }},
      {"animationinfo(12).srcy", 3236 + 11 * 8 + 7, false,
       [](file558& t) { return t.animationinfo(12).srcy; },
       [=](file558& t, int v) { t.animationinfo(12).srcy = u8(v); }},
      {"graphicrect(1).x1", 3332, false, [](file558& t) { return t.graphicrect(1).x1; },
       [=](file558& t, int v) { t.graphicrect(1).x1 = u8(v); }},
      {"graphicrect(171).srcy", 4699, false, [](file558& t) { return t.graphicrect(171).srcy; },
       [=](file558& t, int v) { t.graphicrect(171).srcy = u8(v); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading again undoes the edit of the previous case. Without it the changes would pile up and
    // the comparison with a single changed value would fail.
    table->load(item);
    const int original = c.isword ? word(item, c.offset) : item[c.offset];
    EXPECT_EQ(c.get(*table), original);

    // The complement differs from the original whatever the random value was, since 255 and 65535
    // are odd. A byte of 200 becomes 55, and a setter that did nothing would be noticed.
    const int changed = (c.isword ? 65535 : 255) - original;
    c.set(*table, changed);
    table->update();
    core::ItemBytes expected = item;
    if (c.isword) {
      // Words are stored high byte first: 0x1234 gives 0x12 at offset and 0x34 behind it.
      expected[c.offset] = static_cast<std::uint8_t>(changed >> 8);
      expected[c.offset + 1] = static_cast<std::uint8_t>(changed & 0xFF);
    } else {
      expected[c.offset] = static_cast<std::uint8_t>(changed);
    }
    // Comparing the whole item also catches a setter that reaches its own bytes but disturbs a
    // neighbour's.
    EXPECT_EQ(stored(), expected);
  }
}

TEST_F(File558, RecordsAreLiveAndSurviveLaterReads) {
  // The reference is taken before an item is loaded and used after two loads. Decoding therefore
  // has to fill the existing records in place; building new ones would leave held pointing at a
  // dead object.
  tables::monstergraphicinfo& held = table->monstergraphicinfo(3);
  EXPECT_EQ(&held, &table->monstergraphicinfo(3));

  table->load(randomitem(file558::layoutsize, 1));
  table->load(item);
  // Record 3 lies behind two records of 12 bytes, at 832 + 24, and GraphicNum is its second byte,
  // so the value is at 857.
  EXPECT_EQ(held.GraphicNum, item[832 + 24 + 1]);

  // The cast wraps 255 to 0, so the new value differs from the loaded one for any byte.
  held.GraphicNum = static_cast<std::uint8_t>(item[832 + 24 + 1] + 1);
  table->update();
  EXPECT_EQ(stored()[832 + 24 + 1], held.GraphicNum);
}

// Unlike the records, which callers edit in place, a group has to be given back through its
// setter. Both directions are checked for separation: changing a fetched copy must not reach the
// table, and changing the group after the set must not either.
TEST_F(File558, DrawLocationGroupsAreHandedOutAsCopies) {
  struct grouppair {
    const char* what;
    std::size_t offset; // of group (1, 1)
    std::function<tables::drawlocgroup(file558&)> get;
    std::function<void(file558&, const tables::drawlocgroup&)> set;
  };
  const grouppair pairs[] = {
      {"creature", 264, [](file558& t) { return t.creaturegroup(1, 1); },
       [](file558& t, const tables::drawlocgroup& g) { t.setcreaturegroup(1, 1, g); }},
      {"floor item", 1156, [](file558& t) { return t.FloorItemGroup(1, 1); },
       [](file558& t, const tables::drawlocgroup& g) { t.setflooritemgroup(1, 1, g); }},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.what);
    table->load(item);
    auto first = p.get(*table);
    const auto second = p.get(*table);
    EXPECT_EQ(first, second);
    // p.offset is the x of point 1 in group (1, 1), the same value that loc(1, 1) returns. Adding
    // 1 makes the copy differ from the table.
    first.setloc(1, 1, static_cast<std::uint8_t>(item[p.offset] + 1));
    EXPECT_EQ(p.get(*table), second); // changing a copy reaches nothing

    tables::drawlocgroup g;
    for (std::int16_t point = 1; point <= 5; ++point) {
      g.setloc(point, 1, static_cast<std::uint8_t>(10 * point));     // x
      g.setloc(point, 2, static_cast<std::uint8_t>(10 * point + 1)); // y
    }
    g.setloc(0, 0, 99); // spare entries are not copied
    p.set(*table, g);
    g.setloc(1, 1, 0); // the table keeps its own points, not g
    EXPECT_EQ(p.get(*table).loc(1, 1), 10);
    // g held 99 in this entry, so reading 0 shows that the setter takes over points 1 to 5 and not
    // the group as a whole.
    EXPECT_EQ(p.get(*table).loc(0, 0), 0);

    table->update();
    // A group is encoded as x and y of point 1, then of point 2, and so on, ten bytes in total.
    // Point 3, for example, gives the 30 and 31 in the middle.
    const core::ItemBytes points(stored().begin() + p.offset, stored().begin() + p.offset + 10);
    EXPECT_EQ(points, (core::ItemBytes{10, 11, 20, 21, 30, 31, 40, 41, 50, 51}));
  }
}

// These tables have a row 0 in memory that has no bytes in the item. Callers may read and write it
// without an IndexFailure, but update leaves it out, so the item encoded from a table without a
// loaded item stays zero throughout.
TEST_F(File558, SpareRowZeroIsAcceptedButNeverEncoded) {
  table->setpallete(0, 1, 1234);
  table->setd2monsterpalette(0, 5);
  table->monstergraphicinfo(0).GraphicNum = 9;
  table->graphicrect(0).x1 = 3;
  tables::drawlocgroup g;
  g.setloc(1, 1, 4);
  table->setcreaturegroup(0, 0, g);
  EXPECT_EQ(table->palette(0, 1), 1234);

  table->update();
  EXPECT_EQ(stored(), core::ItemBytes(4720, 0));

  // Decoding starts at row 1, so a value put into row 0 outlives a load. Code that uses the spare
  // row cannot count on load to clear it.
  table->load(item);
  EXPECT_EQ(table->monstergraphicinfo(0).GraphicNum, 9);
}

// The upper cases are one past the last row, such as 14 for 13 colours or 172 for 171 graphic
// rectangles. At the lower end -1 is used and not 0, because row 0 is legal here.
TEST_F(File558, IndexesOutsideATableFail) {
  const std::pair<const char*, std::function<void(file558&)>> calls[] = {
      {"palette colour 14", [](file558& t) { t.palette(14, 1); }},
      {"palette 8", [](file558& t) { t.palette(1, 8); }},
      {"setpallete colour -1", [](file558& t) { t.setpallete(-1, 1, 0); }},
      {"creaturegroup group 4", [](file558& t) { t.creaturegroup(4, 1); }},
      {"creaturegroup location 12", [](file558& t) { t.creaturegroup(1, 12); }},
      {"setflooritemgroup location 11",
       [](file558& t) { t.setflooritemgroup(1, 11, tables::drawlocgroup()); }},
      {"doordecorationinfo view 4", [](file558& t) { t.doordecorationinfo(1, 4); }},
      {"floordecorationinfo location 10", [](file558& t) { t.floordecorationinfo(1, 10); }},
      {"walldecorationinfo group 9", [](file558& t) { t.walldecorationinfo(9, 1); }},
      {"buttonloc 5", [](file558& t) { t.buttonloc(5); }},
      {"monstergraphicinfo 28", [](file558& t) { t.monstergraphicinfo(28); }},
      {"missilegraphicinfo 15", [](file558& t) { t.missilegraphicinfo(15); }},
      {"itemgraphicinfo 86", [](file558& t) { t.itemgraphicinfo(86); }},
      {"d3walldecorationpalette 17", [](file558& t) { t.d3walldecorationpalette(17); }},
      {"setd2monsterpalette -1", [](file558& t) { t.setd2monsterpalette(-1, 1); }},
      {"doordecorationnumber 13", [](file558& t) { t.doordecorationnumber(13); }},
      {"walldecorationnumber 61", [](file558& t) { t.walldecorationnumber(61); }},
      {"setfloordecorationoffset 11", [](file558& t) { t.setfloordecorationoffset(11, 1); }},
      {"animationinfo 13", [](file558& t) { t.animationinfo(13); }},
      {"graphicrect 172", [](file558& t) { t.graphicrect(172); }},
  };
  for (const auto& [what, call] : calls)
    EXPECT_THROW(call(*table), core::IndexFailure) << what;

  table->update(); // nothing was stored by the failed setters
  EXPECT_EQ(stored(), core::ItemBytes(4720, 0));
}

TEST_F(File558, AWordOutOfRangeStopsTheUpdateAndTheStoreKeepsItsItem) {
  table->load(item);
  // The setter accepts 70000; the limit of 65535 is checked when the word is encoded. Encoding has
  // to succeed before the store is touched, which is why the call count is still 0 after the
  // throw.
  table->setpallete(1, 1, 70000);
  EXPECT_THROW(table->update(), core::RangeFailure);
  EXPECT_EQ(store.calls, 0);
}

TEST_F(File558, CheckDecodesIntoAScratchTable) {
  table->load(item);
  const core::ItemBytes other = randomitem(file558::layoutsize, 2);
  // check decodes the bytes to see whether they can be read at all. It must do so without
  // replacing this table's itemdata or records, and that holds for the 100-byte item too, where
  // decoding breaks off halfway. The later update proves it by writing the first item again.
  table->check(other);
  EXPECT_THROW(table->check(core::ItemBytes(100, 1)), core::EndOfDataFailure);
  EXPECT_EQ(table->itemdata, item);
  table->update();
  EXPECT_EQ(stored(), item);
}

// A word holds one hex digit each for red, green and blue, and a digit is worth 36 per step. 0x123
// gives red 36, green 72 and blue 108, joined as red + 256 * green + 65536 * blue. The test
// against 0x777 is made on the whole word first, so 0x780 is black, while 0x0F0 is below the limit
// and its green 15 counts as 7, giving 252.
TEST(File558Colours, PaletteWordsBecomeScreenColours) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0x000, 0},           {0x777, 252 + 256 * 252 + 65536 * 252},
      {0x778, 0},                                       // every word above 0x777 is black
      {0x780, 0},           {0x708, 252 + 65536 * 252}, // a blue nibble above 7 counts as 7
      {0x0F0, 256 * 252},   {0x100, 36},
      {0x007, 65536 * 252}, {0x123, 36 + 256 * 72 + 65536 * 108},
      {0x1000, 0},          {-1, 0},
  };
  for (auto [word, colour] : cases)
    EXPECT_EQ(file558::palettetocolor(word), colour) << std::hex << word;
}
