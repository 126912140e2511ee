#pragma once

#include "core/itembytes.h"
#include "core/itemstore.h"
#include "tables/csbbutton.h"
#include "tables/layouttable.h"

#include <array>
#include <cstdint>

namespace tables {

// Item 561, the clickable areas of the game screen: buttons 1..28, 228 kept
// bytes, then 120 more buttons (a 2004-byte item) or 124 (a 2052-byte item).
class file561 : public layouttable {
public:
  static constexpr int number = 561;
  static constexpr std::size_t shortsize = 2004; // 148 buttons
  static constexpr std::size_t fullsize = 2052;  // 152 buttons
  static constexpr int firstblockbuttons = 28;

  explicit file561(core::ItemStore& store);
  file561(const file561&) = delete;
  file561& operator=(const file561&) = delete;

  // The live record of button n, 1..152; 0 is a spare that no decode or
  // encode touches. Any other n throws core::IndexFailure.
  tables::csbbutton& csbbutton(std::int16_t n);

  // Decodes itemdata from its first byte (the cursor is reset) and names the
  // buttons. A 2004-byte item holds 148 buttons and sets 149..152 to 0; any
  // other item needs at least 2052 bytes, else core::EndOfDataFailure.
  // Bytes behind the layout are kept for update.
  void read();
  // Encodes as many buttons as the last decode found (and the bytes kept
  // behind them) and stores the item. A number outside 0..65535 throws
  // core::RangeFailure and the store keeps its earlier item.
  void update() override;
  // How many buttons, from 1 on, update writes: 148 after decoding a
  // 2004-byte item, 152 after a longer one.
  int storedbuttoncount() const { return firstblockbuttons + extrabuttoncount; }
  // Gives buttons 1..152 their catalogue name and an empty description. Names
  // follow the entries: a 2004-byte item lacks entries 139..142 ("Player N
  // bars"), so its buttons 139..148 carry the names of entries 143..152 and
  // its records 149..152 those of the four it lacks.
  void initcsbbuttonnames();

  int itemnumber() const override { return number; }
  void check(const core::ItemBytes& bytes) const override;
  void load(const core::ItemBytes& bytes) override;

private:
  template <class Pass> void sections(Pass& pass);
  int layoutentry(int k) const;

  std::array<tables::csbbutton, 153> csbbuttons{};
  std::array<std::uint8_t, 229> rawbytes{}; // 1..228, offsets 336..563
  std::int16_t extrabuttoncount = 0;        // 120 or 124 after a decode
};

} // namespace tables
