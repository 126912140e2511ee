#pragma once

#include "core/itembytes.h"
#include "core/itemstore.h"
#include "tables/animationinfo.h"
#include "tables/decorationinfo.h"
#include "tables/drawlocgroup.h"
#include "tables/graphicrect.h"
#include "tables/itemgraphicinfo.h"
#include "tables/layouttable.h"
#include "tables/missilegraphicinfo.h"
#include "tables/monstergraphicinfo.h"

#include <array>
#include <cstdint>

namespace tables {

// Item 558, the graphic information: where creatures, floor items, buttons
// and ornaments stand in the dungeon view, their palettes, picture layouts
// and the 171 graphic rectangles. 4720 bytes in 37 sections.
//
// Every table has a spare slot 0 (and every entry with a 0 index) that the
// accessors accept but no decode or encode touches. Accessors outside their
// range throw core::IndexFailure and change nothing. Record accessors return
// the live record, the same object for the whole life of the table.
class file558 : public layouttable {
public:
  static constexpr int number = 558;
  static constexpr int layoutsize = 4720;

  explicit file558(core::ItemStore& store);
  file558(const file558&) = delete;
  file558& operator=(const file558&) = delete;

  // A game colour word 0x0RGB as a screen colour (red in the low byte);
  // 0 and every word above 0x777 are black.
  static std::int32_t palettetocolor(std::int32_t word);

  std::int32_t palette(std::int16_t colour, std::int16_t palette) const;
  // Stores the word unchecked; update refuses a word outside 0..65535.
  void setpallete(std::int16_t colour, std::int16_t palette, std::int32_t word);

  // The two group getters return a copy; the setters copy the points in.
  drawlocgroup creaturegroup(std::int16_t group, std::int16_t location) const;
  void setcreaturegroup(std::int16_t group, std::int16_t location, const drawlocgroup& g);
  drawlocgroup FloorItemGroup(std::int16_t group, std::int16_t location) const;
  void setflooritemgroup(std::int16_t group, std::int16_t location, const drawlocgroup& g);

  decorationinfo& doordecorationinfo(std::int16_t group, std::int16_t view);
  decorationinfo& floordecorationinfo(std::int16_t group, std::int16_t location);
  decorationinfo& walldecorationinfo(std::int16_t group, std::int16_t location);
  decorationinfo& buttonloc(std::int16_t n);
  tables::monstergraphicinfo& monstergraphicinfo(std::int16_t n);
  tables::missilegraphicinfo& missilegraphicinfo(std::int16_t n);
  tables::itemgraphicinfo& itemgraphicinfo(std::int16_t n);

  // Distance palettes, entries 1..16: entry k is for colour k - 1.
  std::uint8_t d2flooritempalette(std::int16_t k) const;
  void setd2flooritempalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d3flooritempalette(std::int16_t k) const;
  void setd3flooritempalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d2doordecorationpalette(std::int16_t k) const;
  void setd2doordecorationpalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d3doordecorationpalette(std::int16_t k) const;
  void setd3doordecorationpalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d2monsterpalette(std::int16_t k) const;
  void setd2monsterpalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d3monsterpalette(std::int16_t k) const;
  void setd3monsterpalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d2walldecorationpalette(std::int16_t k) const;
  void setd2walldecorationpalette(std::int16_t k, std::uint8_t value);
  std::uint8_t d3walldecorationpalette(std::int16_t k) const;
  void setd3walldecorationpalette(std::int16_t k, std::uint8_t value);

  std::uint8_t doordecorationnumber(std::int16_t k) const;
  void setdoordecorationnumber(std::int16_t k, std::uint8_t value);
  std::uint8_t floordecorationnumber(std::int16_t k) const;
  void setfloordecorationnumber(std::int16_t k, std::uint8_t value);
  std::uint8_t walldecorationnumber(std::int16_t k) const;
  void setwalldecorationnumber(std::int16_t k, std::uint8_t value);
  std::uint8_t floordecorationoffset(std::int16_t k) const;
  void setfloordecorationoffset(std::int16_t k, std::uint8_t value);

  tables::animationinfo& animationinfo(std::int16_t n);
  tables::graphicrect& graphicrect(std::int16_t n);

  // Decodes itemdata from its first byte (the cursor is reset), then applies
  // the rectangle catalogue. A short item throws core::EndOfDataFailure;
  // bytes behind the layout are kept for update.
  void read();
  // Encodes the tables (and the bytes kept behind the layout) and stores the
  // item. A palette word outside 0..65535 throws core::RangeFailure and the
  // store keeps its earlier item.
  void update() override;
  // Writes the catalogue's name, picture, mirror flag and description into
  // rectangles 1..171; the geometry stays.
  void initGraphicRectData();

  int itemnumber() const override { return number; }
  void check(const core::ItemBytes& bytes) const override;
  void load(const core::ItemBytes& bytes) override;

private:
  template <class T, std::size_t N> using row = std::array<T, N + 1>;
  template <class T, std::size_t N, std::size_t M> using grid = std::array<row<T, M>, N + 1>;
  using distancepalette = row<std::uint8_t, 16>;

  template <class Pass> void sections(Pass& pass);

  row<std::int32_t, 132> rawwords1{};
  grid<drawlocgroup, 3, 11> creaturegroups{};
  row<std::uint8_t, 24> rawbytes1{};
  distancepalette d2monsterpalettes{};
  distancepalette d3monsterpalettes{};
  grid<std::int32_t, 13, 7> palettes{};
  row<tables::monstergraphicinfo, 27> monstergraphicinfos{};
  grid<drawlocgroup, 3, 10> flooritemgroups{};
  row<std::uint8_t, 46> rawbytes2{};
  distancepalette d2flooritempalettes{};
  distancepalette d3flooritempalettes{};
  row<std::uint8_t, 24> rawbytes3{};
  row<tables::missilegraphicinfo, 14> missilegraphicinfos{};
  row<tables::itemgraphicinfo, 85> itemgraphicinfos{};
  row<decorationinfo, 4> buttonlocs{};
  grid<decorationinfo, 4, 3> doordecorationinfos{};
  grid<decorationinfo, 3, 9> floordecorationinfos{};
  grid<decorationinfo, 8, 13> walldecorationinfos{};
  row<std::uint8_t, 16> rawbytes4{};
  row<std::uint8_t, 4> rawbytes5{};
  row<std::uint8_t, 4> rawbytes6{};
  distancepalette d2doordecorationpalettes{};
  distancepalette d3doordecorationpalettes{};
  distancepalette d2walldecorationpalettes{};
  distancepalette d3walldecorationpalettes{};
  row<std::uint8_t, 2> rawbytes7{};
  row<std::uint8_t, 12> doordecorationnumbers{};
  row<std::uint8_t, 10> floordecorationnumbers{};
  row<std::uint8_t, 60> walldecorationnumbers{};
  std::int32_t rawword1 = 0;
  row<std::uint8_t, 4> rawbytes8{};
  row<std::uint8_t, 10> floordecorationoffsets{};
  row<std::uint8_t, 12> rawbytes9{};
  std::int32_t rawword2 = 0;
  row<tables::animationinfo, 12> animationinfos{};
  row<tables::graphicrect, 171> graphicrects{};
  row<std::uint8_t, 20> rawbytes10{};
};

} // namespace tables
