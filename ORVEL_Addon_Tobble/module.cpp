/*
 * Hands out one class factory per CLSID, built on the first request and shared by later ones, and
 * holds the library's single Module object. A request walks the class table, makes or reuses the
 * factory under the mutex, and leaves the choice of interface to the factory's QueryInterface.
 * releasefactories takes the same mutex, releases each factory made and empties its slot, so a
 * later request would build a new one.
 */
#include "ORVEL_Addon_Tobble/module.h"

#include <new>
#include <type_traits>

#include "ORVEL_Addon_Tobble/classfactory.h"
#include "ORVEL_Addon_Tobble/tobblelzw.h"
#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "ORVEL_Addon_Tobble/tobblewav.h"

namespace tobble {

namespace {

struct ClassEntry {
  const CLSID& clsid;
  IClassFactory* (*makefactory)();
  IClassFactory* factory; // made on first request, kept until unload
};

template <class T> IClassFactory* makefactory() {
  return new (std::nothrow) ClassFactory<T>;
}

ClassEntry classtable[] = {
    {CLSID_TobbleLzw, &makefactory<TobbleLzw>, nullptr},
    {CLSID_TobbleWav, &makefactory<TobbleWav>, nullptr},
    {CLSID_TobblePic, &makefactory<TobblePic>, nullptr},
};

} // namespace

HRESULT Module::getclassobject(REFCLSID clsid, REFIID riid, void** ppv) {
  if (!ppv)
    return E_POINTER;
  *ppv = nullptr;
  for (ClassEntry& entry : classtable) {
    if (entry.clsid != clsid)
      continue;
    IClassFactory* factory;
    {
      std::lock_guard<std::mutex> guard(factorylock_);
      if (!entry.factory)
        entry.factory = entry.makefactory();
      factory = entry.factory;
    }
    // A failed allocation leaves the slot null, so the next request for this class tries again.
    if (!factory)
      return E_OUTOFMEMORY;
    return factory->QueryInterface(riid, ppv);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

void Module::releasefactories() {
  std::lock_guard<std::mutex> guard(factorylock_);
  for (ClassEntry& entry : classtable) {
    if (entry.factory)
      entry.factory->Release();
    entry.factory = nullptr;
  }
}

namespace {
// Built before any code runs and never torn down, so factories may still be
// released while the library unloads.
constinit Module instance;
static_assert(std::is_trivially_destructible_v<Module>);
} // namespace

Module& module() {
  return instance;
}

} // namespace tobble
