// Picture objects: interfaces, the handle, and ownership of the bitmap.
#include <gtest/gtest.h>

#include "platform/com/olepicture.h"
#include "platform/com/variant.h"

namespace {

// The empty braces leave the palette null, which creation insists on, and the size has to be
// filled in because a wrong one is refused.
PICTDESC bitmapdesc(HBITMAP bitmap) {
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_BITMAP;
  desc.bmp.hbitmap = bitmap;
  return desc;
}

// An OLE_HANDLE is 32 bits wide, so on a 64-bit platform this keeps only the low half of the
// pointer. Comparisons with a picture's handle have to go through the same narrowing.
OLE_HANDLE handleof(HBITMAP bitmap) {
  return static_cast<OLE_HANDLE>(reinterpret_cast<std::uintptr_t>(bitmap));
}

TEST(OlePicture, OwnedBitmapLivesExactlyAsLongAsThePicture) {
  // Taken before anything is created, so that the comparison at the end reveals a leaked object.
  const UINT before = GdiLiveObjectCount();
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 96, 48);
  PICTDESC desc = bitmapdesc(bitmap);
  IDispatch* dispatch = nullptr;
  // TRUE passes the bitmap to the picture on success, so the test must not delete it afterwards.
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE, reinterpret_cast<void**>(&dispatch)), S_OK);

  IPicture* picture = nullptr;
  ASSERT_EQ(dispatch->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&picture)), S_OK);
  OLE_HANDLE handle = 0;
  EXPECT_EQ(picture->get_Handle(&handle), S_OK);
  EXPECT_EQ(handle, handleof(bitmap));
  SHORT type = 0;
  EXPECT_EQ(picture->get_Type(&type), S_OK);
  EXPECT_EQ(type, PICTYPE_BITMAP);
  LONG width = 0, height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  EXPECT_EQ(width, 2540); // 96 pixels: one inch in 0.01 mm
  // The same scale for the height: 48 * 2540 / 96 = 1270.
  EXPECT_EQ(height, 1270);
  EXPECT_EQ(picture->get_Handle(nullptr), E_POINTER);

  // Creation and QueryInterface each gave one reference to the same object, so one remains after
  // this call.
  EXPECT_EQ(picture->Release(), 1u);
  EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP); // one reference left
  EXPECT_EQ(dispatch->Release(), 0u);
  // The handle is stale by now and is only asked for its type; 0 means that it names no object.
  EXPECT_EQ(GetObjectType(bitmap), 0u); // deleted with the picture
  EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(OlePicture, NotOwnedBitmapSurvivesThePicture) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
  PICTDESC desc = bitmapdesc(bitmap);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IUnknown, FALSE, reinterpret_cast<void**>(&unknown)), S_OK);
  // This drops the only reference. With FALSE at creation the bitmap stays with the test, which
  // has to delete it below.
  unknown->Release();
  EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP);
  DeleteObject(bitmap);
}

TEST(OlePicture, InterfacesAnsweredAndRefused) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
  PICTDESC desc = bitmapdesc(bitmap);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, reinterpret_cast<void**>(&unknown)), S_OK);
  void* a = nullptr;
  void* b = nullptr;
  EXPECT_EQ(unknown->QueryInterface(IID_IDispatch, &a), S_OK);
  EXPECT_EQ(unknown->QueryInterface(IID_IPictureDisp, &b), S_OK);
  EXPECT_EQ(a, b); // one dispatch interface
  void* c = nullptr;
  EXPECT_EQ(unknown->QueryInterface(IID_IUnknown, &c), S_OK);
  // COM compares objects by their IUnknown pointer, so a query for it has to give the same address
  // each time.
  EXPECT_EQ(c, unknown); // the identity is the picture interface
  // A non-null start value shows that a refused query clears the pointer.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(unknown->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  static_cast<IUnknown*>(a)->Release();
  static_cast<IUnknown*>(b)->Release();
  static_cast<IUnknown*>(c)->Release();
  // The three successful queries are paid back above, so this is the reference from creation and
  // the count reaches 0.
  EXPECT_EQ(unknown->Release(), 0u);
  EXPECT_EQ(GetObjectType(bitmap), 0u);
}

TEST(OlePicture, HandlePropertyThroughDispatch) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 3);
  PICTDESC desc = bitmapdesc(bitmap);
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE, reinterpret_cast<void**>(&dispatch)), S_OK);
  OLECHAR name[] = u"handle"; // names compare without regard to case
  LPOLESTR names[] = {name};
  DISPID id = 99;
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, DISPID_PICT_HANDLE);
  // One letter longer than the real name, so a match on the beginning is not enough.
  OLECHAR wrong[] = u"Handles";
  names[0] = wrong;
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);

  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(dispatch->Invoke(DISPID_PICT_HANDLE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                             nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  // The handle travels as a signed VT_I4 and is cast back to unsigned for the comparison.
  EXPECT_EQ(static_cast<OLE_HANDLE>(result.lVal), handleof(bitmap));
  EXPECT_EQ(
      dispatch->Invoke(DISPID_PICT_TYPE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
      S_OK);
  EXPECT_EQ(result.vt, VT_I2);
  EXPECT_EQ(result.iVal, PICTYPE_BITMAP);
  EXPECT_EQ(dispatch->Invoke(77, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The handle can only be read; an attempt to set it gives the same code as an unknown id.
  EXPECT_EQ(dispatch->Invoke(DISPID_PICT_HANDLE, IID_NULL, 0, DISPATCH_PROPERTYPUT, &none, &result, nullptr,
                             nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The last reference: the picture goes and takes the bitmap with it.
  dispatch->Release();
}

TEST(OlePicture, RefusedDescriptionsLeaveTheBitmapToTheCaller) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
  HBRUSH brush = CreateSolidBrush(0);
  // Each case asks for ownership with TRUE and has to fail, and a failed call must not take the
  // bitmap. That is why the loop checks the same bitmap after every case.
  struct Case {
    const char* what;
    PICTDESC desc;
    IID iid;
    HRESULT expected;
  };
  PICTDESC shortdesc = bitmapdesc(bitmap);
  shortdesc.cbSizeofstruct = 4;
  PICTDESC icon = bitmapdesc(bitmap);
  icon.picType = 3;
  // The description claims a bitmap but the handle is a brush, so the type of the object itself
  // has to be checked.
  PICTDESC notbitmap = bitmapdesc(reinterpret_cast<HBITMAP>(brush));
  PICTDESC palette = bitmapdesc(bitmap);
  palette.bmp.hpal = reinterpret_cast<HPALETTE>(1);
  const Case cases[] = {
      {"short description", shortdesc, IID_IPicture, E_INVALIDARG},
      {"not a bitmap picture", icon, IID_IPicture, E_INVALIDARG},
      {"handle of a brush", notbitmap, IID_IPicture, E_INVALIDARG},
      {"stale handle", bitmapdesc(reinterpret_cast<HBITMAP>(0x7FFFFFF0)), IID_IPicture, E_INVALIDARG},
      {"with a palette", palette, IID_IPicture, E_INVALIDARG},
      {"foreign interface", bitmapdesc(bitmap), IID_IClassFactory, E_NOINTERFACE},
  };
  // Taken by copy because the call wants a pointer to a description that is not const.
  for (Case c : cases) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(OleCreatePictureIndirect(&c.desc, c.iid, TRUE, &out), c.expected) << c.what;
    EXPECT_EQ(out, nullptr) << c.what;
    EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP) << c.what;
  }
  PICTDESC desc = bitmapdesc(bitmap);
  EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, nullptr), E_POINTER);
  void* out = nullptr;
  EXPECT_EQ(OleCreatePictureIndirect(nullptr, IID_IPicture, TRUE, &out), E_INVALIDARG);
  // No creation succeeded, so both objects still belong to the test.
  DeleteObject(bitmap);
  DeleteObject(brush);
}

} // namespace
