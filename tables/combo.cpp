/*
 * Turns a combo's three attack numbers into display text and splits three packed bytes into a
 * skill level and a charges flag. Both tostring forms share one joining helper and differ only in
 * where the name table comes from.
 */
#include "tables/combo.h"

#include "tables/file560.h"
#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

namespace {

std::string attackname(const file560* names, std::uint8_t number) {
  if (number >= 44)
    return "-";
  // Without a table three valid numbers give "//", while a number of 44 or above still shows as
  // "-", because that test comes first.
  if (!names)
    return {};
  // Combos count attacks from 0 and the name table from 1, so number 43 asks for name 44.
  return names->attackname(static_cast<std::int16_t>(number + 1));
}

std::string joined(const file560* names, const Combo& c) {
  return attackname(names, c.attack1) + "/" + attackname(names, c.attack2) + "/" +
         attackname(names, c.attack3);
}

// Clamping keeps a large level out of the flag bit: setting 200 on 0x85 stores 127 and gives 0xFF.
std::uint8_t withskill(std::uint8_t b, std::int16_t v) {
  return static_cast<std::uint8_t>(withfield(b, 0, 7, clamped(v, 0, 127)));
}

std::uint8_t withcharges(std::uint8_t b, std::int16_t v) {
  return static_cast<std::uint8_t>(withflag(b, 7, v));
}

} // namespace

std::string Combo::tostring() const {
  return joined(file560::live(), *this);
}
std::string Combo::tostring(const file560& names) const {
  return joined(&names, *this);
}

std::uint8_t Combo::skill1() const {
  return static_cast<std::uint8_t>(field(Byte4, 0, 7));
}
std::uint8_t Combo::skill2() const {
  return static_cast<std::uint8_t>(field(Byte5, 0, 7));
}
std::uint8_t Combo::skill3() const {
  return static_cast<std::uint8_t>(field(byte6, 0, 7));
}
std::int16_t Combo::charges1() const {
  return static_cast<std::int16_t>(field(Byte4, 7, 1));
}
std::int16_t Combo::charges2() const {
  return static_cast<std::int16_t>(field(Byte5, 7, 1));
}
std::int16_t Combo::charges3() const {
  return static_cast<std::int16_t>(field(byte6, 7, 1));
}
void Combo::setskill1(std::int16_t v) {
  Byte4 = withskill(Byte4, v);
}
void Combo::setskill2(std::int16_t v) {
  Byte5 = withskill(Byte5, v);
}
void Combo::setskill3(std::int16_t v) {
  byte6 = withskill(byte6, v);
}
void Combo::setcharges1(std::int16_t v) {
  Byte4 = withcharges(Byte4, v);
}
void Combo::setcharges2(std::int16_t v) {
  Byte5 = withcharges(Byte5, v);
}
void Combo::setcharges3(std::int16_t v) {
  byte6 = withcharges(byte6, v);
}

} // namespace tables
