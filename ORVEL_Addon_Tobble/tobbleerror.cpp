/*
 * Looks up the class's ProgID, files it with the description as the error object, and passes hr
 * through.
 */
#include "ORVEL_Addon_Tobble/tobbleerror.h"

#include <string>

#include "platform/com/activation.h"
#include "platform/com/errorinfo.h"

namespace tobble {

HRESULT reporterror(const CLSID& clsid, const char* description, HRESULT hr) {
  std::string source;
  LPOLESTR progid = nullptr;
  if (SUCCEEDED(ProgIDFromCLSID(clsid, &progid)) && progid) {
    source = com::toutf8(progid);
    // The lookup allocates this string and leaves it to the caller to free.
    CoTaskMemFree(progid);
  }
  com::seterror(description ? description : "", source, GUID_NULL);
  return hr;
}

} // namespace tobble
