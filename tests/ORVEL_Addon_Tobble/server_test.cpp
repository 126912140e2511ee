// The server shell in-process: class factories, identities of the objects,
// error-support answers and the error reports' source.

#include <gtest/gtest.h>

#include "ORVEL_Addon_Tobble/module.h"
#include "ORVEL_Addon_Tobble/registration.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "ORVEL_Addon_Tobble/tobbleerror.h"
#include "platform/com/errorinfo.h"
#include "platform/com/registry.h"
#include "tests/platform/com/testenv.h"

namespace {

struct ClassCase {
  const char* name;
  const CLSID& clsid;
  const IID& iid;
  const char* progid;
};

const ClassCase classes[] = {
    {"TobbleLzw", CLSID_TobbleLzw, IID_ITobbleLzw, "ORVEL_Addon_Tobble.TobbleLzw.1"},
    {"TobbleWav", CLSID_TobbleWav, IID_ITobbleWav, "ORVEL_Addon_Tobble.TobbleWav.1"},
    {"TobblePic", CLSID_TobblePic, IID_ITobblePic, "ORVEL_Addon_Tobble.TobblePic.1"},
};

// The caller owns the returned reference and must release it, as it counts towards the module's
// lock count.
IClassFactory* factoryof(const CLSID& clsid) {
  IClassFactory* factory = nullptr;
  EXPECT_EQ(tobble::module().getclassobject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            S_OK);
  return factory;
}

TEST(Server, EveryClassAnswersItsIdentitiesWithOnePointer) {
  for (const ClassCase& c : classes) {
    SCOPED_TRACE(c.name);
    IClassFactory* factory = factoryof(c.clsid);
    ASSERT_NE(factory, nullptr);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    // The object is used further below, so it must not depend on its factory reference staying
    // alive.
    factory->Release();

    void* own = nullptr;
    void* dispatch = nullptr;
    ASSERT_EQ(unknown->QueryInterface(c.iid, &own), S_OK);
    ASSERT_EQ(unknown->QueryInterface(IID_IDispatch, &dispatch), S_OK);
    // The object's own interface, IDispatch and IUnknown share one address, so a client may use
    // any of these pointers for the others' methods.
    EXPECT_EQ(own, static_cast<void*>(unknown));
    EXPECT_EQ(dispatch, own);

    ISupportErrorInfo* support = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(c.iid), S_OK);
    // Error objects are promised for the class's own interface only, not for the base interfaces
    // it inherits.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IUnknown), S_FALSE);

    // Starts as a non-null dummy, so a null afterwards proves that the refused query cleared it.
    void* foreign = reinterpret_cast<void*>(1);
    EXPECT_EQ(unknown->QueryInterface(IID_IClassFactory, &foreign), E_NOINTERFACE);
    EXPECT_EQ(foreign, nullptr);
    EXPECT_EQ(unknown->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

    support->Release();
    static_cast<IUnknown*>(dispatch)->Release();
    static_cast<IUnknown*>(own)->Release();
    // Creation and three queries made four references; this is the last of them.
    EXPECT_EQ(unknown->Release(), 0u);
  }
}

TEST(Server, FactoryRefusesAggregationAndDropsRefusedObjects) {
  IClassFactory* factory = factoryof(CLSID_TobbleLzw);
  ASSERT_NE(factory, nullptr);
  // Taken while the factory reference is held, so that reference is in both counts and only a
  // leaked object could make them differ.
  const long before = tobble::module().lockcount();
  void* object = reinterpret_cast<void*>(1);
  IUnknown* outer = factory; // any object will do
  EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_ITobblePic, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(tobble::module().lockcount(), before); // the refused object is gone again
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
  factory->Release();
}

TEST(Server, ClassObjectsAreCachedAndUnknownClassesRefused) {
  IClassFactory* first = factoryof(CLSID_TobblePic);
  IClassFactory* second = factoryof(CLSID_TobblePic);
  // Both references are still held here, so equal addresses cannot come from reused memory.
  EXPECT_EQ(first, second);
  first->Release();
  second->Release();

  void* object = reinterpret_cast<void*>(1);
  // An interface identifier stands in for a class identifier here: a valid GUID that names no
  // class of the module.
  EXPECT_EQ(tobble::module().getclassobject(IID_ITobblePic, IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(tobble::module().getclassobject(CLSID_TobbleLzw, IID_IClassFactory, nullptr), E_POINTER);
}

TEST(Server, LiveObjectsAndExtraFactoryReferencesHoldTheModule) {
  // The module is shared by the tests of this program, so counts are compared with this starting
  // value and not with 0.
  const long idle = tobble::module().lockcount();
  IClassFactory* factory = factoryof(CLSID_TobbleWav);
  // The module's own cached reference is not counted; otherwise the count could not return to idle
  // once the client releases its own.
  EXPECT_EQ(tobble::module().lockcount(), idle + 1); // the client's factory reference
  IUnknown* object = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
  EXPECT_EQ(tobble::module().lockcount(), idle + 2);
  factory->Release();
  EXPECT_EQ(tobble::module().lockcount(), idle + 1);
  object->Release();
  EXPECT_EQ(tobble::module().lockcount(), idle);
  factory = factoryof(CLSID_TobbleWav);
  // The lock belongs to the module and not to this reference, so it still counts after the factory
  // is released: idle + 1.
  factory->LockServer(1);
  factory->Release();
  EXPECT_EQ(tobble::module().lockcount(), idle + 1);
  factory = factoryof(CLSID_TobbleWav);
  // The unlock goes through a newly fetched factory reference, and the count still returns to
  // idle.
  factory->LockServer(0);
  factory->Release();
  EXPECT_EQ(tobble::module().lockcount(), idle);
}

TEST(Server, ErrorReportsNameTheRegisteredProgIdOrNoSource) {
  comtest::ScopedRegistry registry;
  // Without an explicit result code the report returns E_FAIL; the description is kept even though
  // no ProgID can be found.
  EXPECT_EQ(tobble::reporterror(CLSID_TobbleLzw, "Decode ERR!"), E_FAIL);
  std::optional<com::ErrorDetails> unregistered = com::takeerror();
  ASSERT_TRUE(unregistered);
  EXPECT_EQ(unregistered->description, "Decode ERR!");
  EXPECT_EQ(unregistered->source, "");

  // Only the ProgIDs written here matter; no class is created through this path.
  ASSERT_EQ(tobble::registerserver("/opt/orvel/ORVEL_Addon_Tobble.so"), S_OK);
  for (const ClassCase& c : classes) {
    // A code given by the caller is passed back unchanged, so a method can return the result of
    // reporterror directly.
    EXPECT_EQ(tobble::reporterror(c.clsid, "Some ERR!", E_INVALIDARG), E_INVALIDARG);
    std::optional<com::ErrorDetails> error = com::takeerror();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->source, c.progid);
    EXPECT_TRUE(error->guid == GUID_NULL);
    EXPECT_EQ(error->helpfile, "");
  }
}

} // namespace
