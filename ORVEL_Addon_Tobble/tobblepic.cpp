#include "ORVEL_Addon_Tobble/tobblepic.h"

#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ORVEL_Addon_Tobble/bmpfile.h"
#include "ORVEL_Addon_Tobble/img1decoder.h"
#include "platform/com/olepicture.h"
#include "platform/com/safearray.h"
#include "platform/gdi/gdi.h"

namespace tobble {

namespace {

// Colour-table form (blue low) <-> palette entry (red low); bits 24 to 31 dropped.
constexpr std::uint32_t swaplowandthird(std::uint32_t value) {
  return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// One picture line into a bitmap row, mirrored eight pixels at a time.
void copyline(const std::uint8_t* source, std::uint8_t* row, std::size_t width, bool mirror) {
  if (!mirror) {
    std::memcpy(row, source, width);
    return;
  }
  std::size_t column = 0;
  for (; column + 8 <= width; column += 8) {
    std::uint64_t values;
    std::memcpy(&values, source + column, 8);
    // Reversing the bytes of the word reverses their order in memory.
    values = __builtin_bswap64(values);
    std::memcpy(row + width - column - 8, &values, 8);
  }
  for (; column < width; ++column)
    row[width - 1 - column] = source[column];
}

} // namespace

HRESULT TobblePic::LoadIMG1(BSTR Body) {
  if (!Body)
    return E_POINTER;
  const std::span body(reinterpret_cast<const std::uint8_t*>(Body), SysStringByteLen(Body));
  Img1Decoder::Size size;
  if (!Img1Decoder::readsize(body, size))
    return error("Decode ERR!");
  sparelines_ = 1;
  if (size.width == 0 || size.height == 0)
    return error("Decode ERR!");

  // Decoded apart and taken over only when whole, so a failure keeps the
  // earlier picture. No clearing: a picture that decodes writes every one
  // of its pixels, and nothing reads the spare line.
  if (spare_.size() != Img1Decoder::buffersize(size) && !spare_.resize(Img1Decoder::buffersize(size)))
    return error("Decode ERR!");
  if (!Img1Decoder::decodepixels(body, size, spare_.data()))
    return error("Decode ERR!");
  std::swap(pixels_, spare_);
  width_ = size.width;
  height_ = size.height;
  return S_OK;
}

HRESULT TobblePic::CreatePic(LONG Mirror, SHORT Reserved, IDispatch** Retval) {
  if (!Retval)
    return E_POINTER;
  if (Reserved != 0)
    return error("Reserved has to be 0!");

  // The section takes its colours from the table given (DIB_RGB_COLORS), so
  // it needs no device context.
  dibinfo_.header.biWidth = width_;
  dibinfo_.header.biHeight = height_; // positive: rows bottom-up
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&dibinfo_), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  if (!bitmap || !bits || pixels_.empty()) {
    if (bitmap)
      DeleteObject(bitmap);
    return error("Convert to BMP ERR!");
  }

  // Pixels straight into the section; the row padding is already 0.
  const std::size_t width = static_cast<std::size_t>(width_);
  const std::size_t stride = (width + 3) & ~std::size_t{3};
  auto* rows = static_cast<std::uint8_t*>(bits);
  for (std::int32_t line = 0; line < height_; ++line) {
    const std::uint8_t* source = pixels_.data() + static_cast<std::size_t>(line) * width;
    copyline(source, rows + static_cast<std::size_t>(height_ - 1 - line) * stride, width, Mirror != 0);
  }

  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_BITMAP;
  desc.bmp.hbitmap = bitmap;
  IDispatch* picture = nullptr;
  if (FAILED(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE, reinterpret_cast<void**>(&picture)))) {
    DeleteObject(bitmap);
    return error("OLE BMP Creation ERR!");
  }
  *Retval = picture;
  return S_OK;
}

void TobblePic::setentry(int index, std::uint32_t entry) {
  palette_[index] = entry;
  dibinfo_.colors[index] =
      RGBQUAD{static_cast<BYTE>(entry >> 16), static_cast<BYTE>(entry >> 8), static_cast<BYTE>(entry), 0};
}

HRESULT TobblePic::get_Width(SHORT* pVal) {
  if (!pVal)
    return E_POINTER;
  *pVal = static_cast<SHORT>(static_cast<std::uint16_t>(width_ & 0xFFFF));
  return S_OK;
}

HRESULT TobblePic::get_Height(SHORT* pVal) {
  if (!pVal)
    return E_POINTER;
  *pVal = static_cast<SHORT>(static_cast<std::uint16_t>(height_ & 0xFFFF));
  return S_OK;
}

HRESULT TobblePic::SetPal(VARIANT Pal) {
  SAFEARRAY* array = nullptr;
  if (Pal.vt == (VT_ARRAY | VT_I4))
    array = Pal.parray;
  else if (Pal.vt == (VT_BYREF | VT_ARRAY | VT_UI4))
    array = Pal.pparray ? *Pal.pparray : nullptr;
  // The elements are read as 32-bit values: an array holding anything else
  // (whatever its variant claims) is refused rather than read past.
  VARTYPE elementtype = VT_EMPTY;
  const bool fourbytes = array && SafeArrayGetElemsize(array) == 4 &&
                         (FAILED(SafeArrayGetVartype(array, &elementtype)) || elementtype == VT_I4 ||
                          elementtype == VT_UI4 || elementtype == VT_INT || elementtype == VT_UINT);
  if (!array || !fourbytes)
    return error("Unrecognizable input!", E_INVALIDARG);

  // Index i in the first dimension; any further dimension at its lower bound.
  const UINT dims = SafeArrayGetDim(array);
  std::vector<LONG> indices(dims == 0 ? 1 : dims, 0);
  for (UINT d = 2; d <= dims; ++d)
    SafeArrayGetLBound(array, d, &indices[d - 1]);
  for (LONG i = 0; i < 256; ++i) {
    indices[0] = i;
    std::uint32_t value = 0;
    const HRESULT hr = SafeArrayGetElement(array, indices.data(), &value);
    if (FAILED(hr))
      return error("Acquire color value ERR!", hr);
    setentry(i, swaplowandthird(value));
  }
  return S_OK;
}

HRESULT TobblePic::SetPalEntry(SHORT Index, LONG Value) {
  if (static_cast<std::uint16_t>(Index) > 255)
    return error("Index is out of range!");
  if (static_cast<std::uint32_t>(Value) > 0xFFFFFFu)
    return error("Colorr value is out of range!");
  setentry(static_cast<std::uint16_t>(Index), swaplowandthird(static_cast<std::uint32_t>(Value)));
  return S_OK;
}

HRESULT TobblePic::SaveToBMP(BSTR fname) {
  if (width_ <= 0 || height_ <= 0 || pixels_.empty())
    return error("Save ERR!");
  // The name crosses as UTF-16 text; files are named in UTF-8 here.
  const std::string path = fname ? com::bstrtoutf8(fname) : std::string();
  if (path.empty() || path.find('\0') != std::string::npos)
    return error("Save ERR!");
  AtomicFileSink sink(path);
  if (!BmpFileWriter::write(sink, width_, height_, pixels_.data(), palette_))
    return error("Save ERR!");
  return S_OK;
}

} // namespace tobble
