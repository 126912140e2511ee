/*
 * Keeps a table of decoded pictures, one slot per item number, and paints them with GDI. resize
 * sets up the slots, buildpicture fills one, and newmemdc must have supplied the memory context
 * before a picture draw shows anything. The picture draws reduce to opaque or transparent, which
 * get a fresh bitmap through withbitmap, colour it with setcolours and copy it with blit. They
 * share memdc and temppicture, so one draw has to finish before the next begins. unload gives back
 * the COM objects and the context.
 */
#include "core/itempictures.h"

#include "core/failures.h"
#include "core/messages.h"
#include "core/rounding.h"

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/olepicture.h"

#include <string>
#include <utility>

namespace core {

namespace {
constexpr DWORD white = 0xFFFFFF;

// The codec leaves its description as the thread's error; a failure handled
// here must not be reported again by a later, unrelated call.
void forgetcodecerror() {
  com::takeerror();
}

// The product is formed in 64 bits so that it cannot overflow before the division. Halves go to
// the even neighbour: 5 at 50 percent is 2.5 and gives 2, while 7 at 50 percent is 3.5 and gives
// 4.
std::int32_t scaled(std::int32_t value, std::int32_t percent) {
  return static_cast<std::int32_t>(roundhalfeven(static_cast<std::int64_t>(value) * percent, 100));
}

// Reads a size through either getter and takes the 16 bits as unsigned, so a SHORT of -32768
// counts as 32768. The value starts at 0, which is the result if the getter fails without writing.
std::int32_t sizeof16(HRESULT (ITobblePic::*property)(SHORT*), ITobblePic& picture) {
  SHORT value = 0;
  (picture.*property)(&value);
  return static_cast<std::uint16_t>(value);
}

// A colour table for the mask pass: black except the transparent number.
palettes::ColourTable masktable(std::int32_t transparent) {
  // A number outside the table leaves every entry black, so the mask pass blackens the whole
  // target area and the colour pass then paints it opaquely.
  palettes::ColourTable table{};
  if (transparent >= 0 && transparent < palettes::colours)
    table[static_cast<std::size_t>(transparent)] = white;
  return table;
}

// SetDIBColorTable changes the DIB section currently selected into dc, so this has to run inside
// withbitmap. The low byte of an entry is blue: 0xFF8040 becomes red 0xFF, green 0x80, blue 0x40.
void setcolours(HDC dc, const palettes::ColourTable& colours) {
  // A colour-table colour stored little-endian is blue, green, red, 0: an RGBQUAD.
  RGBQUAD table[palettes::colours];
  for (std::size_t i = 0; i < colours.size(); ++i)
    table[i] = RGBQUAD{static_cast<BYTE>(colours[i]), static_cast<BYTE>(colours[i] >> 8),
                       static_cast<BYTE>(colours[i] >> 16), 0};
  SetDIBColorTable(dc, 0, palettes::colours, table);
}
} // namespace

itempictures::~itempictures() {
  unload();
}

// Clearing the slot along with the reference means a second release of the same slot finds nothing
// to do.
void itempictures::release(Picture& picture) {
  if (picture.object)
    picture.object->Release();
  picture = Picture{};
}

void itempictures::resize(std::int32_t count) {
  // Picture has no destructor that releases its object, so the references must be given back
  // before assign overwrites the slots.
  for (Picture& picture : pictures)
    release(picture);
  pictures.assign(static_cast<std::size_t>(count < 0 ? 0 : count), Picture{});
}

// The common gate for item numbers: a number out of range and an empty slot both come back as
// nullptr. The pointer refers into the vector, so it must not be kept across resize or unload.
const itempictures::Picture* itempictures::picture(std::int32_t itemnum) const {
  if (itemnum < 0 || itemnum >= size())
    return nullptr;
  const Picture& found = pictures[static_cast<std::size_t>(itemnum)];
  return found.object ? &found : nullptr;
}

bool itempictures::haspicture(std::int32_t itemnum) const {
  return picture(itemnum) != nullptr;
}

std::int32_t itempictures::width(std::int32_t itemnum) const {
  const Picture* found = picture(itemnum);
  return found ? found->width : 0;
}

std::int32_t itempictures::height(std::int32_t itemnum) const {
  const Picture* found = picture(itemnum);
  return found ? found->height : 0;
}

ITobblePic* itempictures::newtobblepic() {
  // One class object serves every picture: looking the class up in the
  // registry for each of the hundreds of pictures of an open would dominate it.
  if (!factory) {
    void* found = nullptr;
    if (FAILED(CoGetClassObject(CLSID_TobblePic, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, &found)))
      return nullptr;
    factory = static_cast<IClassFactory*>(found);
  }
  void* created = nullptr;
  if (FAILED(factory->CreateInstance(nullptr, IID_ITobblePic, &created)))
    return nullptr;
  // The new reference belongs to the caller, which must store it or release it.
  return static_cast<ITobblePic*>(created);
}

itempictures::Build itempictures::buildpicture(std::int32_t itemnum, const ItemBytes& bytes,
                                               const ColourTable& gamecolours) {
  if (itemnum < 0 || itemnum >= size())
    throw IndexFailure("item number out of range: " + std::to_string(itemnum));
  Picture& entry = pictures[static_cast<std::size_t>(itemnum)];
  // The old picture goes first, so whichever way the build fails, the item is left without a
  // picture.
  release(entry);

  ITobblePic* created = newtobblepic();
  if (!created) {
    forgetcodecerror();
    return Build::noobject;
  }
  const com::UniqueBstr body(com::bstrfrombytes(bytes));
  // The object is not in the slot yet, so this path has to release it itself.
  if (!body || FAILED(created->LoadIMG1(body.get()))) {
    forgetcodecerror();
    created->Release();
    // An item that does not decode has no picture: sizes 0, draws nothing.
    return Build::notdecoded;
  }
  // The draws below replace the colour table of their bitmap, so this palette matters for bitmaps
  // fetched directly through selectTemporaryBitmap.
  for (int index = 0; index < palettes::colours; ++index)
    created->SetPalEntry(static_cast<SHORT>(index),
                         static_cast<LONG>(gamecolours[static_cast<std::size_t>(index)]));
  // The slot takes over the reference here. The sizes are stored beside it so that width and
  // height need no call to the codec.
  entry.object = created;
  entry.width = sizeof16(&ITobblePic::get_Width, *created);
  entry.height = sizeof16(&ITobblePic::get_Height, *created);
  return Build::built;
}

std::int32_t itempictures::buildbmp(std::int32_t itemnum, const ItemBytes& bytes,
                                    const ColourTable& gamecolours) {
  // Both kinds of failure, no object and not decoded, end in the same message and a result of 0.
  if (buildpicture(itemnum, bytes, gamecolours) == Build::built)
    return 1;
  showmessage(picturefailures({itemnum}));
  return 0;
}

std::string itempictures::picturefailures(const std::vector<std::int32_t>& items) {
  constexpr std::size_t named = 10;
  std::string text = "Error creating graphic #";
  for (std::size_t k = 0; k < items.size() && k < named; ++k)
    text += (k == 0 ? " " : ", ") + std::to_string(items[k]);
  // Twelve items give ten numbers and "and 2 more"; exactly ten give no such ending.
  if (items.size() > named)
    text += " and " + std::to_string(items.size() - named) + " more";
  return text;
}

// If the new context cannot be created, memdc becomes null and withbitmap skips the draws until a
// later call succeeds.
void itempictures::newmemdc(HDC compatible) {
  if (memdc)
    DeleteDC(memdc);
  memdc = CreateCompatibleDC(compatible);
}

// Despite its name this selects nothing into a context; withbitmap does that with the handle
// returned here.
HBITMAP itempictures::selectTemporaryBitmap(std::int32_t itemnum, bool mirror) {
  const Picture* found = picture(itemnum);
  if (!found)
    return nullptr;
  IDispatch* made = nullptr;
  if (FAILED(found->object->CreatePic(mirror ? -1 : 0, 0, &made)) || !made) {
    forgetcodecerror();
    return nullptr;
  }
  // The earlier picture is released only once its successor exists, so a failed CreatePic leaves
  // the previous bitmap alive. Its bitmap must no longer be selected into a context at this point,
  // since GDI does not delete a selected bitmap.
  if (temppicture)
    temppicture->Release();
  temppicture = made;

  // handle stays 0, and the result nullptr, if the object offers no IPicture. The IPicture
  // reference can be released at once because temppicture still holds the object that owns the
  // bitmap.
  IPicture* picture = nullptr;
  OLE_HANDLE handle = 0;
  if (SUCCEEDED(made->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&picture)))) {
    picture->get_Handle(&handle);
    picture->Release();
  }
  return reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
}

template <typename Draw> void itempictures::withbitmap(std::int32_t itemnum, bool mirror, Draw draw) {
  if (!memdc)
    return;
  HBITMAP bitmap = selectTemporaryBitmap(itemnum, mirror);
  if (!bitmap)
    return;
  // Putting the previous object back frees the bitmap from memdc, which lets the next
  // selectTemporaryBitmap or unload release it.
  HGDIOBJ previous = SelectObject(memdc, bitmap);
  draw();
  SelectObject(memdc, previous);
}

// A block copy takes its extent from the source area and ignores to.width and to.height, which is
// why such callers pass 0 for both.
void itempictures::blit(HDC dst, Area to, Area from, Copy copy, DWORD rop) const {
  if (copy == Copy::block)
    BitBlt(dst, to.x, to.y, from.width, from.height, memdc, from.x, from.y, rop);
  else
    StretchBlt(dst, to.x, to.y, to.width, to.height, memdc, from.x, from.y, from.width, from.height, rop);
}

void itempictures::opaque(HDC dst, std::int32_t itemnum, Area to, Area from, Copy copy,
                          const ColourTable& colours, bool mirror) {
  withbitmap(itemnum, mirror, [&] {
    setcolours(memdc, colours);
    blit(dst, to, from, copy, SRCCOPY);
  });
}

// Both passes use the same bitmap and differ only in its colour table. Over a destination pixel
// 0x123456, a transparent pixel gives 0x123456 & 0xFFFFFF and then | 0, so it stays 0x123456; a
// pixel coloured 0x204060 gives & 0 and then | 0x204060, so its colour replaces the destination.
void itempictures::transparent(HDC dst, std::int32_t itemnum, Area to, Area from, Copy copy,
                               std::int32_t TransparentPixel, const ColourTable& colours, bool mirror) {
  withbitmap(itemnum, mirror, [&] {
    // Mask: transparent pixels keep the destination, all others turn it black.
    setcolours(memdc, masktable(TransparentPixel));
    blit(dst, to, from, copy, SRCAND);
    // Colours over the black; the transparent number adds nothing.
    ColourTable painted = colours;
    // This range test must match the one in masktable: an entry that is white in the mask has to
    // be black here, or its colour would be mixed into the destination. The change is made in a
    // copy, so the caller's table stays as it was.
    if (TransparentPixel >= 0 && TransparentPixel < palettes::colours)
      painted[static_cast<std::size_t>(TransparentPixel)] = 0;
    setcolours(memdc, painted);
    blit(dst, to, from, copy, SRCPAINT);
  });
}

void itempictures::drawbmp(HDC dst, std::int32_t itemnum, const ColourTable& colours, bool mirror) {
  opaque(dst, itemnum, {0, 0, 0, 0}, {0, 0, width(itemnum), height(itemnum)}, Copy::block, colours, mirror);
}

void itempictures::stretchbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                              std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                              std::int32_t srcy, const ColourTable& colours, bool mirror) {
  opaque(dst, itemnum, {dstx, dsty, dstwidth, dstheight}, {srcx, srcy, width(itemnum), height(itemnum)},
         Copy::stretch, colours, mirror);
}

// Here srcx and srcy come before the destination size, the reverse of stretchbmp, and the sizes
// are percentages: a picture 320 wide with dstwidth 150 is drawn 480 wide.
void itempictures::stretchbmpby(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                std::int32_t srcx, std::int32_t srcy, std::int32_t dstwidth,
                                std::int32_t dstheight, const ColourTable& colours, bool mirror) {
  const std::int32_t w = width(itemnum);
  const std::int32_t h = height(itemnum);
  opaque(dst, itemnum, {dstx, dsty, scaled(w, dstwidth), scaled(h, dstheight)}, {srcx, srcy, w, h},
         Copy::stretch, colours, mirror);
}

void itempictures::drawtransparentbmpat(HDC dst, std::int32_t itemnum, std::int32_t X, std::int32_t Y,
                                        std::int32_t TransparentPixel, const ColourTable& colours,
                                        bool mirror) {
  transparent(dst, itemnum, {X, Y, 0, 0}, {0, 0, width(itemnum), height(itemnum)}, Copy::block,
              TransparentPixel, colours, mirror);
}

void itempictures::stretchtransparentbmp(HDC dst, std::int32_t itemnum, std::int32_t dstx, std::int32_t dsty,
                                         std::int32_t dstwidth, std::int32_t dstheight, std::int32_t srcx,
                                         std::int32_t srcy, std::int32_t TransparentPixel,
                                         const ColourTable& colours, bool mirror) {
  transparent(dst, itemnum, {dstx, dsty, dstwidth, dstheight}, {srcx, srcy, width(itemnum), height(itemnum)},
              Copy::stretch, TransparentPixel, colours, mirror);
}

void itempictures::stretchtransparentbmpsrc(HDC dst, std::int32_t itemnum, std::int32_t dstx,
                                            std::int32_t dsty, std::int32_t dstwidth, std::int32_t dstheight,
                                            std::int32_t srcx, std::int32_t srcy, std::int32_t srcwidth,
                                            std::int32_t srcheight, std::int32_t TransparentPixel,
                                            const ColourTable& colours, bool mirror) {
  transparent(dst, itemnum, {dstx, dsty, dstwidth, dstheight}, {srcx, srcy, srcwidth, srcheight},
              Copy::stretch, TransparentPixel, colours, mirror);
}

void itempictures::drawgrect(HDC dst, const GraphicRectGeometry& rect, std::int32_t GraphicNum,
                             std::int32_t TransparentPixel, std::int32_t percent, const ColourTable& colours,
                             bool mirror) {
  // A displayedGraphic of 0 gives item -1, which has no picture, so nothing is drawn.
  const std::int32_t itemnum = GraphicNum == -1 ? rect.displayedGraphic - 1 : GraphicNum;
  // Both corners belong to the rectangle, hence the + 1: x1 = 10 and x2 = 19 make a width of 10.
  const std::int32_t sourcewidth = rect.x2 - rect.x1 + 1;
  const std::int32_t sourceheight = rect.y2 - rect.y1 + 1;
  // A negative extent would mirror the copy; such a rectangle shows nothing.
  if (sourcewidth <= 0 || sourceheight <= 0)
    return;
  // Only the destination is scaled: x1 = 10 and x2 = 19 at 150 percent fill 15 pixels from x = 15,
  // still read from 10 source pixels. The codec mirrors the whole bitmap before the copy, so srcx
  // counts from the left edge of the mirrored picture. If both mirror flags are set, the result is
  // mirrored once; they do not cancel out.
  stretchtransparentbmpsrc(dst, itemnum, scaled(rect.x1, percent), scaled(rect.y1, percent),
                           scaled(sourcewidth, percent), scaled(sourceheight, percent), rect.srcx, rect.srcy,
                           sourcewidth, sourceheight, TransparentPixel, colours,
                           mirror || rect.mirrored != 0);
}

void itempictures::fill(HDC dst, std::int32_t dstx, std::int32_t dsty, std::int32_t dstwidth,
                        std::int32_t dstheight, std::int32_t color) {
  // A COLORREF holds red in its low byte, the opposite of a ColourTable entry, so the two cannot
  // be exchanged. The mask clears the high byte, which GDI would otherwise read as a palette form
  // of the colour.
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color) & 0xFFFFFF);
  HRGN region = CreateRectRgn(dstx, dsty, dstx + dstwidth, dsty + dstheight);
  FillRgn(dst, region, brush);
  // FillRgn keeps neither object, so both are deleted after the call.
  DeleteObject(brush);
  DeleteObject(region);
}

// Each member is emptied as it is released, so the destructor can run this again after an explicit
// call. The releases need COM still initialised on the thread, so a store that would outlive that
// has to be unloaded first. To use the store again, call resize and newmemdc; the class object is
// fetched anew on demand.
void itempictures::unload() {
  for (Picture& picture : pictures)
    release(picture);
  pictures.clear();
  if (IDispatch* last = std::exchange(temppicture, nullptr))
    last->Release();
  if (HDC dc = std::exchange(memdc, nullptr))
    DeleteDC(dc);
  if (IClassFactory* classobject = std::exchange(factory, nullptr))
    classobject->Release();
}

} // namespace core
