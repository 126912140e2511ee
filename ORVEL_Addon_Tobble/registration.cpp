/*
 * Writes and removes the registry keys through which COM finds the classes and their type library.
 * registerserver and unregisterserver each run their counterpart inside one registry update; that
 * counterpart walks the class table first and handles the type library last. Registry errors
 * become SELFREG codes inside the update's callback, and anything else thrown comes out as E_FAIL.
 */
#include "ORVEL_Addon_Tobble/registration.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "ORVEL_Addon_Tobble/typelibrary.h"
#include "platform/com/guid.h"
#include "platform/com/typelib.h"

namespace tobble {

namespace {

struct ClassNames {
  const CLSID& clsid;
  const char* progid; // versioned
  const char* versionindependent;
  const char* description;
};

const ClassNames classes[] = {
    {CLSID_TobbleLzw, "ORVEL_Addon_Tobble.TobbleLzw.1", "ORVEL_Addon_Tobble.TobbleLzw", "TobbleLzw Class"},
    {CLSID_TobbleWav, "ORVEL_Addon_Tobble.TobbleWav.1", "ORVEL_Addon_Tobble.TobbleWav", "TobbleWav Class"},
    {CLSID_TobblePic, "ORVEL_Addon_Tobble.TobblePic.1", "ORVEL_Addon_Tobble.TobblePic", "TobblePic Class"},
};

// Both ProgIDs lead to the CLSID, and the CLSID key names both in return. CurVer leads from the
// independent name to the versioned one.
void writeclass(com::RegistryTree& tree, const ClassNames& names, const std::string& librarypath) {
  const std::string clsid = com::guidtostring(names.clsid);
  const std::string libid = com::guidtostring(LIBID_ORVEL_ADDON_TOBBLELib);
  const std::string progid = names.progid;
  const std::string independent = names.versionindependent;

  tree.setvalue(progid, "", names.description);
  tree.setvalue(progid + "\\CLSID", "", clsid);

  tree.setvalue(independent, "", names.description);
  tree.setvalue(independent + "\\CLSID", "", clsid);
  tree.setvalue(independent + "\\CurVer", "", progid);

  const std::string key = "CLSID\\" + clsid;
  tree.deletetree(key); // no stale subkeys of an earlier registration survive
  tree.setvalue(key, "", names.description);
  tree.setvalue(key + "\\ProgID", "", progid);
  tree.setvalue(key + "\\VersionIndependentProgID", "", independent);
  tree.createkey(key + "\\Programmable");
  tree.setvalue(key + "\\InprocServer32", "", librarypath);
  tree.setvalue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
  tree.setvalue(key + "\\TypeLib", "", libid);
}

void removeclass(com::RegistryTree& tree, const ClassNames& names) {
  tree.deletetree(names.progid);
  tree.deletetree(names.versionindependent);
  tree.deletetree("CLSID\\" + com::guidtostring(names.clsid));
}

// Cuts at the last slash: "/opt/x/a.so" gives "/opt/x", "/a.so" gives "/" rather than an empty
// string, and a bare "a.so" gives ".".
std::string folderof(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

} // namespace

std::string modulepath() {
  Dl_info info{};
  // The function's own address lies inside the library, so dladdr names the file that was loaded,
  // not the host program.
  if (!dladdr(reinterpret_cast<void*>(&modulepath), &info) || !info.dli_fname)
    return {};
  // realpath allocates the result with malloc when given no buffer, hence free as the deleter. If
  // it cannot resolve the name, the loader's own spelling is used.
  std::unique_ptr<char, decltype(&std::free)> full(realpath(info.dli_fname, nullptr), &std::free);
  return full ? std::string(full.get()) : std::string(info.dli_fname);
}

HRESULT registerclasses(com::RegistryTree& tree, const std::string& librarypath) {
  // modulepath returns an empty string when it fails; refusing it here comes before any key is
  // touched.
  if (librarypath.empty())
    return SELFREG_E_CLASS;
  try {
    for (const ClassNames& names : classes)
      writeclass(tree, names, librarypath);
  } catch (const com::RegistryError&) {
    return SELFREG_E_CLASS;
  }
  // A separate try block lets the result tell a type library failure from a class key failure.
  try {
    com::registertypelib(tree, typelibrary(), librarypath, folderof(librarypath));
  } catch (const com::RegistryError&) {
    return SELFREG_E_TYPELIB;
  }
  return S_OK;
}

HRESULT unregisterclasses(com::RegistryTree& tree) {
  try {
    for (const ClassNames& names : classes)
      removeclass(tree, names);
    com::unregistertypelib(tree, typelibrary());
  } catch (const com::RegistryError&) {
    return SELFREG_E_CLASS;
  }
  return S_OK;
}

HRESULT registerserver(const std::string& librarypath) {
  try {
    return com::Registry::update([&](com::RegistryTree& tree) { return registerclasses(tree, librarypath); });
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT unregisterserver() {
  try {
    return com::Registry::update([](com::RegistryTree& tree) { return unregisterclasses(tree); });
  } catch (...) {
    return E_FAIL;
  }
}

} // namespace tobble
