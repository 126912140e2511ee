/*
 * Feeds hand-built item lists to checkreport and compares the lines it returns, so neither a file
 * nor a window is needed. The tests start from cleanfile(), which at full length yields no
 * finding, and then change single entries or shorten the list, so each reported line comes from
 * that change. The picture and size checks are tested alone first, then together for their order.
 */
#include "mainwindow/checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainwindow::CheckedItem;
using mainwindow::CheckKind;
using mainwindow::checkreport;
using Lines = std::vector<std::string>;

// A file of count raw items in which the five table items have the sizes
// their layouts fix and there is no picture.
std::vector<CheckedItem> cleanfile(int count = 563) {
  // The type RAW keeps the fillers out of the picture check, and their size of 3 is not reported
  // because the size check looks only at the table items.
  std::vector<CheckedItem> items(static_cast<std::size_t>(count), CheckedItem{"RAW", 0, 0, 3});
  const struct {
    int item;
    std::int32_t size;
  } tables[] = {{558, 4720}, {559, 3086}, {560, 1256}, {561, 2052}, {562, 1826}};
  // A shorter list leaves out the table items past its end: with a count of 560 only 558 and 559
  // get their sizes.
  for (const auto& table : tables)
    if (table.item < count)
      items[static_cast<std::size_t>(table.item)].size = table.size;
  return items;
}

TEST(Checks, PictureCheckReportsWidthsAndHeightsOfImg1ItemsOnly) {
  // 336 = 21 * 16 fails only the limit of 320, whereas 328 = 20 * 16 + 8 is an error and gets
  // neither the width nor the height warning. The limits themselves, 320 and 240, still pass.
  const struct {
    int item;
    CheckedItem picture; // type, width, height, size
    Lines lines;
  } cases[] = {
      {5, {"IMG1", 320, 200, 100}, {"No problems found."}},
      {5, {"IMG1", 336, 200, 100}, {"Warning: Item #5 (0x5) width (336) is > 320."}},
      // An undrawable width is the only finding, whatever the height.
      {5, {"IMG1", 328, 300, 100}, {"Error: Item #5 (0x5)'s width (328)is not divisible by 16."}},
      {5, {"IMG1", 100, 50, 100}, {"Error: Item #5 (0x5)'s width (100)is not divisible by 16."}},
      {300, {"IMG1", 320, 241, 100}, {"Warning: Item #300 (0x12C) height (241) is > 240."}},
      {300, {"IMG1", 320, 240, 100}, {"No problems found."}},
      {300,
       {"IMG1", 352, 256, 100},
       {"Warning: Item #300 (0x12C) width (352) is > 320.",
        "Warning: Item #300 (0x12C) height (256) is > 240."}},
      // Other types, and numbers past the map's rows, are not pictures.
      {5, {"SND1", 100, 300, 100}, {"No problems found."}},
      {5, {"OOR", 100, 300, 100}, {"No problems found."}},
  };
  for (const auto& c : cases) {
    std::vector<CheckedItem> items = cleanfile();
    items[static_cast<std::size_t>(c.item)] = c.picture;
    EXPECT_EQ(checkreport(CheckKind::graphicsizes, items), c.lines)
        << c.picture.width << "x" << c.picture.height;
  }
}

// The error on item 0 does not end the run: item 17 is still reached, and 640 = 40 * 16 leaves it
// with just the warning.
TEST(Checks, PictureCheckGoesThroughTheItemsInOrder) {
  std::vector<CheckedItem> items = cleanfile();
  items[0] = {"IMG1", 8, 8, 40};      // width error
  items[17] = {"IMG1", 640, 200, 40}; // width warning
  EXPECT_EQ(checkreport(CheckKind::graphicsizes, items),
            (Lines{"Error: Item #0 (0x0)'s width (8)is not divisible by 16.",
                   "Warning: Item #17 (0x11) width (640) is > 320."}));
}

TEST(Checks, SizeCheckGivesTheExactLineOfEachTableItem) {
  // A difference of one byte is enough for a report. The brackets hold the item number in
  // hexadecimal: 558 = 2 * 256 + 2 * 16 + 14, so 0x22E.
  const struct {
    int item;
    std::int32_t size;
    const char* line;
  } cases[] = {
      {558, 4700, "Error: Item #558 (0x22E)'s size (4700)is not 4720."},
      {559, 3087, "Error: Item #559 (0x22F)'s size (3087)is not 3086."},
      {560, 1356, "Error: Item #560 (0x230)'s size (1356)is not 1256."},
      // The table accepts 2004 bytes; the check still reports them.
      {561, 2004, "Error: Item #561 (0x231)'s size (2004)is not 2052."},
      {562, 0, "Error: Item #562 (0x232)'s size (0)is not 1826."},
  };
  for (const auto& c : cases) {
    std::vector<CheckedItem> items = cleanfile();
    // The other four table items keep their right sizes, so exactly one line is expected.
    items[static_cast<std::size_t>(c.item)].size = c.size;
    EXPECT_EQ(checkreport(CheckKind::itemsizes, items), Lines{c.line});
  }
}

TEST(Checks, SizeCheckReportsTableItemsTheFileDoesNotHave) {
  // Items count from 0, so a file of 562 items ends at 561 and lacks only item 562. An empty list
  // is valid input and reports all five as missing.
  const struct {
    int count; // items in the file
    Lines lines;
  } cases[] = {
      {562, {"Error: Item #562 (0x232) is missing."}},
      {560,
       {"Error: Item #560 (0x230) is missing.", "Error: Item #561 (0x231) is missing.",
        "Error: Item #562 (0x232) is missing."}},
      {0,
       {"Error: Item #558 (0x22E) is missing.", "Error: Item #559 (0x22F) is missing.",
        "Error: Item #560 (0x230) is missing.", "Error: Item #561 (0x231) is missing.",
        "Error: Item #562 (0x232) is missing."}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkreport(CheckKind::itemsizes, cleanfile(c.count)), c.lines) << c.count;
}

TEST(Checks, EveryEntryOnACleanFileFindsNoProblem) {
  for (const CheckKind kind : {CheckKind::graphicsizes, CheckKind::itemsizes, CheckKind::all}) {
    std::vector<CheckedItem> items = cleanfile();
    items[0] = {"IMG1", 320, 200, 4000};
    // One line stands for the whole report, even when both checks run and neither finds anything.
    EXPECT_EQ(checkreport(kind, items), Lines{"No problems found."});
  }
}

TEST(Checks, AllListsThePictureLinesBeforeTheSizeLines) {
  std::vector<CheckedItem> items = cleanfile();
  items[560].size = 1000;
  items[400] = {"IMG1", 100, 20, 60};
  // Once either check has a finding, the line for a clean result is left out.
  EXPECT_EQ(checkreport(CheckKind::all, items),
            (Lines{"Error: Item #400 (0x190)'s width (100)is not divisible by 16.",
                   "Error: Item #560 (0x230)'s size (1000)is not 1256."}));
  // Each entry alone reports only its own check.
  EXPECT_EQ(checkreport(CheckKind::graphicsizes, items).size(), 1u);
  // The wrong width of item 400 does not count here, nor does its size of 60, since it is no table
  // item.
  EXPECT_EQ(checkreport(CheckKind::itemsizes, items).size(), 1u);
}

} // namespace
