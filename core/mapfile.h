#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The item map dm.map: one header line, then one line per item (at most 801)
// of comma-separated fields; field 1 is the type word, fields 3 and 4 make the
// display name "[field3] field4". Texts are Windows-1252 bytes.
class mapfile {
public:
  static constexpr int maxitems = 801;
  // The type word of an item that holds a picture.
  static constexpr std::string_view picturetype = "IMG1";

  // Path of the map; set before read.
  std::string File;

  // Reads File. Throws core::FileFailure naming the file and the line when
  // the file cannot be read, has no header line or no item line, a line is
  // longer than 4096 bytes, has fewer than five fields or lines end in CR
  // alone, or field 0 of an item line is not its item number (0, 1, 2, ... in
  // decimal, leading zeros allowed); itemcount then keeps its earlier value.
  // Blank lines after the last item line are ignored.
  void read();

  // Type word and display name of item i; "OOR" for a number outside the map.
  std::string gettype(std::int32_t i) const;
  std::string getname(std::int32_t i) const;

  std::int32_t itemcount() const { return count; }

private:
  std::array<std::string, maxitems> itemtypes;
  std::array<std::string, maxitems> itemnames;
  std::int32_t count = 0;
};

// The one map of the run.
mapfile& themapfile();

} // namespace core
