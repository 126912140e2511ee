// Bit rules of the small records of items 559 and 560: each case starts a
// packed byte or word at a value, applies one setter and checks the result.
#include "tables/armor.h"
#include "tables/combo.h"
#include "tables/door.h"
#include "tables/monsterdrop.h"
#include "tables/obj.h"
#include "tables/spell.h"
#include "tables/weapon.h"

#include "core/failures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tables;

// The expected value is the whole packed byte or word, so a case also fails when a setter disturbs
// bits outside its field.
template <class Record, class Value> struct SetterCase {
  const char* what;
  Value start;
  std::function<void(Record&)> apply;
  Value expected;
};

template <class Record, class Value>
void runcases(Value Record::*member, const std::vector<SetterCase<Record, Value>>& cases) {
  for (const auto& c : cases) {
    // A new record for each case keeps the cases independent of one another and of their order.
    Record r;
    r.*member = c.start;
    c.apply(r);
    EXPECT_EQ(r.*member, c.expected) << c.what;
  }
}

TEST(DoorRecord, FlagsReadAndSetOnlyTheirOwnBit) {
  door d;
  d.Byte0 = 0x05; // non-material and mirrored
  EXPECT_EQ(d.pass_nonmaterial(), 1);
  EXPECT_EQ(d.pass_projectile(), 0);
  EXPECT_EQ(d.mirrored(), 1);
  // Non-material is bit 0, projectile bit 1 and mirrored bit 2. A flag is set by 1, not by any
  // nonzero value: -1 has every bit set and still clears, so 0xFF becomes 0xFD.
  runcases<door, std::uint8_t>(
      &door::Byte0, {
                        {"mirrored 0", 0xFF, [](door& r) { r.set_mirrored(0); }, 0xFB},
                        {"non-material 2 clears", 0xFB, [](door& r) { r.set_passnonmaterial(2); }, 0xFA},
                        {"projectile 1", 0x00, [](door& r) { r.set_passprojectile(1); }, 0x02},
                        {"projectile -1 clears", 0xFF, [](door& r) { r.set_passprojectile(-1); }, 0xFD},
                    });
}

TEST(MonsterDropRecord, ItemNumberAndSometimesShareOneWord) {
  monsterdrop m;
  m.word0 = 0x8005; // sometimes, item 5
  EXPECT_EQ(m.itemnum(), 5);
  EXPECT_EQ(m.sometimes(), 1);
  // Bits 0 to 14 hold the item number, bit 15 the sometimes flag. 32767 is 0x7FFF, the largest
  // number that stays out of bit 15; a negative one becomes 0, otherwise its sign bits would reach
  // the flag.
  runcases<monsterdrop, std::int32_t>(
      &monsterdrop::word0,
      {
          {"negative item becomes 0", 0x8005, [](monsterdrop& r) { r.set_itemnum(-3); }, 0x8000},
          {"item 200 keeps bit 15", 0x8005, [](monsterdrop& r) { r.set_itemnum(200); }, 0x80C8},
          {"largest item", 0x8000, [](monsterdrop& r) { r.set_itemnum(32767); }, 0xFFFF},
          {"sometimes 0", 0x80C8, [](monsterdrop& r) { r.set_sometimes(0); }, 0x00C8},
          {"sometimes 1", 0x00C8, [](monsterdrop& r) { r.set_sometimes(1); }, 0x80C8},
      });
}

TEST(ArmorRecord, ScaledArmorClampsToSevenAndKeepsTheHighNibble) {
  tables::Armor a;
  a.Byte2 = 0x8C;
  EXPECT_EQ(a.scaledarmor(), 12); // the getter reads four bits
  EXPECT_EQ(a.noarmor(), 1);
  // The setter stops at 7 although the getter reads four bits, so a stored 12 reads as 12 but
  // setting 12 stores 7. All four low bits are rewritten: 0x7F with 3 gives 0x73.
  runcases<tables::Armor, std::uint8_t>(
      &Armor::Byte2, {
                         {"9 clamps to 7", 0x8C, [](tables::Armor& r) { r.setscaledarmor(9); }, 0x87},
                         {"bits 4-6 are kept", 0x7F, [](tables::Armor& r) { r.setscaledarmor(3); }, 0x73},
                         {"negative clamps to 0", 0x8C, [](tables::Armor& r) { r.setscaledarmor(-1); }, 0x80},
                         {"no armour 1", 0x0F, [](tables::Armor& r) { r.setnoarmor(1); }, 0x8F},
                         {"no armour 0", 0xFF, [](tables::Armor& r) { r.setnoarmor(0); }, 0x7F},
                     });
}

TEST(WeaponRecord, GraphicAndShootDamageShareWord4) {
  weapon w;
  w.Word4 = 0xE512; // bits 13-15 set, graphic 5, shoot damage 18
  EXPECT_EQ(w.Graphic(), 5);
  EXPECT_EQ(w.shootdamage(), 18);
  // Shoot damage takes the low byte, graphic bits 8 to 12. Graphic 40 clamps to 31, or 0x1F, which
  // beside the kept 0xE0 makes the upper byte 0xFF; unclamped, 40 would run into bit 13.
  runcases<weapon, std::int32_t>(
      &weapon::Word4,
      {
          {"graphic 40 clamps to 31, bits 13-15 kept", 0xE512, [](weapon& r) { r.setgraphic(40); }, 0xFF12},
          {"graphic -5 clamps to 0", 0xFF12, [](weapon& r) { r.setgraphic(-5); }, 0xE012},
          {"shoot damage -1 clamps to 0", 0x1F12, [](weapon& r) { r.setshootdamage(-1); }, 0x1F00},
          {"shoot damage 300 clamps to 255", 0x1F00, [](weapon& r) { r.setshootdamage(300); }, 0x1FFF},
      });
}

TEST(WeaponRecord, FiredByRewritesTheWholeHighNibble) {
  weapon w;
  w.Byte1 = 0x2A; // fired by 2, delta energy 10
  EXPECT_EQ(w.firedby2(), 1);
  EXPECT_EQ(w.firedby1(), 0);
  EXPECT_EQ(w.deltaenergy(), 10);
  // 3 has the bits of both 1 and 2, yet neither getter answers 1: the nibble is compared as a
  // number, not tested bit by bit.
  w.Byte1 = 0x3A; // a nibble that is neither 1 nor 2
  EXPECT_EQ(w.firedby1(), 0);
  EXPECT_EQ(w.firedby2(), 0);
  // The two fired-by values share one nibble, so setting one replaces the other, while delta
  // energy in the low nibble is kept: 0x2A becomes 0x1A.
  runcases<weapon, std::uint8_t>(
      &weapon::Byte1,
      {
          {"fired by 1 replaces 2", 0x2A, [](weapon& r) { r.setfiredby1(1); }, 0x1A},
          {"fired by 1 cleared", 0x1A, [](weapon& r) { r.setfiredby1(0); }, 0x0A},
          {"fired by 2 replaces 1", 0x1A, [](weapon& r) { r.setfiredby2(1); }, 0x2A},
          {"fired by 2 with 7 clears any nibble", 0xFA, [](weapon& r) { r.setfiredby2(7); }, 0x0A},
          {"delta energy 99 clamps to 15", 0x0A, [](weapon& r) { r.setdeltaenergy(99); }, 0x0F},
          {"delta energy -1 clamps to 0", 0xFA, [](weapon& r) { r.setdeltaenergy(-1); }, 0xF0},
      });
}

TEST(ObjRecord, WearLocationBits) {
  obj o;
  o.WearLocs = 0x0005;
  EXPECT_EQ(o.wearlocnum(2), 1);
  EXPECT_EQ(o.wearlocnum(1), 0);
  o.wearlocation = 1;
  // The argument is the new bit value; the bit number comes from the wearlocation field, which has
  // to be set before the call. Here bit 1 joins 0x0005 and gives 0x0007.
  o.setwearlocnum(1);
  EXPECT_EQ(o.WearLocs, 0x0007);
  o.wearlocation = 0;
  o.setwearlocnum(0);
  EXPECT_EQ(o.WearLocs, 0x0006);
  o.wearlocation = 15;
  o.setwearlocnum(1);
  EXPECT_EQ(o.WearLocs, 0x8006);
}

TEST(ObjRecord, BitNumbersOutsideTheWordAreRefused) {
  obj o;
  o.WearLocs = 0x1234;
  EXPECT_THROW(o.wearlocnum(16), core::IndexFailure);
  EXPECT_THROW(o.wearlocnum(-1), core::IndexFailure);
  // wearlocation is a plain field that takes any number; the check comes when setwearlocnum uses
  // it, and a refused call leaves the word unchanged.
  o.wearlocation = 16;
  EXPECT_THROW(o.setwearlocnum(1), core::IndexFailure);
  o.wearlocation = -1;
  EXPECT_THROW(o.setwearlocnum(1), core::IndexFailure);
  EXPECT_EQ(o.WearLocs, 0x1234);
}

// The three skill-and-charges bytes of a combo follow the same rules.
struct ComboSlot {
  std::uint8_t Combo::*byte;
  std::uint8_t (Combo::*skill)() const;
  std::int16_t (Combo::*charges)() const;
  void (Combo::*setskill)(std::int16_t);
  void (Combo::*setcharges)(std::int16_t);
};

TEST(ComboRecord, SkillClampsAndChargesFlagKeepEachOther) {
  const ComboSlot slots[] = {
      {&Combo::Byte4, &Combo::skill1, &Combo::charges1, &Combo::setskill1, &Combo::setcharges1},
      {&Combo::Byte5, &Combo::skill2, &Combo::charges2, &Combo::setskill2, &Combo::setcharges2},
      {&Combo::byte6, &Combo::skill3, &Combo::charges3, &Combo::setskill3, &Combo::setcharges3},
  };
  // Bit 7 is the charges flag and bits 0 to 6 are the skill, so 0x85 is skill 5 with charges.
  // Skill 200 clamps to 127 and gives 0xFF; charges 2 is not 1, so the flag clears and 0x05
  // remains.
  const struct {
    bool skill; // setskill, else setcharges
    std::int16_t value;
    std::uint8_t expected; // from 0x85 each time
  } cases[] = {{true, 200, 0xFF}, {true, -3, 0x80}, {true, 9, 0x89}, {false, 2, 0x05}, {false, 1, 0x85}};
  for (const auto& slot : slots) {
    Combo c;
    c.*slot.byte = 0x85;
    EXPECT_EQ((c.*slot.skill)(), 5);
    EXPECT_EQ((c.*slot.charges)(), 1);
    for (const auto& k : cases) {
      Combo r;
      r.*slot.byte = 0x85;
      if (k.skill)
        (r.*slot.setskill)(k.value);
      else
        (r.*slot.setcharges)(k.value);
      EXPECT_EQ(r.*slot.byte, k.expected) << "value " << k.value;
      // The bytes promote to int, so the sum cannot wrap, and it matches only while the other two
      // are still zero.
      EXPECT_EQ(r.Byte4 + r.Byte5 + r.byte6, k.expected) << "only its own byte changes";
    }
  }
}

TEST(SpellRecord, FieldsOfWord6ClampAndKeepTheOthers) {
  Spell s;
  s.word6 = 0xFFFF;
  EXPECT_EQ(s.SpellType(), 15);
  EXPECT_EQ(s.Result(), 63);
  EXPECT_EQ(s.Fatigue(), 63);
  // Type is bits 0 to 3, result 4 to 9, fatigue 10 to 15. Result 0 clears 0x03F0 and leaves
  // 0xFC0F. Without the clamp, fatigue 99 shifted by 10 would be 0x18C00, past the end of the
  // word.
  runcases<Spell, std::int32_t>(
      &Spell::word6, {
                         {"result 0", 0xFFFF, [](Spell& r) { r.setresult(0); }, 0xFC0F},
                         {"fatigue 99 clamps to 63", 0xFFFF, [](Spell& r) { r.setfatigue(99); }, 0xFFFF},
                         {"fatigue 0", 0xFFFF, [](Spell& r) { r.setfatigue(0); }, 0x03FF},
                         {"type -1 clamps to 0", 0xFFFF, [](Spell& r) { r.setspelltype(-1); }, 0xFFF0},
                         {"type 20 clamps to 15", 0x0000, [](Spell& r) { r.setspelltype(20); }, 0x000F},
                         {"result 99 clamps to 63", 0x0000, [](Spell& r) { r.setresult(99); }, 0x03F0},
                     });
}

TEST(SpellRecord, RuneLabelShowsColumnsNoneAndStrays) {
  // Each level has six codes in a row, starting at 96, 102, 108 and 114, and the digit is the
  // place in that run: 104 at level 2 is 104 - 102 + 1 = 3. At level 1 a code outside the run
  // shows x. At later levels 0 shows x and other strays show a question mark, as 101 does at level
  // 2.
  const struct {
    std::uint8_t r1, r2, r3, r4; // rune codes, levels 1 to 4
    const char* label;
  } cases[] = {
      {96, 104, 0, 200, "13x?"},    {0, 0, 0, 0, "xxxx"},        {102, 102, 0, 0, "x1xx"},
      {95, 0, 0, 0, "xxxx"},        {101, 0, 0, 0, "6xxx"},      {120, 0, 0, 0, "xxxx"},
      {96, 101, 0, 0, "1?xx"},      {96, 107, 0, 0, "16xx"},     {96, 102, 108, 114, "1111"},
      {101, 107, 113, 119, "6666"}, {96, 102, 114, 120, "11??"},
  };
  for (const auto& c : cases) {
    Spell s;
    s.Rune1 = c.r1;
    s.Rune2 = c.r2;
    s.Rune3 = c.r3;
    s.Rune4 = c.r4;
    // int() makes the codes print as numbers; a uint8_t would go to the stream as a character.
    EXPECT_EQ(s.tostring(), c.label) << int(c.r1) << " " << int(c.r2) << " " << int(c.r3) << " " << int(c.r4);
  }
}

} // namespace
