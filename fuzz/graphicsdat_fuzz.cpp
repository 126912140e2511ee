// Any bytes open as a graphics.dat or fail cleanly; a file that opens is saved
// without an edit, and the saved file opens again with every item as the open
// read it, before any table re-encoded its item: a save that rewrites what it
// read must lose nothing. Item 556 alone may gain empty names up to 200.
// Most inputs are edits of a valid file, so that opens get past the tables;
// the seeds are files that open, one of them with the item 560 of a damaged copy.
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

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The items of the open file as they stand in the store.
std::vector<core::ItemBytes> itemsof(const core::graphics& store) {
  std::vector<core::ItemBytes> items;
  for (std::int32_t i = 0; i < store.numitems; ++i) {
    core::ItemBytes bytes = store.getgitemdata(i);
    if (bytes.size() < static_cast<std::size_t>(store.getgitemsize(i)))
      std::abort(); // an item shorter than its size could never be saved whole
    bytes.resize(static_cast<std::size_t>(store.getgitemsize(i)));
    items.push_back(std::move(bytes));
  }
  return items;
}

// Whether saved is read followed by nothing but empty names, which only an
// item that ends right after a name may gain.
bool samebutemptynames(const core::ItemBytes& read, const core::ItemBytes& saved) {
  if (!read.empty() && read.back() < 0x80)
    return saved == read;
  return saved.size() >= read.size() && std::equal(read.begin(), read.end(), saved.begin()) &&
         std::all_of(saved.begin() + static_cast<std::ptrdiff_t>(read.size()), saved.end(),
                     [](std::uint8_t b) { return b == 0x80; });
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
  const std::vector<core::ItemBytes> read = itemsof(first.store);
  first.store.File = fuzzing::scratch().file("saved.dat");
  // A file that opened saves: nothing in it is beyond what a save can write.
  first.store.gsave();
  second.store.File = first.store.File;
  if (!second.store.gread())
    std::abort(); // a saved file must open again
  const std::vector<core::ItemBytes> saved = itemsof(second.store);
  if (saved.size() != read.size())
    std::abort();
  for (std::size_t i = 0; i < read.size(); ++i)
    if (i == tables::file556::item ? !samebutemptynames(read[i], saved[i]) : saved[i] != read[i])
      std::abort();
  return 0;
}
