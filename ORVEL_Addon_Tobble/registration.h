#pragma once
// Self-registration of the three classes and the type library.

#include <string>

#include "platform/com/registry.h"
#include "platform/com/types.h"

namespace tobble {

// The full path of the library file holding this code (the module path).
std::string modulepath();

// Writes every class's keys (table order TobbleLzw, TobbleWav, TobblePic) and the
// type library (help folder = the library's folder) into tree.
HRESULT registerclasses(com::RegistryTree& tree, const std::string& librarypath);
// Removes both ProgID keys and CLSID\{clsid} of each class (the "CLSID" key stays) and the type library.
HRESULT unregisterclasses(com::RegistryTree& tree);

// DllRegisterServer / DllUnregisterServer: one atomic rewrite of the registry each;
// a failure leaves the registry as it was and is returned.
HRESULT registerserver(const std::string& librarypath);
HRESULT unregisterserver();

} // namespace tobble
