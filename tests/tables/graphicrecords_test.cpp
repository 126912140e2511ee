/*
 * Checks the bit rules of packed bytes in the graphic records and the index bounds of a draw
 * location group. The helpers setting and getting wrap a pointer to a byte and a pointer to a
 * member function into one callable, so a case table can mix record types. Each call works on a
 * new record: setter cases compare the whole resulting byte, neighbouring bits included, and
 * getter cases compare the value read from a stored byte.
 */
#include "tables/drawlocgroup.h"
#include "tables/itemgraphicinfo.h"
#include "tables/missilegraphicinfo.h"
#include "tables/monstergraphicinfo.h"

#include "core/failures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tables;

namespace {

// Runs one setter on a new record whose byte starts as given; yields the byte.
using bytesetter = std::function<std::uint8_t(std::uint8_t start, int value)>;

// R and V are deduced from the two member pointers, so setters with different parameter types can
// share one case table; the cast turns the table's int into what the setter takes.
template <class R, class V> bytesetter setting(std::uint8_t R::*byte, void (R::*set)(V)) {
  // Captures by value, because the callable outlives this function's parameters.
  return [=](std::uint8_t start, int value) {
    R r;
    r.*byte = start;
    (r.*set)(static_cast<V>(value));
    return r.*byte;
  };
}

// Takes const getters that return a byte. The byte is written directly, so no setter has a part in
// the result.
template <class R>
std::function<std::uint8_t(std::uint8_t)> getting(std::uint8_t R::*byte, std::uint8_t (R::*get)() const) {
  return [=](std::uint8_t stored) {
    R r;
    r.*byte = stored;
    return (r.*get)();
  };
}

struct setcase {
  const char* what;
  bytesetter set;
  std::uint8_t start;
  int value;
  std::uint8_t expected;
};

struct getcase {
  const char* what;
  std::function<std::uint8_t(std::uint8_t)> get;
  std::uint8_t stored;
  std::uint8_t expected;
};

using M = monstergraphicinfo;
using S = missilegraphicinfo;
using I = itemgraphicinfo;

} // namespace

TEST(GraphicRecords, NibbleSettersClampAndKeepTheOtherNibble) {
  // A value over 15 is clamped before it is shifted: 20 becomes 15, and with 0x07 stored the
  // result is 0xF7. Masking instead would give 4 and 0x47.
  const setcase cases[] = {
      {"graphic group above 15", setting(&M::byte10, &M::setgraphicgroup), 0x07, 20, 0xF7},
      {"graphic group", setting(&M::byte10, &M::setgraphicgroup), 0xFF, 5, 0x5F},
      {"transparent pixel", setting(&M::byte10, &M::settransparentpixel), 0xA7, 3, 0xA3},
      {"transparent pixel above 15", setting(&M::byte10, &M::settransparentpixel), 0x50, 200, 0x5F},
      {"colour A to 0", setting(&M::byte11, &M::setcolora), 0xFF, 0, 0x0F},
      {"colour B", setting(&M::byte11, &M::setcolorb), 0xA0, 9, 0xA9},
      {"colour B above 15", setting(&M::byte11, &M::setcolorb), 0x00, 16, 0x0F},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.set(c.start, c.value), c.expected) << c.what;
}

TEST(GraphicRecords, NibbleGettersReadTheirHalf) {
  // The high nibble comes back shifted down: 0xA7 reads as 0x0A, not 0xA0.
  const getcase cases[] = {
      {"graphic group", getting(&M::byte10, &M::GraphicGroup), 0xA7, 0x0A},
      {"transparent pixel", getting(&M::byte10, &M::TransparentPixel), 0xA7, 0x07},
      {"colour A", getting(&M::byte11, &M::ColorA), 0xF1, 0x0F},
      {"colour B", getting(&M::byte11, &M::ColorB), 0xF1, 0x01},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.get(c.stored), c.expected) << c.what;
}

TEST(GraphicRecords, FlagSettersSetOnlyForTheirSettingValue) {
  // -1 and 3 have their lowest bit set yet clear the flag, so these setters compare with the exact
  // value instead of masking it. For front view that value is 0, which is why 2 clears just as 1
  // does.
  const setcase cases[] = {
      {"spell on", setting(&S::Spell, &S::setb4_spell), 0x00, 1, 0x01},
      {"spell with 2 clears", setting(&S::Spell, &S::setb4_spell), 0xFF, 2, 0xFE},
      {"animate on", setting(&S::Byte5, &S::setb5_animate), 0xF0, 1, 0xF1},
      {"animate with -1 clears", setting(&S::Byte5, &S::setb5_animate), 0xFF, -1, 0xFE},
      // The front-view bit is stored inverted: 0 sets it.
      {"front view 0 sets", setting(&S::Byte5, &S::setb5_frontview), 0x00, 0, 0x02},
      {"front view 1 clears", setting(&S::Byte5, &S::setb5_frontview), 0xFF, 1, 0xFD},
      {"front view 2 clears", setting(&S::Byte5, &S::setb5_frontview), 0x02, 2, 0x00},
      {"side view on", setting(&S::Byte5, &S::setb5_sideview), 0x02, 1, 0x12},
      {"side view off", setting(&S::Byte5, &S::setb5_sideview), 0xFF, 0, 0xEF},
      {"niche view on", setting(&I::Byte4, &I::setb4_nicheview), 0x00, 1, 0x10},
      {"niche view off", setting(&I::Byte4, &I::setb4_nicheview), 0xFF, 0, 0xEF},
      {"mirrored on", setting(&I::Byte4, &I::setb4_mirrored), 0x10, 1, 0x11},
      {"mirrored with 3 clears", setting(&I::Byte4, &I::setb4_mirrored), 0xFF, 3, 0xFE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.set(c.start, c.value), c.expected) << c.what;
}

TEST(GraphicRecords, FlagGettersReadZeroOrOne) {
  // A flag is brought down to 0 or 1 wherever its bit lies: side view is bit 4, so 0x10 reads as 1
  // and not 16.
  const getcase cases[] = {
      {"spell", getting(&S::Spell, &S::b4_spell), 0xFF, 1},
      {"animate", getting(&S::Byte5, &S::b5_animate), 0xFE, 0},
      {"front view, bit clear", getting(&S::Byte5, &S::b5_frontview), 0x00, 1},
      {"front view, bit set", getting(&S::Byte5, &S::b5_frontview), 0x02, 0},
      {"side view", getting(&S::Byte5, &S::b5_sideview), 0x10, 1},
      {"mirrored", getting(&I::Byte4, &I::b4_mirrored), 0x11, 1},
      {"niche view", getting(&I::Byte4, &I::b4_nicheview), 0x11, 1},
      {"niche view off", getting(&I::Byte4, &I::b4_nicheview), 0xEF, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.get(c.stored), c.expected) << c.what;
}

TEST(DrawLocGroup, StoresPointsAndRefusesIndexesOutsideItsTable) {
  drawlocgroup g;
  EXPECT_EQ(g.loc(0, 0), 0);
  g.setloc(5, 2, 200);
  g.setloc(1, 1, 7);
  EXPECT_EQ(g.loc(5, 2), 200);
  EXPECT_EQ(g.loc(1, 1), 7);

  const drawlocgroup before = g;
  // Each pair breaks one bound and keeps the other index valid, so every check is exercised on its
  // own. Points 0 to 5 and coordinates 0 to 2 are accepted.
  const std::pair<std::int16_t, std::int16_t> outside[] = {{6, 1}, {1, 3}, {-1, 1}, {1, -1}};
  for (auto [point, coordinate] : outside) {
    EXPECT_THROW(g.loc(point, coordinate), core::IndexFailure) << point << "," << coordinate;
    EXPECT_THROW(g.setloc(point, coordinate, 9), core::IndexFailure) << point << "," << coordinate;
  }
  // A refused setloc must leave the whole group as it was.
  EXPECT_EQ(g, before);
}
