#pragma once

#include "core/itembytes.h"

#include "platform/gdi/gdi.h"

#include <cstdint>
#include <memory>

struct ITobblePic;
struct IPicture;

namespace core {

// A bitmap that the codec library made of a picture; the bitmap lives as
// long as this object.
class PictureBitmap {
public:
  explicit PictureBitmap(IPicture* picture); // takes over the reference
  ~PictureBitmap();
  PictureBitmap(const PictureBitmap&) = delete;
  PictureBitmap& operator=(const PictureBitmap&) = delete;

  HBITMAP handle() const { return handle_; }

private:
  IPicture* picture_;
  HBITMAP handle_ = nullptr;
};

// One item's decoded picture: a TobblePic of the codec library. Failures of
// the codec throw core::Failure with its description.
class ItemPicture {
public:
  ItemPicture(); // creates the TobblePic
  ~ItemPicture();
  ItemPicture(const ItemPicture&) = delete;
  ItemPicture& operator=(const ItemPicture&) = delete;

  // LoadIMG1; false when the bytes do not decode.
  bool load(const ItemBytes& img1);
  // Colour-table entry (blue in bits 0-7) of the picture's bitmaps.
  void setpalentry(int index, std::int32_t value);
  std::int32_t width() const;
  std::int32_t height() const;
  // A new bitmap of the picture, mirrored left to right when asked.
  std::unique_ptr<PictureBitmap> createpic(bool mirror) const;

private:
  ITobblePic* pic_ = nullptr;
};

} // namespace core
