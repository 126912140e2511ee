/*
 * Turns the bytes of item 558 into typed tables and back, and gives callers range-checked access
 * to them. A single ordered walk, sections, serves both directions: read and update hand it to
 * readback and writeback, and the pass object decides whether a value is filled or written out.
 * The field overloads break a section down to bytes and words, while the slot helpers guard the
 * indexes used by the accessors. Edits made through setters or live records stay in memory until
 * update encodes the tables. The rectangles also carry catalogue data, which read fills in after
 * decoding and the walk leaves out.
 */
#include "tables/file558.h"

#include "core/failures.h"
#include "tables/rectcatalogue.h"

#include <memory>

namespace tables {

namespace {

template <class V, class T, std::size_t N> void field(V& v, std::array<T, N>& slots);

// The reference is what lets one walk serve both ways: decodepass assigns to b, encodepass takes
// its value and leaves b alone.
template <class V> void field(V& v, std::uint8_t& b) {
  v.byte(b);
}
// A word is held in 32 bits but fills only two bytes of the item, so the 132 entries of rawwords1
// take 264 bytes.
template <class V> void field(V& v, std::int32_t& w) {
  v.word(w);
}

// x then y of point 1, then of points 2 to 5.
template <class V> void field(V& v, drawlocgroup& g) {
  for (std::int16_t point = 1; point <= 5; ++point)
    for (std::int16_t coordinate = 1; coordinate <= 2; ++coordinate) {
      // The points are private, so the byte travels through a local. Decoding replaces b before
      // setloc stores it; encoding leaves b as it was, and setloc puts the same value back.
      std::uint8_t b = g.loc(point, coordinate);
      v.byte(b);
      g.setloc(point, coordinate, b);
    }
}

// The list order is the stored order, 12 bytes a record; swapping two members would swap their
// bytes in the item. The 27 records take 324 bytes.
template <class V> void field(V& v, monstergraphicinfo& r) {
  for (std::uint8_t* b : {&r.Byte0, &r.GraphicNum, &r.Byte2, &r.Byte3, &r.WidthFront, &r.HeightFront,
                          &r.WidthSide, &r.HeightSide, &r.WidthAttack, &r.HeightAttack, &r.byte10, &r.byte11})
    v.byte(*b);
}

template <class V> void field(V& v, missilegraphicinfo& r) {
  for (std::uint8_t* b : {&r.GraphicNum, &r.GraphicOffset, &r.width, &r.height, &r.Spell, &r.Byte5})
    v.byte(*b);
}

template <class V> void field(V& v, itemgraphicinfo& r) {
  for (std::uint8_t* b : {&r.GraphicNum, &r.GraphicOffset, &r.width, &r.height, &r.Byte4, &r.FloorItemGroup})
    v.byte(*b);
}

template <class V> void field(V& v, decorationinfo& r) {
  for (std::uint8_t* b : {&r.x1, &r.x2, &r.y1, &r.y2, &r.width, &r.height})
    v.byte(*b);
}

template <class V> void field(V& v, animationinfo& r) {
  for (std::uint8_t* b : {&r.graphicaddress, &r.graphicrand, &r.TransparentPixel, &r.GraphicNum, &r.width,
                          &r.height, &r.srcx, &r.srcy})
    v.byte(*b);
}

// Only the geometry: the catalogue fields are never stored.
template <class V> void field(V& v, graphicrect& r) {
  for (std::uint8_t* b : {&r.x1, &r.x2, &r.y1, &r.y2, &r.width, &r.height, &r.srcx, &r.srcy})
    v.byte(*b);
}

// Slots 1..N in order; slot 0 is the spare that the item never holds. Nested
// tables walk their first index outermost.
template <class V, class T, std::size_t N> void field(V& v, std::array<T, N>& slots) {
  // In a grid slots[i] is an array itself, so the call comes back here and skips the inner slot 0
  // too: creaturegroups visits 3 x 11 groups, not 4 x 12. The overload for a new record type has
  // to be declared above this template, because argument-dependent lookup does not search the
  // unnamed namespace.
  for (std::size_t i = 1; i < N; ++i)
    field(v, slots[i]);
}

// N counts the spare slot, so a table of 13 rows has N = 14, accepts 0 to 13 and throws for 14.
// The sign is tested first, since a negative n cast to size_t would become a huge number.
template <class T, std::size_t N> T& slot(std::array<T, N>& slots, std::int16_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= N)
    throw core::IndexFailure("item 558 row out of range");
  return slots[static_cast<std::size_t>(n)];
}

// Casting const away selects the overload above, which holds the only range check; without the
// cast this function would call itself forever. Nothing is written, and the result is const again.
template <class T, std::size_t N> const T& slot(const std::array<T, N>& slots, std::int16_t n) {
  return slot(const_cast<std::array<T, N>&>(slots), n);
}

template <class T, std::size_t N, std::size_t M>
T& slot(std::array<std::array<T, M>, N>& slots, std::int16_t outer, std::int16_t inner) {
  // The outer index is checked before the inner one, and both before the caller gets a reference,
  // so a bad index throws before an assignment can happen.
  auto& line = slot(slots, outer);
  return slot(line, inner);
}

template <class T, std::size_t N, std::size_t M>
const T& slot(const std::array<std::array<T, M>, N>& slots, std::int16_t outer, std::int16_t inner) {
  return slot(slot(slots, outer), inner);
}

// Points 1..5, x and y; the spare 0 entries are not copied.
void copypoints(const drawlocgroup& from, drawlocgroup& to) {
  for (std::int16_t point = 1; point <= 5; ++point)
    for (std::int16_t coordinate = 1; coordinate <= 2; ++coordinate)
      to.setloc(point, coordinate, from.loc(point, coordinate));
}

} // namespace

file558::file558(core::ItemStore& store) : layouttable(store) {}

// The order of these calls is the item's layout, as no section stores its own offset. rawwords1
// fills bytes 0 to 263, creaturegroups the next 330, so rawbytes1 starts at 594. Moving or
// resizing a section shifts all that follow, and the sizes must still add up to layoutsize.
template <class Pass> void file558::sections(Pass& pass) {
  field(pass, rawwords1);
  field(pass, creaturegroups);
  field(pass, rawbytes1);
  field(pass, d2monsterpalettes);
  field(pass, d3monsterpalettes);
  field(pass, palettes);
  field(pass, monstergraphicinfos);
  field(pass, flooritemgroups);
  field(pass, rawbytes2);
  field(pass, d2flooritempalettes);
  field(pass, d3flooritempalettes);
  field(pass, rawbytes3);
  field(pass, missilegraphicinfos);
  field(pass, itemgraphicinfos);
  field(pass, buttonlocs);
  field(pass, doordecorationinfos);
  field(pass, floordecorationinfos);
  field(pass, walldecorationinfos);
  field(pass, rawbytes4);
  field(pass, rawbytes5);
  field(pass, rawbytes6);
  field(pass, d2doordecorationpalettes);
  field(pass, d3doordecorationpalettes);
  field(pass, d2walldecorationpalettes);
  field(pass, d3walldecorationpalettes);
  field(pass, rawbytes7);
  field(pass, doordecorationnumbers);
  field(pass, floordecorationnumbers);
  field(pass, walldecorationnumbers);
  field(pass, rawword1);
  field(pass, rawbytes8);
  field(pass, floordecorationoffsets);
  field(pass, rawbytes9);
  field(pass, rawword2);
  field(pass, animationinfos);
  field(pass, graphicrects);
  field(pass, rawbytes10);
}

std::int32_t file558::palettetocolor(std::int32_t word) {
  if (word <= 0 || word > 0x777)
    return 0;
  // The range test above looks at the whole word, so a single digit can still exceed 7: 0x0F0
  // passes, and its green 15 is cut to 7. Steps of 36 map 0..7 to 0..252.
  auto channel = [word](int shift) {
    const std::int32_t value = (word >> shift) & 0x0F;
    return (value > 7 ? 7 : value) * 36;
  };
  // For 0x743 the channels are red 252, green 144 and blue 108, which gives 252 + 36864 + 7077888
  // = 7115004, or 0x6C90FC.
  return channel(8) + 256 * channel(4) + 65536 * channel(0);
}

std::int32_t file558::palette(std::int16_t colour, std::int16_t palette) const {
  return slot(palettes, colour, palette);
}

void file558::setpallete(std::int16_t colour, std::int16_t palette, std::int32_t word) {
  slot(palettes, colour, palette) = word;
}

// The copy's spare entries stay zero, so comparing two such copies with == depends on the stored
// coordinates alone. Changing the copy has no effect on the table until setcreaturegroup is
// called.
drawlocgroup file558::creaturegroup(std::int16_t group, std::int16_t location) const {
  drawlocgroup copy;
  copypoints(slot(creaturegroups, group, location), copy);
  return copy;
}

void file558::setcreaturegroup(std::int16_t group, std::int16_t location, const drawlocgroup& g) {
  copypoints(g, slot(creaturegroups, group, location));
}

drawlocgroup file558::FloorItemGroup(std::int16_t group, std::int16_t location) const {
  drawlocgroup copy;
  copypoints(slot(flooritemgroups, group, location), copy);
  return copy;
}

void file558::setflooritemgroup(std::int16_t group, std::int16_t location, const drawlocgroup& g) {
  copypoints(g, slot(flooritemgroups, group, location));
}

// Changes through the returned reference go straight into the table and are encoded by the next
// update, except in a row or column 0, which the walk skips.
decorationinfo& file558::doordecorationinfo(std::int16_t group, std::int16_t view) {
  return slot(doordecorationinfos, group, view);
}

decorationinfo& file558::floordecorationinfo(std::int16_t group, std::int16_t location) {
  return slot(floordecorationinfos, group, location);
}

decorationinfo& file558::walldecorationinfo(std::int16_t group, std::int16_t location) {
  return slot(walldecorationinfos, group, location);
}

decorationinfo& file558::buttonloc(std::int16_t n) {
  return slot(buttonlocs, n);
}

tables::monstergraphicinfo& file558::monstergraphicinfo(std::int16_t n) {
  return slot(monstergraphicinfos, n);
}

tables::missilegraphicinfo& file558::missilegraphicinfo(std::int16_t n) {
  return slot(missilegraphicinfos, n);
}

tables::itemgraphicinfo& file558::itemgraphicinfo(std::int16_t n) {
  return slot(itemgraphicinfos, n);
}

// Getter and setter are generated from the same table argument, so a pair cannot end up on
// different tables. In the setter slot throws before the assignment, leaving the table unchanged.
#define ORVEL_BYTE_ACCESSORS(getter, setter, table)                                                          \
  std::uint8_t file558::getter(std::int16_t k) const {                                                       \
    return slot(table, k);                                                                                   \
  }                                                                                                          \
  void file558::setter(std::int16_t k, std::uint8_t value) {                                                 \
    slot(table, k) = value;                                                                                  \
  }

ORVEL_BYTE_ACCESSORS(d2flooritempalette, setd2flooritempalette, d2flooritempalettes)
ORVEL_BYTE_ACCESSORS(d3flooritempalette, setd3flooritempalette, d3flooritempalettes)
ORVEL_BYTE_ACCESSORS(d2doordecorationpalette, setd2doordecorationpalette, d2doordecorationpalettes)
ORVEL_BYTE_ACCESSORS(d3doordecorationpalette, setd3doordecorationpalette, d3doordecorationpalettes)
ORVEL_BYTE_ACCESSORS(d2monsterpalette, setd2monsterpalette, d2monsterpalettes)
ORVEL_BYTE_ACCESSORS(d3monsterpalette, setd3monsterpalette, d3monsterpalettes)
ORVEL_BYTE_ACCESSORS(d2walldecorationpalette, setd2walldecorationpalette, d2walldecorationpalettes)
ORVEL_BYTE_ACCESSORS(d3walldecorationpalette, setd3walldecorationpalette, d3walldecorationpalettes)
ORVEL_BYTE_ACCESSORS(doordecorationnumber, setdoordecorationnumber, doordecorationnumbers)
ORVEL_BYTE_ACCESSORS(floordecorationnumber, setfloordecorationnumber, floordecorationnumbers)
ORVEL_BYTE_ACCESSORS(walldecorationnumber, setwalldecorationnumber, walldecorationnumbers)
ORVEL_BYTE_ACCESSORS(floordecorationoffset, setfloordecorationoffset, floordecorationoffsets)

#undef ORVEL_BYTE_ACCESSORS

tables::animationinfo& file558::animationinfo(std::int16_t n) {
  return slot(animationinfos, n);
}

// Only the eight geometry bytes of this record reach the item; a name or description changed here
// is lost with the object.
tables::graphicrect& file558::graphicrect(std::int16_t n) {
  return slot(graphicrects, n);
}

void file558::read() {
  // The generic lambda lets the same sections body be instantiated for whichever pass type it is
  // given. If decoding throws, the catalogue step below is not reached.
  readback([this](auto& pass) { sections(pass); });
  initGraphicRectData();
}

void file558::update() {
  writeback([this](auto& pass) { sections(pass); });
}

void file558::initGraphicRectData() {
  const auto& catalogue = graphicrectcatalogue();
  for (int n = 1; n <= graphicrectcount; ++n) {
    // Catalogue rows count from 0 and rectangles from 1, so row 0 describes rectangle 1 and row
    // 170 rectangle 171.
    const graphicrectrow& row = catalogue[static_cast<std::size_t>(n - 1)];
    tables::graphicrect& rect = graphicrects[static_cast<std::size_t>(n)];
    rect.name = row.name;
    rect.displayedGraphic = row.displayedGraphic;
    if (row.mirrored)
      rect.mirrored = 1;
    if (!row.description.empty())
      rect.description = row.description;
  }
}

void file558::check(const core::ItemBytes& bytes) const {
  // A full decode into a separate object is the test: whatever load throws reaches the caller, and
  // this table keeps its contents. The object holds all the tables by value, so it is put on the
  // heap rather than the stack.
  auto scratch = std::make_unique<file558>(store);
  scratch->load(bytes);
}

void file558::load(const core::ItemBytes& bytes) {
  // The bytes are replaced before decoding starts, so a load that throws does not bring the
  // earlier ones back; check can try the same bytes first without touching this object.
  itemdata = bytes;
  itemloc = 0;
  read();
}

} // namespace tables
