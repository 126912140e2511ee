#pragma once
// Picture objects: a bitmap of the raster layer behind the picture interface
// (slot order of IPicture) and its dispatch twin (properties Handle = 0,
// hPal = 2, Type = 3, Width = 4, Height = 5). A picture created with fOwn
// deletes its bitmap when its last reference is released.

#include "platform/com/guid.h"
#include "platform/com/interfaces.h"
#include "platform/com/types.h"
#include "platform/gdi/gdi.h"

typedef struct HPALETTE__* HPALETTE;
struct IStream;

using OLE_HANDLE = UINT; // raster-layer handles are 32-bit values
using OLE_XPOS_HIMETRIC = LONG;
using OLE_YPOS_HIMETRIC = LONG;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

constexpr SHORT PICTYPE_UNINITIALIZED = -1;
constexpr SHORT PICTYPE_NONE = 0;
constexpr SHORT PICTYPE_BITMAP = 1;

constexpr DISPID DISPID_PICT_HANDLE = 0;
constexpr DISPID DISPID_PICT_HPAL = 2;
constexpr DISPID DISPID_PICT_TYPE = 3;
constexpr DISPID DISPID_PICT_WIDTH = 4;
constexpr DISPID DISPID_PICT_HEIGHT = 5;

// IPicture {7BF80980-BF32-101A-8BBB-00AA00300CAB}
inline constexpr IID IID_IPicture = {
    0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
// IPictureDisp {7BF80981-BF32-101A-8BBB-00AA00300CAB}
inline constexpr IID IID_IPictureDisp = {
    0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

struct PICTDESC {
  UINT cbSizeofstruct; // sizeof(PICTDESC)
  UINT picType;        // PICTYPE_BITMAP: the only kind made here
  union {
    struct {
      HBITMAP hbitmap;
      HPALETTE hpal; // must be nullptr: the raster layer has no palettes
    } bmp;
  };
};

// Sizes are in 0.01 mm at 96 pixels per inch. Only the first five slots do
// work; the others give E_NOTIMPL.
struct IPicture : IUnknown {
  virtual HRESULT get_Handle(OLE_HANDLE* pHandle) = 0;
  virtual HRESULT get_hPal(OLE_HANDLE* phPal) = 0;
  virtual HRESULT get_Type(SHORT* pType) = 0;
  virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* pWidth) = 0;
  virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* pHeight) = 0;
  virtual HRESULT Render(HDC hDC, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                         OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                         const RECT* pRcWBounds) = 0;
  virtual HRESULT set_hPal(OLE_HANDLE hPal) = 0;
  virtual HRESULT get_CurDC(HDC* phDC) = 0;
  virtual HRESULT SelectPicture(HDC hDCIn, HDC* phDCOut, OLE_HANDLE* phBmpOut) = 0;
  virtual HRESULT get_KeepOriginalFormat(BOOL* pKeep) = 0;
  virtual HRESULT put_KeepOriginalFormat(BOOL keep) = 0;
  virtual HRESULT PictureChanged() = 0;
  virtual HRESULT SaveAsFile(IStream* pStream, BOOL fSaveMemCopy, LONG* pCbSize) = 0;
  virtual HRESULT get_Attributes(DWORD* pDwAttr) = 0;
};

// Reached through IDispatch only; its properties are read with Invoke.
struct IPictureDisp : IDispatch {};

extern "C" {
// Makes a picture of a bitmap and gives its interface riid (IUnknown,
// IPicture, IDispatch or IPictureDisp). E_POINTER for a null ppvObj,
// E_INVALIDARG for a missing or foreign description or a handle that is not a
// live bitmap, E_NOINTERFACE for another riid. On failure the bitmap stays
// the caller's and *ppvObj is nullptr.
HRESULT OleCreatePictureIndirect(PICTDESC* lpPictDesc, REFIID riid, BOOL fOwn, void** ppvObj);
}
