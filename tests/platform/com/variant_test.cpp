/*
 * Tests who owns what in a VARIANT and how SAFEARRAYs store their elements, using the public calls
 * alone. The variant tests watch a reference count, a string pointer and the vt field to see what
 * clearing releases and copying duplicates. The array tests create an array, move elements through
 * index values and then destroy it. One test joins the two halves by passing the same array first
 * by reference and then by value.
 */
#include "platform/com/safearray.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// With 8-byte pointers, vt and the three reserved words take 2 + 3 * 2 = 8 bytes, which puts the
// union at offset 8 and the end at 8 + 16 = 24.
static_assert(sizeof(VARIANT) == 24, "vt, three reserved words and a 16-byte union");
static_assert(offsetof(VARIANT, lVal) == 8);

// Counts its references, to see what VariantClear and the arrays do with them.
struct CountedObject : IUnknown {
  // Starts at 1 for the test's own reference. Release does not delete at zero, because the object
  // lives on the stack and its count is read afterwards.
  ULONG refs = 1;
  HRESULT QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
};

TEST(Variant, ClearReleasesWhatItOwnsButNotReferences) {
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(v.vt, VT_EMPTY);

  CountedObject object;
  // This second reference is the one handed to the variant, so clearing must bring the count from
  // 2 back to 1.
  object.AddRef();
  v.vt = VT_UNKNOWN;
  v.punkVal = &object;
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(object.refs, 1u);
  EXPECT_EQ(v.vt, VT_EMPTY);

  LONG number = 5;
  v.vt = VT_BYREF | VT_I4;
  v.plVal = &number;
  EXPECT_EQ(VariantClear(&v), S_OK); // a reference owns nothing
  EXPECT_EQ(number, 5);
}

TEST(Variant, CopyDuplicatesStrings) {
  VARIANT a, b;
  VariantInit(&a);
  VariantInit(&b);
  a.vt = VT_BSTR;
  // The length is in bytes, and 3 is not a whole number of 16-bit characters, so the copy has to
  // go by the stored byte length.
  a.bstrVal = SysAllocStringByteLen("abc", 3);
  ASSERT_EQ(VariantCopy(&b, &a), S_OK);
  EXPECT_EQ(b.vt, VT_BSTR);
  EXPECT_NE(b.bstrVal, a.bstrVal);
  EXPECT_EQ(SysStringByteLen(b.bstrVal), 3u);
  VariantClear(&a);
  VariantClear(&b);
}

TEST(SafeArray, VectorStoresReadsAndChecksBounds) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 1, 3); // indices 1 to 3
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(SafeArrayGetDim(array), 1u);
  LONG lower = 0, upper = 0;
  EXPECT_EQ(SafeArrayGetLBound(array, 1, &lower), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(array, 1, &upper), S_OK);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 3);
  EXPECT_EQ(SafeArrayGetLBound(array, 2, &lower), DISP_E_BADINDEX);

  for (LONG i = 1; i <= 3; ++i) {
    LONG value = i * 100;
    EXPECT_EQ(SafeArrayPutElement(array, &i, &value), S_OK);
  }
  LONG index = 2, value = 0;
  EXPECT_EQ(SafeArrayGetElement(array, &index, &value), S_OK);
  EXPECT_EQ(value, 200);
  for (LONG bad : {0, 4, -1}) {
    // Reset for each index, so that a failed read that still wrote to the output would show.
    value = -7;
    EXPECT_EQ(SafeArrayGetElement(array, &bad, &value), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(value, -7);
  }
  VARTYPE vt = VT_EMPTY;
  EXPECT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
  EXPECT_EQ(vt, VT_I4);
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, StringElementsAreCopiedInAndOut) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 1);
  LONG index = 0;
  com::UniqueBstr in(SysAllocString(u"red"));
  // A string is put by passing the BSTR itself, but read by passing the address of a BSTR, which
  // the caller then frees.
  ASSERT_EQ(SafeArrayPutElement(array, &index, in.get()), S_OK);
  BSTR out = nullptr;
  ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
  EXPECT_NE(out, in.get());
  EXPECT_EQ(std::u16string(out), u"red");
  SysFreeString(out);
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, TwoDimensionsUseTheFirstIndexFirst) {
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {3, 10}}; // first dimension 0..1, second 10..12
  SAFEARRAY* array = SafeArrayCreate(VT_I2, 2, bounds);
  ASSERT_NE(array, nullptr);
  LONG upper = 0;
  SafeArrayGetUBound(array, 2, &upper);
  EXPECT_EQ(upper, 12);
  LONG where[2] = {1, 12};
  SHORT value = 42;
  EXPECT_EQ(SafeArrayPutElement(array, where, &value), S_OK);
  SHORT back = 0;
  EXPECT_EQ(SafeArrayGetElement(array, where, &back), S_OK);
  EXPECT_EQ(back, 42);
  // 12 lies outside the first dimension's 0..1, so mixing up the order of the indices is caught.
  LONG swapped[2] = {12, 1};
  EXPECT_EQ(SafeArrayGetElement(array, swapped, &back), DISP_E_BADINDEX);
  SafeArrayDestroy(array);
}

TEST(SafeArray, VariantOwnsAnArrayByValueButNotByReference) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI4, 0, 256);
  VARIANT byref;
  VariantInit(&byref);
  byref.vt = VT_BYREF | VT_ARRAY | VT_UI4;
  byref.pparray = &array;
  EXPECT_EQ(VariantClear(&byref), S_OK);
  EXPECT_EQ(SafeArrayGetDim(array), 1u); // still alive

  VARIANT byvalue;
  VariantInit(&byvalue);
  byvalue.vt = VT_ARRAY | VT_UI4;
  byvalue.parray = array;
  EXPECT_EQ(VariantClear(&byvalue), S_OK); // destroys it
}

TEST(SafeArray, LockedArrayIsNotDestroyed) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, 4);
  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
  EXPECT_NE(data, nullptr);
  // The refused destroy must leave the array whole, since it is unlocked and destroyed again
  // below.
  EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
  SafeArrayUnaccessData(array);
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  EXPECT_EQ(SafeArrayCreateVector(static_cast<VARTYPE>(36), 0, 1), nullptr);
}

} // namespace
