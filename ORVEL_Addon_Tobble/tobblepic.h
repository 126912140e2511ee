#pragma once
// TobblePic: decodes an IMG1 picture and turns it into bitmaps and BMP files.

#include <cstdint>

#include "ORVEL_Addon_Tobble/bytebuffer.h"
#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/gdi/gdi.h"

namespace tobble {

class TobblePic final : public ComObject<ITobblePic, IID_ITobblePic, CLSID_TobblePic> {
public:
  HRESULT LoadIMG1(BSTR Body) override;
  HRESULT CreatePic(LONG Mirror, SHORT Reserved, IDispatch** Retval) override;
  HRESULT get_Width(SHORT* pVal) override;
  HRESULT get_Height(SHORT* pVal) override;
  HRESULT SetPal(VARIANT Pal) override;
  HRESULT SetPalEntry(SHORT Index, LONG Value) override;
  HRESULT SaveToBMP(BSTR fname) override;

private:
  ByteBuffer pixels_; // width x (height + 1) pixel values, top line first; the last line is spare
  ByteBuffer spare_;  // where the next LoadIMG1 decodes
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t sparelines_ = 0;  // set to 1 by every LoadIMG1
  std::uint32_t palette_[256]{}; // 0x00BBGGRR, black at creation
  // The header and colour table of every CreatePic's bitmap, kept ready:
  // the colours as the palette is set, the size at each call.
  struct DibInfo {
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 0, 0, 1, 8, BI_RGB, 0, 0, 0, 256, 256};
    RGBQUAD colors[256]{};
  } dibinfo_;

  void setentry(int index, std::uint32_t entry);
};

} // namespace tobble
