// Registration through the built regsvr and library, and creation of the
// classes through the registry as the program does it.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/registry.h"
#include "tests/platform/com/testenv.h"

namespace {

// Written in braces and upper case because the registry values are compared with it as plain
// strings.
const std::string libid = "{93B6CADC-5281-467B-B453-FAE34A1632AB}";

struct ClassKeys {
  const char* clsid;
  const char* progid;
  const char* independent;
  const char* description;
};

// The order matters: tests below take index 0 for TobbleLzw and index 2 for TobblePic.
const ClassKeys classes[] = {
    {"{289FCF71-4EB0-4BC1-A5FD-4A88F842426C}", "ORVEL_Addon_Tobble.TobbleLzw.1",
     "ORVEL_Addon_Tobble.TobbleLzw", "TobbleLzw Class"},
    {"{CBCE56C1-7A39-4B7E-9A68-79CCE47EBC8C}", "ORVEL_Addon_Tobble.TobbleWav.1",
     "ORVEL_Addon_Tobble.TobbleWav", "TobbleWav Class"},
    {"{D589983D-1F09-4BE2-BAAF-BFFD1A9876F5}", "ORVEL_Addon_Tobble.TobblePic.1",
     "ORVEL_Addon_Tobble.TobblePic", "TobblePic Class"},
};

std::string library() {
  return comtest::bindir() + "/ORVEL_Addon_Tobble.so";
}

// Runs regsvr with the given arguments (quiet); its exit status.
int regsvr(const std::string& arguments, const std::string& prefix = "") {
  // The single quotes keep a folder name with spaces in one word. The prefix runs in the same
  // shell first, so a cd or a ulimit there applies to regsvr but not to this test process.
  std::string command = prefix + "'" + comtest::bindir() + "/regsvr' " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  // A shell that did not exit normally gives -1, which cannot be mistaken for the success status
  // 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Registration, WritesEveryClassKeyAndTheTypeLibrary) {
  comtest::ScopedRegistry registry;
  ASSERT_EQ(regsvr("'" + library() + "'"), 0);
  // regsvr ran as a separate process, so the tree is loaded afresh to see what it stored.
  com::RegistryTree tree = com::Registry::load();
  // The registered path is the resolved one, so the expected value must have its links and
  // relative parts resolved too.
  char full[PATH_MAX];
  ASSERT_TRUE(realpath(library().c_str(), full));
  for (const ClassKeys& c : classes) {
    SCOPED_TRACE(c.progid);
    const std::string key = std::string("CLSID\\") + c.clsid;
    EXPECT_EQ(tree.value(c.progid), c.description);
    EXPECT_EQ(tree.value(std::string(c.progid) + "\\CLSID"), c.clsid);
    EXPECT_EQ(tree.value(c.independent), c.description);
    EXPECT_EQ(tree.value(std::string(c.independent) + "\\CLSID"), c.clsid);
    EXPECT_EQ(tree.value(std::string(c.independent) + "\\CurVer"), c.progid);
    EXPECT_EQ(tree.value(key), c.description);
    EXPECT_EQ(tree.value(key + "\\ProgID"), c.progid);
    EXPECT_EQ(tree.value(key + "\\VersionIndependentProgID"), c.independent);
    // This key counts by its presence alone, so it must exist and hold no values.
    EXPECT_TRUE(tree.haskey(key + "\\Programmable"));
    EXPECT_TRUE(tree.values(key + "\\Programmable").empty());
    EXPECT_EQ(tree.value(key + "\\InprocServer32"), std::string(full));
    EXPECT_EQ(tree.value(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(tree.value(key + "\\TypeLib"), libid);
  }
  const std::string typelib = "TypeLib\\" + libid + "\\1.0";
  EXPECT_EQ(tree.value(typelib), "ORVEL_Addon_Tobble 1.0 Type-library");
  EXPECT_EQ(tree.value(typelib + "\\409\\win32"), std::string(full));
  EXPECT_EQ(tree.value(typelib + "\\HELPDIR"), std::filesystem::path(full).parent_path().string());
}

TEST(Registration, ReRegistrationDropsStaleSubkeysAndUnregistrationKeepsOthers) {
  comtest::ScopedRegistry registry;
  const std::string pic = std::string("CLSID\\") + classes[2].clsid;
  // Seeds one leftover below a class of this library and one class that belongs to somebody else,
  // before any registration.
  ASSERT_EQ(com::Registry::update([&](com::RegistryTree& t) {
              t.setvalue(pic + "\\Stale", "", "from an old version");
              t.setvalue("CLSID\\{00000000-1111-2222-3333-444444444444}", "", "someone else");
              return S_OK;
            }),
            S_OK);
  ASSERT_EQ(regsvr("'" + library() + "'"), 0);
  // Merely overwriting the known values would have left this subkey, so its absence shows that the
  // old class key was removed first.
  EXPECT_FALSE(com::Registry::load().haskey(pic + "\\Stale"));

  ASSERT_EQ(regsvr("-u '" + library() + "'"), 0);
  com::RegistryTree tree = com::Registry::load();
  for (const ClassKeys& c : classes) {
    EXPECT_FALSE(tree.haskey(std::string("CLSID\\") + c.clsid)) << c.clsid;
    EXPECT_FALSE(tree.haskey(c.progid));
    EXPECT_FALSE(tree.haskey(c.independent));
  }
  // Removal has to stop at the library's own keys, as the CLSID parent is shared with other
  // classes.
  EXPECT_TRUE(tree.haskey("CLSID"));
  EXPECT_EQ(tree.value("CLSID\\{00000000-1111-2222-3333-444444444444}"), "someone else");
  EXPECT_FALSE(tree.haskey("TypeLib\\" + libid));
}

TEST(Registration, RelativeLibraryPathIsRegisteredInFull) {
  comtest::ScopedRegistry registry;
  // The bare file name resolves only because the shell changes into the library's folder first.
  ASSERT_EQ(regsvr("ORVEL_Addon_Tobble.so", "cd '" + comtest::bindir() + "' && "), 0);
  std::optional<std::string> path =
      com::Registry::queryvalue(std::string("CLSID\\") + classes[0].clsid + "\\InprocServer32");
  ASSERT_TRUE(path);
  // A relative path in the registry would depend on the current folder of whichever program
  // creates the class later.
  EXPECT_EQ(path->front(), '/');
}

TEST(Registration, RegsvrFailsForBadLibrariesAndUnwritableRegistries) {
  comtest::ScopedRegistry registry;
  EXPECT_NE(regsvr(""), 0);                                              // no argument
  EXPECT_NE(regsvr("'" + registry.folder().file("absent.so") + "'"), 0); // no such library
  EXPECT_NE(regsvr("'" + comtest::bindir() + "/liborvel_com.so'"), 0);   // no DllRegisterServer

  // A registry that cannot be parsed must make regsvr fail and keep its content, rather than be
  // replaced by a new one.
  comtest::writefile(registry.file(), "damaged");
  EXPECT_NE(regsvr("'" + library() + "'"), 0);
  EXPECT_EQ(comtest::readfile(registry.file()), "damaged");

  // The header line alone is accepted as an empty registry, so this registration succeeds where
  // the one before failed.
  comtest::writefile(registry.file(), "REGEDIT4\n");
  ASSERT_EQ(regsvr("'" + library() + "'"), 0);
  // Kept to show that a failed removal changes nothing. The limit of 0 below forbids writing file
  // data, and ignoring XFSZ turns the signal that would kill regsvr into a write error it can
  // report.
  const std::string registered = comtest::readfile(registry.file());
  // a registry that cannot be rewritten: the removal reports failure
  EXPECT_NE(regsvr("-u '" + library() + "'", "trap '' XFSZ; ulimit -f 0; "), 0);
  EXPECT_EQ(comtest::readfile(registry.file()), registered);
}

// The registry member is constructed before SetUp runs, so regsvr already writes to the scoped
// registry, and it lasts until the test body is done.
class Created : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(regsvr("'" + library() + "'"), 0); }
  comtest::ScopedRegistry registry;
};

TEST_F(Created, AllThreeClassesComeFromTheRegistry) {
  struct Case {
    const CLSID& clsid;
    const IID& iid;
  } cases[] = {{CLSID_TobbleLzw, IID_ITobbleLzw},
               {CLSID_TobbleWav, IID_ITobbleWav},
               {CLSID_TobblePic, IID_ITobblePic}};
  for (const Case& c : cases) {
    IDispatch* object = nullptr;
    ASSERT_EQ(
        CoCreateInstance(c.clsid, nullptr, CLSCTX_INPROC_SERVER, c.iid, reinterpret_cast<void**>(&object)),
        S_OK);
    ASSERT_NE(object, nullptr);
    // Reaching 0 at once shows that creation handed over exactly one reference.
    EXPECT_EQ(object->Release(), 0u);
  }
  // The class exists but its objects do not offer the factory interface, so creation must fail on
  // the interface and not on the class.
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_TobbleLzw, nullptr, CLSCTX_INPROC_SERVER, IID_IClassFactory, &object),
            E_NOINTERFACE);
}

TEST_F(Created, LibraryCanUnloadOnlyWhenNothingIsAlive) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, perhaps from an
  // earlier test. A null here is therefore no failure, and the lookup is repeated after the
  // creation.
  void* handle = dlopen(library().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ITobblePic* pic = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_TobblePic, nullptr, CLSCTX_INPROC_SERVER, IID_ITobblePic,
                             reinterpret_cast<void**>(&pic)),
            S_OK);
  if (!handle)
    handle = dlopen(library().c_str(), RTLD_NOW | RTLD_NOLOAD); // loaded by the creation
  ASSERT_NE(handle, nullptr);
  auto cannowunload = reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllCanUnloadNow"));
  ASSERT_NE(cannowunload, nullptr);
  EXPECT_EQ(cannowunload(), S_FALSE);
  // The handle from dlopen keeps the library mapped, so cannowunload can still be called once the
  // last object is gone.
  pic->Release();
  EXPECT_EQ(cannowunload(), S_OK);

  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(CLSID_TobbleWav, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&factory)),
            S_OK);
  EXPECT_EQ(cannowunload(), S_FALSE); // a client's factory reference holds it too
  factory->Release();
  EXPECT_EQ(cannowunload(), S_OK);
  // Gives back only the reference taken by dlopen above, not the one held by the activation code.
  dlclose(handle);
}

TEST_F(Created, FreedLibraryIsLoadedAgainOnTheNextCreation) {
  IUnknown* object = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_TobbleLzw, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&object)),
            S_OK);
  CoFreeUnusedLibraries(); // kept: an object is alive
  object->Release();
  // Nothing is alive now, so the library may go; no pointer into it may be used after this call.
  CoFreeUnusedLibraries();
  // Creation has to work from the registry again, without relying on addresses remembered from the
  // first load.
  ASSERT_EQ(CoCreateInstance(CLSID_TobbleLzw, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&object)),
            S_OK);
  object->Release();
}

} // namespace
