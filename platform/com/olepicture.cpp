/*
 * Wraps a bitmap handle in a reference-counted picture object. OleCreatePictureIndirect checks the
 * description, creates the object and hands out the requested interface. Clients read the handle,
 * type and size either directly through IPicture or by name and number through IPictureDisp, whose
 * Invoke calls the same getters. The size is taken once at construction, and the bitmap is deleted
 * with the object only when the picture owns it.
 */
#include "platform/com/olepicture.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <string_view>

#include "platform/com/variant.h"

namespace {

// Pixels to 0.01 mm at 96 pixels per inch, rounded.
LONG himetric(LONG pixels) {
  // Adding 48, half the divisor, rounds to nearest: 1 pixel gives 2588 / 96 = 26, and 96 pixels
  // give 2540. The product is formed in 64 bits because it would pass the 32-bit range above
  // 845465 pixels.
  return static_cast<LONG>((static_cast<std::int64_t>(pixels) * 2540 + 48) / 96);
}

// Compares without regard to case for ASCII letters only. A null text matches nothing.
bool sameascii(const OLECHAR* text, std::string_view name) {
  if (text == nullptr)
    return false;
  std::size_t i = 0;
  for (; text[i] != 0; ++i) {
    if (i >= name.size())
      return false;
    OLECHAR c = text[i];
    if (c >= u'A' && c <= u'Z')
      c = static_cast<OLECHAR>(c - u'A' + u'a');
    char n = name[i];
    if (n >= 'A' && n <= 'Z')
      n = static_cast<char>(n - 'A' + 'a');
    if (c != static_cast<OLECHAR>(n))
      return false;
  }
  // Rejects a text that is only the beginning of the name: "Widt" ends with i at 4, while "Width"
  // has 5 characters.
  return i == name.size();
}

class PictureObject final : public IPicture, public IPictureDisp {
public:
  PictureObject(HBITMAP bitmap, bool own) : bitmap_(bitmap), own_(own) {
    BITMAP info{};
    // When the bitmap cannot be described, width and height stay 0.
    if (GetObject(bitmap, sizeof info, &info) != 0) {
      width_ = info.bmWidth;
      height_ = info.bmHeight;
    }
  }
  PictureObject(const PictureObject&) = delete;
  PictureObject& operator=(const PictureObject&) = delete;

  void disown() { own_ = false; }

  // IUnknown is answered with the IPicture side and IDispatch with the IPictureDisp side, since
  // the class reaches IUnknown through both bases and a direct cast would be ambiguous.
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr)
      return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IPicture) {
      *ppv = static_cast<IPicture*>(this);
    } else if (riid == IID_IDispatch || riid == IID_IPictureDisp) {
      *ppv = static_cast<IPictureDisp*>(this);
    } else {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG n = --refs_;
    if (n == 0)
      delete this;
    return n;
  }

  // The handle is lent, not duplicated. With an owning picture it is valid only while the picture
  // lives.
  HRESULT get_Handle(OLE_HANDLE* pHandle) override {
    if (pHandle == nullptr)
      return E_POINTER;
    *pHandle = static_cast<OLE_HANDLE>(reinterpret_cast<std::uintptr_t>(bitmap_));
    return S_OK;
  }
  // Reports no palette, in line with the factory, which refuses a description that carries one.
  HRESULT get_hPal(OLE_HANDLE* phPal) override {
    if (phPal == nullptr)
      return E_POINTER;
    *phPal = 0;
    return S_OK;
  }
  HRESULT get_Type(SHORT* pType) override {
    if (pType == nullptr)
      return E_POINTER;
    *pType = PICTYPE_BITMAP;
    return S_OK;
  }
  HRESULT get_Width(OLE_XSIZE_HIMETRIC* pWidth) override {
    if (pWidth == nullptr)
      return E_POINTER;
    *pWidth = himetric(width_);
    return S_OK;
  }
  HRESULT get_Height(OLE_YSIZE_HIMETRIC* pHeight) override {
    if (pHeight == nullptr)
      return E_POINTER;
    *pHeight = himetric(height_);
    return S_OK;
  }
  // The picture only describes its bitmap; drawing, palette changes and saving answer E_NOTIMPL.
  HRESULT Render(HDC, LONG, LONG, LONG, LONG, OLE_XPOS_HIMETRIC, OLE_YPOS_HIMETRIC, OLE_XSIZE_HIMETRIC,
                 OLE_YSIZE_HIMETRIC, const RECT*) override {
    return E_NOTIMPL;
  }
  HRESULT set_hPal(OLE_HANDLE) override { return E_NOTIMPL; }
  HRESULT get_CurDC(HDC*) override { return E_NOTIMPL; }
  HRESULT SelectPicture(HDC, HDC*, OLE_HANDLE*) override { return E_NOTIMPL; }
  HRESULT get_KeepOriginalFormat(BOOL*) override { return E_NOTIMPL; }
  HRESULT put_KeepOriginalFormat(BOOL) override { return E_NOTIMPL; }
  HRESULT PictureChanged() override { return E_NOTIMPL; }
  HRESULT SaveAsFile(IStream*, BOOL, LONG*) override { return E_NOTIMPL; }
  HRESULT get_Attributes(DWORD*) override { return E_NOTIMPL; }

  HRESULT GetTypeInfoCount(UINT* pctinfo) override {
    if (pctinfo == nullptr)
      return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (ppTInfo == nullptr)
      return E_POINTER;
    *ppTInfo = nullptr;
    // With a count of 0 type descriptions, no index can be valid.
    return DISP_E_BADINDEX;
  }
  // names[0] is the member, and the names after it would be its parameters. Asking for "width"
  // alone gives DISPID_PICT_WIDTH; adding a second name still fills ids[0], but the call returns
  // DISP_E_UNKNOWNNAME.
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (riid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    if (count == 0)
      return S_OK;
    if (names == nullptr || ids == nullptr)
      return E_POINTER;
    static constexpr struct {
      std::string_view name;
      DISPID id;
    } properties[] = {{"Handle", DISPID_PICT_HANDLE},
                      {"hPal", DISPID_PICT_HPAL},
                      {"Type", DISPID_PICT_TYPE},
                      {"Width", DISPID_PICT_WIDTH},
                      {"Height", DISPID_PICT_HEIGHT}};
    HRESULT hr = S_OK;
    // Set in advance so that a name missing from the table is recognised after the loop.
    ids[0] = DISPID_UNKNOWN;
    for (const auto& property : properties)
      if (sameascii(names[0], property.name))
        ids[0] = property.id;
    if (ids[0] == DISPID_UNKNOWN)
      hr = DISP_E_UNKNOWNNAME;
    // The properties take no parameters.
    for (UINT i = 1; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }
  HRESULT Invoke(DISPID member, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override {
    if (riid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    // A null params is accepted as a call without arguments.
    if (params != nullptr && params->cNamedArgs != 0)
      return DISP_E_NONAMEDARGS;
    if (params != nullptr && params->cArgs != 0)
      return DISP_E_BADPARAMCOUNT;
    // Only the get bit is tested, so a call that combines it with DISPATCH_METHOD is served too.
    if ((flags & DISPATCH_PROPERTYGET) == 0)
      return DISP_E_MEMBERNOTFOUND;
    // Collected in a local, so the caller's result is written only on success. A null result still
    // runs the getter and returns its status.
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = S_OK;
    switch (member) {
    case DISPID_PICT_HANDLE:
    case DISPID_PICT_HPAL: {
      OLE_HANDLE handle = 0;
      hr = member == DISPID_PICT_HANDLE ? get_Handle(&handle) : get_hPal(&handle);
      value.vt = VT_I4;
      value.lVal = static_cast<LONG>(handle);
      break;
    }
    case DISPID_PICT_TYPE:
      value.vt = VT_I2;
      // The getter writes straight into the variant field that matches vt; the two must be changed
      // together.
      hr = get_Type(&value.iVal);
      break;
    case DISPID_PICT_WIDTH:
    case DISPID_PICT_HEIGHT:
      value.vt = VT_I4;
      hr = member == DISPID_PICT_WIDTH ? get_Width(&value.lVal) : get_Height(&value.lVal);
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
    }
    if (SUCCEEDED(hr) && result != nullptr)
      *result = value;
    return hr;
  }

private:
  ~PictureObject() {
    if (own_)
      DeleteObject(bitmap_);
  }

  // Starts at 0, unlike the error object's 1: the factory's QueryInterface takes the first
  // reference, which becomes the caller's.
  std::atomic<ULONG> refs_{0};
  HBITMAP bitmap_;
  bool own_;
  LONG width_ = 0;
  LONG height_ = 0;
};

} // namespace

extern "C" HRESULT OleCreatePictureIndirect(PICTDESC* lpPictDesc, REFIID riid, BOOL fOwn, void** ppvObj) {
  if (ppvObj == nullptr)
    return E_POINTER;
  *ppvObj = nullptr;
  // The order matters: the pointer and the structure size are checked before the fields behind
  // them are read. Only a bitmap without a palette passes.
  if (lpPictDesc == nullptr || lpPictDesc->cbSizeofstruct < sizeof(PICTDESC) ||
      lpPictDesc->picType != static_cast<UINT>(PICTYPE_BITMAP) || lpPictDesc->bmp.hpal != nullptr ||
      GetObjectType(lpPictDesc->bmp.hbitmap) != OBJ_BITMAP)
    return E_INVALIDARG;
  auto* picture = new (std::nothrow) PictureObject(lpPictDesc->bmp.hbitmap, fOwn != FALSE);
  if (picture == nullptr)
    return E_OUTOFMEMORY;
  // An unsupported riid fails here, with ppvObj set to null and the count still 0.
  const HRESULT hr = picture->QueryInterface(riid, ppvObj);
  if (FAILED(hr)) {
    // The bitmap stays the caller's when no picture is handed out.
    picture->disown();
    // Raises the count from 0 to 1 so that Release brings it back to 0 and deletes the object; the
    // destructor is private and cannot be called from here.
    picture->AddRef();
    picture->Release();
  }
  return hr;
}
