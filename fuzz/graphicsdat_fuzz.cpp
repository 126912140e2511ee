// Any bytes open as a graphics.dat or fail cleanly; a file that opens is saved,
// and the saved file opens again with every item's bytes and size the same.
// Most inputs are edits of a valid file, so that opens get past the tables.
#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "core/bytefields.h"
#include "core/failures.h"
#include "core/graphics.h"
#include "core/messages.h"
#include "core/tobbleif.h"
#include "fuzz/scratchfile.h"
#include "tables/file556.h"
#include "tables/file558.h"
#include "tables/file559.h"
#include "tables/file560.h"
#include "tables/file561.h"

#include <cstdlib>

namespace {

// A store with the five table objects, as the program has it.
struct OpenFile {
  core::graphics store;
  tables::file556 f556{store};
  tables::file558 f558{store};
  tables::file559 f559{store};
  tables::file560 f560{store};
  tables::file561 f561{store};
  OpenFile() {
    for (core::DataTable* table : {static_cast<core::DataTable*>(&f556), static_cast<core::DataTable*>(&f558),
                                   static_cast<core::DataTable*>(&f559), static_cast<core::DataTable*>(&f560),
                                   static_cast<core::DataTable*>(&f561)})
      store.registertable(table);
  }
};

void setup() {
  // The codec's own expansion, without the registry and library loading around it.
  core::setlzwdecoder([](const core::ItemBytes& stored) {
    std::optional<std::vector<std::uint8_t>> expanded = tobble::lzwexpand(stored);
    if (!expanded)
      throw core::Failure("Decode ERR!");
    return core::ItemBytes(expanded->begin(), expanded->end());
  });
  core::setmessagehandler([](const std::string&, core::MessageIcon) {});
}

// A valid file of 563 items: the table items at their shortest lengths, the
// others empty. Random bytes almost never open; edits of this file do.
core::ItemBytes validfile() {
  std::vector<core::ItemBytes> items(563);
  items[556].assign(200, 0x80); // 200 empty names
  items[558].assign(4720, 0);
  items[559].assign(3086, 0);
  items[560].assign(1256, 0);
  items[561].assign(2052, 0);
  core::ItemBytes file;
  core::write_swapword(file, static_cast<std::int32_t>(items.size()));
  for (int table = 0; table < 2; ++table)
    for (const core::ItemBytes& item : items)
      core::write_swapword(file, static_cast<std::int32_t>(item.size()));
  for (const core::ItemBytes& item : items)
    file.insert(file.end(), item.begin(), item.end());
  return file;
}

// The file to open: an odd first byte takes the rest as edits of the valid
// file (two bytes of offset, one of value, each), an even one the rest as the
// file itself.
core::ItemBytes fileof(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || (data[0] & 1) == 0)
    return size == 0 ? core::ItemBytes{} : core::ItemBytes(data + 1, data + size);
  static const core::ItemBytes base = validfile();
  core::ItemBytes file = base;
  for (std::size_t k = 1; k + 2 < size; k += 3)
    file[(static_cast<std::size_t>(data[k]) << 8 | data[k + 1]) * 7 % file.size()] = data[k + 2];
  return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (setup(), true);
  (void)ready;
  static OpenFile first;
  static OpenFile second;

  const core::ItemBytes file = fileof(data, size);
  first.store.File = fuzzing::scratch().write("graphics.dat", file.data(), file.size());
  if (!first.store.gread())
    return 0;
  first.store.File = fuzzing::scratch().file("saved.dat");
  try {
    first.store.gsave();
  } catch (const core::Failure&) {
    return 0; // refused before the file was touched (a table that cannot encode its records)
  }
  second.store.File = first.store.File;
  if (!second.store.gread())
    std::abort(); // a saved file must open again
  if (second.store.numitems != first.store.numitems)
    std::abort();
  for (std::int32_t i = 0; i < first.store.numitems; ++i) {
    const std::int32_t length = first.store.getgitemsize(i);
    core::ItemBytes written = first.store.getgitemdata(i);
    written.resize(static_cast<std::size_t>(length));
    if (second.store.getgitemsize(i) != length || second.store.getgitemdata(i) != written)
      std::abort();
  }
  return 0;
}
