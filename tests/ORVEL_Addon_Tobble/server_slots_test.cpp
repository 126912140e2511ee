// The tables of methods as a client in another language sees them: slot n of
// the object's first pointer, called with the object as first argument.

#include <gtest/gtest.h>

#include "ORVEL_Addon_Tobble/module.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace {

// Makes an object through its class factory and returns the interface pointer untouched as void*;
// the caller owns its one reference.
void* create(const CLSID& clsid, const IID& iid) {
  IClassFactory* factory = nullptr;
  EXPECT_EQ(tobble::module().getclassobject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            S_OK);
  void* object = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, iid, &object), S_OK);
  factory->Release();
  return object;
}

// Calling an entry as a plain function relies on the platform passing the object of a method like
// an ordinary first argument.
template <class Function> Function slot(void* object, int index) {
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[index]);
}

using AddRefSlot = ULONG (*)(void*);
using QuerySlot = HRESULT (*)(void*, const IID*, void**);
using TypeInfoCountSlot = HRESULT (*)(void*, UINT*);

TEST(ServerSlots, IUnknownAndIDispatchComeFirst) {
  void* pic = create(CLSID_TobblePic, IID_ITobblePic);
  ASSERT_NE(pic, nullptr);
  void* same = nullptr;
  EXPECT_EQ(slot<QuerySlot>(pic, 0)(pic, &IID_IDispatch, &same), S_OK);
  EXPECT_EQ(same, pic);
  // One reference came from create and one from the query through slot 0, so AddRef makes 3. Slot
  // 2 is Release, which has the same signature and so shares the type.
  EXPECT_EQ(slot<AddRefSlot>(pic, 1)(pic), 3u);
  EXPECT_EQ(slot<AddRefSlot>(pic, 2)(pic), 2u);
  // Starts at 9 so that a 0 afterwards must have been written by the call.
  UINT count = 9;
  EXPECT_EQ(slot<TypeInfoCountSlot>(pic, 3)(pic, &count), S_OK);
  EXPECT_EQ(count, 0u);
  // Two references are left, one from create and one from the query; the second Release reaches 0.
  slot<AddRefSlot>(pic, 2)(pic);
  EXPECT_EQ(slot<AddRefSlot>(pic, 2)(pic), 0u);
}

TEST(ServerSlots, MethodsFollowFromSlotSeven) {
  void* lzw = create(CLSID_TobbleLzw, IID_ITobbleLzw);
  void* wav = create(CLSID_TobbleWav, IID_ITobbleWav);
  void* pic = create(CLSID_TobblePic, IID_ITobblePic);
  ASSERT_TRUE(lzw && wav && pic);

  // Null inputs and out-pointers tell the slots apart by their answers.
  EXPECT_EQ(slot<HRESULT (*)(void*, BSTR, VARIANT*)>(lzw, 7)(lzw, nullptr, nullptr), E_POINTER); // Decode
  EXPECT_EQ(slot<HRESULT (*)(void*, BSTR)>(wav, 9)(wav, nullptr), E_POINTER);                    // PlayWav
  // A new picture has size 0, so the variable starts at -1 to show that the getter really stored
  // its answer.
  SHORT size = -1;
  EXPECT_EQ(slot<HRESULT (*)(void*, SHORT*)>(pic, 9)(pic, &size), S_OK); // get_Width
  EXPECT_EQ(size, 0);
  size = -1;
  EXPECT_EQ(slot<HRESULT (*)(void*, SHORT*)>(pic, 10)(pic, &size), S_OK); // get_Height
  EXPECT_EQ(size, 0);
  EXPECT_EQ(slot<HRESULT (*)(void*, LONG, SHORT, IDispatch**)>(pic, 8)(pic, 0, 0, nullptr),
            E_POINTER);                                                              // CreatePic
  EXPECT_EQ(slot<HRESULT (*)(void*, SHORT, LONG)>(pic, 12)(pic, 0, 0x123456), S_OK); // SetPalEntry

  // The cast from void* holds because the IUnknown methods fill the first three slots of each
  // interface.
  static_cast<IUnknown*>(lzw)->Release();
  static_cast<IUnknown*>(wav)->Release();
  static_cast<IUnknown*>(pic)->Release();
}

} // namespace
