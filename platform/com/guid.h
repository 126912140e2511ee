#pragma once
// Globally unique identifiers in the braced upper-case text form
// "{289FCF71-4EB0-4BC1-A5FD-4A88F842426C}".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/types.h"

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
      return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i])
        return false;
    return true;
  }
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID IID_NULL = GUID_NULL;

extern "C" {
BOOL IsEqualGUID(REFGUID a, REFGUID b);
// Writes the braced form (38 characters and a terminating zero) into buffer;
// gives the number of characters written including the zero, or 0 when cchMax is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cchMax);
// Parses the braced form (either case); CO_E_CLASSSTRING when it is malformed.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
}

namespace com {
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
std::string guidtostring(const GUID& guid);
// Accepts the braced form in either case; nothing for anything else.
std::optional<GUID> guidfromstring(std::string_view text);
} // namespace com
