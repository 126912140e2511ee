// The library's four exports; everything else stays hidden.

#include "ORVEL_Addon_Tobble/module.h"
#include "ORVEL_Addon_Tobble/registration.h"
#include "platform/com/guid.h"

#define TOBBLE_EXPORT extern "C" __attribute__((visibility("default")))

TOBBLE_EXPORT HRESULT DllCanUnloadNow() {
  return tobble::module().cannowunload();
}

TOBBLE_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  return tobble::module().getclassobject(rclsid, riid, ppv);
}

TOBBLE_EXPORT HRESULT DllRegisterServer() {
  return tobble::registerserver(tobble::modulepath());
}

TOBBLE_EXPORT HRESULT DllUnregisterServer() {
  return tobble::unregisterserver();
}

// Process detach: the cached class factories go with the library.
__attribute__((destructor)) static void releasecachedfactories() {
  tobble::module().releasefactories();
}
