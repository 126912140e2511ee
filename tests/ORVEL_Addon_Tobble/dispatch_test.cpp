// Late-bound calls into the codec classes through IDispatch.

#include <gtest/gtest.h>

#include "ORVEL_Addon_Tobble/module.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/errorinfo.h"
#include "tests/fixtures/lzwencoder.h"

namespace {

// Gets the class factory from the module and asks it for one object. The caller owns the single
// reference it returns and must Release it. The checks are EXPECT because gtest's ASSERT cannot be
// used in a function that returns a value, so callers test the pointer themselves.
template <class Itf> Itf* create(const CLSID& clsid, const IID& iid) {
  IClassFactory* factory = nullptr;
  EXPECT_EQ(tobble::module().getclassobject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            S_OK);
  Itf* object = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, iid, reinterpret_cast<void**>(&object)), S_OK);
  factory->Release();
  return object;
}

DISPID idof(IDispatch* object, const char16_t* name) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  // -99 is no identity that the tests expect, so a lookup that left the id unwritten would show up
  // in the caller's comparison.
  DISPID id = -99;
  EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK) << com::toutf8(name);
  return id;
}

// Late-bound clients may keep these numbers, so reordering members breaks them. In each list the
// identity is the member's position counted from 1.
TEST(TobbleDispatch, NamesGiveTheDispatchIdentitiesInSlotOrder) {
  struct Case {
    const CLSID& clsid;
    const IID& iid;
    std::vector<std::pair<const char16_t*, DISPID>> members;
  } cases[] = {
      {CLSID_TobbleLzw, IID_ITobbleLzw, {{u"Decode", 1}}},
      {CLSID_TobbleWav, IID_ITobbleWav, {{u"MakeSnd1FromWav", 1}, {u"MakeWavFromSnd1", 2}, {u"PlayWav", 3}}},
      {CLSID_TobblePic,
       IID_ITobblePic,
       {{u"LoadIMG1", 1},
        {u"CreatePic", 2},
        {u"Width", 3},
        {u"Height", 4},
        {u"SetPal", 5},
        {u"SetPalEntry", 6},
        {u"SaveToBMP", 7}}},
  };
  for (const Case& c : cases) {
    IDispatch* object = create<IDispatch>(c.clsid, c.iid);
    ASSERT_NE(object, nullptr);
    for (const auto& [name, id] : c.members)
      EXPECT_EQ(idof(object, name), id) << com::toutf8(name);
    // Starts at 9 so that the 0 checked below must have been written by the call.
    UINT count = 9;
    EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Decode")};
    DISPID id;
    // The interface id argument is reserved and must be IID_NULL. Any other id is refused, even
    // for a name the class does have.
    EXPECT_EQ(object->GetIDsOfNames(IID_IDispatch, names, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
    object->Release();
  }
}

TEST(TobbleDispatch, DecodeByNameRoundTripsAByteString) {
  ITobbleLzw* lzw = create<ITobbleLzw>(CLSID_TobbleLzw, IID_ITobbleLzw);
  ASSERT_NE(lzw, nullptr);
  const fixtures::Bytes item = {0x00, 0x90, 0x41, 0x41, 0x41,
                                0x41, 0x41, 0xFF, 0x07}; // with a run and a 0x90
  const fixtures::Bytes packed = fixtures::lzwcompress(item);

  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  // The string carries raw bytes, not text. The variant owns it until VariantClear.
  arg.bstrVal = com::bstrfrombytes(packed);
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  // The lookup uses "decode" in lower case while the member is listed as "Decode", so this also
  // checks that names match without regard to case.
  ASSERT_EQ(
      lzw->Invoke(idof(lzw, u"decode"), IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
      S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(com::bytesfrombstr(result.bstrVal), item);
  VariantClear(&result);
  VariantClear(&arg);
  lzw->Release();
}

TEST(TobbleDispatch, FailedCallArrivesAsAnExceptionWithTheDescription) {
  ITobbleLzw* lzw = create<ITobbleLzw>(CLSID_TobbleLzw, IID_ITobbleLzw);
  ASSERT_NE(lzw, nullptr);
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  arg.bstrVal = SysAllocStringByteLen("", 0); // an empty code stream does not expand
  DISPPARAMS params{&arg, nullptr, 1, 0};
  EXCEPINFO info{};
  // The return value says only that the method failed; its own error code and text travel in info.
  EXPECT_EQ(lzw->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &info, nullptr), DISP_E_EXCEPTION);
  EXPECT_EQ(info.scode, E_FAIL);
  EXPECT_EQ(com::bstrtoutf8(info.bstrDescription), "Decode ERR!");
  // The strings in EXCEPINFO belong to the caller. Because info starts zeroed, freeing a string
  // that was not filled in is harmless.
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrSource);
  VariantClear(&arg);
  lzw->Release();
}

TEST(TobbleDispatch, PropertyReadsMatchTheDirectCall) {
  ITobblePic* pic = create<ITobblePic>(CLSID_TobblePic, IID_ITobblePic);
  ASSERT_NE(pic, nullptr);
  SHORT direct = -1;
  ASSERT_EQ(pic->get_Width(&direct), S_OK);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(pic->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I2);
  EXPECT_EQ(result.iVal, direct);
  // Identity 3 exists, but only for reading: asking for a property write must report the member as
  // not found.
  EXPECT_EQ(pic->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYPUT, &none, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  pic->Release();
}

} // namespace
