#pragma once
// Rich error information: one current error object per thread.

#include "platform/com/interfaces.h"

#include <optional>
#include <string>

extern "C" {
// A new, empty error object (one reference); E_POINTER for a null out-pointer.
HRESULT CreateErrorInfo(ICreateErrorInfo** pperrinfo);
// Makes perrinfo the thread's current error object (nullptr clears it); dwReserved must be 0.
HRESULT SetErrorInfo(ULONG dwReserved, IErrorInfo* perrinfo);
// Hands the thread's current error object to the caller and clears it; S_FALSE and nullptr when none.
HRESULT GetErrorInfo(ULONG dwReserved, IErrorInfo** pperrinfo);
}

namespace com {

// Sets the thread's error object in one step; an empty source sets none.
HRESULT seterror(const std::string& descriptionutf8, const std::string& sourceutf8,
                 const GUID& iid = GUID_NULL);

// The thread's error object taken apart (and cleared), for clients.
struct ErrorDetails {
  std::string description;
  std::string source;
  GUID guid = GUID_NULL;
  std::string helpfile;
  DWORD helpcontext = 0;
};
std::optional<ErrorDetails> takeerror();

} // namespace com
