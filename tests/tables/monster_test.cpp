/*
 * Checks the getters and setters of the bit fields packed into a monster record's words. The
 * fields array describes each one by word, shift, width and rule; expectedvalue turns the rule
 * into the value a setter should leave, and the first test runs every row against the same inputs.
 * The other tests use hand-written words, so they do not depend on that array. A new field is
 * covered by the first test once it has a row.
 */
#include "tables/monster.h"

#include <gtest/gtest.h>

namespace {

using tables::monster;

// Given 5, a two-bit field ends up with 3 under clamp and 1 under mask, and a flag ends up with 0.
enum class Rule {
  flag,  // 1 sets, anything else clears
  clamp, // clamped into the field's range
  mask,  // the value's low bits, no clamp
};

struct Field {
  const char* name;
  std::int32_t monster::*word;
  std::uint8_t (monster::*get)() const;
  void (monster::*set)(std::int32_t);
  int shift;
  int width;
  Rule rule;
};

// FIELD(Word2, w2_dumb, 4, 1, flag) yields the name as text, &monster::Word2, &monster::w2_dumb
// and &monster::set_w2_dumb, so a setter has to be named after its getter.
#define FIELD(word, name, shift, width, rule)                                                                \
  { #name, &monster::word, &monster::name, &monster::set_##name, shift, width, Rule::rule }

// Rows of one word must not overlap. Word2 is described for bits 0 to 13, the other words for all
// 16 bits.
const Field fields[] = {
    FIELD(Word2, w2_space, 0, 2, clamp),
    FIELD(Word2, w2_unknown1, 2, 1, flag),
    FIELD(Word2, w2_walkthroughwalls, 3, 1, flag),
    FIELD(Word2, w2_dumb, 4, 1, flag),
    FIELD(Word2, w2_levitates, 5, 1, flag),
    FIELD(Word2, w2_nonmaterial, 6, 1, flag),
    FIELD(Word2, w2_immunetomissiles, 7, 1, flag),
    FIELD(Word2, w2_short, 8, 1, flag),
    FIELD(Word2, w2_dropsitems, 9, 1, flag),
    FIELD(Word2, w2_absorbsmissiles, 10, 1, flag),
    FIELD(Word2, w2_seeinvisible, 11, 1, flag),
    FIELD(Word2, w2_seedarkness, 12, 1, flag),
    FIELD(Word2, w2_invulnerable, 13, 1, flag),
    FIELD(Word4, w4_frontgraphics, 0, 2, mask),
    FIELD(Word4, w4_mirrorimage, 2, 1, flag),
    FIELD(Word4, w4_sideimage, 3, 1, flag),
    FIELD(Word4, w4_backimage, 4, 1, flag),
    FIELD(Word4, w4_attackimage, 5, 1, flag),
    FIELD(Word4, w4_unknown1, 6, 1, flag),
    FIELD(Word4, w4_unknown2, 7, 1, flag),
    FIELD(Word4, w4_unknown3, 8, 1, flag),
    FIELD(Word4, w4_mirroredattack, 9, 1, flag),
    FIELD(Word4, w4_dontmirrorwhileattacking, 10, 1, flag),
    FIELD(Word4, w4_unknown4, 11, 1, flag),
    FIELD(Word4, w4_xshiftgroup, 12, 2, clamp),
    FIELD(Word4, w4_yshiftgroup, 14, 2, clamp),
    FIELD(word14, w14_sightrange, 0, 4, clamp),
    FIELD(word14, w14_unused1, 4, 4, clamp),
    FIELD(word14, w14_awarenessrange, 8, 4, clamp),
    FIELD(word14, w14_spellrange, 12, 4, clamp),
    FIELD(word16, w16_unused1, 0, 4, clamp),
    FIELD(word16, w16_bravery, 4, 4, clamp),
    FIELD(word16, w16_skill, 8, 4, clamp),
    FIELD(word16, w16_teleportation, 12, 4, clamp),
    FIELD(word18, w18_unused1, 0, 4, clamp),
    FIELD(word18, w18_magicresistance, 4, 4, clamp),
    FIELD(word18, w18_poisonresistance, 8, 4, clamp),
    FIELD(word18, w18_unused2, 12, 4, clamp),
    FIELD(word20, w20_attacklength, 0, 4, clamp),
    FIELD(word20, w20_statusupdate, 4, 4, clamp),
    FIELD(word20, w20_attackstatusupdate, 8, 4, clamp),
    FIELD(word20, w20_unused1, 12, 4, clamp),
};

#undef FIELD

// What the field holds after its setter got v.
std::int32_t expectedvalue(const Field& f, std::int32_t v) {
  const std::int32_t top = (1 << f.width) - 1;
  switch (f.rule) {
  case Rule::flag:
    return v == 1 ? 1 : 0;
  case Rule::mask:
    // -1 leaves 3 in a two-bit field here, where clamp would leave 0.
    return v & top;
  case Rule::clamp:
    break;
  }
  return v < 0 ? 0 : (v > top ? top : v);
}

TEST(MonsterRecord, EverySetterChangesOnlyItsOwnBits) {
  // The values cross the limits of each width: 3 and 4 for two-bit fields, 15 and 16 for four-bit
  // ones, and negatives below both.
  const std::int32_t values[] = {-2, -1, 0, 1, 2, 3, 4, 5, 7, 15, 16, 20, 1000};
  for (const Field& f : fields) {
    const std::int32_t mask = ((1 << f.width) - 1) << f.shift;
    // An empty word shows bits set by mistake, a full one bits cleared by mistake.
    for (const std::int32_t around : {0x0000, 0xFFFF}) {
      for (const std::int32_t v : values) {
        monster m;
        m.*f.word = around;
        (m.*f.set)(v);
        const std::int32_t want = expectedvalue(f, v);
        EXPECT_EQ((m.*f.get)(), want) << f.name << "(" << v << ")";
        // Comparing the raw word catches a getter and setter that agree on the same wrong shift.
        // Sight range 5 on 0xFFFF must give 0xFFF5.
        EXPECT_EQ(m.*f.word, (around & ~mask) | (want << f.shift)) << f.name << "(" << v << ") on " << around;
      }
    }
  }
}

TEST(MonsterRecord, GettersReadTheirBitsOfAStoredWord) {
  monster m;
  m.Word2 = 0x0010;
  EXPECT_EQ(m.w2_dumb(), 1);
  // Each hex digit is one field, spell range at the top: 0, 10, 11, 12.
  m.word14 = 0x0ABC;
  EXPECT_EQ(m.w14_spellrange(), 0);
  EXPECT_EQ(m.w14_awarenessrange(), 10);
  EXPECT_EQ(m.w14_unused1(), 11);
  EXPECT_EQ(m.w14_sightrange(), 12);
  m.set_w14_spellrange(1);
  EXPECT_EQ(m.word14, 0x1ABC);
  m.Word4 = 0xC000;
  EXPECT_EQ(m.w4_yshiftgroup(), 3);
  EXPECT_EQ(m.w4_xshiftgroup(), 0);
  m.set_w4_xshiftgroup(2);
  EXPECT_EQ(m.Word4, 0xE000);
}

TEST(MonsterRecord, ShiftGroupsNeverSpillOutOfTheirBits) {
  monster m;
  // 4 << 14 is 0x10000; clamped to 3, the group fills bits 14 and 15 and gives 0xC000.
  m.set_w4_yshiftgroup(4); // would carry into bit 16 without the clamp
  EXPECT_EQ(m.Word4, 0xC000);
  m.Word4 = 0;
  m.set_w4_xshiftgroup(4); // would become y shift group 1
  EXPECT_EQ(m.Word4, 0x3000);
  m.set_w4_xshiftgroup(-1);
  EXPECT_EQ(m.Word4, 0x0000);
}

} // namespace
