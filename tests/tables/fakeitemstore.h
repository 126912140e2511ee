#pragma once

#include "core/itemstore.h"

#include <map>

namespace tabletest {

// Stands in for the graphics object: remembers what each table stores and
// in which order the two calls came.
struct FakeItemStore : core::ItemStore {
  std::map<int, std::int32_t> sizes;
  std::map<int, core::ItemBytes> items;
  int calls = 0;

  void setgitemsize(int item, std::int32_t size) override {
    sizes[item] = size;
    ++calls;
  }
  void setgitemdata(int item, const core::ItemBytes& bytes) override {
    items[item] = bytes;
    ++calls;
  }
};

} // namespace tabletest
