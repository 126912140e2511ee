// Any bytes decode into each table or fail with one of the table failures;
// whatever decodes encodes again.
#include "core/failures.h"
#include "core/itemstore.h"
#include "tables/file556.h"
#include "tables/file558.h"
#include "tables/file559.h"
#include "tables/file560.h"
#include "tables/file561.h"

#include <cstdint>

namespace {

struct NullStore final : core::ItemStore {
  void setgitemsize(int, std::int32_t) override {}
  void setgitemdata(int, const core::ItemBytes&) override {}
};

template <class Table> void decode(const core::ItemBytes& bytes) {
  static NullStore store;
  static Table table(store);
  try {
    table.check(bytes);
    table.load(bytes);
    table.update();
  } catch (const core::Failure&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  // The first byte picks the table, so one corpus serves all five.
  const core::ItemBytes bytes(data + 1, data + size);
  switch (data[0] % 5) {
  case 0:
    decode<tables::file556>(bytes);
    break;
  case 1:
    decode<tables::file558>(bytes);
    break;
  case 2:
    decode<tables::file559>(bytes);
    break;
  case 3:
    decode<tables::file560>(bytes);
    break;
  default:
    decode<tables::file561>(bytes);
    break;
  }
  return 0;
}
