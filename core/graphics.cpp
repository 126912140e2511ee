/*
 * Keeps one opened graphics file in memory: its items, the pictures built from them and the
 * palettes. readinto prepares new items, colours and pictures beside the old ones and replaces
 * those only after the registered tables have checked their bytes; gsave updates the tables and
 * writes the items back as one file. Drawing is handed to itempictures with the colours of
 * curPalette and the shared gMirrored flag, so both must be set before a draw. The exports build
 * their bytes in memory first and write them last.
 */
#include "core/graphics.h"

#include "core/bmpexport.h"
#include "core/bytefields.h"
#include "core/failures.h"
#include "core/filebytes.h"
#include "core/img1encoder.h"
#include "core/mapfile.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "core/startup.h"
#include "core/tobbleif.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

namespace core {

namespace {
// Another count only brings a warning; the file is refused only when the count is above maxitems
// or too small to hold the table items.
constexpr std::int32_t expecteditems = 563;
constexpr std::int32_t maxitems = 32767;    // the progress bar counts in 16 bits
constexpr std::int32_t lasttableitem = 561; // items 556..561 must exist
constexpr std::array<int, 5> tableitems = {556, 558, 559, 560, 561};

// The file being opened, read in order: one read per field or body, so that
// memory follows what the file announces, never its length.
class FileReader {
public:
  explicit FileReader(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_)
      throw FileFailure("cannot open " + path);
  }

  std::uint8_t readbyte() {
    char byte = 0;
    if (!in_.get(byte))
      throw EndOfDataFailure();
    return static_cast<std::uint8_t>(byte);
  }

  // Big-endian, 0 to 65535.
  std::int32_t readword() {
    // The high byte is read in a statement of its own because C++ does not fix the order in which
    // the operands of + are evaluated. Bytes 2 and 51 give 2 * 256 + 51 = 563.
    const std::int32_t high = readbyte();
    return high * 256 + readbyte();
  }

  ItemBytes readbytes(std::int32_t count) {
    ItemBytes out(static_cast<std::size_t>(count < 0 ? 0 : count));
    if (!out.empty() &&
        !in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())))
      throw EndOfDataFailure();
    return out;
  }

private:
  std::ifstream in_;
};

// Callers pass item counts and numbers that readinto has already held to maxitems, so nothing is
// cut off.
std::int16_t narrow16(std::int32_t value) {
  return static_cast<std::int16_t>(value);
}

} // namespace

graphics::graphics() = default;

graphics::~graphics() = default;

// Stores the bare pointer without owning it, so a table must be unregistered before it goes away.
// A second table with the same item number replaces the first; null is ignored.
void graphics::registertable(DataTable* table) {
  if (table)
    tables[table->itemnumber()] = table;
}

// Searches by pointer, not by number, so a table that was replaced under its number does not
// remove its successor. The loop must end after the erase, which makes the iterator invalid.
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

// File must already name the file to open. The earlier path is still known because openedfile
// changes only when an open succeeds.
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
  std::vector<std::int32_t> undecoded; // picture items that did not decode
  std::int32_t count = 0;
  try {
    // The file is closed when its items are read.
    const bool itemsread = [&] {
      FileReader reader(File);
      progress.setcurrent(0);
      progress.setupdateinterval(8);
      count = reader.readword();
      if (count != expecteditems)
        showmessage("CAUTION: Incorrect Dungeon size: " + blankednumber(count) + " != 563");
      if (count > maxitems || count <= lasttableitem)
        return false;
      progress.setmax(narrow16(count));
      fresh.resize(static_cast<std::size_t>(count));
      // The words come as two whole tables, first the stored lengths of all items, then their
      // expanded lengths. The bodies follow in item order, so both tables must be read before the
      // first body.
      for (Item& item : fresh)
        item.sizecompressed = reader.readword();
      for (Item& item : fresh)
        item.size = reader.readword();
      for (std::int32_t i = 0; i < count; ++i) {
        Item& item = fresh[static_cast<std::size_t>(i)];
        progress.setcurrent(narrow16(i));
        progress.settitle("Item #" + zeropad(i, 4));
        item.data = reader.readbytes(item.sizecompressed);
        // Equal lengths mark a body stored as it is; only a difference sends it through the
        // decompressor.
        if (item.size != item.sizecompressed) {
          debuglog("decompressing item #" + blankednumber(i));
          // decompress takes no argument: it works on the shared buffer, which must hold this
          // item's bytes before the call.
          lzwbuffer() = item.data;
          item.data = decompress();
          // A damaged stream may expand to another length: the bytes decide
          // the size, so that a save never writes an item short. An item
          // that its size words cannot hold could never be saved.
          if (item.data.size() > static_cast<std::size_t>(maxitembytes))
            return false;
          item.size = static_cast<std::int32_t>(item.data.size());
        }
      }
      return true;
    }();
    if (!itemsread)
      return false;

    progress.setcurrent(0);
    progress.setupdateinterval(1);
    // Five table items and the colours make six steps.
    progress.setmax(6);
    for (std::size_t step = 0; step < tableitems.size(); ++step) {
      const int number = tableitems[step];
      progress.settitle("Loading file " + std::to_string(number) + "...");
      progress.redraw();
      const Item& item = fresh[static_cast<std::size_t>(number)];
      // Tested before the table sees the bytes. Indexing fresh with these numbers is in range
      // because a count of 561 or less was refused above.
      if (number == 556 && item.size > maxtypenamebytes)
        return false;
      // Only checks here: load waits until the pictures are built too, so a table that throws now
      // refuses the file while the tables still hold the earlier one. A number without a
      // registered table is passed over.
      if (DataTable* decoder = table(number))
        decoder->check(item.data);
      progress.setcurrent(narrow16(static_cast<std::int32_t>(step) + 1));
    }
    progress.settitle("Loading file 562...");
    progress.redraw();
    // Built on a copy, so that the colours in use stay as they are if a later step fails.
    palettes freshcolours = colours;
    freshcolours.build_palettes();
    freshcolours.build_invertedpalettes();

    progress.setcurrent(0);
    progress.setmax(narrow16(count - 1));
    progress.redraw();
    // The new file's pictures are made beside the old ones.
    auto freshpictures = std::make_unique<itempictures>();
    freshpictures->resize(count);
    for (std::int32_t i = 0; i < count; ++i) {
      progress.setcurrent(narrow16(i));
      progress.settitle("Creating bitmap #" + zeropad(i, 4) + "...");
      if (themapfile().gettype(i) != mapfile::picturetype)
        continue;
      const ItemBytes& bytes = fresh[static_cast<std::size_t>(i)].data;
      // Colour table 0 is named directly, as gPALETTE_MAIN is set to 0 only once the open has
      // succeeded. A picture that does not decode is noted and the open goes on.
      switch (freshpictures->buildpicture(i, bytes, freshcolours.colourtable(0))) {
      case itempictures::Build::built:
        break;
      case itempictures::Build::notdecoded:
        undecoded.push_back(i);
        break;
      case itempictures::Build::noobject:
        return false; // no picture would build: one failure, not one per picture
      }
    }

    // Everything of the new file is read and decodes: it replaces the old one.
    for (const auto& [number, decoder] : tables)
      decoder->load(fresh[static_cast<std::size_t>(number)].data);
    // The new set gets its memory context before it replaces the old one; without a main window it
    // is made from a null context.
    freshpictures->newmemdc(mainwin ? mainwin->hDC() : nullptr);
    pictures = std::move(freshpictures); // releases the old pictures and context
    colours = freshcolours;
  } catch (const std::exception&) {
    // Whatever was thrown while reading, checking or building ends here as a plain false, and
    // gread then restores the path.
    return false;
  }
  items = std::move(fresh);
  numitems = count;
  // Remembered for the next open: if that one fails, gread returns to these values.
  openedfile = File;
  openedbytes = bytes;
  gPALETTE_MAIN = 0;
  gPALETTE_TITLE = 1;
  gPALETTE_MAINMENU = 2;
  gPALETTE_CREDITS = 3;
  gPALETTE_CUSTOM = 4;
  // One message for all pictures that did not decode, once the file is open.
  if (!undecoded.empty())
    showmessage(itempictures::picturefailures(undecoded));
  return true;
}

// The tables update first, since the checks, the total and the bytes written are all taken from
// the items afterwards.
void graphics::gsave() {
  for (const auto& entry : tables)
    entry.second->update();

  // Everything is checked before the file is touched.
  if (numitems > maxwordvalue)
    throw FileFailure("too many items to save: " + std::to_string(numitems));
  // Two bytes for the count and two 16-bit words per item: 563 items need 2 + 4 * 563 = 2254 bytes
  // before the first body.
  std::size_t total = 2 + 4 * items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.size < 0 || item.size > maxwordvalue)
      throw FileFailure("Item #" + zeropad(static_cast<std::int32_t>(i), 4) + " is longer than 65535 bytes");
    // Without this the copy below would run past the end of data. Surplus bytes are allowed and
    // are not written: 10 bytes with a size of 8 save the first 8.
    if (item.data.size() < static_cast<std::size_t>(item.size))
      throw FileFailure("Item #" + zeropad(static_cast<std::int32_t>(i), 4) +
                        " holds fewer bytes than its size");
    total += static_cast<std::size_t>(item.size);
  }

  ItemBytes out;
  out.reserve(total);
  write_swapword(out, numitems);
  // The same size goes into both tables, so readinto finds equal lengths and takes the bodies as
  // they are. A saved file is therefore uncompressed, and sizecompressed plays no part in it.
  for (int table = 0; table < 2; ++table)
    for (const Item& item : items)
      write_swapword(out, item.size);
  for (const Item& item : items)
    out.insert(out.end(), item.data.begin(), item.data.begin() + item.size);
  writewholefile(File, out);
}

// Cleared before the resize, so that no item keeps its old bytes or sizes. A negative number gives
// no items.
void graphics::setsize(std::int32_t num) {
  items.clear();
  items.resize(static_cast<std::size_t>(num < 0 ? 0 : num));
  pictures->resize(num);
}

graphics::Item& graphics::item(std::int32_t Index) {
  // Negative numbers are tested first, on the signed value; the cast would turn them into huge
  // ones.
  if (Index < 0 || static_cast<std::size_t>(Index) >= items.size())
    throw IndexFailure("item number out of range: " + std::to_string(Index));
  return items[static_cast<std::size_t>(Index)];
}

const graphics::Item& graphics::item(std::int32_t Index) const {
  // Shares the range check of the other overload, which changes nothing; the result is const again
  // for the caller.
  return const_cast<graphics*>(this)->item(Index);
}

// Returns a copy: changes to it reach the store only through setgitemdata.
ItemBytes graphics::getgitemdata(std::int32_t Index) const {
  return item(Index).data;
}
// Replaces the bytes alone. The caller must set the size as well, because gsave and the exports go
// by size: 10 new bytes under an old size of 12 make them throw.
void graphics::setgitemdata(int Index, const ItemBytes& data) {
  item(Index).data = data;
}
std::int32_t graphics::getgitemsize(std::int32_t Index) const {
  return item(Index).size;
}
void graphics::setgitemsize(int Index, std::int32_t num) {
  item(Index).size = num;
}
std::int32_t graphics::getgitemsizecompressed(std::int32_t Index) const {
  return item(Index).sizecompressed;
}
void graphics::setgitemsizecompressed(std::int32_t Index, std::int32_t num) {
  item(Index).sizecompressed = num;
}

std::int32_t graphics::getgbitmapwidth(std::int32_t num) const {
  return pictures->width(num);
}
std::int32_t graphics::getgbitmapheight(std::int32_t num) const {
  return pictures->height(num);
}

// Builds with the main palette whatever curPalette says; the draw calls pass the colours of
// curPalette instead. A bad number throws in item before the pictures are asked.
std::int32_t graphics::buildbmp(std::int32_t itemnum) {
  return pictures->buildbmp(itemnum, item(itemnum).data, colours.colourtable(gPALETTE_MAIN));
}

bool graphics::haspicture(std::int32_t itemnum) const {
  return pictures->haspicture(itemnum);
}

void graphics::unload() {
  pictures->unload();
}

HDC graphics::memorydc() const {
  return pictures->memorydc();
}

void graphics::setpalette(std::int32_t palettenum, std::int32_t colornum, std::int32_t color) {
  colours.setpalette(palettenum, colornum, color);
}

std::int32_t graphics::getpalette(std::int32_t palettenum, std::int32_t colornum) const {
  return colours.getpalette(palettenum, colornum);
}

std::int32_t graphics::getinvertedpalette(std::int32_t palettenum, std::int32_t colornum) const {
  colours.getpalette(palettenum, colornum); // the range check
  return static_cast<std::int32_t>(colours.colourtable(palettenum)[static_cast<std::size_t>(colornum)]);
}

void graphics::copypalette(std::int32_t src, std::int32_t dst) {
  colours.copypalette(src, dst);
}

// Resets the palette numbers along with the colours, to the same values readinto gives them, and
// works directly on the colours in use.
void graphics::build_palettes() {
  gPALETTE_MAIN = 0;
  gPALETTE_TITLE = 1;
  gPALETTE_MAINMENU = 2;
  gPALETTE_CREDITS = 3;
  gPALETTE_CUSTOM = 4;
  colours.build_palettes();
}

void graphics::build_invertedpalettes() {
  colours.build_invertedpalettes();
}

// The answer depends on curPalette, so the same colour may give another index inside a
// PaletteScope.
std::uint8_t graphics::gfindcolor(std::int32_t color) const {
  return colours.findcolor(curPalette, color);
}

// Looked up anew for each draw, so a draw inside a PaletteScope takes the colours of that scope.
const palettes::ColourTable& graphics::drawcolours() const {
  return colours.colourtable(curPalette);
}

HBITMAP graphics::selectTemporaryBitmap(std::int32_t itemnum, std::int32_t mirror) {
  return pictures->selectTemporaryBitmap(itemnum, mirror != 0);
}

// Reads the mirror flag but leaves it set; only the drawgrect calls clear it. This holds for the
// other bitmap draws below too.
void graphics::drawbmp(HDC dst, std::int32_t itemnum) {
  pictures->drawbmp(dst, itemnum, drawcolours(), gMirrored != 0);
}

void graphics::stretchbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                          std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                          std::int32_t srcy) {
  pictures->stretchbmp(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, drawcolours(),
                       gMirrored != 0);
}

// Takes the source position before the target size, the reverse of stretchbmp. All are plain
// 32-bit numbers, so swapped arguments would compile unnoticed.
void graphics::stretchbmpby(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                            std::int32_t srcx, std::int32_t srcy, std::int32_t dstwidth,
                            std::int32_t dstheight) {
  pictures->stretchbmpby(dst, itemnum, dstx, dsty, srcx, srcy, dstwidth, dstheight, drawcolours(),
                         gMirrored != 0);
}

void graphics::drawtransparentbmpat(HDC dst, std::int32_t itemnum, std::int32_t X, std::int32_t Y,
                                    std::int32_t TransparentPixel) {
  pictures->drawtransparentbmpat(dst, itemnum, X, Y, TransparentPixel, drawcolours(), gMirrored != 0);
}

void graphics::stretchtransparentbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                     std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                     std::int32_t srcy, std::int32_t TransparentPixel) {
  pictures->stretchtransparentbmp(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, TransparentPixel,
                                  drawcolours(), gMirrored != 0);
}

void graphics::stretchtransparentbmpsrc(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                        std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                        std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                                        std::int32_t TransparentPixel) {
  pictures->stretchtransparentbmpsrc(dst, itemnum, dstx, dsty, dstwidth, dstheight, srcx, srcy, srcwidth,
                                     srcheight, TransparentPixel, drawcolours(), gMirrored != 0);
}

void graphics::drawgrect(HDC dst, const GraphicRectGeometry& rect, std::int32_t GraphicNum,
                         std::int32_t TransparentPixel, std::int32_t percent) {
  // A mirrored rectangle turns the flag on, but a plain one does not turn it off: the draw is
  // mirrored when either the caller or the rectangle asks, and two requests do not cancel out.
  if (rect.mirrored != 0)
    gMirrored = 1;
  try {
    pictures->drawgrect(dst, rect, GraphicNum, TransparentPixel, percent, drawcolours(), gMirrored != 0);
  } catch (...) {
    // Cleared on a throw as well, so that the next draw does not come out mirrored.
    gMirrored = 0;
    throw;
  }
  gMirrored = 0;
}

void graphics::drawgrect(HDC dst, std::int32_t grectnum, std::int32_t GraphicNum,
                         std::int32_t TransparentPixel, std::int32_t percent) {
  // Drawing nothing still uses up the mirror flag, just as a finished draw does, so that it cannot
  // carry over to a later one.
  if (!graphicrects) {
    gMirrored = 0;
    return;
  }
  GraphicRectGeometry rect;
  try {
    rect = graphicrects->graphicrectgeometry(grectnum);
  } catch (const IndexFailure&) {
    // A rectangle number outside the table draws nothing, like an item without a picture.
    gMirrored = 0;
    return;
  }
  drawgrect(dst, rect, GraphicNum, TransparentPixel, percent);
}

void graphics::fill(HDC dst, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                    std::int32_t dstheight, std::int32_t color) {
  itempictures::fill(dst, dstx, dsty, dstwidth, dstheight, color);
}

void graphics::gexport_raw(std::int32_t itemnum, const std::string& fname) const {
  writewholefile(fname, rawfile(itemnum));
}

// The item's size decides the length, not the bytes held: 8 bytes with a size of 5 give 5, and a
// negative size gives an empty file.
ItemBytes graphics::rawfile(std::int32_t itemnum) const {
  const Item& source = item(itemnum);
  if (source.data.size() < static_cast<std::size_t>(source.size < 0 ? 0 : source.size))
    throw FileFailure("Item #" + zeropad(itemnum, 4) + " holds fewer bytes than its size");
  return ItemBytes(source.data.begin(), source.data.begin() + (source.size < 0 ? 0 : source.size));
}

// The store is not changed; the caller gets the bytes and their count. itemdata keeps its old
// content when the read throws. A negative limit counts as 0, which only an empty file meets.
std::int32_t graphics::import_raw(ItemBytes& itemdata, const std::string& fname,
                                  std::int32_t maxbytes) const {
  itemdata = readboundedfile(fname, static_cast<std::size_t>(std::max(maxbytes, 0)));
  return static_cast<std::int32_t>(itemdata.size());
}

// The map file's type for the number chooses the form. Pictures go out unmirrored, and types not
// named here are written raw; a WAV needs a direct call of gexport_snd1.
void graphics::gExport(std::int32_t itemnum, const std::string& fname) const {
  const std::string type = themapfile().gettype(itemnum);
  if (type == mapfile::picturetype)
    gexport_img1(itemnum, fname, 0);
  else if (type == "TXT1")
    gexport_txt1(itemnum, fname);
  else
    gexport_raw(itemnum, fname);
}

void graphics::gexport_txt1(std::int32_t, const std::string&) const {}

std::int32_t graphics::import_snd1(ItemBytes& itemdata, const std::string& fname) const {
  // Converted in a local, so that itemdata stays as it was if reading or converting throws.
  ItemBytes sound = readwholefile(fname);
  const std::int32_t length = wavtosnd1(sound);
  itemdata = std::move(sound);
  return length;
}

void graphics::gexport_snd1(std::int32_t itemnum, const std::string& fname) const {
  // Converted first, so that a refusal leaves any old file as it was.
  writewholefile(fname, snd1towav(item(itemnum).data));
}

ItemBytes graphics::encode_img1(const std::vector<std::uint8_t>& pixels, std::int32_t width,
                                std::int32_t height) const {
  // The core:: is needed: the bare name would find this member and call it again without end.
  return core::encode_img1(pixels, width, height);
}

void graphics::gexport_img1(std::int32_t itemnum, const std::string& fname, std::int16_t mirrored) const {
  // Decoded whole before the file is touched.
  writewholefile(fname, img1file(itemnum, mirrored));
}

// Decodes from the item's bytes, not from the built picture, so an item whose picture did not
// build can still be exported. Colours come from curPalette, and only a mirrored value above 0
// turns the lines.
ItemBytes graphics::img1file(std::int32_t itemnum, std::int16_t mirrored) const {
  const Item& source = item(itemnum);
  std::array<std::int32_t, palettes::colours> screen{};
  for (int c = 0; c < palettes::colours; ++c)
    screen[static_cast<std::size_t>(c)] = colours.getpalette(curPalette, c);
  const LenientPicture picture = decodeimg1lenient(source.data, source.size);
  return bmpfile(picture, screen, mirrored > 0);
}

graphics& thegraphics() {
  // Made at the first call and shared by the whole program, so it exists however early another
  // static object asks for it.
  static graphics store;
  return store;
}

} // namespace core
