#pragma once

#include "core/itemstore.h"

#include <array>
#include <cstdint>
#include <string>

namespace tables {

// Item 556, the names of the 200 item types: names back to back, 7-bit
// codes, bit 7 set on each name's last byte, an empty name a lone 0x80.
// Bytes at the end that no end mark closes (behind the 200th name, or an
// unfinished last name) are kept and written back behind the names.
class file556 : public core::DataTable {
public:
  static constexpr int item = 556;
  static constexpr std::int16_t names = 200;
  // itemlen is 16-bit signed, so an item never grows past this.
  static constexpr std::int32_t largestitem = 32767;

  core::ItemBytes itemdata;
  std::int16_t itemlen = 0; // how many bytes of itemdata read decodes
  std::int16_t objs = 0;    // names found by the last read

  explicit file556(core::ItemStore& store);
  file556(const file556&) = delete;
  file556& operator=(const file556&) = delete;

  const std::string& objstring(std::int16_t n) const;
  // Refuses, returning false and keeping the old name, a name the item
  // cannot hold: a character outside 7 bits, the lone character of code 0
  // (it would read back empty), or a name that grows the item past
  // largestitem.
  bool setobjstring(std::int16_t n, const std::string& s);
  // Whether setobjstring(n, s) would store s; lets an editor refuse where typed.
  bool canhold(std::int16_t n, const std::string& s) const;
  // "Weapon", "Armor", "Food" or "Misc", by the object number alone.
  static std::string objtype(std::int16_t n);
  void read();
  void write_byte(std::uint8_t b);
  void update() override;

  int itemnumber() const override { return item; }
  void check(const core::ItemBytes& bytes) const override;
  void load(const core::ItemBytes& bytes) override;

private:
  // The names up to the last that the item held or an edit filled in.
  std::size_t heldnames(const std::array<std::string, names>& slots) const;
  // The item's bytes for these names: all 200 when gainempty and the item
  // ended right after a name, else the held ones; then the unfinished bytes.
  core::ItemBytes encoding(const std::array<std::string, names>& slots, bool gainempty) const;

  core::ItemStore& store_;
  std::array<std::string, names> names_;
  core::ItemBytes unfinished_; // behind the last name that an end mark closes
};

} // namespace tables
