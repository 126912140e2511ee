// Any bytes read as an item map or fail naming the map; a failed read keeps
// the earlier count, and no entry holds more than a map line can.
#include "core/failures.h"
#include "core/mapfile.h"
#include "fuzz/scratchfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static core::mapfile map;
  map.File = fuzzing::scratch().write("dm.map", data, size);
  const std::int32_t before = map.itemcount();
  try {
    map.read();
  } catch (const core::FileFailure& failure) {
    if (map.itemcount() != before || std::string(failure.what()).find(map.File) == std::string::npos)
      std::abort();
    return 0;
  }
  if (map.itemcount() < 1 || map.itemcount() > core::mapfile::maxitems)
    std::abort();
  for (std::int32_t i = -1; i <= map.itemcount(); ++i)
    if (map.gettype(i).size() > 4096 || map.getname(i).size() > 2 * 4096 + 3)
      std::abort();
  return 0;
}
