/*
 * Checks the item 559 table by decoding generated or handmade bytes, reading values through the
 * accessors and comparing what update hands to a fake store. Offsets are spelled out as numbers,
 * so a change to a record's size or field order shows up as a wrong value. Decoding writes field
 * by field into records that stay in place, which decides both what a failed load leaves behind
 * and how long references stay usable. Range errors surface in update, not in the setters.
 */
#include "tables/file559.h"

#include "core/failures.h"
#include "tests/tables/fakeitemstore.h"
#include "tests/tables/itembytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tables::file559;
using tabletest::FakeItemStore;
using tabletest::randomitem;
using tabletest::wordat;

TEST(File559, DecodesAndEncodesEveryByteOfTheLayout) {
  FakeItemStore store;
  file559 table(store);
  const core::ItemBytes item = randomitem(file559::layoutsize, 559);
  table.load(item);
  table.update();
  EXPECT_EQ(store.sizes[559], 3086);
  EXPECT_EQ(store.items[559], item);
  EXPECT_EQ(table.itemdata, item);
  EXPECT_EQ(table.itemloc, 3087);
}

// Most sections are probed at their first or last row. A last row is right only if the row size
// and the row count in front of it are right: weapon(46).Word4 is at 1682 + 45 * 6 + 4 = 1956, and
// the two bytes of that word end where obj(1) begins at 1958.
TEST(File559, EachAccessorReadsItsSection) {
  FakeItemStore store;
  file559 t(store);
  const core::ItemBytes b = randomitem(file559::layoutsize, 7);
  t.load(b);
  const struct {
    const char* what;
    std::function<std::int32_t()> value;
    std::size_t offset;
    bool word; // a big-endian word, else one byte
  } sections[] = {
      {"byte10340(1)", [&] { return t.byte10340(1); }, 0, false},
      {"byte10336(1)", [&] { return t.byte10336(1); }, 4, false},
      {"byte10080(64)", [&] { return t.byte10080(64); }, 323, false},
      {"byte10016(5)", [&] { return t.byte10016(5); }, 328, false},
      {"door(1).Byte0", [&] { return t.door(1).Byte0; }, 580, false},
      {"door(4).Strength", [&] { return t.door(4).Strength; }, 587, false},
      {"monsterdrop(1)", [&] { return t.monsterdrop(1).word0; }, 588, true},
      {"monsterdrop(40)", [&] { return t.monsterdrop(40).word0; }, 666, true},
      {"soundnum(8)", [&] { return t.soundnum(8); }, 675, false},
      {"monster(1).IdNum", [&] { return t.monster(1).IdNum; }, 676, false},
      {"monster(27).Unused2", [&] { return t.monster(27).Unused2; }, 1377, false},
      {"FoodValue(1)", [&] { return t.FoodValue(1); }, 1378, true},
      {"byte8946(54)", [&] { return t.byte8946(54); }, 1447, false},
      {"word8892", [&] { return t.word8892; }, 1448, true},
      {"Armor(1).Weight", [&] { return t.Armor(1).Weight; }, 1450, false},
      {"Armor(58).Unused1", [&] { return t.Armor(58).Unused1; }, 1681, false},
      {"weapon(1).Weight", [&] { return t.weapon(1).Weight; }, 1682, false},
      {"weapon(46).Word4", [&] { return t.weapon(46).Word4; }, 1956, true},
      {"obj(1).ItemType", [&] { return t.obj(1).ItemType; }, 1958, true},
      {"obj(1).Combos", [&] { return t.obj(1).Combos; }, 1961, false},
      {"obj(180).WearLocs", [&] { return t.obj(180).WearLocs; }, 3036, true},
      {"byte7302(1)", [&] { return t.byte7302(1); }, 3038, false},
      {"dbentrysize(16)", [&] { return t.dbentrysize(16); }, 3069, false},
      {"deltax(1)", [&] { return t.deltax(1); }, 3070, true},
      {"deltay(4)", [&] { return t.deltay(4); }, 3084, true},
  };
  for (const auto& s : sections)
    EXPECT_EQ(s.value(), s.word ? wordat(b, s.offset) : b[s.offset]) << s.what;
}

TEST(File559, MonsterRowFieldsLieInRecordOrder) {
  FakeItemStore store;
  file559 t(store);
  core::ItemBytes b(file559::layoutsize, 0);
  // The single bytes differ from one another, and so do the words, so two swapped fields cannot go
  // unnoticed.
  const std::uint8_t row[26] = {
      0x01, 0x02,             // IdNum, attacksound
      0x00, 0x13, 0x80, 0x3C, // Word2, Word4
      0x05, 0x06, 0x07, 0x08, // Speed, MinSpeed, Armor, BaseHealth
      0x09, 0x0A, 0x0B, 0x0C, // quickness, Poison, power, Unused1
      0x12, 0x34, 0x56, 0x78, // word14, word16
      0x9A, 0xBC, 0xDE, 0xF0, // word18, word20
      0x11, 0x22, 0x33, 0x44, // byte22, byte23, damagetype, Unused2
  };
  // Rows are 26 bytes long, so row 2 starts at 676 + 26 = 702. The rest of the item stays 0.
  std::copy(std::begin(row), std::end(row), b.begin() + 676 + 26); // creature type 2
  t.load(b);
  const tables::monster& m = t.monster(2);
  EXPECT_EQ(m.IdNum, 1);
  EXPECT_EQ(m.attacksound, 2);
  EXPECT_EQ(m.Word2, 0x0013);
  // The high bit is set in this word. It must come out as 32828 and not as a negative number.
  EXPECT_EQ(m.Word4, 0x803C);
  EXPECT_EQ(m.Speed, 5);
  EXPECT_EQ(m.MinSpeed, 6);
  EXPECT_EQ(m.Armor, 7);
  EXPECT_EQ(m.BaseHealth, 8);
  EXPECT_EQ(m.quickness, 9);
  EXPECT_EQ(m.Poison, 10);
  EXPECT_EQ(m.power, 11);
  EXPECT_EQ(m.Unused1, 12);
  EXPECT_EQ(m.word14, 0x1234);
  EXPECT_EQ(m.word16, 0x5678);
  EXPECT_EQ(m.word18, 0x9ABC);
  EXPECT_EQ(m.word20, 0xDEF0);
  EXPECT_EQ(m.byte22, 0x11);
  EXPECT_EQ(m.byte23, 0x22);
  EXPECT_EQ(m.damagetype, 0x33);
  EXPECT_EQ(m.Unused2, 0x44);
  t.update();
  EXPECT_EQ(store.items[559], b);
}

TEST(File559, ShortItemStopsAtItsLastFieldAndKeepsTheEarlierValueThere) {
  FakeItemStore store;
  file559 t(store);
  const core::ItemBytes first = randomitem(file559::layoutsize, 1);
  const core::ItemBytes second = randomitem(file559::layoutsize, 2);
  t.load(first);
  // The last word, deltay(4), needs bytes 3084 and 3085, and the second of them is cut off.
  // deltay(3) has already been decoded from the new item by then, so after the throw the table
  // holds a mixture of both items. Callers must not treat a failed load as having changed nothing.
  const core::ItemBytes shortitem(second.begin(), second.end() - 1); // 3085 bytes
  EXPECT_THROW(t.load(shortitem), core::EndOfDataFailure);
  EXPECT_EQ(t.deltay(3), wordat(second, 3082));
  EXPECT_EQ(t.deltay(4), wordat(first, 3084));
  EXPECT_EQ(t.obj(1).ItemType, wordat(second, 1958));
  EXPECT_EQ(store.calls, 0);
}

TEST(File559, BytesBehindTheLayoutAreWrittenBack) {
  FakeItemStore store;
  file559 t(store);
  // The three bytes past the layout belong to no accessor, yet they have to come back unchanged
  // behind the encoded fields.
  const core::ItemBytes longer = randomitem(file559::layoutsize + 3, 3);
  t.load(longer);
  t.update();
  EXPECT_EQ(store.sizes[559], 3089);
  EXPECT_EQ(store.items[559], longer);
}

TEST(File559, WordOutOfRangeStopsUpdateAndTheStoreKeepsItsItem) {
  FakeItemStore store;
  file559 t(store);
  t.load(randomitem(file559::layoutsize, 4));
  // 65535 is the largest value two bytes can hold and must pass. Row 3 is at 1378 + 2 * 2 = 1382.
  t.setfoodvalue(3, 65535);
  t.update();
  const core::ItemBytes stored = store.items[559];
  EXPECT_EQ(stored[1382], 0xFF);
  EXPECT_EQ(stored[1383], 0xFF);

  t.setfoodvalue(3, 70000);
  EXPECT_THROW(t.update(), core::RangeFailure);
  EXPECT_EQ(store.items[559], stored);
  // The food value is made legal again so that the next throw can come only from Word2. There -1
  // must be refused, not stored as 0xFFFF.
  t.setfoodvalue(3, 1);
  t.monster(1).Word2 = -1;
  EXPECT_THROW(t.update(), core::RangeFailure);
  EXPECT_EQ(store.items[559], stored);
}

// Row 0 is refused in these tables, unlike the spare row that file558 accepts. The upper cases are
// one past the last row.
TEST(File559, RowsOutsideTheirTablesAreRefused) {
  FakeItemStore store;
  file559 t(store);
  const std::function<void()> outside[] = {
      [&] { t.obj(0); },          [&] { t.obj(181); },
      [&] { t.monster(28); },     [&] { t.door(5); },
      [&] { t.monsterdrop(41); }, [&] { t.Armor(59); },
      [&] { t.weapon(47); },      [&] { t.weapon(-1); },
      [&] { t.FoodValue(9); },    [&] { t.setfoodvalue(0, 1); },
      [&] { t.soundnum(0); },     [&] { t.deltax(5); },
      [&] { t.deltay(0); },       [&] { t.dbentrysize(17); },
      [&] { t.byte10016(257); },  [&] { t.byte8946(55); },
      [&] { t.byte7302(17); },
  };
  for (const auto& call : outside)
    EXPECT_THROW(call(), core::IndexFailure);
}

TEST(File559, RecordsStayLiveAcrossDecodes) {
  FakeItemStore store;
  file559 t(store);
  // A reference fetched from an empty table has to show the values of later items, and edits
  // through it have to reach update. This works as long as decoding reuses the record objects.
  tables::weapon& early = t.weapon(46); // fetched before any file is open
  t.load(randomitem(file559::layoutsize, 5));
  const core::ItemBytes second = randomitem(file559::layoutsize, 6);
  t.load(second);
  EXPECT_EQ(&t.weapon(46), &early);
  EXPECT_EQ(early.Word4, wordat(second, 1956));
  early.Weight = 0x77;
  t.update();
  EXPECT_EQ(store.items[559][1682 + 45 * 6], 0x77);
}

TEST(File559, ReadStartsAtTheFirstByteWhateverTheCursor) {
  FakeItemStore store;
  file559 t(store);
  const core::ItemBytes b = randomitem(file559::layoutsize, 8);
  t.itemdata = b;
  // Starting at 40 would put a later byte into byte10340(1). read goes back to the first byte by
  // itself.
  t.itemloc = 40;
  t.read();
  EXPECT_EQ(t.byte10340(1), b[0]);
}

TEST(File559, CheckDecodesAsideAndLeavesTheLiveTableAlone) {
  FakeItemStore store;
  file559 t(store);
  const core::ItemBytes live = randomitem(file559::layoutsize, 9);
  t.load(live);
  EXPECT_EQ(t.itemnumber(), 559);
  // A readable item of other contents must pass without a trace. The 100-byte one fails partway,
  // and the live records and itemdata still have to be those loaded first.
  EXPECT_NO_THROW(t.check(randomitem(file559::layoutsize, 10)));
  EXPECT_THROW(t.check(core::ItemBytes(100, 0)), core::EndOfDataFailure);
  EXPECT_EQ(t.itemdata, live);
  EXPECT_EQ(t.obj(1).ItemType, wordat(live, 1958));
}

// update needs no earlier load: the records start at zero and there is no surplus to append, so
// exactly layoutsize zero bytes are stored.
TEST(File559, FreshTableEncodesZeros) {
  FakeItemStore store;
  file559 t(store);
  t.update();
  EXPECT_EQ(store.items[559], core::ItemBytes(file559::layoutsize, 0));
}

} // namespace
