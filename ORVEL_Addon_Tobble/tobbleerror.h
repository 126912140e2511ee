#pragma once
// Failure reports of the codec classes: the thread's rich error object gets
// the description, the versioned ProgID that the registry gives for the
// class (no source when the class is not registered) and the null GUID.

#include "platform/com/guid.h"
#include "platform/com/types.h"

namespace tobble {

// Sets the error object and gives hr back, for `return reporterror(...)`.
HRESULT reporterror(const CLSID& clsid, const char* description, HRESULT hr = E_FAIL);

} // namespace tobble
