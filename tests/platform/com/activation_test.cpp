/*
 * Tests class activation and the ProgID translations against a scoped registry created by each
 * test. registerclass() enters one made-up class, and the tests then check that an unregistered
 * class, an absent library, an unfit library and an unreadable registry each give their own error
 * code.
 */
#include "platform/com/activation.h"

#include <gtest/gtest.h>

#include "platform/com/registry.h"
#include "tests/platform/com/testenv.h"

namespace {

// {0BADC0DE-0000-4000-8000-000000000001}
constexpr CLSID testclass = {0x0BADC0DE, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
const std::string classkey = "CLSID\\{0BADC0DE-0000-4000-8000-000000000001}";

// Enters the class with its library and ProgID, and the ProgID with its class, so lookups work in
// both directions. A second call puts the new library path in place of the old.
void registerclass(const std::string& library) {
  ASSERT_EQ(com::Registry::update([&](com::RegistryTree& t) {
              t.setvalue(classkey + "\\InprocServer32", "", library);
              t.setvalue(classkey + "\\ProgID", "", "Test.Class.1");
              t.setvalue("Test.Class.1\\CLSID", "", "{0BADC0DE-0000-4000-8000-000000000001}");
              return S_OK;
            }),
            S_OK);
}

TEST(Activation, UnregisteredClassIsReportedAsNotRegistered) {
  comtest::ScopedRegistry registry;
  // Starts out non-null so that the later check proves the failed call cleared it.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(testclass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CoCreateInstance(testclass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, nullptr), E_POINTER);
}

TEST(Activation, MissingOrUnfitLibraryIsNotMistakenForNotRegistered) {
  comtest::ScopedRegistry registry;
  void* object = nullptr;
  registerclass(registry.folder().file("absent.so"));
  EXPECT_EQ(CoCreateInstance(testclass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            HRESULT_FROM_WIN32(126));

  registerclass(comtest::bindir() + "/liborvel_com.so"); // a library without DllGetClassObject
  EXPECT_EQ(CoCreateInstance(testclass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            CO_E_ERRORINDLL);
}

TEST(Activation, DamagedRegistryIsAReadFailure) {
  comtest::ScopedRegistry registry;
  comtest::writefile(registry.file(), "garbage");
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(testclass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
            REGDB_E_READREGDB);
}

TEST(Activation, ProgIdsTranslateBothWays) {
  comtest::ScopedRegistry registry;
  LPOLESTR progid = nullptr;
  EXPECT_EQ(ProgIDFromCLSID(testclass, &progid), REGDB_E_CLASSNOTREG);
  // The translations load no library, so a path that leads nowhere is enough.
  registerclass("/nowhere.so");
  ASSERT_EQ(ProgIDFromCLSID(testclass, &progid), S_OK);
  EXPECT_EQ(std::u16string(progid), u"Test.Class.1");
  // The string was allocated for the caller, who has to free it.
  CoTaskMemFree(progid);

  CLSID clsid{};
  // The ProgID was registered with capitals, so finding it here shows that the lookup ignores
  // case.
  ASSERT_EQ(CLSIDFromProgID(u"test.class.1", &clsid), S_OK);
  EXPECT_TRUE(clsid == testclass);
  EXPECT_EQ(CLSIDFromProgID(u"No.Such.1", &clsid), CO_E_CLASSSTRING);
}

} // namespace
