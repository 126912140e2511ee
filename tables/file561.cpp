#include "tables/file561.h"

#include "core/failures.h"
#include "tables/buttonnames.h"

#include <memory>

namespace tables {

namespace {

constexpr int firstblock = file561::firstblockbuttons;
constexpr int shortextrabuttons = 120;
constexpr int shortbuttoncount = firstblock + shortextrabuttons; // 148
constexpr int firstmissingentry = 139;
constexpr int missingentries = 4;

template <class V> void entry(V& v, csbbutton& b) {
  for (std::int32_t* w : {&b.word0, &b.x1, &b.x2, &b.y1, &b.y2, &b.button})
    v.word(*w);
}

} // namespace

file561::file561(core::ItemStore& store) : layouttable(store) {}

tables::csbbutton& file561::csbbutton(std::int16_t n) {
  if (n < 0 || n > csbbuttoncount)
    throw core::IndexFailure("button number out of range");
  return csbbuttons[static_cast<std::size_t>(n)];
}

template <class Pass> void file561::sections(Pass& pass) {
  for (int k = 1; k <= firstblock; ++k)
    entry(pass, csbbuttons[static_cast<std::size_t>(k)]);
  for (std::size_t i = 1; i < rawbytes.size(); ++i)
    pass.byte(rawbytes[i]);
  for (int k = 1; k <= extrabuttoncount; ++k)
    entry(pass, csbbuttons[static_cast<std::size_t>(firstblock + k)]);
}

void file561::read() {
  extrabuttoncount = itemdata.size() == shortsize ? shortextrabuttons : 124;
  readback([this](auto& pass) { sections(pass); });
  // A short item has no buttons 149..152: show them empty rather than with
  // the numbers of a file decoded earlier.
  for (int k = firstblock + extrabuttoncount + 1; k <= csbbuttoncount; ++k) {
    tables::csbbutton& b = csbbuttons[static_cast<std::size_t>(k)];
    b.word0 = b.x1 = b.x2 = b.y1 = b.y2 = b.button = 0;
  }
  initcsbbuttonnames();
}

void file561::update() {
  writeback([this](auto& pass) { sections(pass); });
}

// The entry of the long layout that button k of this item is: a short item
// lacks the four "Player N bars" entries 139..142, so its buttons 139..148
// are entries 143..152 and its records 149..152 stand for the missing four.
int file561::layoutentry(int k) const {
  if (extrabuttoncount != shortextrabuttons || k < firstmissingentry)
    return k;
  if (k <= shortbuttoncount)
    return k + missingentries;
  return k - (shortbuttoncount - firstmissingentry + 1);
}

void file561::initcsbbuttonnames() {
  const auto& names = csbbuttonnames();
  for (int k = 1; k <= csbbuttoncount; ++k) {
    tables::csbbutton& b = csbbuttons[static_cast<std::size_t>(k)];
    b.name = names[static_cast<std::size_t>(layoutentry(k) - 1)];
    b.description.clear();
  }
}

void file561::check(const core::ItemBytes& bytes) const {
  auto scratch = std::make_unique<file561>(store);
  scratch->load(bytes);
}

void file561::load(const core::ItemBytes& bytes) {
  itemdata = bytes;
  itemloc = 0;
  read();
}

} // namespace tables
