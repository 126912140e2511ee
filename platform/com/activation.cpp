/*
 * Finds classes through registry text and creates their objects from shared libraries.
 * CoCreateInstance gets a factory from CoGetClassObject, which looks up the library path, loads it
 * through a table kept under librarieslock and calls the library's entry point. The ProgID
 * functions use the same lookup without loading anything. Failures come back as HRESULT codes.
 */
#include "platform/com/activation.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/com/bstr.h"
#include "platform/com/registry.h"

namespace {

using GetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunction = HRESULT (*)();

// The two function pointers are valid only while handle stays open. canunloadnow stays null when
// the library does not export it.
struct LoadedLibrary {
  void* handle = nullptr;
  GetClassObjectFunction getclassobject = nullptr;
  CanUnloadNowFunction canunloadnow = nullptr;
};

// Each library is loaded once and kept until CoFreeUnusedLibraries lets it go.
std::mutex librarieslock;
// The map is never deleted, so it is still usable while static objects are destroyed at exit.
// Callers hold librarieslock.
std::map<std::string, LoadedLibrary>& libraries() {
  static auto* loaded = new std::map<std::string, LoadedLibrary>;
  return *loaded;
}

// The lock covers the search and the load, so two threads asking for one path cannot both add it.
// Code that dlopen runs must not come back here on the same thread.
HRESULT loadlibrary(const std::string& path, LoadedLibrary& out) {
  std::lock_guard<std::mutex> guard(librarieslock);
  auto found = libraries().find(path);
  if (found != libraries().end()) {
    out = found->second;
    return S_OK;
  }
  // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
  // one library's symbols from serving others loaded later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    return HRESULT_FROM_WIN32(126); // ERROR_MOD_NOT_FOUND
  LoadedLibrary lib;
  lib.handle = handle;
  lib.getclassobject = reinterpret_cast<GetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
  lib.canunloadnow = reinterpret_cast<CanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
  if (!lib.getclassobject) {
    dlclose(handle);
    return CO_E_ERRORINDLL;
  }
  libraries()[path] = lib;
  out = lib;
  return S_OK;
}

// The registry's text of a key's default value, or the failure to give.
HRESULT lookup(const std::string& key, std::string& value) {
  try {
    std::optional<std::string> found = com::Registry::load().value(key);
    if (!found)
      return REGDB_E_CLASSNOTREG;
    value = *found;
    return S_OK;
  } catch (const com::RegistryError&) {
    return REGDB_E_READREGDB;
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

} // namespace

extern "C" {

HRESULT CoInitialize(void*) {
  return S_OK;
}

void CoUninitialize() {}

HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, void*, REFIID riid, void** ppv) {
  if (!ppv)
    return E_POINTER;
  *ppv = nullptr;
  // CLSCTX_ALL (0x17) contains bit 0x1 and passes; 0x4 alone is refused.
  if (!(dwClsContext & CLSCTX_INPROC_SERVER))
    return REGDB_E_CLASSNOTREG;
  std::string path;
  HRESULT hr = lookup("CLSID\\" + com::guidtostring(rclsid) + "\\InprocServer32", path);
  if (FAILED(hr))
    return hr;
  if (path.empty())
    return REGDB_E_CLASSNOTREG;
  LoadedLibrary lib;
  hr = loadlibrary(path, lib);
  if (FAILED(hr))
    return hr;
  // The lock is free again by now, so the library may itself ask for other classes.
  return lib.getclassobject(rclsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, void** ppv) {
  if (!ppv)
    return E_POINTER;
  *ppv = nullptr;
  IClassFactory* factory = nullptr;
  HRESULT hr =
      CoGetClassObject(rclsid, dwClsContext, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr))
    return hr;
  hr = factory->CreateInstance(pUnkOuter, riid, ppv);
  // Released whether or not creation worked; the caller only gets the object in ppv.
  factory->Release();
  return hr;
}

void CoFreeUnusedLibraries() {
  std::lock_guard<std::mutex> guard(librarieslock);
  for (auto it = libraries().begin(); it != libraries().end();) {
    // A library without the export is kept loaded. The handle is closed before erase drops the
    // entry holding it.
    if (it->second.canunloadnow && it->second.canunloadnow() == S_OK) {
      dlclose(it->second.handle);
      it = libraries().erase(it);
    } else {
      ++it;
    }
  }
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID) {
  if (!lplpszProgID)
    return E_POINTER;
  *lplpszProgID = nullptr;
  std::string progid;
  HRESULT hr = lookup("CLSID\\" + com::guidtostring(clsid) + "\\ProgID", progid);
  if (FAILED(hr))
    return hr;
  std::u16string wide = com::toutf16(progid);
  // One extra unit holds the terminator. The caller frees the text with CoTaskMemFree.
  auto* text = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
  if (!text)
    return E_OUTOFMEMORY;
  std::memcpy(text, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
  *lplpszProgID = text;
  return S_OK;
}

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid) {
  if (!lpszProgID || !lpclsid)
    return E_INVALIDARG;
  const std::string progid = com::toutf8(lpszProgID);
  // A backslash would make the text reach into a deeper key.
  if (progid.empty() || progid.find('\\') != std::string::npos)
    return CO_E_CLASSSTRING;
  std::string text;
  if (FAILED(lookup(progid + "\\CLSID", text)))
    return CO_E_CLASSSTRING;
  std::optional<GUID> clsid = com::guidfromstring(text);
  if (!clsid)
    return CO_E_CLASSSTRING;
  *lpclsid = *clsid;
  return S_OK;
}

void* CoTaskMemAlloc(std::size_t cb) {
  // malloc(0) may return null, which would look like a full memory.
  return std::malloc(cb ? cb : 1);
}

void CoTaskMemFree(void* pv) {
  std::free(pv);
}

} // extern "C"
