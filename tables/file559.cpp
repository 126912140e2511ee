/*
 * Converts item 559 between its packed bytes and typed tables. One walk, sections, visits the
 * stored values in layout order; read runs it with a decoding pass and update with an encoding
 * one, so both directions share a single description of the format. load puts new bytes in
 * itemdata and then reads them, while check does the same on a temporary table. Accessors work on
 * the decoded values, so an edit reaches the store only when update runs.
 */
#include "tables/file559.h"

namespace tables {

namespace {

// Elements are taken by reference because a decoding pass assigns to them; with copies the values
// read would be lost.
template <class Pass, class T, std::size_t Rows> void bytes(Pass& pass, std::array<T, Rows>& table) {
  for (auto& b : table)
    pass.byte(b);
}

template <class Pass, std::size_t Rows> void words(Pass& pass, std::array<std::int32_t, Rows>& table) {
  for (auto& w : table)
    pass.word(w);
}

// Each record's fields in the order the item stores them.
template <class Pass> void fields(Pass& p, door& r) {
  p.byte(r.Byte0);
  p.byte(r.Strength);
}

template <class Pass> void fields(Pass& p, monsterdrop& r) {
  p.word(r.word0);
}

// One record takes 26 bytes: 6 up to Word4, 8 single bytes, 4 words of 2 bytes, then 4 more bytes.
template <class Pass> void fields(Pass& p, monster& r) {
  p.byte(r.IdNum);
  p.byte(r.attacksound);
  p.word(r.Word2);
  p.word(r.Word4);
  // The order in the braces is the storage order, and the list compiles only while its members
  // share one type.
  for (auto member : {&monster::Speed, &monster::MinSpeed, &monster::Armor, &monster::BaseHealth,
                      &monster::quickness, &monster::Poison, &monster::power, &monster::Unused1})
    p.byte(r.*member);
  for (auto member : {&monster::word14, &monster::word16, &monster::word18, &monster::word20})
    p.word(r.*member);
  for (auto member : {&monster::byte22, &monster::byte23, &monster::damagetype, &monster::Unused2})
    p.byte(r.*member);
}

template <class Pass> void fields(Pass& p, Armor& r) {
  p.byte(r.Weight);
  p.byte(r.Armor);
  p.byte(r.Byte2);
  p.byte(r.Unused1);
}

template <class Pass> void fields(Pass& p, weapon& r) {
  p.byte(r.Weight);
  p.byte(r.Byte1);
  p.byte(r.Damage);
  p.byte(r.Distance);
  p.word(r.Word4);
}

template <class Pass> void fields(Pass& p, obj& r) {
  p.word(r.ItemType);
  p.byte(r.FloorGraphic);
  p.byte(r.Combos);
  p.word(r.WearLocs);
}

template <class Pass, class Record, std::size_t Rows>
void records(Pass& pass, recordtable<Record, Rows>& table) {
  // Rows count from 1, so the last record is row(rows).
  for (std::int16_t n = 1; n <= table.rows; ++n)
    fields(pass, table.row(n));
}

} // namespace

file559::file559(core::ItemStore& store) : layouttable(store) {}

door& file559::door(std::int16_t n) {
  return doors_.row(n);
}
monsterdrop& file559::monsterdrop(std::int16_t n) {
  return drops_.row(n);
}
std::uint8_t file559::soundnum(std::int16_t n) const {
  return rowof(soundnum_, n);
}
monster& file559::monster(std::int16_t n) {
  return monsters_.row(n);
}
std::int32_t file559::FoodValue(std::int16_t n) const {
  return rowof(foodvalue_, n);
}
void file559::setfoodvalue(std::int16_t n, std::int32_t v) {
  rowof(foodvalue_, n) = v;
}
Armor& file559::Armor(std::int16_t n) {
  return armors_.row(n);
}
weapon& file559::weapon(std::int16_t n) {
  return weapons_.row(n);
}
obj& file559::obj(std::int16_t n) {
  return objs_.row(n);
}
std::uint8_t file559::dbentrysize(std::int16_t n) const {
  return rowof(dbentrysize_, n);
}
std::int32_t file559::deltax(std::int16_t n) const {
  return rowof(deltax_, n);
}
std::int32_t file559::deltay(std::int16_t n) const {
  return rowof(deltay_, n);
}
std::uint8_t file559::byte10340(std::int16_t n) const {
  return rowof(byte10340_, n);
}
std::uint8_t file559::byte10336(std::int16_t n) const {
  return rowof(byte10336_, n);
}
std::uint8_t file559::byte10080(std::int16_t n) const {
  return rowof(byte10080_, n);
}
std::uint8_t file559::byte10016(std::int16_t n) const {
  return rowof(byte10016_, n);
}
std::uint8_t file559::byte8946(std::int16_t n) const {
  return rowof(byte8946_, n);
}
std::uint8_t file559::byte7302(std::int16_t n) const {
  return rowof(byte7302_, n);
}

// Moving, adding or resizing a call shifts the offset of everything after it, for decode and
// encode alike.
template <class Pass> void file559::sections(Pass& pass) {
  bytes(pass, byte10340_);
  bytes(pass, byte10336_);
  bytes(pass, byte10080_);
  bytes(pass, byte10016_);
  records(pass, doors_);
  records(pass, drops_);
  bytes(pass, soundnum_);
  records(pass, monsters_);
  words(pass, foodvalue_);
  bytes(pass, byte8946_);
  // Offset 1448 is the sum of what precedes it: 580 bytes in the first four tables, 8 of doors, 80
  // of drops, 8 of soundnum_, 702 of monsters, 16 of foodvalue_ and 54 of byte8946_.
  pass.word(word8892);
  records(pass, armors_);
  records(pass, weapons_);
  records(pass, objs_);
  bytes(pass, byte7302_);
  bytes(pass, dbentrysize_);
  words(pass, deltax_);
  words(pass, deltay_);
}

void file559::read() {
  readback([this](auto& pass) { sections(pass); });
}

void file559::update() {
  writeback([this](auto& pass) { sections(pass); });
}

// A short item throws from the trial's walk, so this table keeps its values; decoding stores
// nothing.
void file559::check(const core::ItemBytes& bytes) const {
  file559 trial(store);
  trial.load(bytes);
}

void file559::load(const core::ItemBytes& bytes) {
  itemdata = bytes;
  itemloc = 0;
  read();
}

} // namespace tables
