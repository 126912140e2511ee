/*
 * Holds one creature record as plain public members, with typed access to the parts that are
 * packed together. Code may use a whole word directly or go through the accessors; both act on the
 * same member, so a change made one way is seen at once the other way. The accessor prefix names
 * the word it works on. Fourteen single bytes and six two-byte words make up the 26 bytes, and the
 * number in a word's or byte's name is its offset in the record.
 */
#pragma once

#include <cstdint>

namespace tables {

// One of the 27 creature types of item 559: 26 bytes, with flags and small
// numbers packed into six words. Setters change only their own field's bits;
// 2-bit fields clamp to 0..3 (the front-graphics count takes the value's two
// low bits), 4-bit fields to 0..15, and a flag is set only by the value 1.
class monster {
public:
  std::uint8_t IdNum = 0;
  std::uint8_t attacksound = 0;
  // Bits 0-1 hold a number and bits 2-13 are flags; bits 14-15 have no accessor. The 32-bit type
  // lets a word with bit 15 set stay positive, but tablecodec::write_int throws for a value
  // outside 0..65535.
  std::int32_t Word2 = 0;
  // Bits 0-1 hold the front-graphics count, bits 2-11 are flags, and bits 12-13 and 14-15 hold the
  // x and y shift groups, so all 16 bits are assigned.
  std::int32_t Word4 = 0;
  std::uint8_t Speed = 0;
  std::uint8_t MinSpeed = 0;
  std::uint8_t Armor = 0;
  std::uint8_t BaseHealth = 0;
  std::uint8_t quickness = 0;
  std::uint8_t Poison = 0;
  std::uint8_t power = 0;
  std::uint8_t Unused1 = 0;
  // From the low nibble up: sight range, unused, awareness range, spell range.
  std::int32_t word14 = 0;
  // From the low nibble up: unused, bravery, skill, teleportation.
  std::int32_t word16 = 0;
  // From the low nibble up: unused, magic resistance, poison resistance, unused.
  std::int32_t word18 = 0;
  // From the low nibble up: attack length, status update, attack status update, unused.
  std::int32_t word20 = 0;
  std::uint8_t byte22 = 0;
  std::uint8_t byte23 = 0;
  std::uint8_t damagetype = 0;
  std::uint8_t Unused2 = 0;

  // Word2
  std::uint8_t w2_space() const;
  std::uint8_t w2_unknown1() const;
  std::uint8_t w2_walkthroughwalls() const;
  std::uint8_t w2_dumb() const;
  std::uint8_t w2_levitates() const;
  std::uint8_t w2_nonmaterial() const;
  std::uint8_t w2_immunetomissiles() const;
  std::uint8_t w2_short() const;
  std::uint8_t w2_dropsitems() const;
  std::uint8_t w2_absorbsmissiles() const;
  std::uint8_t w2_seeinvisible() const;
  std::uint8_t w2_seedarkness() const;
  std::uint8_t w2_invulnerable() const;
  // The setters take a signed 32-bit value so that an out-of-range number reaches the clamp
  // intact; a byte parameter would already have turned 256 into 0.
  void set_w2_space(std::int32_t v);
  void set_w2_unknown1(std::int32_t v);
  void set_w2_walkthroughwalls(std::int32_t v);
  void set_w2_dumb(std::int32_t v);
  void set_w2_levitates(std::int32_t v);
  void set_w2_nonmaterial(std::int32_t v);
  void set_w2_immunetomissiles(std::int32_t v);
  void set_w2_short(std::int32_t v);
  void set_w2_dropsitems(std::int32_t v);
  void set_w2_absorbsmissiles(std::int32_t v);
  void set_w2_seeinvisible(std::int32_t v);
  void set_w2_seedarkness(std::int32_t v);
  void set_w2_invulnerable(std::int32_t v);
  // Word4
  std::uint8_t w4_frontgraphics() const;
  std::uint8_t w4_mirrorimage() const;
  std::uint8_t w4_sideimage() const;
  std::uint8_t w4_backimage() const;
  std::uint8_t w4_attackimage() const;
  std::uint8_t w4_unknown1() const;
  std::uint8_t w4_unknown2() const;
  std::uint8_t w4_unknown3() const;
  std::uint8_t w4_mirroredattack() const;
  std::uint8_t w4_dontmirrorwhileattacking() const;
  std::uint8_t w4_unknown4() const;
  std::uint8_t w4_xshiftgroup() const;
  std::uint8_t w4_yshiftgroup() const;
  // A value of 4 is stored as 0 here, but as 3 by the two shift-group setters below.
  void set_w4_frontgraphics(std::int32_t v);
  void set_w4_mirrorimage(std::int32_t v);
  void set_w4_sideimage(std::int32_t v);
  void set_w4_backimage(std::int32_t v);
  void set_w4_attackimage(std::int32_t v);
  void set_w4_unknown1(std::int32_t v);
  void set_w4_unknown2(std::int32_t v);
  void set_w4_unknown3(std::int32_t v);
  void set_w4_mirroredattack(std::int32_t v);
  void set_w4_dontmirrorwhileattacking(std::int32_t v);
  void set_w4_unknown4(std::int32_t v);
  void set_w4_xshiftgroup(std::int32_t v);
  void set_w4_yshiftgroup(std::int32_t v);
  // word14
  std::uint8_t w14_sightrange() const;
  std::uint8_t w14_unused1() const;
  std::uint8_t w14_awarenessrange() const;
  std::uint8_t w14_spellrange() const;
  void set_w14_sightrange(std::int32_t v);
  void set_w14_unused1(std::int32_t v);
  void set_w14_awarenessrange(std::int32_t v);
  void set_w14_spellrange(std::int32_t v);
  // word16
  std::uint8_t w16_unused1() const;
  std::uint8_t w16_bravery() const;
  std::uint8_t w16_skill() const;
  std::uint8_t w16_teleportation() const;
  void set_w16_unused1(std::int32_t v);
  void set_w16_bravery(std::int32_t v);
  void set_w16_skill(std::int32_t v);
  void set_w16_teleportation(std::int32_t v);
  // word18
  std::uint8_t w18_unused1() const;
  std::uint8_t w18_magicresistance() const;
  std::uint8_t w18_poisonresistance() const;
  std::uint8_t w18_unused2() const;
  void set_w18_unused1(std::int32_t v);
  void set_w18_magicresistance(std::int32_t v);
  void set_w18_poisonresistance(std::int32_t v);
  void set_w18_unused2(std::int32_t v);
  // word20
  std::uint8_t w20_attacklength() const;
  std::uint8_t w20_statusupdate() const;
  std::uint8_t w20_attackstatusupdate() const;
  std::uint8_t w20_unused1() const;
  void set_w20_attacklength(std::int32_t v);
  void set_w20_statusupdate(std::int32_t v);
  void set_w20_attackstatusupdate(std::int32_t v);
  void set_w20_unused1(std::int32_t v);
};

} // namespace tables
