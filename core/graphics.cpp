#include "core/graphics.h"

#include "core/failures.h"
#include "core/filebytes.h"
#include "core/mapfile.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/progress.h"
#include "core/startup.h"
#include "core/tobbleif.h"

#include <array>

namespace core {

namespace {
constexpr std::int32_t expecteditems = 563;
constexpr std::int32_t maxitems = 32767;      // the progress bar counts in 16 bits
constexpr std::int32_t lasttableitem = 561;   // items 556..561 must exist
constexpr std::int32_t maxitem556 = 32767;    // its length is handed over as a 16-bit count
constexpr std::int32_t maxwordvalue = 65535;
constexpr std::array<int, 5> tableitems = {556, 558, 559, 560, 561};

// Sequential reader over the bytes of the file being opened.
class FileReader {
public:
  explicit FileReader(const ItemBytes& bytes) : bytes_(bytes) {}

  std::uint8_t readbyte() {
    if (pos_ >= bytes_.size())
      throw EndOfDataFailure();
    return bytes_[pos_++];
  }

  std::int32_t readword() {
    const std::int32_t high = readbyte();
    return high * 256 + readbyte();
  }

  ItemBytes readbytes(std::int32_t count) {
    if (count < 0 || bytes_.size() - pos_ < static_cast<std::size_t>(count))
      throw EndOfDataFailure();
    ItemBytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_) + count);
    pos_ += static_cast<std::size_t>(count);
    return out;
  }

private:
  const ItemBytes& bytes_;
  std::size_t pos_ = 0;
};

std::int16_t narrow16(std::int32_t value) { return static_cast<std::int16_t>(value); }
} // namespace

graphics::graphics() = default;
graphics::~graphics() = default;

void graphics::registertable(DataTable* table) {
  if (table)
    tables[table->itemnumber()] = table;
}

void graphics::unregistertable(DataTable* table) {
  for (auto it = tables.begin(); it != tables.end(); ++it)
    if (it->second == table) {
      tables.erase(it);
      return;
    }
}

DataTable* graphics::table(int itemnumber) const {
  const auto it = tables.find(itemnumber);
  return it == tables.end() ? nullptr : it->second;
}

bool graphics::gread() {
  if (readinto())
    return true;
  // The earlier file stays open: its path and size come back with it.
  File = openedfile;
  bytes = openedbytes;
  return false;
}

bool graphics::readinto() {
  Progress& progress = currentprogress();
  std::vector<Item> fresh;
  std::int32_t count = 0;
  try {
    const ItemBytes file = readwholefile(File);
    FileReader reader(file);
    progress.setcurrent(0);
    progress.setupdateinterval(8);
    count = reader.readword();
    if (count != expecteditems)
      showmessage("CAUTION: Incorrect Dungeon size: " + blankednumber(count) + " != 563");
    if (count > maxitems || count <= lasttableitem)
      return false;
    progress.setmax(narrow16(count));
    fresh.resize(static_cast<std::size_t>(count));
    for (Item& item : fresh)
      item.sizecompressed = reader.readword();
    for (Item& item : fresh)
      item.size = reader.readword();
    for (std::int32_t i = 0; i < count; ++i) {
      Item& item = fresh[static_cast<std::size_t>(i)];
      progress.setcurrent(narrow16(i));
      progress.settitle("Item #" + zeropad(i, 4));
      item.data = reader.readbytes(item.sizecompressed);
      if (item.size != item.sizecompressed) {
        debuglog("decompressing item #" + blankednumber(i));
        lzwbuffer() = item.data;
        item.data = decompress();
        // A damaged stream that expands to another length would break the
        // store's sizes and the next save; such a file is refused.
        if (static_cast<std::int64_t>(item.data.size()) != item.size)
          return false;
      }
    }

    progress.setcurrent(0);
    progress.setupdateinterval(1);
    progress.setmax(6);
    for (std::size_t step = 0; step < tableitems.size(); ++step) {
      const int number = tableitems[step];
      progress.settitle("Loading file " + std::to_string(number) + "...");
      progress.redraw();
      const Item& item = fresh[static_cast<std::size_t>(number)];
      if (number == 556 && item.size > maxitem556)
        return false;
      if (DataTable* decoder = table(number))
        decoder->check(item.data);
      progress.setcurrent(narrow16(static_cast<std::int32_t>(step) + 1));
    }
    progress.settitle("Loading file 562...");
    progress.redraw();

    // Everything of the new file is read and decodes: it replaces the old one.
    for (const auto& [number, decoder] : tables)
      decoder->load(fresh[static_cast<std::size_t>(number)].data);
  } catch (const std::exception&) {
    return false;
  }
  items = std::move(fresh);
  numitems = count;
  openedfile = File;
  openedbytes = bytes;

  progress.setcurrent(0);
  progress.setmax(narrow16(count - 1));
  progress.redraw();
  for (std::int32_t i = 0; i < count; ++i) {
    progress.setcurrent(narrow16(i));
    progress.settitle("Creating bitmap #" + zeropad(i, 4) + "...");
    if (themapfile().gettype(i) == "IMG1")
      buildbmp(i);
  }
  return true;
}

void graphics::gsave() {
  for (const auto& entry : tables)
    entry.second->update();

  // Everything is checked before the file is touched.
  if (numitems > maxwordvalue)
    throw FileFailure("too many items to save: " + std::to_string(numitems));
  std::size_t total = 2 + 4 * items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.size < 0 || item.size > maxwordvalue)
      throw FileFailure("Item #" + zeropad(static_cast<std::int32_t>(i), 4) + " is longer than 65535 bytes");
    if (item.data.size() < static_cast<std::size_t>(item.size))
      throw FileFailure("Item #" + zeropad(static_cast<std::int32_t>(i), 4) + " holds fewer bytes than its size");
    total += static_cast<std::size_t>(item.size);
  }

  ItemBytes out;
  out.reserve(total);
  write_swapword(out, numitems);
  for (int table = 0; table < 2; ++table)
    for (const Item& item : items)
      write_swapword(out, item.size);
  for (const Item& item : items)
    out.insert(out.end(), item.data.begin(), item.data.begin() + item.size);
  writewholefile(File, out);
}

void graphics::setsize(std::int32_t num) {
  items.clear();
  items.resize(static_cast<std::size_t>(num < 0 ? 0 : num));
}

graphics::Item& graphics::item(std::int32_t Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= items.size())
    throw IndexFailure("item number out of range: " + std::to_string(Index));
  return items[static_cast<std::size_t>(Index)];
}

const graphics::Item& graphics::item(std::int32_t Index) const {
  return const_cast<graphics*>(this)->item(Index);
}

ItemBytes graphics::getgitemdata(std::int32_t Index) const { return item(Index).data; }
void graphics::setgitemdata(int Index, const ItemBytes& data) { item(Index).data = data; }
std::int32_t graphics::getgitemsize(std::int32_t Index) const { return item(Index).size; }
void graphics::setgitemsize(int Index, std::int32_t num) { item(Index).size = num; }
std::int32_t graphics::getgitemsizecompressed(std::int32_t Index) const { return item(Index).sizecompressed; }
void graphics::setgitemsizecompressed(std::int32_t Index, std::int32_t num) { item(Index).sizecompressed = num; }

std::int32_t graphics::getgbitmapwidth(std::int32_t num) const { return item(num).bitmapwidth; }
std::int32_t graphics::getgbitmapheight(std::int32_t num) const { return item(num).bitmapheight; }

std::int32_t graphics::buildbmp(std::int32_t itemnum) {
  item(itemnum);
  // Picture decoding joins when the picture class is in the tree.
  return 0;
}

void graphics::unload() {}

void graphics::gexport_raw(std::int32_t itemnum, const std::string& fname) const {
  const Item& source = item(itemnum);
  if (source.data.size() < static_cast<std::size_t>(source.size < 0 ? 0 : source.size))
    throw FileFailure("Item #" + zeropad(itemnum, 4) + " holds fewer bytes than its size");
  writewholefile(fname, ItemBytes(source.data.begin(), source.data.begin() + (source.size < 0 ? 0 : source.size)));
}

std::int32_t graphics::import_raw(ItemBytes& itemdata, const std::string& fname) const {
  ItemBytes bytes = readwholefile(fname);
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
    throw FileFailure("file too large: " + fname);
  itemdata = std::move(bytes);
  return static_cast<std::int32_t>(itemdata.size());
}

std::uint8_t graphics::sread_byte(const ItemBytes& data, std::int32_t offset) {
  if (offset < 1 || static_cast<std::size_t>(offset) > data.size())
    throw EndOfDataFailure();
  return data[static_cast<std::size_t>(offset) - 1];
}

std::int32_t graphics::sread_word(const ItemBytes& data, std::int32_t offset) {
  const std::int32_t high = sread_byte(data, offset);
  return high * 256 + sread_byte(data, offset + 1);
}

void graphics::swrite_byte(ItemBytes& data, std::uint8_t val) { data.push_back(val); }

void graphics::swrite_word(ItemBytes& data, std::int32_t val) { write_swapword(data, val); }

void graphics::write_byte(ItemBytes& out, std::uint8_t val) { out.push_back(val); }

void graphics::write_word(ItemBytes& out, std::int32_t val) {
  out.push_back(static_cast<std::uint8_t>(val & 0xFF));
  out.push_back(static_cast<std::uint8_t>((val >> 8) & 0xFF));
}

void graphics::write_swapword(ItemBytes& out, std::int32_t val) {
  if (val < 0 || val > maxwordvalue)
    throw RangeFailure("word out of range: " + std::to_string(val));
  out.push_back(static_cast<std::uint8_t>(val >> 8));
  out.push_back(static_cast<std::uint8_t>(val & 0xFF));
}

void graphics::write_long(ItemBytes& out, std::int32_t val) {
  const auto bits = static_cast<std::uint32_t>(val);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void graphics::write_swaplong(ItemBytes& out, std::int32_t val) {
  const auto bits = static_cast<std::uint32_t>(val);
  for (int shift : {16, 8, 0, 24})
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

graphics& thegraphics() {
  static graphics store;
  return store;
}

} // namespace core
