/*
 * Drives the dispatcher, which calls the slots of a COM interface from a table of method
 * descriptions, against a small fake object. calcdesc builds the table from the member pointers of
 * ICalc; the tests hand it to dispatchgetids and dispatchinvoke, the latter with a Calc whose
 * fields show what reached the slot. Calc refuses the IDispatch calls itself, so the results come
 * from the com functions alone. The last test registers a type library with the same description
 * in an in-memory registry tree and removes it again.
 */
#include "platform/com/typelib.h"

#include <gtest/gtest.h>

#include "platform/com/errorinfo.h"

namespace {

// A small dual interface to drive the dispatcher with.
struct ICalc : IDispatch {
  // The signatures matter as much as the names: describemethod takes the parameter types from
  // them, and the trailing pointers of Add, Echo and get_Last come back as the result of the call.
  virtual HRESULT Add(SHORT a, LONG b, LONG* sum) = 0;
  virtual HRESULT Echo(BSTR text, BSTR* copy) = 0;
  virtual HRESULT get_Last(SHORT* value) = 0;
  virtual HRESULT Fail(VARIANT anything) = 0;
};

// Lives on the stack of a test, so AddRef and Release return a constant and nothing is ever
// deleted. last and seen keep what the slots were given.
struct Calc final : ICalc {
  SHORT last = 0;
  VARTYPE seen = VT_EMPTY;
  HRESULT QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT Add(SHORT a, LONG b, LONG* sum) override {
    if (!sum)
      return E_POINTER;
    last = a;
    *sum = a + b;
    return S_OK;
  }
  // Copies by byte length and not by character count, so a string with an odd number of bytes
  // keeps its last one. The caller owns the copy.
  HRESULT Echo(BSTR text, BSTR* copy) override {
    *copy = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    return S_OK;
  }
  HRESULT get_Last(SHORT* value) override {
    *value = last;
    return S_OK;
  }
  HRESULT Fail(VARIANT anything) override {
    seen = anything.vt;
    // The error object has to be set before the return, because the dispatcher collects it after
    // the failed call to fill the EXCEPINFO.
    com::seterror("Failed on purpose", "Calc.1");
    return E_FAIL;
  }
};

const com::InterfaceDesc& calcdesc() {
  // Built once, on first use, so references into it stay valid for the whole run. The numbers 1 to
  // 4 are the ids the tests invoke by, and the parameter names follow the order of the signature,
  // outputs included.
  static const com::InterfaceDesc desc{
      "ICalc",
      "ICalc Interface",
      {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
      {com::describemethod<&ICalc::Add>("Add", 1, DISPATCH_METHOD, {"a", "b", "sum"}),
       com::describemethod<&ICalc::Echo>("Echo", 2, DISPATCH_METHOD, {"text", "copy"}),
       com::describemethod<&ICalc::get_Last>("Last", 3, DISPATCH_PROPERTYGET, {"value"}),
       com::describemethod<&ICalc::Fail>("Fail", 4, DISPATCH_METHOD, {"anything"})}};
  return desc;
}

VARIANT i4(LONG v) {
  VARIANT r;
  VariantInit(&r);
  r.vt = VT_I4;
  r.lVal = v;
  return r;
}

TEST(Dispatch, DescriptionFollowsTheSlotSignatures) {
  const com::MethodDesc& add = calcdesc().methods[0];
  ASSERT_EQ(add.params.size(), 3u);
  EXPECT_EQ(add.params[0].vt, VT_I2);
  EXPECT_EQ(add.params[1].vt, VT_I4);
  // LONG* is described by the type it points at; that it is an output shows in retval.
  EXPECT_EQ(add.params[2].vt, VT_I4);
  EXPECT_TRUE(add.params[2].retval);
  // The result is not an input: of the three parameters only a and b count.
  EXPECT_EQ(add.inputcount(), 2);
  EXPECT_EQ(calcdesc().methods[3].params[0].vt, VT_VARIANT);
}

TEST(Dispatch, NamesResolveWithoutRegardToCase) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"aDD"), const_cast<LPOLESTR>(u"B"), const_cast<LPOLESTR>(u"zz")};
  DISPID ids[3];
  // The first name is the member and those after it are its parameters, whose ids are positions
  // counted from zero. Both ids are 1 here by coincidence.
  EXPECT_EQ(com::dispatchgetids(calcdesc(), names, 2, ids), S_OK);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 1); // parameter b is the second
  // One unknown parameter name fails the whole call, yet its entry is still written.
  EXPECT_EQ(com::dispatchgetids(calcdesc(), names, 3, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[2], DISPID_UNKNOWN);
  LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Multiply")};
  EXPECT_EQ(com::dispatchgetids(calcdesc(), unknown, 1, ids), DISP_E_UNKNOWNNAME);
}

TEST(Dispatch, InvokeTakesArgumentsLastFirstAndConvertsThem) {
  Calc calc;
  // DISPPARAMS lists arguments from last to first. Both come as VT_I4, so a has to be narrowed to
  // a short before the slot is called, and 7 + 1000 gives 1007.
  VARIANT args[2] = {i4(1000), i4(7)}; // b = 1000, a = 7
  DISPPARAMS params{args, nullptr, 2, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 1007);
  EXPECT_EQ(calc.last, 7);

  // a property may be read with the method flag too, as script clients do
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(com::dispatchinvoke(calcdesc(), &calc, 3, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result,
                                nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_I2);
  EXPECT_EQ(result.iVal, 7);
}

TEST(Dispatch, InvokeRefusesBadCalls) {
  Calc calc;
  UINT argerr = 99;
  VARIANT big[2] = {i4(0), i4(40000)}; // a = 40000 does not fit a short
  DISPPARAMS overflow{big, nullptr, 2, 0};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_METHOD, &overflow, nullptr, nullptr, &argerr),
            DISP_E_OVERFLOW);
  // The index counts in the reversed array, where a is the second entry.
  EXPECT_EQ(argerr, 1u);

  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = nullptr;
  VARIANT mixed[2] = {text, i4(1)};
  DISPPARAMS mismatch{mixed, nullptr, 2, 0};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_METHOD, &mismatch, nullptr, nullptr, &argerr),
            DISP_E_TYPEMISMATCH);
  // The string stands first in the array and so is meant for b, which takes a number.
  EXPECT_EQ(argerr, 0u);

  DISPPARAMS one{big, nullptr, 1, 0};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 9, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // Id 1 exists, but only as a method: the flags have to match as well as the id.
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_PROPERTYPUT, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  DISPID named = 0;
  // The array still holds the 40000 that overflows above, so the refusal of named arguments has to
  // come before any conversion.
  DISPPARAMS withnames{big, &named, 2, 1};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 1, DISPATCH_METHOD, &withnames, nullptr, nullptr, nullptr),
            DISP_E_NONAMEDARGS);
}

TEST(Dispatch, ByReferenceArgumentsAndStringsPassThrough) {
  Calc calc;
  com::UniqueBstr in(SysAllocStringByteLen("odd", 3));
  // Only borrowed: in still owns the string and frees it at the end of the test.
  BSTR inref = in.get();
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BYREF | VT_BSTR;
  arg.pbstrVal = &inref;
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(com::dispatchinvoke(calcdesc(), &calc, 2, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(SysStringByteLen(result.bstrVal), 3u);
  // The string in the result belongs to the caller, and VariantClear frees it.
  VariantClear(&result);
}

TEST(Dispatch, FailureBecomesAnExceptionWithTheErrorObject) {
  Calc calc;
  // A null array is enough, since Fail looks at the type alone.
  SAFEARRAY* nothing = nullptr;
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BYREF | VT_ARRAY | VT_UI4;
  arg.pparray = &nothing;
  DISPPARAMS params{&arg, nullptr, 1, 0};
  EXCEPINFO info{};
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 4, DISPATCH_METHOD, &params, nullptr, &info, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(calc.seen, VT_BYREF | VT_ARRAY | VT_UI4); // a VARIANT parameter gets the argument as it came
  EXPECT_EQ(info.scode, E_FAIL);
  EXPECT_EQ(com::bstrtoutf8(info.bstrDescription), "Failed on purpose");
  EXPECT_EQ(com::bstrtoutf8(info.bstrSource), "Calc.1");
  // The caller owns the strings in an EXCEPINFO.
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrSource);

  // With no EXCEPINFO to fill, the slot's own code comes back in place of DISP_E_EXCEPTION.
  EXPECT_EQ(com::dispatchinvoke(calcdesc(), &calc, 4, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            E_FAIL);
}

TEST(TypeLibRegistration, WritesAndRemovesTheTypeLibKeys) {
  com::TypeLibDesc lib{"CalcLib",
                       "Calc 1.0 Type-library",
                       {0xAAAA, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}},
                       1,
                       0,
                       0x409,
                       {calcdesc()},
                       {}};
  com::RegistryTree tree;
  // A second version under the same GUID, so that removing 1.0 can be told apart from removing the
  // whole library key.
  tree.setvalue("TypeLib\\{0000AAAA-0001-0002-0304-05060708090A}\\2.0", "", "another version");
  com::registertypelib(tree, lib, "/opt/calc.so", "/opt");
  const std::string key = "TypeLib\\{0000AAAA-0001-0002-0304-05060708090A}\\1.0";
  EXPECT_EQ(tree.value(key), "Calc 1.0 Type-library");
  EXPECT_EQ(tree.value(key + "\\409\\win32"), "/opt/calc.so");
  EXPECT_EQ(tree.value(key + "\\HELPDIR"), "/opt");
  EXPECT_EQ(tree.value(key + "\\FLAGS"), "0");
  EXPECT_EQ(tree.value("Interface\\{12345678-0000-0000-0000-000000000001}"), "ICalc");

  com::unregistertypelib(tree, lib);
  EXPECT_FALSE(tree.haskey(key));
  EXPECT_TRUE(tree.haskey("TypeLib\\{0000AAAA-0001-0002-0304-05060708090A}\\2.0")); // other versions stay
  EXPECT_FALSE(tree.haskey("Interface\\{12345678-0000-0000-0000-000000000001}"));
}

} // namespace
