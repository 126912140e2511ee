#pragma once

#include <array>
#include <cstdint>

namespace core {

// The sixteen palettes of 256 colours, each colour kept in both forms:
// screen colour (red in bits 0-7, green 8-15, blue 16-23; what getpalette
// returns) and colour-table colour (blue in bits 0-7, green 8-15, red 16-23,
// bits 24-31 zero; what bitmap colour tables and SetPalEntry take).
// Palettes 0 to 3 are the built-in ones; 4 is the editors' scratch palette.
// A palette or colour number outside the tables throws core::RangeFailure
// before anything is written.
class palettes {
public:
  static constexpr int count = 16;
  static constexpr int colours = 256;
  using ColourTable = std::array<std::uint32_t, colours>;

  // Stores color whole (bits 24-31 too) and its colour-table form.
  void setpalette(std::int32_t palettenum, std::int32_t colornum, std::int32_t color);
  std::int32_t getpalette(std::int32_t palettenum, std::int32_t colornum) const;
  // Every colour of src over dst, in both forms.
  void copypalette(std::int32_t src, std::int32_t dst);
  // Fills palettes 0 to 3 of the screen form with the built-in colours
  // (16..255 black); the colour-table form follows with build_invertedpalettes.
  void build_palettes();
  void build_invertedpalettes();
  // The colour-table form of a whole palette.
  const ColourTable& colourtable(std::int32_t palettenum) const;
  // Nearest of colours 0 to 15 of palettenum to a screen colour (bits 24-31
  // ignored): least sum of squared channel differences, lowest number on ties.
  std::uint8_t findcolor(std::int32_t palettenum, std::int32_t color) const;

  // Screen colour to colour-table colour: red and blue exchanged, bits 24-31 dropped.
  static std::uint32_t swap(std::uint32_t screencolour);

private:
  static void checkpalette(std::int32_t palettenum);
  static void checkcolour(std::int32_t colornum);

  std::array<std::array<std::int32_t, colours>, count> gpalette{};
  std::array<ColourTable, count> ginvertedpalette{};
};

} // namespace core
