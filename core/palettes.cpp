/*
 * Holds palettes in two parallel tables that differ in the order of red and blue. Single-colour
 * writes and copies update both tables together, but loading the built-in colours changes only the
 * screen form, so the conversion pass has to run afterwards. Lookups and nearest-colour searches
 * read the screen form, while whole-palette access hands out the converted one.
 */
#include "core/palettes.h"

#include "core/failures.h"

#include <string>

namespace core {

namespace {
struct Rgb {
  std::uint8_t red, green, blue;
};

using BuiltIn = std::array<Rgb, 16>;

// Colours 0 to 15 of the game, title-screen, main-menu and credits palettes.
// clang-format off
constexpr std::array<BuiltIn, 4> builtin = {{
    {{{0, 0, 0}, {109, 109, 109}, {145, 145, 145}, {109, 36, 0}, {0, 218, 218}, {145, 72, 0}, {0, 145, 0},
      {0, 218, 0}, {255, 0, 0}, {255, 182, 0}, {218, 145, 109}, {255, 255, 0}, {72, 72, 72}, {182, 182, 182},
      {0, 0, 255}, {255, 255, 255}}},
    {{{0, 0, 42}, {109, 109, 109}, {145, 145, 145}, {181, 140, 33}, {140, 66, 33}, {214, 181, 33}, {181, 107, 33},
      {0, 0, 66}, {255, 255, 66}, {0, 0, 66}, {0, 0, 0}, {0, 0, 66}, {255, 0, 0}, {0, 0, 66}, {0, 0, 66},
      {255, 255, 255}}},
    {{{0, 0, 0}, {108, 108, 108}, {144, 144, 144}, {144, 72, 0}, {216, 180, 144}, {66, 33, 0}, {0, 144, 0},
      {0, 180, 0}, {144, 108, 108}, {252, 0, 0}, {180, 144, 72}, {108, 72, 36}, {72, 72, 72}, {180, 180, 180},
      {108, 36, 0}, {255, 255, 255}}},
    {{{0, 0, 0}, {0, 180, 180}, {252, 252, 180}, {140, 72, 0}, {252, 252, 144}, {0, 0, 0}, {0, 144, 0},
      {180, 0, 0}, {216, 144, 72}, {252, 252, 180}, {252, 144, 72}, {252, 216, 0}, {252, 180, 0}, {0, 0, 0},
      {108, 36, 0}, {252, 252, 216}}},
}};
// clang-format on

constexpr std::int32_t screencolour(const Rgb& c) {
  // Each channel widens to int before its shift, so nothing is lost: {0, 218, 218} becomes
  // 0xDADA00.
  return c.red | c.green << 8 | c.blue << 16;
}

int channel(std::int32_t colour, int shift) {
  // The mask leaves 0 to 255 even when the colour is negative, that is, has bit 31 set.
  return (colour >> shift) & 0xFF;
}
} // namespace

std::uint32_t palettes::swap(std::uint32_t c) {
  // Green stays in place: 0xDADA00 becomes 0x00DADA.
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c & 0xFF0000) >> 16;
}

void palettes::checkpalette(std::int32_t palettenum) {
  if (palettenum < 0 || palettenum >= count)
    throw RangeFailure("palette number out of range: " + std::to_string(palettenum));
}

void palettes::checkcolour(std::int32_t colornum) {
  if (colornum < 0 || colornum >= colours)
    throw RangeFailure("colour number out of range: " + std::to_string(colornum));
}

void palettes::setpalette(std::int32_t palettenum, std::int32_t colornum, std::int32_t color) {
  checkpalette(palettenum);
  checkcolour(colornum);
  gpalette[palettenum][colornum] = color;
  ginvertedpalette[palettenum][colornum] = swap(static_cast<std::uint32_t>(color));
}

std::int32_t palettes::getpalette(std::int32_t palettenum, std::int32_t colornum) const {
  checkpalette(palettenum);
  checkcolour(colornum);
  return gpalette[palettenum][colornum];
}

void palettes::copypalette(std::int32_t src, std::int32_t dst) {
  checkpalette(src);
  // Both numbers are checked before the first assignment, so a bad dst leaves the tables
  // untouched.
  checkpalette(dst);
  gpalette[dst] = gpalette[src];
  ginvertedpalette[dst] = ginvertedpalette[src];
}

void palettes::build_palettes() {
  for (std::size_t p = 0; p < builtin.size(); ++p) {
    // Clears all 256 entries first, since the loop below sets just 0 to 15 and earlier colours
    // would otherwise survive above them.
    gpalette[p].fill(0);
    for (std::size_t c = 0; c < builtin[p].size(); ++c)
      gpalette[p][c] = screencolour(builtin[p][c]);
  }
}

void palettes::build_invertedpalettes() {
  for (int p = 0; p < count; ++p)
    for (int c = 0; c < colours; ++c)
      ginvertedpalette[p][c] = swap(static_cast<std::uint32_t>(gpalette[p][c]));
}

// Returns a reference to the live table: later changes show through it, and it must not outlive
// this object.
const palettes::ColourTable& palettes::colourtable(std::int32_t palettenum) const {
  checkpalette(palettenum);
  return ginvertedpalette[palettenum];
}

std::uint8_t palettes::findcolor(std::int32_t palettenum, std::int32_t color) const {
  checkpalette(palettenum);
  std::uint8_t best = 0;
  std::int32_t bestdistance = 0;
  for (int i = 0; i < 16; ++i) {
    const std::int32_t entry = gpalette[palettenum][i];
    std::int32_t distance = 0;
    for (int shift : {0, 8, 16}) {
      const int difference = channel(color, shift) - channel(entry, shift);
      // Squares keep opposite differences from cancelling; the largest sum, 3 * 255 * 255 =
      // 195075, fits easily.
      distance += difference * difference;
    }
    // Entry 0 is taken unconditionally because bestdistance holds no real distance yet. In
    // built-in palette 0, pure red 200 scores 8209 against entry 5 and 3025 against entry 8, so 8
    // wins.
    if (i == 0 || distance < bestdistance) {
      best = static_cast<std::uint8_t>(i);
      bestdistance = distance;
    }
  }
  return best;
}

} // namespace core
