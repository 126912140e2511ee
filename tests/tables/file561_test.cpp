/*
 * Drives the table for item 561 through load, update and check, backed by a fake item store.
 * Random items of the two accepted layouts go in through load, the tests read or edit button
 * records by number, and update encodes them back into the store, where bytes and size are
 * compared. load alone leaves the store untouched, so a test that looks at the stored item has to
 * call update first.
 */
#include "tables/file561.h"

#include "core/failures.h"
#include "tests/tables/fakeitemstore.h"
#include "tests/tables/itembytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using tables::file561;

namespace {

using tabletest::randomitem;

int word(const core::ItemBytes& bytes, std::size_t offset) {
  return tabletest::wordat(bytes, offset);
}

// Offset of button k's entry: 28 entries, 228 kept bytes, then the rest.
std::size_t entryoffset(int k) {
  // Entry 28 starts at 324 and ends at 336; the 228 kept bytes push entry 29 to 564. Entry 152
  // starts at 2040, so the entries end at 2052.
  return k <= 28 ? 12 * (k - 1) : 564 + 12 * (k - 29);
}

struct File561 : ::testing::Test {
  tabletest::FakeItemStore store;
  // The table is built from store, so store has to stay declared above it: members are built in
  // that order and destroyed in reverse.
  std::unique_ptr<file561> table = std::make_unique<file561>(store);
  const core::ItemBytes full = randomitem(file561::fullsize, 561);
  const core::ItemBytes shortitem = randomitem(file561::shortsize, 148);

  const core::ItemBytes& stored() { return store.items.at(561); }
};

} // namespace

TEST_F(File561, RoundTripsBothLayoutsByteForByte) {
  for (const core::ItemBytes* item : {&full, &shortitem}) {
    SCOPED_TRACE(item->size());
    table->load(*item);
    table->update();
    EXPECT_EQ(store.sizes.at(561), static_cast<std::int32_t>(item->size()));
    EXPECT_EQ(stored(), *item);
  }
}

TEST_F(File561, ButtonsComeFromTheirEntries) {
  table->load(full);
  struct probe {
    std::int16_t k;
    std::int32_t tables::csbbutton::*member;
    std::size_t position; // within the entry
  };
  using B = tables::csbbutton;
  // Together the probes touch each of the six words of an entry and both sides of the kept bytes:
  // button 28's last word lies at 334, button 29's first at 564.
  const probe probes[] = {
      {1, &B::word0, 0}, {1, &B::x1, 2},       {1, &B::x2, 4},     {1, &B::y1, 6},
      {1, &B::y2, 8},    {28, &B::button, 10}, {29, &B::word0, 0}, {152, &B::y2, 8},
  };
  for (const auto& p : probes)
    EXPECT_EQ(table->csbbutton(p.k).*p.member, word(full, entryoffset(p.k) + p.position))
        << "button " << p.k << " at " << p.position;
}

TEST_F(File561, AShortItemHolds148ButtonsAndClearsTheOthers) {
  table->load(full); // leaves numbers in 149..152
  EXPECT_EQ(table->storedbuttoncount(), 152);
  table->load(shortitem);
  EXPECT_EQ(table->storedbuttoncount(), 148);
  // Entry 148 starts at 1992, so this word at 2002 is the last one of a 2004-byte short item.
  EXPECT_EQ(table->csbbutton(148).button, word(shortitem, entryoffset(148) + 10));
  for (std::int16_t k = 149; k <= 152; ++k) {
    const auto& b = table->csbbutton(k);
    EXPECT_EQ(b.word0 | b.x1 | b.x2 | b.y1 | b.y2 | b.button, 0) << k;
  }
  // Names follow the entries: the short layout lacks the four "Player N
  // bars" entries, which records 149..152 stand for.
  const std::pair<std::int16_t, const char*> names[] = {
      {138, "Player 4 section"},
      {139, "Spell area"},
      {142, "Unused"},
      {143, "?? inventory status bottom"},
      {145, "Entrance enter dungeon"},
      {148, "Unused"},
      {149, "Player 1 bars"},
      {152, "Player 4 bars"},
  };
  for (auto [k, name] : names)
    EXPECT_EQ(table->csbbutton(k).name, name) << k;
  // A long item after a short one names every button by its own entry again.
  table->load(full);
  EXPECT_EQ(table->csbbutton(139).name, "Player 1 bars");
  EXPECT_EQ(table->csbbutton(149).name, "Entrance enter dungeon");
  table->load(shortitem);

  // Buttons the item has no room for are not written.
  table->csbbutton(150).x1 = 5;
  table->update();
  EXPECT_EQ(stored(), shortitem);
}

TEST_F(File561, LengthsOtherThanTheTwoLayoutsFailOrKeepTheirSurplus) {
  struct lengthcase {
    std::size_t size;
    bool decodes;
  };
  // The layouts take 2004 and 2052 bytes. One byte past the short one already counts as a long
  // item and runs out of data, while bytes past 2052 are kept and written back.
  const lengthcase cases[] = {
      {0, false}, {2003, false}, {2005, false}, {2051, false}, {2053, true}, {2100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const core::ItemBytes item = randomitem(c.size, static_cast<unsigned>(c.size));
    if (!c.decodes) {
      EXPECT_THROW(table->load(item), core::EndOfDataFailure);
      continue;
    }
    table->load(item);
    table->update();
    EXPECT_EQ(stored(), item);
  }
}

TEST_F(File561, RecordsAreLiveWithASpareRowZero) {
  // The reference is taken before load, which has to fill the records in place for it to show the
  // new numbers. Row 0 belongs to no entry, so load leaves its x1 alone.
  tables::csbbutton& held = table->csbbutton(33);
  table->csbbutton(0).x1 = 7;
  table->load(full);
  EXPECT_EQ(&held, &table->csbbutton(33));
  EXPECT_EQ(held.x1, word(full, entryoffset(33) + 2));
  EXPECT_EQ(table->csbbutton(0).x1, 7);
  EXPECT_EQ(table->csbbutton(0).name, "");

  held.y1 = 65535;
  table->update();
  EXPECT_EQ(word(stored(), entryoffset(33) + 6), 65535);

  EXPECT_THROW(table->csbbutton(153), core::IndexFailure);
  EXPECT_THROW(table->csbbutton(-1), core::IndexFailure);
}

TEST_F(File561, ANumberOutOfRangeStopsTheUpdateAndTheStoreKeepsItsItem) {
  table->load(full);
  table->csbbutton(5).x2 = 65536;
  // 65536 needs 17 bits and does not fit a word. Zero store calls means the failure comes before
  // anything is handed over, not after part of the item was written.
  EXPECT_THROW(table->update(), core::RangeFailure);
  EXPECT_EQ(store.calls, 0);
}

TEST_F(File561, CheckDecodesIntoAScratchTable) {
  table->load(full);
  // Neither the short item nor the failing one may reach the live records; if either did, the
  // update below would store something other than the long item.
  table->check(shortitem);
  EXPECT_THROW(table->check(randomitem(2003, 1)), core::EndOfDataFailure);
  table->update();
  EXPECT_EQ(stored(), full);
}

TEST_F(File561, EveryDecodeNamesTheButtonsAndClearsTheirDescriptions) {
  table->csbbutton(91).description = "typed by hand";
  table->load(full);
  // A name edited after one load lasts only until the next, which gives button 86 its fixed name
  // back.
  table->csbbutton(86).name = "renamed";
  table->load(full);

  const std::pair<std::int16_t, const char*> names[] = {
      {1, "Top left dialog button"},
      {7, "Lower left dialog button"},
      {29, "Ressurect hero button"},
      {74, "?? full screen"},
      {86, "Inv head"},
      {91, "Inv Mouth"},
      {93, "Inv quiver 2,1"},
      {116, "Inv lower right box ??"},
      {147, "?? inventory status bottom"},
      {151, "Entrance credits"},
  };
  for (auto [k, name] : names)
    EXPECT_EQ(table->csbbutton(k).name, name) << k;

  int unused = 0;
  for (std::int16_t k = 1; k <= 152; ++k) {
    unused += table->csbbutton(k).name == "Unused";
    EXPECT_EQ(table->csbbutton(k).description, "") << k;
  }
  EXPECT_EQ(unused, 21);
}
