/*
 * Checks the texts, picture numbers and mirror flags that the table supplies for its 171 graphic
 * rects, none of which come from the item bytes. Each test starts with a table freshly loaded from
 * a patterned item; loading fills in the geometry from the bytes and sets the fixed values again,
 * while update() writes an item back to the store under 558.
 */
#include "tables/file558.h"

#include "tests/tables/fakeitemstore.h"
#include "tests/tables/itembytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using tables::file558;

namespace {

core::ItemBytes patterneditem(std::uint8_t seed) {
  return tabletest::randomitem(file558::layoutsize, seed);
}

struct RectCatalogue : ::testing::Test {
  // Must stay declared before table, which is built on it: members are constructed in this order
  // and destroyed in reverse.
  tabletest::FakeItemStore store;
  std::unique_ptr<file558> table = std::make_unique<file558>(store);
  const core::ItemBytes item = patterneditem(3);

  void SetUp() override { table->load(item); }
};

// Row numbers counted from 1; a row missing here is expected to have a mirrored flag of 0.
const std::set<int> mirroredrows = {98,  100, 102, 105, 119, 121, 124, 127, 130, 133, 136, 139,
                                    142, 144, 146, 148, 150, 152, 155, 158, 161, 163, 166, 169};

} // namespace

TEST_F(RectCatalogue, NamesAndPicturesOfSampleRows) {
  struct row {
    std::int16_t n;
    const char* name;
    std::int16_t displayedGraphic;
  };
  const row rows[] = {
      {1, "D1R Door closed", 117},
      {45, "D2 Door 1/4 closed left", 116},
      {62, "D3R Door 1/4 open up/down", 115},
      {90, "D3L Door 3/4 closed right", 115},
      {97, "D1Side Door (inside)", 78},
      {104, "D3R Door left frame", 82},
      {106, "D3 Wall* (F&S)", 89},
      {115, "Viewport Rect", 0},
      {117, "D0R Wall", 85},
      {120, "Temporary viewport bounds", 0},
      {122, "D0 Ceiling Pit", 69},
      {141, "D3L Floor Pit", 50},
      {150, "D0 stairs down", 104},
      {151, "D0 stairs down", 104},
      {161, "D0 stairs up", 97},
      {162, "D0 stairs up", 97},
      {171, "D3L stairs up", 91},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(table->graphicrect(r.n).name, r.name) << r.n;
    EXPECT_EQ(table->graphicrect(r.n).displayedGraphic, r.displayedGraphic) << r.n;
  }
}

TEST_F(RectCatalogue, ExactlyTheListedRowsAreMirrored) {
  for (std::int16_t n = 1; n <= 171; ++n)
    EXPECT_EQ(table->graphicrect(n).mirrored, mirroredrows.count(n) ? 1 : 0) << n;
}

TEST_F(RectCatalogue, OnlyTheTwoViewportRowsHaveDescriptions) {
  EXPECT_EQ(table->graphicrect(115).description,
            "This rect represents the entire area that displays the view.  Editing will cause "
            "unknown results!");
  EXPECT_EQ(table->graphicrect(120).description,
            "Not a standard graphic rect.  This happens to have two rects, width/height are "
            "x1/x2 of the second rect, and srcx/srcy are the y1/y2 of the second rect.");
  for (std::int16_t n = 1; n <= 171; ++n) {
    if (n != 115 && n != 120) {
      EXPECT_EQ(table->graphicrect(n).description, "") << n;
    }
  }
}

TEST_F(RectCatalogue, NeverReachesTheItemAndComesBackAfterADecode) {
  // The reference is kept across the second load to show that decoding refills the same row object
  // instead of replacing it.
  tables::graphicrect& rect = table->graphicrect(98);
  rect.name = "renamed";
  rect.displayedGraphic = 5;
  rect.mirrored = 0;
  rect.description = "changed";
  table->update();
  // Four fields were changed, yet the stored bytes equal the loaded ones, so edits to these fields
  // are not saved.
  EXPECT_EQ(store.items.at(558), item);

  // Another item changes only the geometry.
  const core::ItemBytes other = patterneditem(4);
  table->load(other);
  EXPECT_EQ(&rect, &table->graphicrect(98));
  EXPECT_EQ(rect.name, "D1 Door right frame");
  EXPECT_EQ(rect.displayedGraphic, 79);
  EXPECT_EQ(rect.mirrored, 1);
  // Rects start at offset 3332 and take 8 bytes each. Row 98 has index 97, so x1 is at 3332 + 776
  // = 4108 and srcy, the last byte, at 4115.
  EXPECT_EQ(rect.x1, other[3332 + 97 * 8]);
  EXPECT_EQ(rect.srcy, other[3332 + 97 * 8 + 7]);
}
