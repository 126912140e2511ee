/*
 * Converts GUIDs to and from their braced text form. The com functions do the work on narrow
 * strings; the extern "C" functions check pointers and buffer size, widen or narrow the characters
 * and map a failed parse to an HRESULT.
 */
#include "platform/com/guid.h"

#include <cstdio>

namespace {

int hexvalue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// Reads digits hex digits at text[at]; false for any non-hex character.
bool readhex(std::string_view text, std::size_t at, int digits, std::uint64_t& value) {
  // No bounds check is made here: guidfromstring settles the length of 38 before the first call.
  value = 0;
  for (int i = 0; i < digits; ++i) {
    int v = hexvalue(text[at + i]);
    if (v < 0)
      return false;
    value = value * 16 + static_cast<std::uint64_t>(v);
  }
  return true;
}

} // namespace

namespace com {

std::string guidtostring(const GUID& g) {
  // 38 characters plus the terminating zero.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
                g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                g.Data4[7]);
  return text;
}

std::optional<GUID> guidfromstring(std::string_view text) {
  // The length test comes first, so the fixed positions after it are in range.
  if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-')
    return std::nullopt;
  GUID g{};
  std::uint64_t v;
  if (!readhex(text, 1, 8, v))
    return std::nullopt;
  g.Data1 = static_cast<std::uint32_t>(v);
  if (!readhex(text, 10, 4, v))
    return std::nullopt;
  g.Data2 = static_cast<std::uint16_t>(v);
  if (!readhex(text, 15, 4, v))
    return std::nullopt;
  g.Data3 = static_cast<std::uint16_t>(v);
  // The last eight bytes are read one pair at a time; the step from 22 to 25 jumps over the dash
  // at 24.
  const std::size_t bytepos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!readhex(text, bytepos[i], 2, v))
      return std::nullopt;
    g.Data4[i] = static_cast<std::uint8_t>(v);
  }
  return g;
}

} // namespace com

extern "C" {

BOOL IsEqualGUID(REFGUID a, REFGUID b) {
  return a == b ? 1 : 0;
}

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cchMax) {
  if (!buffer || cchMax < 39)
    return 0;
  std::string text = com::guidtostring(guid);
  for (std::size_t i = 0; i < text.size(); ++i)
    buffer[i] = static_cast<OLECHAR>(text[i]);
  buffer[text.size()] = 0;
  return 39;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
  if (!clsid)
    return E_POINTER;
  if (!text)
    return CO_E_CLASSSTRING;
  std::string narrow;
  // Copying stops after 39 characters. That is enough for an overlong text to fail the length test
  // without reading it to its end.
  for (const OLECHAR* p = text; *p && narrow.size() <= 38; ++p) {
    // Rejected before the narrowing cast, which could turn a wide character into a valid hex
    // digit: 0x0141 would become "A".
    if (*p > 0x7F)
      return CO_E_CLASSSTRING;
    narrow.push_back(static_cast<char>(*p));
  }
  std::optional<GUID> g = com::guidfromstring(narrow);
  if (!g)
    return CO_E_CLASSSTRING;
  *clsid = *g;
  return S_OK;
}

} // extern "C"
