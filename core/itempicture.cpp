/*
 * Wraps one codec picture object, and the bitmaps made from it, in two owning classes. The
 * ItemPicture constructor creates the COM object, load hands it the item's bytes as a BSTR, and
 * the palette, size and createpic calls then work on that same object. createpic passes the
 * reference it gets to a PictureBitmap, which releases it when destroyed. A failed codec call is
 * thrown as core::Failure, except in load, which returns false.
 */
#include "core/itempicture.h"

#include "core/failures.h"

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/olepicture.h"

#include <cstdint>

namespace core {

namespace {
// Call this straight after the failing codec call, because a later COM call may replace the
// thread's error information. The fallback serves both when there is no error and when its
// description is empty.
[[noreturn]] void throwcodecfailure(const std::string& fallback) {
  const auto details = com::takeerror();
  throw Failure(details && !details->description.empty() ? details->description : fallback);
}
} // namespace

PictureBitmap::PictureBitmap(IPicture* picture) : picture_(picture) {
  OLE_HANDLE handle = 0;
  if (picture_ && SUCCEEDED(picture_->get_Handle(&handle)))
    handle_ = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
}

// handle_ is borrowed from the picture, so releasing the picture is the only cleanup here.
PictureBitmap::~PictureBitmap() {
  if (picture_)
    picture_->Release();
}

ItemPicture::ItemPicture() {
  void* created = nullptr;
  if (FAILED(CoCreateInstance(CLSID_TobblePic, nullptr, CLSCTX_INPROC_SERVER, IID_ITobblePic, &created)))
    throw Failure("Tobble is not installed correctly.");
  pic_ = static_cast<ITobblePic*>(created);
}

ItemPicture::~ItemPicture() {
  if (pic_)
    pic_->Release();
}

bool ItemPicture::load(const ItemBytes& img1) {
  const com::UniqueBstr body(com::bstrfrombytes(img1));
  if (!body)
    return false;
  const bool loaded = SUCCEEDED(pic_->LoadIMG1(body.get()));
  com::takeerror(); // the caller shows its own message
  return loaded;
}

void ItemPicture::setpalentry(int index, std::int32_t value) {
  if (FAILED(pic_->SetPalEntry(static_cast<SHORT>(index), value)))
    throwcodecfailure("SetPalEntry ERR!");
}

std::int32_t ItemPicture::width() const {
  SHORT value = 0;
  if (FAILED(pic_->get_Width(&value)))
    throwcodecfailure("Width ERR!");
  return value;
}

std::int32_t ItemPicture::height() const {
  SHORT value = 0;
  if (FAILED(pic_->get_Height(&value)))
    throwcodecfailure("Height ERR!");
  return value;
}

std::unique_ptr<PictureBitmap> ItemPicture::createpic(bool mirror) const {
  IDispatch* made = nullptr;
  if (FAILED(pic_->CreatePic(mirror ? -1 : 0, 0, &made)) || !made)
    throwcodecfailure("CreatePic ERR!");
  // The query adds a reference of its own, so the one in made is dropped before the result is
  // checked and the throw leaves nothing held.
  void* picture = nullptr;
  const HRESULT asked = made->QueryInterface(IID_IPicture, &picture);
  made->Release();
  if (FAILED(asked))
    throw Failure("CreatePic ERR!");
  return std::make_unique<PictureBitmap>(static_cast<IPicture*>(picture));
}

} // namespace core
