#pragma once

#include "core/itemstore.h"
#include "tables/attack.h"
#include "tables/combo.h"
#include "tables/layouttable.h"
#include "tables/recordtable.h"
#include "tables/spell.h"

#include <array>
#include <cstdint>

namespace tables {

// Item 560: the 44 attacks with their names, the 44 combos, the 25 spells
// and the rune multipliers, 1256 bytes; bytes behind that layout, and those
// of the name block behind the 44th name, are kept and written back.
class file560 : public layouttable {
public:
  static constexpr int item = 560;
  static constexpr std::size_t layoutsize = 1256;
  // Names and their zero bytes must leave at least one fill byte of the block.
  static constexpr std::size_t nameblocksize = 300;

  explicit file560(core::ItemStore& store);
  ~file560() override;
  file560(const file560&) = delete;
  file560& operator=(const file560&) = delete;

  // The table whose attack names Combo::tostring shows: the first table made
  // becomes it, unless another is set.
  static const file560* live();
  static void setlive(const file560* table);

  tables::attack& attack(std::int16_t n);
  tables::Combo& Combo(std::int16_t n);
  tables::Spell& Spell(std::int16_t n);
  // Carried words, held as 0..65535.
  std::int32_t rect(std::int16_t n) const;
  std::uint8_t rune(std::int16_t n) const;
  void setrune(std::int16_t n, std::uint8_t v);
  std::uint8_t runemultiplier(std::int16_t n) const;
  void setrunemultiplier(std::int16_t n, std::uint8_t v);
  std::uint8_t byte20194(std::int16_t n) const;

  // Encodes and stores item 560; when the names need the whole block it shows
  // its message instead and stores nothing (itemdata is then empty).
  void update() override;
  void read();

  // Name of attack n without making its record; empty when it has none.
  std::string attackname(std::int16_t n) const;

  int itemnumber() const override { return item; }
  void check(const core::ItemBytes& bytes) const override;
  void load(const core::ItemBytes& bytes) override;

private:
  struct scratch {};
  file560(core::ItemStore& store, scratch);

  template <class Pass> void sections(Pass& pass);

  std::array<std::int32_t, 24> rect_{};
  std::array<std::uint8_t, 16> byte20194_{};
  recordtable<tables::attack, 44> attacks_;
  core::ItemBytes behindnames_; // of the name block, behind the 44th name's zero byte
  recordtable<tables::Combo, 44> combos_;
  std::int32_t rawword_ = 0;
  recordtable<tables::Spell, 25> spells_;
  std::array<std::uint8_t, 6> runemultiplier_{};
  std::array<std::uint8_t, 24> rune_{};
};

} // namespace tables
