/*
 * Drives the LZW decoder through its COM interface: compressed bytes go in as a BSTR, the expanded
 * item comes back in a VARIANT, and failures are read from the thread's error object. The fixture
 * tests make the object directly with new, so they need a registry only where the source of an
 * error is compared. The error object outlives a call, so it is emptied before each fixture test
 * and read with com::takeerror afterwards. The last test goes through the registry,
 * CoCreateInstance and the built library instead, and is skipped when that library is absent.
 */
#include "ORVEL_Addon_Tobble/registration.h"
#include "ORVEL_Addon_Tobble/tobblelzw.h"
#include "platform/com/activation.h"
#include "platform/com/errorinfo.h"
#include "tests/fixtures/lzwencoder.h"

#include "tests/platform/com/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

using TemporaryRegistry = comtest::ScopedRegistry;

com::UniqueBstr bytestring(const Bytes& bytes) {
  return com::UniqueBstr(com::bstrfrombytes(bytes));
}

// A TobbleLzw created directly, held by one reference.
struct LzwObject {
  // The raw pointer from new is not released itself; the destructor's Release balances the
  // reference that QueryInterface hands out here.
  LzwObject() {
    auto* object = new tobble::TobbleLzw;
    object->QueryInterface(IID_ITobbleLzw, reinterpret_cast<void**>(&lzw));
  }
  ~LzwObject() { lzw->Release(); }
  ITobbleLzw* lzw = nullptr;
};

class TobbleLzwDecode : public testing::Test {
protected:
  void SetUp() override { SetErrorInfo(0, nullptr); }
  // A decoded BSTR belongs to the caller, so it is freed here; a result still at VT_EMPTY passes
  // through unharmed.
  void TearDown() override { VariantClear(&result); }

  LzwObject object;
  VARIANT result{};
};

TEST_F(TobbleLzwDecode, GivesTheExpandedItemAsAByteString) {
  Bytes item(1001, 0); // odd sizes cross as byte strings too
  // 7 and 13 share no factor, so the marker 0x90 falls on every thirteenth index from 0; the other
  // bytes cycle through 0 to 4, so index 14 holds 4.
  for (std::size_t i = 0; i < item.size(); ++i)
    item[i] = static_cast<std::uint8_t>(i * 7 % 13 == 0 ? 0x90 : i % 5);
  const auto stream = bytestring(fixtures::lzwcompress(item));

  ASSERT_EQ(object.lzw->Decode(stream.get(), &result), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(SysStringByteLen(result.bstrVal), item.size());
  EXPECT_EQ(com::bytesfrombstr(result.bstrVal), item);
}

TEST_F(TobbleLzwDecode, AnItemExpandingToNothingIsAnEmptyByteString) {
  const auto stream = bytestring(fixtures::packcodes({0x90})); // a lone marker
  ASSERT_EQ(object.lzw->Decode(stream.get(), &result), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  // A null BSTR also reports length 0, so the length check alone could not tell an empty string
  // from a missing one.
  ASSERT_NE(result.bstrVal, nullptr);
  EXPECT_EQ(SysStringByteLen(result.bstrVal), 0u);
}

TEST_F(TobbleLzwDecode, MissingPointersSetNoErrorObject) {
  const auto stream = bytestring(fixtures::packcodes({0x41}));
  EXPECT_EQ(object.lzw->Decode(nullptr, &result), E_POINTER);
  EXPECT_EQ(object.lzw->Decode(stream.get(), nullptr), E_POINTER);
  // SetUp emptied the error object, so finding none shows that neither call set one.
  EXPECT_FALSE(com::takeerror().has_value());
}

TEST_F(TobbleLzwDecode, FailureLeavesTheResultEmptyAndNamesTheRegisteredClass) {
  TemporaryRegistry registry;
  ASSERT_EQ(tobble::registerserver(registry.folder().file("ORVEL_Addon_Tobble.so")), S_OK);
  // VT_I4 owns no memory, so Decode can overwrite this value without leaking anything.
  result.vt = VT_I4; // whatever the caller left there
  result.lVal = 7;
  // One byte supplies 8 bits, but the first code takes 9.
  const auto stream = bytestring({0x41}); // no whole first code

  EXPECT_EQ(object.lzw->Decode(stream.get(), &result), E_FAIL);
  EXPECT_EQ(result.vt, VT_EMPTY);
  const auto error = com::takeerror();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->description, "Decode ERR!");
  EXPECT_EQ(error->source, "ORVEL_Addon_Tobble.TobbleLzw.1");
  EXPECT_TRUE(error->guid == GUID_NULL);
  EXPECT_EQ(error->helpfile, "");
  EXPECT_EQ(error->helpcontext, 0u);
}

TEST_F(TobbleLzwDecode, FailureOfAnUnregisteredClassHasNoSource) {
  TemporaryRegistry registry; // empty
  const auto stream = bytestring({});
  EXPECT_EQ(object.lzw->Decode(stream.get(), &result), E_FAIL);
  const auto error = com::takeerror();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->description, "Decode ERR!");
  EXPECT_EQ(error->source, "");
}

TEST_F(TobbleLzwDecode, TheObjectStaysUsableAfterAFailure) {
  const auto bad = bytestring({});
  // 257 is the first dictionary string, formed from the two codes before it, so it expands to 0x41
  // 0x42 again.
  const auto good = bytestring(fixtures::packcodes({0x41, 0x42, 257}));
  EXPECT_EQ(object.lzw->Decode(bad.get(), &result), E_FAIL);
  ASSERT_EQ(object.lzw->Decode(good.get(), &result), S_OK);
  EXPECT_EQ(com::bytesfrombstr(result.bstrVal), (Bytes{0x41, 0x42, 0x41, 0x42}));
}

// The way the program reaches the class: by identity, through the registry and the built library.
TEST(TobbleLzwLibrary, DecodesWhenCreatedThroughTheRegistry) {
  // The library is built beside the test programs.
  const fs::path folder = comtest::bindir();
  if (!fs::exists(folder / "ORVEL_Addon_Tobble.so"))
    GTEST_SKIP() << "the codec library is not built";
  TemporaryRegistry registry;
  const auto library = fs::canonical(folder / "ORVEL_Addon_Tobble.so").string();
  ASSERT_EQ(tobble::registerserver(library), S_OK);

  ITobbleLzw* lzw = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_TobbleLzw, nullptr, CLSCTX_INPROC_SERVER, IID_ITobbleLzw,
                             reinterpret_cast<void**>(&lzw)),
            S_OK);
  const auto stream = bytestring(fixtures::lzwcompress(Bytes(300, 0x11)));
  VARIANT result{};
  ASSERT_EQ(lzw->Decode(stream.get(), &result), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(com::bytesfrombstr(result.bstrVal), Bytes(300, 0x11));
  // Frees the first string before the variable is passed to Decode again; there is no fixture here
  // to do it.
  VariantClear(&result);

  const auto bad = bytestring({});
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(lzw->Decode(bad.get(), &result), E_FAIL);
  const auto error = com::takeerror();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->source, "ORVEL_Addon_Tobble.TobbleLzw.1");
  lzw->Release();
}

} // namespace
