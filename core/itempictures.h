#pragma once

#include "core/itembytes.h"
#include "core/palettes.h"

#include "platform/gdi/gdi.h"

#include <cstdint>
#include <string>
#include <vector>

struct ITobblePic;
struct IDispatch;
struct IClassFactory;

namespace core {

// The numbers of a graphic rectangle of item 558 that drawgrect uses.
struct GraphicRectGeometry {
  std::int32_t x1 = 0; // destination corners in the view, inclusive
  std::int32_t x2 = 0;
  std::int32_t y1 = 0;
  std::int32_t y2 = 0;
  std::int32_t srcx = 0; // where the rectangle starts in its picture
  std::int32_t srcy = 0;
  std::int32_t displayedGraphic = 0; // item number of its picture + 1
  std::int32_t mirrored = 0;         // non-zero: drawn mirrored
};

// One TobblePic per picture item and every draw of them. Each draw has the
// codec library make a fresh bitmap of the picture (mirrored when asked),
// selects it into the memory drawing context, gives it the colour table of
// the draw and copies it onto dst.
//
// An item without a picture (not a picture item, not decodable, or a number
// outside the store) reports size 0 and draws nothing.
class itempictures {
public:
  using ColourTable = palettes::ColourTable;

  itempictures() = default;
  ~itempictures(); // releases everything
  itempictures(const itempictures&) = delete;
  itempictures& operator=(const itempictures&) = delete;

  // Releases every picture and sizes the tables to count items, all without
  // a picture.
  void resize(std::int32_t count);
  std::int32_t size() const { return static_cast<std::int32_t>(pictures.size()); }

  // Decodes bytes into a new picture of the item, its palette set from
  // gamecolours. 1 when built; 0 after the message "Error creating graphic #
  // n" when they do not decode, and the item then has no picture. An item
  // number outside the tables throws core::IndexFailure.
  std::int32_t buildbmp(std::int32_t itemnum, const ItemBytes& bytes, const ColourTable& gamecolours);

  // The same without a message: whether the picture was built, did not
  // decode, or no picture object could be made at all (the codec library
  // gone). The item has no picture unless built.
  enum class Build { built, notdecoded, noobject };
  Build buildpicture(std::int32_t itemnum, const ItemBytes& bytes, const ColourTable& gamecolours);

  // "Error creating graphic # 3, 5, 8" for the items that did not build: the
  // first ten, then "and N more".
  static std::string picturefailures(const std::vector<std::int32_t>& items);

  std::int32_t width(std::int32_t itemnum) const;
  std::int32_t height(std::int32_t itemnum) const;
  bool haspicture(std::int32_t itemnum) const;

  // A new memory drawing context compatible with compatible (the screen for
  // nullptr); the previous one is deleted.
  void newmemdc(HDC compatible);
  HDC memorydc() const { return memdc; }

  // A new bitmap of the item's picture, valid until the next call; nullptr
  // when the item has none.
  HBITMAP selectTemporaryBitmap(std::int32_t itemnum, bool mirror);

  // Opaque draws in the colours of colours.
  void drawbmp(HDC dst, std::int32_t itemnum, const ColourTable& colours, bool mirror);
  void stretchbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                  std::int32_t dstheight, std::int32_t srcx, std::int32_t srcy, const ColourTable& colours,
                  bool mirror);
  // dstwidth and dstheight in percent of the picture's size, halves to even.
  void stretchbmpby(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty, std::int32_t srcx,
                    std::int32_t srcy, std::int32_t dstwidth, std::int32_t dstheight,
                    const ColourTable& colours, bool mirror);

  // Draws with colour number TransparentPixel see-through: a mask pass
  // (SRCAND) and a colour pass (SRCPAINT). A number outside 0..255 makes no
  // pixel transparent.
  void drawtransparentbmpat(HDC dst, std::int32_t itemnum, std::int32_t X, std::int32_t Y,
                            std::int32_t TransparentPixel, const ColourTable& colours, bool mirror);
  void stretchtransparentbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                             std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                             std::int32_t srcy, std::int32_t TransparentPixel, const ColourTable& colours,
                             bool mirror);
  void stretchtransparentbmpsrc(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                std::int32_t srcy, std::int32_t srcwidth, std::int32_t srcheight,
                                std::int32_t TransparentPixel, const ColourTable& colours, bool mirror);

  // A graphic rectangle drawn from item GraphicNum (displayedGraphic - 1 for
  // -1), scaled by percent with halves to even, TransparentPixel see-through.
  // A rectangle without extent (x2 < x1 or y2 < y1) draws nothing.
  void drawgrect(HDC dst, const GraphicRectGeometry& rect, std::int32_t GraphicNum,
                 std::int32_t TransparentPixel, std::int32_t percent, const ColourTable& colours,
                 bool mirror);

  // Solid rectangle in a screen colour; right and bottom edges excluded.
  static void fill(HDC dst, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                   std::int32_t dstheight, std::int32_t color);

  // Releases every picture, the last drawn bitmap and the memory context.
  void unload();

private:
  struct Picture {
    ITobblePic* object = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
  };
  struct Area {
    std::int32_t x, y, width, height;
  };
  enum class Copy { block, stretch };

  ITobblePic* newtobblepic();
  const Picture* picture(std::int32_t itemnum) const;
  void release(Picture& picture);
  // Runs draw with the item's fresh bitmap selected into memdc, then selects
  // the previous object back; nothing when there is no bitmap or context.
  template <typename Draw> void withbitmap(std::int32_t itemnum, bool mirror, Draw draw);
  void blit(HDC dst, Area to, Area from, Copy copy, DWORD rop) const;
  void opaque(HDC dst, std::int32_t itemnum, Area to, Area from, Copy copy, const ColourTable& colours,
              bool mirror);
  void transparent(HDC dst, std::int32_t itemnum, Area to, Area from, Copy copy,
                   std::int32_t TransparentPixel, const ColourTable& colours, bool mirror);

  std::vector<Picture> pictures;
  HDC memdc = nullptr;
  IDispatch* temppicture = nullptr; // keeps the bitmap of the last draw alive
  IClassFactory* factory = nullptr; // of TobblePic, kept until unload
};

} // namespace core
