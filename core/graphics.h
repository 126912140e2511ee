#pragma once

#include "core/itembytes.h"
#include "core/itempictures.h"
#include "core/itemstore.h"
#include "core/mainsurface.h"
#include "core/palettes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

// What drawgrect needs of the table of item 558: the numbers of graphic
// rectangle n (1 to 171); a number outside throws core::IndexFailure. The
// tables layer registers it with graphics::setgraphicrects.
class GraphicRects {
public:
  virtual GraphicRectGeometry graphicrectgeometry(std::int32_t grectnum) const = 0;

protected:
  ~GraphicRects() = default;
};

// The open graphics.dat as a store of numbered items, its palettes and its
// pictures. One object for the whole run (thegraphics()).
//
// File layout, every word a big-endian 16-bit unsigned number:
//   N; N stored sizes; N expanded sizes; the bodies back to back.
// An item is compressed exactly when its two sizes differ. Saved files hold
// no compressed item: both size tables carry the expanded sizes.
class graphics final : public ItemStore {
public:
  graphics();
  ~graphics();
  graphics(const graphics&) = delete;
  graphics& operator=(const graphics&) = delete;

  // The main window, with whose device context the memory drawing context is
  // made compatible; set by the main window when it loads.
  MainSurface* mainwin = nullptr;
  // Size of the opened file as the file system reports it; 0 until an open.
  std::int32_t bytes = 0;
  // Path that gread reads and gsave writes.
  std::string File;

  std::int32_t gMirrored = 0;
  std::int32_t gPALETTE_MAIN = 0;
  std::int32_t gPALETTE_TITLE = 0;
  std::int32_t gPALETTE_MAINMENU = 0;
  std::int32_t gPALETTE_CREDITS = 0;
  std::int32_t gPALETTE_CUSTOM = 0;
  std::int32_t curPalette = 0;
  // Items of the open file; 0 until an open.
  std::int32_t numitems = 0;

  // The table objects of items 556, 558, 559, 560, 561; registered once by the
  // tables layer and kept in item order. Registering a second table for the
  // same item replaces the first; nullptr is ignored.
  void registertable(DataTable* table);
  void unregistertable(DataTable* table);
  // The registered table of an item, or nullptr.
  DataTable* table(int itemnumber) const;

  // Reads File into the store. True: every item, table and picture of the
  // new file is in place; the picture items that do not decode are told in
  // one message at the end. False: nothing of the previously open file has
  // changed (store, tables, palettes, pictures, numitems); File and bytes
  // are set back to those of that file. An item that expands to more than
  // 65535 bytes, which no save could write, and a picture object that cannot
  // be made at all fail the open.
  bool gread();

  // Has the tables re-encode their items, then writes the store to File
  // through a temporary file beside it, renamed over it at the end. Throws
  // core::FileFailure (the old file untouched) when an item is longer than
  // 65535 bytes or holds fewer bytes than its size, or when the file cannot be
  // written; failures of a table's update propagate unchanged.
  void gsave();

  // Drops every item and picture and sizes the store to num empty items;
  // numitems is not changed.
  void setsize(std::int32_t num);

  // Per-item access; an Index outside 0..numitems-1 throws core::IndexFailure.
  ItemBytes getgitemdata(std::int32_t Index) const;
  void setgitemdata(int Index, const ItemBytes& data) override;
  std::int32_t getgitemsize(std::int32_t Index) const;
  void setgitemsize(int Index, std::int32_t num) override;
  std::int32_t getgitemsizecompressed(std::int32_t Index) const;
  void setgitemsizecompressed(std::int32_t Index, std::int32_t num);

  // Palettes 0..15 of 256 colours (core/palettes.h). Screen colours hold red
  // in bits 0-7, colour-table colours blue in bits 0-7. A palette or colour
  // number outside the tables throws core::RangeFailure.
  void setpalette(std::int32_t palettenum, std::int32_t colornum, std::int32_t color);
  std::int32_t getpalette(std::int32_t palettenum, std::int32_t colornum) const;
  // Colour-table form of a colour, as the draws hand it to bitmaps.
  std::int32_t getinvertedpalette(std::int32_t palettenum, std::int32_t colornum) const;
  void copypalette(std::int32_t src, std::int32_t dst);
  // Palette numbers and the four built-in palettes (screen form only).
  void build_palettes();
  // All sixteen palettes' colour-table forms anew from the screen forms.
  void build_invertedpalettes();
  // Nearest of colours 0..15 of curPalette (squared distance, lowest wins a tie).
  std::uint8_t gfindcolor(std::int32_t color) const;

  // Pictures of IMG1 items (core/itempictures.h): width and height of the
  // item's decoded picture, 0 for an item without one or outside the file.
  std::int32_t getgbitmapwidth(std::int32_t num) const;
  std::int32_t getgbitmapheight(std::int32_t num) const;
  // Decodes the item's bytes into a new picture; 1 when built, 0 (after the
  // message "Error creating graphic # n") when they do not decode.
  std::int32_t buildbmp(std::int32_t itemnum);
  bool haspicture(std::int32_t itemnum) const;
  // Releases every picture and the memory drawing context (main window close).
  void unload();
  // The memory drawing context of the open file; nullptr before an open.
  HDC memorydc() const;

  // Draws of item pictures onto dst in the colours of curPalette, mirrored
  // while gMirrored is set. An item without a picture draws nothing; a
  // curPalette outside 0..15 throws core::RangeFailure.
  void drawbmp(HDC dst, std::int32_t itemnum);
  void stretchbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                  std::int32_t dstheight, std::int32_t srcx, std::int32_t srcy);
  // dstwidth and dstheight are percentages of the picture's size.
  void stretchbmpby(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t srcx,
                    std::int32_t srcy, std::int32_t dstwidth, std::int32_t dstheight);
  // Colour number TransparentPixel leaves the destination as it was.
  void drawtransparentbmpat(HDC dst, std::int32_t itemnum, std::int32_t X, std::int32_t Y,
                            std::int32_t TransparentPixel);
  void stretchtransparentbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                             std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                             std::int32_t srcy, std::int32_t TransparentPixel);
  void stretchtransparentbmpsrc(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                                std::int32_t TransparentPixel);
  // A graphic rectangle of item 558 (the tables layer hands over its
  // numbers), drawn mirrored when it or gMirrored says so; gMirrored is 0
  // afterwards.
  void drawgrect(HDC dst, const GraphicRectGeometry& rect, std::int32_t GraphicNum,
                 std::int32_t TransparentPixel, std::int32_t percent);
  // The same for rectangle grectnum of the registered table (nothing drawn,
  // flag cleared, while none is registered).
  void drawgrect(HDC dst, std::int32_t grectnum, std::int32_t GraphicNum, std::int32_t TransparentPixel,
                 std::int32_t percent);
  void setgraphicrects(const GraphicRects* rects) { graphicrects = rects; }
  // Solid rectangle of dstwidth x dstheight pixels in screen colour color.
  void fill(HDC dst, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth, std::int32_t dstheight,
            std::int32_t color);
  void setmirrored(std::int32_t num) { gMirrored = num != 0 ? 1 : 0; }
  // A new bitmap of the item's picture; valid until the next call.
  HBITMAP selectTemporaryBitmap(std::int32_t itemnum, std::int32_t mirror);

  // Raw item files: exactly the item's first getgitemsize bytes, no header.
  // Throws core::FileFailure (core::WriteFailure when the file cannot be
  // written); an export never leaves a half-written file.
  void gexport_raw(std::int32_t itemnum, const std::string& fname) const;
  // The bytes gexport_raw writes.
  ItemBytes rawfile(std::int32_t itemnum) const;
  // The whole file as item bytes; returns its length. Throws core::FileFailure,
  // and core::RangeFailure, before reading it, for a file of more than
  // maxbytes (itemcapacity of the item it is meant for).
  std::int32_t import_raw(ItemBytes& itemdata, const std::string& fname,
                          std::int32_t maxbytes = maxitembytes) const;
  // The most bytes an item holds: 65535 (its size words), 32767 for item 556,
  // whose length its table takes as a 16-bit count.
  static constexpr std::int32_t maxitembytes = 65535;
  static constexpr std::int32_t maxtypenamebytes = 32767;
  static std::int32_t itemcapacity(std::int32_t itemnum) {
    return itemnum == 556 ? maxtypenamebytes : maxitembytes;
  }

  // Exports by the map's type: "IMG1" a BMP (unmirrored), "TXT1" nothing,
  // anything else raw bytes.
  void gExport(std::int32_t itemnum, const std::string& fname) const;
  // Text items have no export: no file is written.
  void gexport_txt1(std::int32_t itemnum, const std::string& fname) const;
  // A WAVE file as SND1 item bytes (the store is not touched); returns their
  // length. Throws core::FileFailure or the codec's core::Failure.
  std::int32_t import_snd1(ItemBytes& itemdata, const std::string& fname) const;
  // An SND1 item as a WAVE file; nothing is written when the codec refuses.
  void gexport_snd1(std::int32_t itemnum, const std::string& fname) const;

  // The IMG1 bytes of width x height colour numbers 0..15, top line first.
  ItemBytes encode_img1(const std::vector<std::uint8_t>& pixels, std::int32_t width,
                        std::int32_t height) const;
  // The item's picture as an 8-bit BMP in the colours of curPalette, mirrored
  // when mirrored > 0. A stream that writes beyond its picture throws
  // core::IndexFailure before the file is touched; core::FileFailure when it
  // cannot be written.
  void gexport_img1(std::int32_t itemnum, const std::string& fname, std::int16_t mirrored) const;
  // The BMP file gexport_img1 writes; throws the same decoding failures.
  ItemBytes img1file(std::int32_t itemnum, std::int16_t mirrored) const;

private:
  struct Item {
    std::int32_t size = 0;           // expanded size
    std::int32_t sizecompressed = 0; // stored size, as read
    ItemBytes data;                  // always expanded
  };

  bool readinto();
  const palettes::ColourTable& drawcolours() const;
  Item& item(std::int32_t Index);
  const Item& item(std::int32_t Index) const;

  std::vector<Item> items;
  std::map<int, DataTable*> tables; // ordered by item number
  palettes colours;
  const GraphicRects* graphicrects = nullptr;
  std::unique_ptr<itempictures> pictures = std::make_unique<itempictures>();
  std::string openedfile; // File and bytes of the last successful open
  std::int32_t openedbytes = 0;
};

// The one item store of the run.
graphics& thegraphics();

} // namespace core
