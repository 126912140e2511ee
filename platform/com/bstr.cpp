/*
 * Allocates length-prefixed strings and converts text between UTF-16 and UTF-8. The allocation
 * functions end in allocbytes, which hands out a pointer just past the length prefix. The length
 * readers and SysFreeString step back by the same four bytes, so a non-null BSTR given to them
 * must point at data laid out that way. toutf8 and toutf16 decode one code point at a time and
 * leave multi-unit encoding to the append helpers. BSTRs returned by the helpers in com belong to
 * the caller.
 */
#include "platform/com/bstr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Block layout: 4-byte byte length, the data, two zero bytes.
constexpr std::size_t prefix = sizeof(std::uint32_t);

BSTR allocbytes(const void* data, std::size_t len) {
  // Keeps prefix, data and terminator together within 32 bits, so neither the stored length nor
  // the sum passed to malloc can wrap.
  if (len > std::numeric_limits<std::uint32_t>::max() - prefix - 2)
    return nullptr;
  // Two characters are 4 data bytes: the block takes 4 + 4 + 2 = 10 bytes, while the stored length
  // is 4.
  auto* block = static_cast<std::uint8_t*>(std::malloc(prefix + len + 2));
  if (!block)
    return nullptr;
  std::uint32_t length = static_cast<std::uint32_t>(len);
  std::memcpy(block, &length, prefix);
  if (data)
    std::memcpy(block + prefix, data, len);
  else
    std::memset(block + prefix, 0, len);
  // Two single-byte stores, because an odd len puts the terminator at an odd address.
  block[prefix + len] = 0;
  block[prefix + len + 1] = 0;
  return reinterpret_cast<BSTR>(block + prefix);
}

void appendutf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void appendutf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    // The 20 bits left after the subtraction are split in two: U+1F600 becomes 0xF600, giving
    // 0xD83D and 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

} // namespace

extern "C" {

BSTR SysAllocStringByteLen(const char* psz, UINT len) {
  return allocbytes(psz, len);
}

BSTR SysAllocString(const OLECHAR* psz) {
  if (!psz)
    return nullptr;
  std::size_t n = 0;
  while (psz[n])
    ++n;
  return allocbytes(psz, n * sizeof(OLECHAR));
}

BSTR SysAllocStringLen(const OLECHAR* str, UINT cch) {
  return allocbytes(str, static_cast<std::size_t>(cch) * sizeof(OLECHAR));
}

UINT SysStringByteLen(BSTR bstr) {
  if (!bstr)
    return 0;
  std::uint32_t length;
  std::memcpy(&length, reinterpret_cast<std::uint8_t*>(bstr) - prefix, prefix);
  return length;
}

UINT SysStringLen(BSTR bstr) {
  // An odd byte length rounds down, so 5 bytes count as 2 characters.
  return SysStringByteLen(bstr) / sizeof(OLECHAR);
}

void SysFreeString(BSTR bstr) {
  if (bstr)
    std::free(reinterpret_cast<std::uint8_t*>(bstr) - prefix);
}

} // extern "C"

namespace com {

std::string toutf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate counts only with a low one right after it; the size test comes first so
    // that text[i + 1] stays in range.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendutf8(out, c);
  }
  return out;
}

std::u16string toutf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    std::size_t extra;
    char32_t c;
    char32_t minimum;
    if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text is invalid, and the loop then reads no
    // continuation byte.
    bool valid = n - i > extra;
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      auto cont = static_cast<unsigned char>(text[i + k]);
      valid = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Only one byte is skipped
    // on failure, so E2 82 41 gives two U+FFFD and then "A".
    if (!valid || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i; // resynchronise on the next byte
      continue;
    }
    appendutf16(out, c);
    i += extra + 1;
  }
  return out;
}

std::string bstrtoutf8(BSTR text) {
  if (!text)
    return {};
  // The stored length bounds the text, so embedded zero characters are kept.
  return toutf8(std::u16string_view(text, SysStringLen(text)));
}

BSTR bstrfromutf8(std::string_view text) {
  std::u16string wide = toutf16(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::vector<std::uint8_t> bytesfrombstr(BSTR bytes) {
  if (!bytes)
    return {};
  auto* p = reinterpret_cast<const std::uint8_t*>(bytes);
  return std::vector<std::uint8_t>(p, p + SysStringByteLen(bytes));
}

BSTR bstrfrombytes(const std::uint8_t* data, std::size_t size) {
  // Checked before the cast, which would otherwise shorten the data silently.
  if (size > std::numeric_limits<UINT>::max())
    return nullptr;
  return SysAllocStringByteLen(reinterpret_cast<const char*>(data), static_cast<UINT>(size));
}

} // namespace com
