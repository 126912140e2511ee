#pragma once
// Creating classes by identity through the registry, ProgID look-ups and the
// task allocator.

#include <cstddef>

#include "platform/com/guid.h"
#include "platform/com/interfaces.h"

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_ALL = 0x17;

extern "C" {
HRESULT CoInitialize(void* pvReserved); // nothing to set up: S_OK
void CoUninitialize();

// Finds CLSID\{clsid}\InprocServer32 in the registry, loads that library once,
// calls its DllGetClassObject and asks the factory for riid. REGDB_E_CLASSNOTREG
// when the class is not registered, REGDB_E_READREGDB for a damaged registry,
// HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) when the library cannot be loaded,
// CO_E_ERRORINDLL when it lacks DllGetClassObject.
HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, void* pvReserved, REFIID riid, void** ppv);
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, void** ppv);
// Unloads the libraries whose DllCanUnloadNow says S_OK.
void CoFreeUnusedLibraries();

// CLSID\{clsid}\ProgID; the text is allocated with CoTaskMemAlloc. REGDB_E_CLASSNOTREG when missing.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID);
// <progid>\CLSID; CO_E_CLASSSTRING when missing or malformed.
HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid);

void* CoTaskMemAlloc(std::size_t cb);
void CoTaskMemFree(void* pv);
}
