#pragma once

#include "core/itembytes.h"
#include "core/itemstore.h"
#include "tables/codecpass.h"
#include "tables/tablecodec.h"

#include <cstdint>

namespace tables {

// The frame of the table objects of items 558 to 561: each walks its item's
// layout once, in its member template sections(pass), and that walk serves
// both directions. The bytes behind the layout are carried from a decode to
// the next encode, so that a save never loses them.
class layouttable : public tablecodec, public core::DataTable {
protected:
  explicit layouttable(core::ItemStore& store) : store(store) {}
  ~layouttable() override = default;

  // Decodes itemdata from its first byte through the walk and keeps the
  // bytes behind it. A short item throws core::EndOfDataFailure from the walk.
  template <class Pass = decodepass, class Walk> void readback(Walk walk) {
    itemloc = 1;
    Pass pass{{*this}};
    walk(pass);
    pass.tail(trailingbytes);
  }

  // Encodes the walk and the kept bytes into an emptied itemdata and stores
  // it as this table's item. A failure inside the walk stores nothing, so the
  // store keeps the earlier item.
  template <class Pass = encodepass, class Walk> void writeback(Walk walk) {
    itemdata.clear();
    itemloc = 1;
    Pass pass{{*this}};
    walk(pass);
    pass.tail(trailingbytes);
    store.setgitemsize(itemnumber(), static_cast<std::int32_t>(itemdata.size()));
    store.setgitemdata(itemnumber(), itemdata);
  }

  core::ItemStore& store;
  core::ItemBytes trailingbytes;
};

} // namespace tables
