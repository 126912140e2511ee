/*
 * Declares the in-memory form of item 559 and the calls that move it to and from the item store.
 * The layouttable base supplies the byte buffer, the cursor and the kept trailing bytes, and this
 * class adds the tables and their order. Record accessors return references for editing in place,
 * while most plain byte and word tables are read-only from outside.
 */
#pragma once

#include "core/itemstore.h"
#include "tables/armor.h"
#include "tables/door.h"
#include "tables/layouttable.h"
#include "tables/monster.h"
#include "tables/monsterdrop.h"
#include "tables/obj.h"
#include "tables/recordtable.h"
#include "tables/weapon.h"

#include <array>
#include <cstdint>

namespace tables {

// Item 559, the object and creature database: 3086 bytes of byte tables,
// words and records; bytes behind that layout are kept and written back.
class file559 : public layouttable {
public:
  static constexpr int item = 559;
  // Counts the walk alone; a longer item's remaining bytes go to trailingbytes and do not change
  // this number.
  static constexpr std::size_t layoutsize = 3086;

  std::int32_t word8892 = 0; // carried word at offset 1448

  explicit file559(core::ItemStore& store);
  file559(const file559&) = delete;
  file559& operator=(const file559&) = delete;

  // The tables:: prefix is needed because inside the class the accessor's name hides the record
  // type of the same name.
  tables::door& door(std::int16_t n);
  tables::monsterdrop& monsterdrop(std::int16_t n);
  std::uint8_t soundnum(std::int16_t n) const;
  tables::monster& monster(std::int16_t n);
  std::int32_t FoodValue(std::int16_t n) const;
  // Unchecked: a value outside 0..65535 makes the next update fail.
  void setfoodvalue(std::int16_t n, std::int32_t v);
  tables::Armor& Armor(std::int16_t n);
  tables::weapon& weapon(std::int16_t n);
  tables::obj& obj(std::int16_t n);
  std::uint8_t dbentrysize(std::int16_t n) const;
  std::int32_t deltax(std::int16_t n) const;
  std::int32_t deltay(std::int16_t n) const;
  std::uint8_t byte10340(std::int16_t n) const;
  std::uint8_t byte10336(std::int16_t n) const;
  std::uint8_t byte10080(std::int16_t n) const;
  std::uint8_t byte10016(std::int16_t n) const;
  std::uint8_t byte8946(std::int16_t n) const;
  std::uint8_t byte7302(std::int16_t n) const;

  void update() override;
  void read();

  int itemnumber() const override { return item; }
  void check(const core::ItemBytes& bytes) const override;
  void load(const core::ItemBytes& bytes) override;

private:
  // Defined in the .cpp file, which is enough because read and update, its callers, are there too.
  template <class Pass> void sections(Pass& pass);

  std::array<std::uint8_t, 4> byte10340_{};
  std::array<std::uint8_t, 256> byte10336_{};
  std::array<std::uint8_t, 64> byte10080_{};
  std::array<std::uint8_t, 256> byte10016_{};
  recordtable<tables::door, 4> doors_;
  recordtable<tables::monsterdrop, 40> drops_;
  std::array<std::uint8_t, 8> soundnum_{};
  recordtable<tables::monster, 27> monsters_;
  // Held wider than the 2 bytes each value takes in the item, so an oversized number shows up only
  // at encoding.
  std::array<std::int32_t, 8> foodvalue_{};
  std::array<std::uint8_t, 54> byte8946_{};
  recordtable<tables::Armor, 58> armors_;
  recordtable<tables::weapon, 46> weapons_;
  // At 6 bytes a record this takes 1080 bytes, offsets 1958 to 3037.
  recordtable<tables::obj, 180> objs_;
  std::array<std::uint8_t, 16> byte7302_{};
  std::array<std::uint8_t, 16> dbentrysize_{};
  std::array<std::int32_t, 4> deltax_{};
  std::array<std::int32_t, 4> deltay_{};
};

} // namespace tables
