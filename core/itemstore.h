#pragma once

#include "core/itembytes.h"

#include <cstdint>

namespace core {

// What a table object needs of the item store: it stores its re-encoded item
// back through these two calls.
class ItemStore {
public:
  virtual void setgitemsize(int item, std::int32_t size) = 0;
  virtual void setgitemdata(int item, const ItemBytes& bytes) = 0;

protected:
  ~ItemStore() = default;
};

// One table object of a data item (556, 558, 559, 560, 561), as the item
// store sees it. The store hands it the item's bytes at every open and asks
// it to re-encode before every save; the concrete classes live in tables/.
class DataTable {
public:
  virtual ~DataTable() = default;

  // The item number that this table decodes and stores.
  virtual int itemnumber() const = 0;

  // Decodes the bytes into a scratch table of the same kind; throws what
  // load would throw. The live records are untouched either way.
  virtual void check(const ItemBytes& bytes) const = 0;

  // Puts the bytes into itemdata (and itemlen) and decodes them into the
  // live records.
  virtual void load(const ItemBytes& bytes) = 0;

  // Encodes the live records and stores the item through the ItemStore.
  virtual void update() = 0;
};

} // namespace core
