/*
 * Reads and writes the small numbers and flags packed into a creature record's six words. A getter
 * shifts its bits down and masks them through field; a setter goes through withfield or withflag,
 * which rebuild the word with only those bits replaced, so setters for different fields can be
 * called in any order. The words are the only state. A getter and its setter must name the same
 * shift and width, or a stored value would be read back from other bits.
 */
#include "tables/monster.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

// Bits 0-1. A Word2 of 0x0025 is binary 100101: this reads 1, and the flags at bits 2 and 5 read
// 1. Masking to two bits keeps the result within 0..3, so the narrowing cast loses nothing.
std::uint8_t monster::w2_space() const {
  return static_cast<std::uint8_t>(field(Word2, 0, 2));
}
std::uint8_t monster::w2_unknown1() const {
  return static_cast<std::uint8_t>(field(Word2, 2, 1));
}
std::uint8_t monster::w2_walkthroughwalls() const {
  return static_cast<std::uint8_t>(field(Word2, 3, 1));
}
std::uint8_t monster::w2_dumb() const {
  return static_cast<std::uint8_t>(field(Word2, 4, 1));
}
std::uint8_t monster::w2_levitates() const {
  return static_cast<std::uint8_t>(field(Word2, 5, 1));
}
std::uint8_t monster::w2_nonmaterial() const {
  return static_cast<std::uint8_t>(field(Word2, 6, 1));
}
std::uint8_t monster::w2_immunetomissiles() const {
  return static_cast<std::uint8_t>(field(Word2, 7, 1));
}
std::uint8_t monster::w2_short() const {
  return static_cast<std::uint8_t>(field(Word2, 8, 1));
}
std::uint8_t monster::w2_dropsitems() const {
  return static_cast<std::uint8_t>(field(Word2, 9, 1));
}
std::uint8_t monster::w2_absorbsmissiles() const {
  return static_cast<std::uint8_t>(field(Word2, 10, 1));
}
std::uint8_t monster::w2_seeinvisible() const {
  return static_cast<std::uint8_t>(field(Word2, 11, 1));
}
std::uint8_t monster::w2_seedarkness() const {
  return static_cast<std::uint8_t>(field(Word2, 12, 1));
}
// Bit 13 is the highest bit of Word2 with an accessor; bits 14 and 15 pass through the setters
// unchanged.
std::uint8_t monster::w2_invulnerable() const {
  return static_cast<std::uint8_t>(field(Word2, 13, 1));
}
// Clamping comes before packing because withfield masks the value: an unclamped 4 would be stored
// as 0, not as 3.
void monster::set_w2_space(std::int32_t v) {
  Word2 = withfield(Word2, 0, 2, clamped(v, 0, 3));
}
// Only 1 sets the bit, so passing 2 or -1 clears it rather than counting as true. The other flag
// setters of Word2 and Word4 follow the same rule.
void monster::set_w2_unknown1(std::int32_t v) {
  Word2 = withflag(Word2, 2, v);
}
void monster::set_w2_walkthroughwalls(std::int32_t v) {
  Word2 = withflag(Word2, 3, v);
}
void monster::set_w2_dumb(std::int32_t v) {
  Word2 = withflag(Word2, 4, v);
}
void monster::set_w2_levitates(std::int32_t v) {
  Word2 = withflag(Word2, 5, v);
}
void monster::set_w2_nonmaterial(std::int32_t v) {
  Word2 = withflag(Word2, 6, v);
}
void monster::set_w2_immunetomissiles(std::int32_t v) {
  Word2 = withflag(Word2, 7, v);
}
void monster::set_w2_short(std::int32_t v) {
  Word2 = withflag(Word2, 8, v);
}
void monster::set_w2_dropsitems(std::int32_t v) {
  Word2 = withflag(Word2, 9, v);
}
void monster::set_w2_absorbsmissiles(std::int32_t v) {
  Word2 = withflag(Word2, 10, v);
}
void monster::set_w2_seeinvisible(std::int32_t v) {
  Word2 = withflag(Word2, 11, v);
}
void monster::set_w2_seedarkness(std::int32_t v) {
  Word2 = withflag(Word2, 12, v);
}
void monster::set_w2_invulnerable(std::int32_t v) {
  Word2 = withflag(Word2, 13, v);
}

// A Word4 of 0x9006 reads 2 here, 1 for the mirror-image flag at bit 2, 1 for the x shift group
// and 2 for the y shift group.
std::uint8_t monster::w4_frontgraphics() const {
  return static_cast<std::uint8_t>(field(Word4, 0, 2));
}
std::uint8_t monster::w4_mirrorimage() const {
  return static_cast<std::uint8_t>(field(Word4, 2, 1));
}
std::uint8_t monster::w4_sideimage() const {
  return static_cast<std::uint8_t>(field(Word4, 3, 1));
}
std::uint8_t monster::w4_backimage() const {
  return static_cast<std::uint8_t>(field(Word4, 4, 1));
}
std::uint8_t monster::w4_attackimage() const {
  return static_cast<std::uint8_t>(field(Word4, 5, 1));
}
std::uint8_t monster::w4_unknown1() const {
  return static_cast<std::uint8_t>(field(Word4, 6, 1));
}
std::uint8_t monster::w4_unknown2() const {
  return static_cast<std::uint8_t>(field(Word4, 7, 1));
}
std::uint8_t monster::w4_unknown3() const {
  return static_cast<std::uint8_t>(field(Word4, 8, 1));
}
// A flag of its own at bit 9, independent of the mirror-image flag at bit 2; neither setter
// touches the other.
std::uint8_t monster::w4_mirroredattack() const {
  return static_cast<std::uint8_t>(field(Word4, 9, 1));
}
std::uint8_t monster::w4_dontmirrorwhileattacking() const {
  return static_cast<std::uint8_t>(field(Word4, 10, 1));
}
std::uint8_t monster::w4_unknown4() const {
  return static_cast<std::uint8_t>(field(Word4, 11, 1));
}
std::uint8_t monster::w4_xshiftgroup() const {
  return static_cast<std::uint8_t>(field(Word4, 12, 2));
}
// The top two bits of the 16-bit word. Word4 is a 32-bit integer, so bit 15 is not its sign bit,
// and the mask drops anything stored above it.
std::uint8_t monster::w4_yshiftgroup() const {
  return static_cast<std::uint8_t>(field(Word4, 14, 2));
}
// Wraps where the other two-bit setters clamp: 5 is stored as 1 and -1 as 3, while clamping would
// give 3 and 0.
void monster::set_w4_frontgraphics(std::int32_t v) {
  Word4 = withfield(Word4, 0, 2, v & 3);
}
void monster::set_w4_mirrorimage(std::int32_t v) {
  Word4 = withflag(Word4, 2, v);
}
void monster::set_w4_sideimage(std::int32_t v) {
  Word4 = withflag(Word4, 3, v);
}
void monster::set_w4_backimage(std::int32_t v) {
  Word4 = withflag(Word4, 4, v);
}
void monster::set_w4_attackimage(std::int32_t v) {
  Word4 = withflag(Word4, 5, v);
}
void monster::set_w4_unknown1(std::int32_t v) {
  Word4 = withflag(Word4, 6, v);
}
void monster::set_w4_unknown2(std::int32_t v) {
  Word4 = withflag(Word4, 7, v);
}
void monster::set_w4_unknown3(std::int32_t v) {
  Word4 = withflag(Word4, 8, v);
}
void monster::set_w4_mirroredattack(std::int32_t v) {
  Word4 = withflag(Word4, 9, v);
}
void monster::set_w4_dontmirrorwhileattacking(std::int32_t v) {
  Word4 = withflag(Word4, 10, v);
}
void monster::set_w4_unknown4(std::int32_t v) {
  Word4 = withflag(Word4, 11, v);
}
// Bits 12-13, next to the y group at 14-15. Clamping to 3 makes an oversized value store the
// largest group instead of wrapping to a smaller one.
void monster::set_w4_xshiftgroup(std::int32_t v) {
  Word4 = withfield(Word4, 12, 2, clamped(v, 0, 3));
}
// The largest value, 3, adds 49152 to the word, which stays positive and within 16 bits.
void monster::set_w4_yshiftgroup(std::int32_t v) {
  Word4 = withfield(Word4, 14, 2, clamped(v, 0, 3));
}

// word14 holds four 4-bit numbers, lowest first: 0x3502 gives a sight range of 2, 0 for the unused
// field, an awareness range of 5 and a spell range of 3.
std::uint8_t monster::w14_sightrange() const {
  return static_cast<std::uint8_t>(field(word14, 0, 4));
}
std::uint8_t monster::w14_unused1() const {
  return static_cast<std::uint8_t>(field(word14, 4, 4));
}
std::uint8_t monster::w14_awarenessrange() const {
  return static_cast<std::uint8_t>(field(word14, 8, 4));
}
std::uint8_t monster::w14_spellrange() const {
  return static_cast<std::uint8_t>(field(word14, 12, 4));
}
void monster::set_w14_sightrange(std::int32_t v) {
  word14 = withfield(word14, 0, 4, clamped(v, 0, 15));
}
// Writable like the named fields, so a value found in these bits can be kept or edited.
void monster::set_w14_unused1(std::int32_t v) {
  word14 = withfield(word14, 4, 4, clamped(v, 0, 15));
}
// With word14 at 0x3502, a value of 20 is clamped to 15 and the word becomes 0x3F02; the other
// three fields keep their values.
void monster::set_w14_awarenessrange(std::int32_t v) {
  word14 = withfield(word14, 8, 4, clamped(v, 0, 15));
}
void monster::set_w14_spellrange(std::int32_t v) {
  word14 = withfield(word14, 12, 4, clamped(v, 0, 15));
}

// The unused field is the lowest one here, so bravery starts at bit 4: 0x4A70 reads 0, then
// bravery 7, skill 10 and teleportation 4.
std::uint8_t monster::w16_unused1() const {
  return static_cast<std::uint8_t>(field(word16, 0, 4));
}
std::uint8_t monster::w16_bravery() const {
  return static_cast<std::uint8_t>(field(word16, 4, 4));
}
std::uint8_t monster::w16_skill() const {
  return static_cast<std::uint8_t>(field(word16, 8, 4));
}
std::uint8_t monster::w16_teleportation() const {
  return static_cast<std::uint8_t>(field(word16, 12, 4));
}
void monster::set_w16_unused1(std::int32_t v) {
  word16 = withfield(word16, 0, 4, clamped(v, 0, 15));
}
// A negative value becomes 0 and anything above 15 becomes 15, so bravery cannot spill into skill
// at bit 8.
void monster::set_w16_bravery(std::int32_t v) {
  word16 = withfield(word16, 4, 4, clamped(v, 0, 15));
}
void monster::set_w16_skill(std::int32_t v) {
  word16 = withfield(word16, 8, 4, clamped(v, 0, 15));
}
void monster::set_w16_teleportation(std::int32_t v) {
  word16 = withfield(word16, 12, 4, clamped(v, 0, 15));
}

// Unused fields sit at both ends of word18, with the two resistances between them: 0x0F30 gives
// magic resistance 3 and poison resistance 15.
std::uint8_t monster::w18_unused1() const {
  return static_cast<std::uint8_t>(field(word18, 0, 4));
}
std::uint8_t monster::w18_magicresistance() const {
  return static_cast<std::uint8_t>(field(word18, 4, 4));
}
std::uint8_t monster::w18_poisonresistance() const {
  return static_cast<std::uint8_t>(field(word18, 8, 4));
}
std::uint8_t monster::w18_unused2() const {
  return static_cast<std::uint8_t>(field(word18, 12, 4));
}
void monster::set_w18_unused1(std::int32_t v) {
  word18 = withfield(word18, 0, 4, clamped(v, 0, 15));
}
void monster::set_w18_magicresistance(std::int32_t v) {
  word18 = withfield(word18, 4, 4, clamped(v, 0, 15));
}
// The clamp makes 15 the highest poison resistance that can be stored; a request for 16 would
// otherwise be masked to 0.
void monster::set_w18_poisonresistance(std::int32_t v) {
  word18 = withfield(word18, 8, 4, clamped(v, 0, 15));
}
void monster::set_w18_unused2(std::int32_t v) {
  word18 = withfield(word18, 12, 4, clamped(v, 0, 15));
}

// A word20 of 0x0264 reads an attack length of 4, a status update of 6, an attack status update of
// 2 and 0 for the unused field.
std::uint8_t monster::w20_attacklength() const {
  return static_cast<std::uint8_t>(field(word20, 0, 4));
}
std::uint8_t monster::w20_statusupdate() const {
  return static_cast<std::uint8_t>(field(word20, 4, 4));
}
std::uint8_t monster::w20_attackstatusupdate() const {
  return static_cast<std::uint8_t>(field(word20, 8, 4));
}
std::uint8_t monster::w20_unused1() const {
  return static_cast<std::uint8_t>(field(word20, 12, 4));
}
void monster::set_w20_attacklength(std::int32_t v) {
  word20 = withfield(word20, 0, 4, clamped(v, 0, 15));
}
void monster::set_w20_statusupdate(std::int32_t v) {
  word20 = withfield(word20, 4, 4, clamped(v, 0, 15));
}
// With word20 at 0x0264, a value of -1 is clamped to 0 and leaves 0x0064.
void monster::set_w20_attackstatusupdate(std::int32_t v) {
  word20 = withfield(word20, 8, 4, clamped(v, 0, 15));
}
void monster::set_w20_unused1(std::int32_t v) {
  word20 = withfield(word20, 12, 4, clamped(v, 0, 15));
}

} // namespace tables
