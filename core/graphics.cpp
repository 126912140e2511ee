#include "core/graphics.h"

#include "core/failures.h"
#include "core/filebytes.h"
#include "core/itempicture.h"
#include "core/mapfile.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "core/startup.h"
#include "core/tobbleif.h"

#include <array>
#include <utility>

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

constexpr int palettecount = 16;
constexpr int colourcount = 256;
constexpr int builtincolours = 16;

struct Rgb {
  std::uint8_t r, g, b;
};

// Colours 0 to 15 of the game, title, main-menu and credits palettes.
constexpr Rgb builtin[4][builtincolours] = {
    {{0, 0, 0}, {109, 109, 109}, {145, 145, 145}, {109, 36, 0}, {0, 218, 218}, {145, 72, 0}, {0, 145, 0},
     {0, 218, 0}, {255, 0, 0}, {255, 182, 0}, {218, 145, 109}, {255, 255, 0}, {72, 72, 72}, {182, 182, 182},
     {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 42}, {109, 109, 109}, {145, 145, 145}, {181, 140, 33}, {140, 66, 33}, {214, 181, 33},
     {181, 107, 33}, {0, 0, 66}, {255, 255, 66}, {0, 0, 66}, {0, 0, 0}, {0, 0, 66}, {255, 0, 0}, {0, 0, 66},
     {0, 0, 66}, {255, 255, 255}},
    {{0, 0, 0}, {108, 108, 108}, {144, 144, 144}, {144, 72, 0}, {216, 180, 144}, {66, 33, 0}, {0, 144, 0},
     {0, 180, 0}, {144, 108, 108}, {252, 0, 0}, {180, 144, 72}, {108, 72, 36}, {72, 72, 72}, {180, 180, 180},
     {108, 36, 0}, {255, 255, 255}},
    {{0, 0, 0}, {0, 180, 180}, {252, 252, 180}, {140, 72, 0}, {252, 252, 144}, {0, 0, 0}, {0, 144, 0},
     {180, 0, 0}, {216, 144, 72}, {252, 252, 180}, {252, 144, 72}, {252, 216, 0}, {252, 180, 0}, {0, 0, 0},
     {108, 36, 0}, {252, 252, 216}},
};

// Palettes 0 to 3 of the screen form: the built-in colours, the rest black.
void fillbuiltin(std::array<std::array<std::int32_t, colourcount>, palettecount>& screen) {
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < colourcount; ++c) {
      const Rgb rgb = c < builtincolours ? builtin[p][c] : Rgb{0, 0, 0};
      screen[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)] = rgb.r | (rgb.g << 8) | (rgb.b << 16);
    }
}

void checkpalette(std::int32_t palettenum, std::int32_t colornum) {
  if (palettenum < 0 || palettenum >= palettecount || colornum < 0 || colornum >= colourcount)
    throw RangeFailure("palette " + std::to_string(palettenum) + ", colour " + std::to_string(colornum));
}
} // namespace

graphics::graphics() = default;

graphics::~graphics() {
  temppicture.reset();
  if (memdc)
    DeleteDC(memdc);
}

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
    Palettes screen = gpalette;
    fillbuiltin(screen);

    progress.setcurrent(0);
    progress.setmax(narrow16(count - 1));
    progress.redraw();
    // Pictures are made with the new palettes, into the new items.
    const Palettes previousscreen = std::exchange(gpalette, screen);
    const Palettes previousinverted = ginvertedpalette;
    build_invertedpalettes();
    try {
      for (std::int32_t i = 0; i < count; ++i) {
        progress.setcurrent(narrow16(i));
        progress.settitle("Creating bitmap #" + zeropad(i, 4) + "...");
        if (themapfile().gettype(i) == "IMG1")
          buildpicture(fresh[static_cast<std::size_t>(i)], i);
      }
    } catch (...) {
      gpalette = previousscreen;
      ginvertedpalette = previousinverted;
      throw;
    }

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
  gPALETTE_MAIN = 0;
  gPALETTE_TITLE = 1;
  gPALETTE_MAINMENU = 2;
  gPALETTE_CREDITS = 3;
  gPALETTE_CUSTOM = 4;
  temppicture.reset();
  if (memdc)
    DeleteDC(memdc);
  memdc = CreateCompatibleDC(mainwin ? mainwin->hDC() : nullptr);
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

bool graphics::buildpicture(Item& target, std::int32_t itemnum) {
  target.picture = std::make_shared<ItemPicture>();
  if (!target.picture->load(target.data)) {
    showmessage("Error creating graphic #" + blankednumber(itemnum));
    return false;
  }
  for (int index = 0; index < colourcount; ++index)
    target.picture->setpalentry(index, ginvertedpalette[0][static_cast<std::size_t>(index)]);
  target.bitmapwidth = target.picture->width();
  target.bitmapheight = target.picture->height();
  return true;
}

std::int32_t graphics::buildbmp(std::int32_t itemnum) { return buildpicture(item(itemnum), itemnum) ? 1 : 0; }

bool graphics::haspicture(std::int32_t itemnum) const { return item(itemnum).picture != nullptr; }

void graphics::unload() {
  for (Item& each : items)
    each.picture.reset();
  if (memdc)
    DeleteDC(memdc);
  memdc = nullptr;
}

void graphics::setpalette(std::int32_t palettenum, std::int32_t colornum, std::int32_t color) {
  checkpalette(palettenum, colornum);
  gpalette[static_cast<std::size_t>(palettenum)][static_cast<std::size_t>(colornum)] = color;
  ginvertedpalette[static_cast<std::size_t>(palettenum)][static_cast<std::size_t>(colornum)] = swapcolor(color);
}

std::int32_t graphics::getpalette(std::int32_t palettenum, std::int32_t colornum) const {
  checkpalette(palettenum, colornum);
  return gpalette[static_cast<std::size_t>(palettenum)][static_cast<std::size_t>(colornum)];
}

std::int32_t graphics::getinvertedpalette(std::int32_t palettenum, std::int32_t colornum) const {
  checkpalette(palettenum, colornum);
  return ginvertedpalette[static_cast<std::size_t>(palettenum)][static_cast<std::size_t>(colornum)];
}

void graphics::copypalette(std::int32_t src, std::int32_t dst) {
  checkpalette(src, 0);
  checkpalette(dst, 0);
  gpalette[static_cast<std::size_t>(dst)] = gpalette[static_cast<std::size_t>(src)];
  ginvertedpalette[static_cast<std::size_t>(dst)] = ginvertedpalette[static_cast<std::size_t>(src)];
}

void graphics::build_palettes() {
  gPALETTE_MAIN = 0;
  gPALETTE_TITLE = 1;
  gPALETTE_MAINMENU = 2;
  gPALETTE_CREDITS = 3;
  gPALETTE_CUSTOM = 4;
  fillbuiltin(gpalette);
}

void graphics::build_invertedpalettes() {
  for (std::size_t p = 0; p < gpalette.size(); ++p)
    for (std::size_t c = 0; c < gpalette[p].size(); ++c)
      ginvertedpalette[p][c] = swapcolor(gpalette[p][c]);
}

std::int32_t graphics::swapcolor(std::int32_t color) {
  const auto c = static_cast<std::uint32_t>(color);
  return static_cast<std::int32_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

std::uint8_t graphics::gfindcolor(std::int32_t color) const {
  checkpalette(curPalette, 0);
  const auto channel = [](std::int32_t value, int shift) { return (value >> shift) & 0xFF; };
  std::uint8_t best = 0;
  std::int32_t bestdistance = 0;
  for (int i = 0; i < builtincolours; ++i) {
    const std::int32_t entry = gpalette[static_cast<std::size_t>(curPalette)][static_cast<std::size_t>(i)];
    std::int32_t distance = 0;
    for (int shift : {0, 8, 16}) {
      const std::int32_t difference = channel(color, shift) - channel(entry, shift);
      distance += difference * difference;
    }
    if (i == 0 || distance < bestdistance) {
      best = static_cast<std::uint8_t>(i);
      bestdistance = distance;
    }
  }
  return best;
}

HBITMAP graphics::selectTemporaryBitmap(std::int32_t itemnum, std::int32_t mirror) {
  const Item& source = item(itemnum);
  if (!source.picture)
    return nullptr;
  temppicture = source.picture->createpic(mirror != 0);
  return temppicture->handle();
}

void graphics::setcolortable(bool mask, std::int32_t transparent) {
  RGBQUAD table[colourcount];
  for (int i = 0; i < colourcount; ++i) {
    std::uint32_t value = mask ? 0 : static_cast<std::uint32_t>(
                                         ginvertedpalette[static_cast<std::size_t>(curPalette)][static_cast<std::size_t>(i)]);
    if (i == transparent)
      value = mask ? 0xFFFFFF : 0;
    table[i] = RGBQUAD{static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16), 0};
  }
  SetDIBColorTable(memdc, 0, colourcount, table);
}

void graphics::drawpicture(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                           std::int32_t dstheight, std::int32_t srcx, std::int32_t srcy, std::int32_t srcwidth,
                           std::int32_t srcheight, bool stretch, std::int32_t transparent) {
  item(itemnum);
  checkpalette(curPalette, 0);
  if (!memdc)
    return;
  const HBITMAP bitmap = selectTemporaryBitmap(itemnum, gMirrored);
  if (!bitmap)
    return;
  const HGDIOBJ previous = SelectObject(memdc, bitmap);
  const auto copy = [&](DWORD rop) {
    if (stretch)
      StretchBlt(dst, dstx, dsty, dstwidth, dstheight, memdc, srcx, srcy, srcwidth, srcheight, rop);
    else
      BitBlt(dst, dstx, dsty, dstwidth, dstheight, memdc, srcx, srcy, rop);
  };
  if (transparent < 0) {
    setcolortable(false, -1);
    copy(SRCCOPY);
  } else {
    setcolortable(true, transparent);
    copy(SRCAND);
    setcolortable(false, transparent);
    copy(SRCPAINT);
  }
  SelectObject(memdc, previous);
}

void graphics::drawbmp(HDC dst, std::int32_t itemnum) {
  const Item& source = item(itemnum);
  drawpicture(dst, itemnum, 0, 0, source.bitmapwidth, source.bitmapheight, 0, 0, 0, 0, false, -1);
}

void graphics::stretchbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                          std::int32_t dstheight, std::int32_t srcx, std::int32_t srcy) {
  const Item& source = item(itemnum);
  drawpicture(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, source.bitmapwidth, source.bitmapheight,
              true, -1);
}

void graphics::stretchbmpby(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t srcx,
                            std::int32_t srcy, std::int32_t dstwidth, std::int32_t dstheight) {
  const Item& source = item(itemnum);
  const auto width = static_cast<std::int32_t>(roundhalfeven(std::int64_t{source.bitmapwidth} * dstwidth, 100));
  const auto height = static_cast<std::int32_t>(roundhalfeven(std::int64_t{source.bitmapheight} * dstheight, 100));
  drawpicture(dst, itemnum, dstx, dsty, width, height, srcx, srcy, source.bitmapwidth, source.bitmapheight, true, -1);
}

void graphics::drawtransparentbmpat(HDC dst, std::int32_t itemnum, std::int32_t X, std::int32_t Y,
                                    std::int32_t TransparentPixel) {
  const Item& source = item(itemnum);
  drawpicture(dst, itemnum, X, Y, source.bitmapwidth, source.bitmapheight, 0, 0, 0, 0, false,
              TransparentPixel < 0 ? colourcount : TransparentPixel);
}

void graphics::stretchtransparentbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                     std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                     std::int32_t srcy, std::int32_t TransparentPixel) {
  const Item& source = item(itemnum);
  drawpicture(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, source.bitmapwidth, source.bitmapheight,
              true, TransparentPixel < 0 ? colourcount : TransparentPixel);
}

void graphics::stretchtransparentbmpsrc(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                        std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                        std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                                        std::int32_t TransparentPixel) {
  drawpicture(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, srcwidth, srcheight, true,
              TransparentPixel < 0 ? colourcount : TransparentPixel);
}

void graphics::fill(HDC dst, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth, std::int32_t dstheight,
                    std::int32_t color) {
  if (dstwidth <= 0 || dstheight <= 0)
    return; // an empty rectangle paints nothing
  const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color) & 0xFFFFFF);
  const HRGN region = CreateRectRgn(dstx, dsty, dstx + dstwidth, dsty + dstheight);
  FillRgn(dst, region, brush);
  DeleteObject(brush);
  DeleteObject(region);
}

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
