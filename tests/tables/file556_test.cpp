/*
 * Checks how tables::file556 turns the bytes of item 556 into 200 numbered names and back. load()
 * decodes bytes into the slots, setobjstring() edits one slot, and update() encodes them into a
 * FakeItemStore, where the tests read the result. The helper encoded() is a second, independent
 * encoder that supplies both input and expected output. Several tests load a table twice, since
 * names from an earlier load must vanish after a complete read but survive in part after a failed
 * one.
 */
#include "tables/file556.h"

#include "core/failures.h"
#include "tests/tables/fakeitemstore.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using tables::file556;
using tabletest::FakeItemStore;

// The bytes of names as item 556 stores them: bit 7 marks each last byte.
core::ItemBytes encoded(const std::vector<std::string>& names) {
  core::ItemBytes bytes;
  for (const std::string& name : names) {
    // An empty name still needs a byte to carry the mark, so it becomes a single 0x80. "AB"
    // becomes 0x41 0xC2.
    if (name.empty()) {
      bytes.push_back(0x80);
      continue;
    }
    for (char c : name)
      bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.back() |= 0x80;
  }
  return bytes;
}

std::vector<std::string> numberednames(int count, const std::string& prefix) {
  std::vector<std::string> names;
  // Numbers start at 1 like the slots, so slot 150 of prefix "b" holds "b150".
  for (int k = 1; k <= count; ++k)
    names.push_back(prefix + std::to_string(k));
  return names;
}

TEST(File556, ReadsMarkedNamesAndEmptiesTheRest) {
  // A name counts only once a marked byte closes it, so 'A', 'B' without a mark gives none. A lone
  // 0x80 is an empty name, but after a letter the same byte adds code 0 to that name.
  const struct {
    const char* what;
    core::ItemBytes bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"nothing", {}, {}},
      {"a name and a lone end mark", {'S', 'W', 'O', 'R', 'D' | 0x80, 0x80}, {"SWORD", ""}},
      {"unmarked run at the end", {'A', 'B'}, {}},
      {"end mark on a letter", {'A', 'B' | 0x80}, {"AB"}},
      {"code 0 after a letter stays", {'A', 0x80}, {std::string("A\0", 2)}},
      {"empty names between", {0x80, 'X' | 0x80, 0x80, 0x80, 'Y'}, {"", "X", "", ""}},
  };
  FakeItemStore store;
  file556 t(store);
  t.load(encoded(numberednames(200, "old"))); // every slot filled by an earlier file
  for (const auto& c : cases) {
    t.load(c.bytes);
    EXPECT_EQ(t.objs, std::ssize(c.names)) << c.what;
    // All 200 slots are read in each case, so a name left from the first load or from the case
    // before would be found.
    for (std::int16_t n = 1; n <= 200; ++n) {
      const std::string want = n <= std::ssize(c.names) ? c.names[n - 1] : "";
      EXPECT_EQ(t.objstring(n), want) << c.what << " name " << n;
    }
  }
}

TEST(File556, UpdateWritesAllTwoHundredNames) {
  FakeItemStore store;
  file556 t(store);
  t.load({'S', 'W', 'O', 'R', 'D' | 0x80, 0x80});
  t.update();
  core::ItemBytes want = {'S', 'W', 'O', 'R', 'D' | 0x80};
  // One 0x80 is the loaded empty name and 198 are the slots never filled; with the 5 bytes of
  // SWORD that makes 204.
  want.insert(want.end(), 199, 0x80);
  EXPECT_EQ(store.sizes[556], 204);
  EXPECT_EQ(store.items[556], want);
  EXPECT_EQ(t.itemlen, 6) << "update leaves itemlen";
  EXPECT_EQ(t.objs, 2) << "and objs";
}

TEST(File556, RandomNamesComeBackFromTheirBytes) {
  // The seed is fixed, so each run tests the same names.
  std::mt19937 random(556);
  std::vector<std::string> names;
  FakeItemStore store;
  file556 t(store);
  for (std::int16_t n = 1; n <= 200; ++n) {
    // Lengths run from 0 to 11 and codes from 1 to 127. Bit 7 is left out because it marks the
    // end, and code 0 because a name of just that code is refused.
    std::string name(random() % 12, ' ');
    for (char& c : name)
      c = static_cast<char>(1 + random() % 127);
    names.push_back(name);
    ASSERT_TRUE(t.setobjstring(n, name));
  }
  t.update();
  EXPECT_EQ(store.items[556], encoded(names));
  // A second table starts without the names, so they can come only from the stored bytes.
  file556 reread(store);
  reread.load(store.items[556]);
  EXPECT_EQ(reread.objs, 200);
  for (std::int16_t n = 1; n <= 200; ++n)
    EXPECT_EQ(reread.objstring(n), names[n - 1]);
}

core::ItemBytes joined(core::ItemBytes bytes, const std::string& behind) {
  bytes.insert(bytes.end(), behind.begin(), behind.end());
  return bytes;
}

// 199 names of which the last is as long as makes the whole 32767 bytes with
// the given number of bytes behind it.
core::ItemBytes largestitem(std::size_t behind) {
  std::vector<std::string> names = numberednames(198, "n");
  const std::size_t shortones = encoded(names).size();
  // The 198 short names take 9 * 2 + 90 * 3 + 99 * 4 = 684 bytes. With 20000 behind, the last name
  // gets 32767 - 684 - 20000 = 12083 letters. The tail of 'q' has no marked byte, so it never
  // becomes a name.
  names.push_back(std::string(file556::largestitem - shortones - behind, 'w'));
  return joined(encoded(names), std::string(behind, 'q'));
}

TEST(File556, BytesThatNoEndMarkClosesAreWrittenBackBehindTheNames) {
  // Empty names fill up the slots only if no unfinished bytes follow and there is room. So 199
  // names gain one 0x80, but not when they already take all 32767 bytes, and 150 names with a tail
  // gain nothing.
  const struct {
    const char* what;
    core::ItemBytes item;
    std::size_t gained; // empty names added at the end
  } cases[] = {
      {"200 names and 40 bytes behind", joined(encoded(numberednames(200, "a")), std::string(40, 't')), 0},
      {"an unfinished last name", joined(encoded(numberednames(150, "b")), "UNFINISHED"), 0},
      {"nothing but an unfinished name", {'A', 'B'}, 0},
      {"32767 bytes of 199 names and a long tail", largestitem(20000), 0},
      {"199 names ending right after the last", encoded(numberednames(199, "c")), 1},
      {"32767 bytes of 199 names ending right after the last", largestitem(0), 0},
  };
  for (const auto& c : cases) {
    // The unfinished bytes stay with a table between load and update, so each case gets its own
    // table and store.
    FakeItemStore store;
    file556 t(store);
    t.load(c.item);
    t.update();
    core::ItemBytes want = c.item;
    want.insert(want.end(), c.gained, 0x80);
    EXPECT_EQ(store.sizes[556], std::ssize(want)) << c.what;
    EXPECT_EQ(store.items[556], want) << c.what;
  }
}

TEST(File556, NamesAnEditAddsGoBeforeTheUnfinishedBytes) {
  FakeItemStore store;
  file556 t(store);
  t.load(joined(encoded(numberednames(150, "b")), "UNFINISHED"));
  ASSERT_TRUE(t.setobjstring(160, "NEW"));
  t.update();
  std::vector<std::string> names = numberednames(150, "b");
  // Growing to 159 puts nine empty names in slots 151 to 159, which keeps NEW at number 160. Slots
  // 161 to 200 are not written, as unfinished bytes follow.
  names.resize(159);
  names.push_back("NEW");
  EXPECT_EQ(store.items[556], joined(encoded(names), "UNFINISHED"));
}

TEST(File556, FewerNamesAfterAFullFileLeaveEmptySlots) {
  FakeItemStore store;
  file556 t(store);
  t.load(encoded(numberednames(200, "a")));
  t.load(encoded(numberednames(150, "b")));
  EXPECT_EQ(t.objs, 150);
  EXPECT_EQ(t.objstring(150), "b150");
  EXPECT_EQ(t.objstring(151), "");
  t.update();
  const core::ItemBytes& stored = store.items[556];
  // The last 50 bytes are slots 151 to 200, one mark each; nothing of "a151" and later is left.
  EXPECT_TRUE(std::all_of(stored.end() - 50, stored.end(), [](std::uint8_t b) { return b == 0x80; }));
}

TEST(File556, MoreThanTwoHundredNamesFailAtTheOneTooMany) {
  FakeItemStore store;
  file556 t(store);
  t.load(encoded(numberednames(3, "old")));
  // The load is not undone: 200 new names are in place when the 201st fails, while objs is set
  // only by a read that gets through.
  EXPECT_THROW(t.load(encoded(numberednames(201, "new"))), core::IndexFailure);
  EXPECT_EQ(t.objstring(200), "new200");
  EXPECT_EQ(t.objs, 3) << "objs keeps its earlier value";
}

TEST(File556, LengthPastTheBytesFailsAfterTheNamesBeforeIt) {
  FakeItemStore store;
  file556 t(store);
  t.load(encoded(numberednames(5, "old")));
  // Sets the fields directly to make the length disagree with the data: two bytes are there and
  // five are announced, so the third read fails. Slots behind the names read keep their old text,
  // because the rest is emptied only after a complete read.
  t.itemdata = encoded({"X", "Y"});
  t.itemlen = 5;
  EXPECT_THROW(t.read(), core::EndOfDataFailure);
  EXPECT_EQ(t.objstring(1), "X");
  EXPECT_EQ(t.objstring(2), "Y");
  EXPECT_EQ(t.objstring(3), "old3");
  EXPECT_EQ(t.objs, 5);
}

TEST(File556, NamesTheItemCannotHoldAreRefused) {
  FakeItemStore store;
  file556 t(store);
  ASSERT_TRUE(t.setobjstring(7, "Dagger"));
  // The byte E9 has bit 7 set and would read as an end mark. A lone code 0 would be stored as
  // 0x80, the same as an empty name, whereas in the middle of a name it does no harm.
  const struct {
    const char* what;
    std::string name;
    bool held;
  } cases[] = {
      {"plain letters", "Falchion", true},
      {"empty", "", true},
      {"code 0 inside", std::string("A\0B", 3), true},
      {"e acute (Windows-1252)", "Ep\xE9", false},
      {"lone code 0 would read back empty", std::string("\0", 1), false},
      // 199 other names of one byte each leave room for 32568 bytes.
      {"largest name", std::string(32568, 'w'), true},
      {"one byte too many", std::string(32569, 'w'), false},
  };
  for (const auto& c : cases) {
    // The old name in slot 7 does not count against the new one: the limit is 32767 less one byte
    // for each of the 199 other slots.
    EXPECT_EQ(t.canhold(7, c.name), c.held) << c.what;
    EXPECT_EQ(t.setobjstring(7, c.name), c.held) << c.what;
    EXPECT_EQ(t.objstring(7), c.held ? c.name : std::string("Dagger")) << c.what;
    // Puts the known name back, so that a refused name in the next case has something to leave
    // unchanged.
    t.setobjstring(7, "Dagger");
  }
}

TEST(File556, ObjectCategoryFollowsTheNumberAlone) {
  // The numbers sit on both sides of each border: 24 to 69 are weapons, 70 to 127 armor, 157 to
  // 164 food, and the rest tested are Misc.
  const struct {
    std::int16_t object;
    const char* kind;
  } cases[] = {
      {-1, "Misc"},  {0, "Misc"},    {23, "Misc"},  {24, "Weapon"}, {69, "Weapon"},
      {70, "Armor"}, {127, "Armor"}, {128, "Misc"}, {156, "Misc"},  {157, "Food"},
      {164, "Food"}, {165, "Misc"},  {180, "Misc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(file556::objtype(c.object), c.kind) << c.object;
}

TEST(File556, NameNumbersOutsideOneToTwoHundredAreRefused) {
  FakeItemStore store;
  file556 t(store);
  EXPECT_THROW(t.objstring(0), core::IndexFailure);
  EXPECT_THROW(t.objstring(201), core::IndexFailure);
  EXPECT_THROW(t.setobjstring(201, "x"), core::IndexFailure);
  EXPECT_THROW(t.canhold(-1, "x"), core::IndexFailure);
}

TEST(File556, CheckDecodesAsideAndLeavesTheLiveTableAlone) {
  FakeItemStore store;
  file556 t(store);
  t.load(encoded({"Torch"}));
  EXPECT_EQ(t.itemnumber(), 556);
  EXPECT_THROW(t.check(encoded(numberednames(201, "n"))), core::IndexFailure);
  // These bytes also hold far more than 200 empty names, yet the failure is about range, so the
  // length is tested before decoding.
  EXPECT_THROW(t.check(core::ItemBytes(40000, 0x80)), core::RangeFailure);
  EXPECT_NO_THROW(t.check(encoded({"Apple"})));
  EXPECT_EQ(t.objstring(1), "Torch");
  EXPECT_EQ(t.itemlen, 1 + 4);
  // Neither load() nor check() hands anything to the store.
  EXPECT_EQ(store.calls, 0);
}

} // namespace
