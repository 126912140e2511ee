#pragma once
// Automation strings. A BSTR points at its data; a 32-bit byte length stands
// just before it and two zero bytes follow it. Byte data crosses the codec
// boundary as a "byte string": its length is SysStringByteLen, odd lengths allowed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

using BSTR = OLECHAR*;

extern "C" {
// Copies len bytes of psz (zero bytes when psz is null); nullptr when out of memory.
BSTR SysAllocStringByteLen(const char* psz, UINT len);
BSTR SysAllocString(const OLECHAR* psz); // nullptr for a null psz
BSTR SysAllocStringLen(const OLECHAR* str, UINT cch);
UINT SysStringByteLen(BSTR bstr); // 0 for nullptr
UINT SysStringLen(BSTR bstr);     // characters (byte length / 2), 0 for nullptr
void SysFreeString(BSTR bstr);    // accepts nullptr
}

namespace com {

// UTF-16 <-> UTF-8; unpaired surrogates and invalid bytes become U+FFFD.
std::string toutf8(std::u16string_view text);
std::u16string toutf16(std::string_view text);

// The text of a BSTR as UTF-8 (empty for nullptr).
std::string bstrtoutf8(BSTR text);
// A new BSTR holding the text (nullptr when out of memory).
BSTR bstrfromutf8(std::string_view text);

// The bytes of a byte string (empty for nullptr).
std::vector<std::uint8_t> bytesfrombstr(BSTR bytes);
// A new byte string of exactly size bytes (nullptr when out of memory).
BSTR bstrfrombytes(const std::uint8_t* data, std::size_t size);
inline BSTR bstrfrombytes(const std::vector<std::uint8_t>& bytes) {
  return bstrfrombytes(bytes.data(), bytes.size());
}

// Sole owner of a BSTR; frees it with SysFreeString.
struct BstrDeleter {
  void operator()(OLECHAR* s) const { SysFreeString(s); }
};
using UniqueBstr = std::unique_ptr<OLECHAR, BstrDeleter>;

} // namespace com
