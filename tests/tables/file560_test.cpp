/*
 * Checks the item 560 table, whose difficult part is a 300-byte block of zero-ended attack names
 * between sections of fixed rows. load splits the block over 44 attacks, and update joins the
 * names again, refuses them with a message when they take too much room, and carries along bytes
 * that belong to no attack. The remaining tests cover signed defense values, references that live
 * across loads, and the live table that Combo uses to turn attack numbers into text.
 */
#include "tables/file560.h"

#include "core/failures.h"
#include "core/messages.h"
#include "tests/fixtures/tableitems.h"
#include "tests/tables/fakeitemstore.h"
#include "tests/tables/itembytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using tables::file560;
using tabletest::FakeItemStore;
using tabletest::wordat;

constexpr std::size_t nameblock = 372; // offset of the 300-byte name block

// Random bytes in every field; the name block gets 44 random names that fit.
core::ItemBytes randomitem(std::size_t size, unsigned seed) {
  // Plain random bytes would seldom survive a round trip here, as the name block must hold
  // zero-ended names. The block is therefore cleared and refilled. A name has up to 5 letters and
  // a zero, so 44 names take at most 264 of the 300 bytes and update accepts them.
  core::ItemBytes bytes = tabletest::randomitem(size, seed);
  std::mt19937 random(seed + 1);
  std::fill(bytes.begin() + nameblock, bytes.begin() + nameblock + 300, 0);
  std::size_t at = nameblock;
  for (int k = 0; k < 44; ++k, ++at) // each name then its zero byte
    for (std::size_t n = random() % 6; n > 0; --n)
      bytes[at++] = static_cast<std::uint8_t>(1 + random() % 255);
  return bytes;
}

// Works on its own copy of the item. The block may have at most 300 bytes; a longer one would run
// into the combos at 672. A shorter one is followed by zeros.
core::ItemBytes withnameblock(core::ItemBytes bytes, const std::string& block) {
  std::fill(bytes.begin() + nameblock, bytes.begin() + nameblock + 300, 0);
  std::copy(block.begin(), block.end(), bytes.begin() + nameblock);
  return bytes;
}

// Records every message shown while it lives.
struct MessageRecorder {
  std::vector<std::string> texts;
  core::MessageHandler earlier;
  MessageRecorder() {
    earlier = core::setmessagehandler(
        [this](const std::string& text, core::MessageIcon) { texts.push_back(text); });
  }
  ~MessageRecorder() { core::setmessagehandler(earlier); }
};

TEST(File560, DecodesAndEncodesEveryByteOfTheLayout) {
  FakeItemStore store;
  file560 table(store);
  core::ItemBytes item = randomitem(file560::layoutsize, 560);
  item[0] = 0x80; // a carried word with its top bit set still opens
  // The word at 1024 lies between the last combo and the first spell and has no accessor in these
  // tests. It still has to be carried through load and update unchanged.
  item[1024] = 0xFF;
  table.load(item);
  EXPECT_EQ(table.rect(1), 0x8000 + item[1]);
  table.update();
  EXPECT_EQ(store.sizes[560], 1256);
  EXPECT_EQ(store.items[560], item);
}

// Attack values are stored by column, not by record: 44 Exp bytes from 64, 44 Skill bytes from
// 108, then Defense, Stamina, HitProb, Damage and Fatigue in the same way. attack(3).Damage is
// thus at 284 + 2 = 286. Combos and spells are ordinary rows of 8 bytes.
TEST(File560, EachAccessorReadsItsSection) {
  FakeItemStore store;
  file560 t(store);
  const core::ItemBytes b = randomitem(file560::layoutsize, 11);
  t.load(b);
  const struct {
    const char* what;
    std::function<std::int32_t()> value;
    std::size_t offset;
    bool word;
  } sections[] = {
      {"rect(1)", [&] { return t.rect(1); }, 0, true},
      {"rect(24)", [&] { return t.rect(24); }, 46, true},
      {"byte20194(16)", [&] { return t.byte20194(16); }, 63, false},
      {"attack(1).Exp", [&] { return t.attack(1).Exp; }, 64, false},
      {"attack(44).Skill", [&] { return t.attack(44).Skill; }, 151, false},
      {"attack(1).Stamina", [&] { return t.attack(1).Stamina; }, 196, false},
      {"attack(2).HitProb", [&] { return t.attack(2).HitProb; }, 241, false},
      {"attack(3).Damage", [&] { return t.attack(3).Damage; }, 286, false},
      {"attack(44).Fatigue", [&] { return t.attack(44).Fatigue; }, 371, false},
      {"Combo(1).attack1", [&] { return t.Combo(1).attack1; }, 672, false},
      {"Combo(2).byte6", [&] { return t.Combo(2).byte6; }, 685, false},
      {"Combo(44).Unused2", [&] { return t.Combo(44).Unused2; }, 1023, false},
      {"Spell(1).Rune1", [&] { return t.Spell(1).Rune1; }, 1026, false},
      {"Spell(1).Skill", [&] { return t.Spell(1).Skill; }, 1031, false},
      {"Spell(25).word6", [&] { return t.Spell(25).word6; }, 1224, true},
      {"runemultiplier(1)", [&] { return t.runemultiplier(1); }, 1226, false},
      {"runemultiplier(6)", [&] { return t.runemultiplier(6); }, 1231, false},
      {"rune(1)", [&] { return t.rune(1); }, 1232, false},
      {"rune(24)", [&] { return t.rune(24); }, 1255, false},
  };
  for (const auto& s : sections)
    EXPECT_EQ(s.value(), s.word ? wordat(b, s.offset) : b[s.offset]) << s.what;
}

// A stored byte above 128 stands for itself minus 256, so 129 becomes -127 and 255 becomes -1. The
// byte 128 stays positive, which differs from a plain cast to a signed byte. Encoding has to give
// back the same byte and must not alter the record while doing so.
TEST(File560, DefenseBytesAboveHalfAreNegative) {
  const struct {
    std::uint8_t stored;
    std::int16_t defense;
  } cases[] = {{0, 0}, {127, 127}, {128, 128}, {129, -127}, {255, -1}};
  FakeItemStore store;
  file560 t(store);
  core::ItemBytes b = randomitem(file560::layoutsize, 12);
  for (const auto& c : cases) {
    b[152 + 5] = c.stored; // Defense of attack 6
    t.load(b);
    EXPECT_EQ(t.attack(6).Defense, c.defense) << int(c.stored);
    t.update();
    EXPECT_EQ(store.items[560][152 + 5], c.stored);
    EXPECT_EQ(t.attack(6).Defense, c.defense) << "the record keeps its value";
  }
}

TEST(File560, DefenseThatNoByteHoldsStopsUpdate) {
  FakeItemStore store;
  file560 t(store);
  t.load(randomitem(file560::layoutsize, 13));
  t.update();
  const core::ItemBytes stored = store.items[560];
  // One value lies above and one below what a byte can carry. Decoded values run from -127 to 128,
  // so these can only come from an edit. update must throw before the stored item is replaced.
  for (const std::int16_t defense : {256, -257}) {
    t.attack(1).Defense = defense;
    EXPECT_THROW(t.update(), core::RangeFailure) << defense;
    EXPECT_EQ(store.items[560], stored);
  }
}

TEST(File560, NameBlockGivesEachZeroEndedNameToTheNextAttack) {
  using namespace std::string_literals;
  std::string many; // 46 numbered names: the last two must be dropped
  std::vector<std::string> first44;
  for (int k = 1; k <= 46; ++k) {
    // The zero is appended as a character, because a string literal would end in front of it. The
    // 46 names take 175 bytes, so the number of names is exceeded here and not the block.
    many += "n" + std::to_string(k) + '\0';
    if (k <= 44)
      first44.push_back("n" + std::to_string(k));
  }
  const struct {
    const char* what;
    std::string block;
    std::vector<std::string> names; // of attacks 1.., the rest empty
  } cases[] = {
      {"empty name between", "A\0\0B\0"s, {"A", "", "B"}},
      {"more than 44 names", many, first44},
      {"no zero byte at all", std::string(300, 'x'), {std::string(300, 'x')}},
  };
  FakeItemStore store;
  file560 t(store);
  for (const auto& c : cases) {
    t.load(withnameblock(randomitem(file560::layoutsize, 14), c.block));
    // The loop covers the 44 attacks, so names left over from the case before would be found. Two
    // zeros in a row make an empty name and use up an attack, which is why B goes to attack 3.
    for (std::int16_t k = 1; k <= 44; ++k) {
      const std::string want = k <= std::ssize(c.names) ? c.names[k - 1] : "";
      EXPECT_EQ(t.attack(k).name, want) << c.what << " attack " << k;
    }
  }
}

TEST(File560, NamesNeedingTheWholeBlockAreRefusedWithTheirTotal) {
  MessageRecorder messages;
  FakeItemStore store;
  file560 t(store);
  t.load(randomitem(file560::layoutsize, 15));
  t.update();
  const int callsbefore = store.calls;

  // 43 one-letter names (2 bytes each) and a last one of 212 letters: 299 bytes.
  for (std::int16_t k = 1; k <= 43; ++k)
    t.attack(k).name = "a";
  // 43 names of 2 bytes make 86, and 212 letters with their zero make 213, together 299. That is
  // the largest total update accepts; at 300 it refuses, although the block has 300 bytes.
  t.attack(44).name = std::string(212, 'z');
  t.update();
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(store.items[560][nameblock + 299], 0) << "one fill byte";
  EXPECT_EQ(store.items[560][nameblock + 298], 0) << "the last name's zero";
  EXPECT_EQ(store.items[560][nameblock + 297], 'z');

  const core::ItemBytes fitting = store.items[560];
  t.attack(44).name.push_back('z'); // 300
  t.Combo(1).attack1 = 7;           // an edit that must not reach the store either
  t.update();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Error: Attacks total name length too large!\r\rTotal characters:  300/300");
  EXPECT_EQ(store.items[560], fitting);
  // Both calls belong to the accepted update with 299 bytes. A refused update makes none, as the
  // next test shows with a count of 0.
  EXPECT_EQ(store.calls, callsbefore + 2);
  // The refusal drops the half-built item and puts the cursor back to the start, but leaves the
  // records alone. The user's names survive and can be shortened for another update.
  EXPECT_TRUE(t.itemdata.empty());
  EXPECT_EQ(t.itemloc, 1);
  EXPECT_EQ(t.attack(44).name.size(), 213u) << "the records keep the edit";
}

TEST(File560, FullBlockOfOneNameIsReadButRefused) {
  MessageRecorder messages;
  FakeItemStore store;
  file560 t(store);
  t.load(withnameblock(randomitem(file560::layoutsize, 16), std::string(300, 'q')));
  t.update();
  ASSERT_EQ(messages.texts.size(), 1u);
  // Each of the 44 names costs its length plus a zero: 301 for the full one and 43 for the empty
  // ones, which makes 344. Reading is more lenient than writing here, since a block without a zero
  // still loads.
  EXPECT_EQ(messages.texts[0], "Error: Attacks total name length too large!\r\rTotal characters:  344/300");
  EXPECT_EQ(store.calls, 0);
}

TEST(File560, ZeroByteInsideANameCannotShiftTheOthers) {
  FakeItemStore store;
  file560 t(store);
  t.load(randomitem(file560::layoutsize, 17));
  // The explicit length keeps the zero inside the string. Written as it is, it would end the name
  // at A, so that B became the name of attack 2 and C that of attack 3. update writes a question
  // mark in its place.
  t.attack(1).name = std::string("A\0B", 3);
  t.attack(2).name = "C";
  t.update();
  const core::ItemBytes& b = store.items[560];
  EXPECT_EQ(std::string(b.begin() + nameblock, b.begin() + nameblock + 6), std::string("A?B\0C\0", 6));
}

TEST(File560, BytesBehindTheLayoutAreWrittenBack) {
  FakeItemStore store;
  file560 t(store);
  const core::ItemBytes translated = randomitem(1356, 18);
  t.load(translated);
  t.update();
  EXPECT_EQ(store.sizes[560], 1356);
  EXPECT_EQ(store.items[560], translated);
}

// This block holds two more names behind the 44th. They are given to no attack, yet an update
// without edits has to write them back, together with the 4 bytes behind the layout.
TEST(File560, SplitNamesKeepTheNamesBehindThe44thAndEveryByte) {
  const fixtures::SplitNames560 split = fixtures::splitnames560();
  FakeItemStore store;
  file560 t(store);
  t.load(split.bytes);
  EXPECT_EQ(t.attack(41).name, "SPELELEE");
  EXPECT_EQ(t.attack(44).name, "SIELD") << "THROW and FUSE are no attack's names";
  t.update();
  EXPECT_EQ(store.sizes[560], 1260);
  EXPECT_EQ(store.items[560], split.bytes);
}

TEST(File560, BytesBehindThe44thNameFollowEditedNamesWhileTheyFit) {
  const fixtures::SplitNames560 split = fixtures::splitnames560();
  const std::string lasttwo("THROW\0FUSE", 10);
  const std::size_t blockend = nameblock + 300;
  // The text of the last two is 10 bytes without a closing zero. room is what is left behind it in
  // the block, so attack 1's name can grow by that much before FUSE would cross the block's end.
  const std::size_t room = blockend - split.lasttwo - lasttwo.size(); // zeros behind FUSE
  const struct {
    const char* what;
    std::string first; // attack 1's new name, "ATK1" before
    bool kept;
  } cases[] = {
      {"a shorter name", "A", true},
      {"names that leave them just their room", "ATK1" + std::string(room, 'L'), true},
      {"names grown into their room", "ATK1" + std::string(room + 1, 'L'), false},
  };
  for (const auto& c : cases) {
    FakeItemStore store;
    file560 t(store);
    t.load(split.bytes);
    t.attack(1).name = c.first;
    t.update();
    const core::ItemBytes& b = store.items[560];
    // The last two move by the change in length of attack 1's name, which had 4 letters: with A
    // they stand 3 bytes earlier.
    const std::size_t at = split.lasttwo + c.first.size() - 4;
    if (c.kept) {
      EXPECT_EQ(std::string(b.begin() + at, b.begin() + at + 10), lasttwo) << c.what;
    }
    // If the last two no longer fit they are dropped as a whole, not cut, and zeros fill the block
    // from that point. What follows the block must not move, whichever case applies.
    const std::size_t names = c.kept ? at + lasttwo.size() : at;
    EXPECT_TRUE(std::all_of(b.begin() + names, b.begin() + blockend, [](std::uint8_t x) { return x == 0; }))
        << c.what;
    EXPECT_TRUE(std::equal(b.begin() + blockend, b.end(), split.bytes.begin() + blockend)) << c.what;
  }
}

TEST(File560, ShortItemStopsAtItsLastByteAndKeepsTheEarlierValueThere) {
  FakeItemStore store;
  file560 t(store);
  const core::ItemBytes first = randomitem(file560::layoutsize, 19);
  const core::ItemBytes second = randomitem(file560::layoutsize, 20);
  t.load(first);
  EXPECT_THROW(t.load(core::ItemBytes(second.begin(), second.end() - 1)), core::EndOfDataFailure);
  EXPECT_EQ(t.rune(23), second[1254]);
  // rune(24) is the single last byte, at 1255, so it keeps the value of the first item while
  // rune(23) already has the new one.
  EXPECT_EQ(t.rune(24), first[1255]);
  EXPECT_EQ(store.calls, 0);
}

TEST(File560, RowsOutsideTheirTablesAreRefused) {
  FakeItemStore store;
  file560 t(store);
  // Row 0 and the row after the last are refused by getters and setters alike. attackname has the
  // same upper limit of 44 as attack.
  const std::function<void()> outside[] = {
      [&] { t.attack(45); },    [&] { t.attack(0); },         [&] { t.Combo(0); },
      [&] { t.Combo(45); },     [&] { t.Spell(26); },         [&] { t.rune(25); },
      [&] { t.setrune(0, 1); }, [&] { t.runemultiplier(7); }, [&] { t.setrunemultiplier(0, 1); },
      [&] { t.rect(25); },      [&] { t.byte20194(17); },     [&] { t.attackname(45); },
  };
  for (const auto& call : outside)
    EXPECT_THROW(call(), core::IndexFailure);
}

TEST(File560, RuneSettersReachTheItem) {
  FakeItemStore store;
  file560 t(store);
  t.setrune(24, 9);
  t.setrunemultiplier(1, 3);
  t.update();
  EXPECT_EQ(store.items[560][1255], 9);
  EXPECT_EQ(store.items[560][1226], 3);
  EXPECT_EQ(t.rune(24), 9);
}

TEST(File560, RecordsStayLiveAcrossDecodes) {
  FakeItemStore store;
  file560 t(store);
  // Both references are taken before the first load. The third name of the new block, z, has to
  // appear in the record held here, so names are replaced in place just like the numbers.
  tables::attack& early = t.attack(3);
  tables::Spell& spell = t.Spell(25);
  t.load(randomitem(file560::layoutsize, 21));
  const core::ItemBytes second =
      withnameblock(randomitem(file560::layoutsize, 22), std::string("x\0y\0z", 5));
  t.load(second);
  EXPECT_EQ(&t.attack(3), &early);
  EXPECT_EQ(early.name, "z");
  EXPECT_EQ(early.Damage, second[286]);
  EXPECT_EQ(spell.word6, wordat(second, 1224));
}

TEST(File560, CheckDecodesAsideAndLeavesTheLiveTableAlone) {
  FakeItemStore store;
  file560 t(store);
  const core::ItemBytes live = randomitem(file560::layoutsize, 23);
  t.load(live);
  EXPECT_EQ(t.itemnumber(), 560);
  const file560* livebefore = file560::live();
  // With no live table set, a scratch table that registered itself would show up right after
  // check. The earlier pointer is put back afterwards, since it is shared by the whole program.
  file560::setlive(nullptr);
  EXPECT_NO_THROW(t.check(randomitem(file560::layoutsize, 24)));
  EXPECT_EQ(file560::live(), nullptr) << "a scratch table never becomes the live one";
  file560::setlive(livebefore);
  EXPECT_THROW(t.check(core::ItemBytes(700, 0)), core::EndOfDataFailure);
  EXPECT_EQ(t.itemdata, live);
  EXPECT_EQ(t.attack(1).Exp, live[64]);
}

// A combo stores attack numbers from 0, while the table's rows count from 1: 0 is attack(1),
// Punch, and 43 is attack(44), Zap. Numbers from 44 up, 255 included, give a dash. An attack that
// exists but has no name gives empty text, so 2, 3, 4 leave just the slashes. tostring() looks the
// names up in the live table and tostring(t) in the one passed, so both agree here.
TEST(ComboText, NamesTheAttacksOfTheLiveTable) {
  FakeItemStore store;
  file560 t(store);
  file560::setlive(&t);
  t.attack(1).name = "Punch";
  t.attack(2).name = "Kick";
  t.attack(44).name = "Zap";
  const struct {
    std::uint8_t a1, a2, a3; // attack numbers from 0
    const char* text;
  } cases[] = {
      {0, 1, 255, "Punch/Kick/-"}, {43, 44, 200, "Zap/-/-"}, {44, 45, 255, "-/-/-"}, {2, 3, 4, "//"},
      {255, 1, 255, "-/Kick/-"},
  };
  for (const auto& c : cases) {
    tables::Combo working; // an editor's copy, not a row of the table
    working.attack1 = c.a1;
    working.attack2 = c.a2;
    working.attack3 = c.a3;
    EXPECT_EQ(working.tostring(), c.text);
    EXPECT_EQ(working.tostring(t), c.text);
  }
}

} // namespace
