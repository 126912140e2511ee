/*
 * Checks the string allocator and its conversion helpers, partly through the documented functions
 * and partly through raw memory: a byte count in front of the text, the data, then a terminating
 * zero. UniqueBstr holds the strings made here and frees them when a test ends. The later tests
 * convert between UTF-8, UTF-16 and plain bytes in both directions.
 */
#include "platform/com/bstr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads the length prefix straight from memory, so that the layout itself is tested and not only
// what the length functions report. The pointer must not be null.
std::uint32_t storedlength(BSTR s) {
  std::uint32_t n;
  std::memcpy(&n, reinterpret_cast<const std::uint8_t*>(s) - 4, 4);
  return n;
}

TEST(Bstr, ByteStringKeepsOddLengthsAndEndsInTwoZeroBytes) {
  const char data[] = {'\x01', '\x00', '\xFF'}; // three bytes, one of them zero
  com::UniqueBstr s(SysAllocStringByteLen(data, 3));
  ASSERT_TRUE(s);
  EXPECT_EQ(storedlength(s.get()), 3u);
  EXPECT_EQ(SysStringByteLen(s.get()), 3u);
  // Characters are whole 16-bit units: 3 / 2 gives 1, and the odd byte is not counted.
  EXPECT_EQ(SysStringLen(s.get()), 1u);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.get());
  EXPECT_EQ(std::memcmp(bytes, data, 3), 0);
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(bytes[4], 0);
}

TEST(Bstr, NullSourceGivesZeroedBytesAndNullStringsMeasureZero) {
  com::UniqueBstr s(SysAllocStringByteLen(nullptr, 4));
  ASSERT_TRUE(s);
  EXPECT_EQ(com::bytesfrombstr(s.get()), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  SysFreeString(nullptr);
}

TEST(Bstr, TextStringsCountCharacters) {
  com::UniqueBstr s(SysAllocString(u"Tobble"));
  EXPECT_EQ(SysStringLen(s.get()), 6u);
  EXPECT_EQ(SysStringByteLen(s.get()), 12u);
  EXPECT_EQ(s.get()[6], u'\0');
  com::UniqueBstr part(SysAllocStringLen(u"Tobble", 3));
  // The u16string is built from a bare pointer and stops at the first zero, so this also proves
  // that a terminator follows the three copied units.
  EXPECT_EQ(std::u16string(part.get()), u"Tob");
}

TEST(Bstr, Utf8ConversionRoundTripsAndReplacesInvalidInput) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // A, e-acute, euro sign, emoji
  std::u16string wide = com::toutf16(text);
  EXPECT_EQ(wide, (std::u16string{u'A', 0x00E9, 0x20AC, 0xD83D, 0xDE00}));
  EXPECT_EQ(com::toutf8(wide), text);

  // The number of replacement characters matters too: the overlong and surrogate forms give one
  // for each byte. The first literal is split because A is a hexadecimal digit and would otherwise
  // extend the escape.
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\xFF"
       "A",
       u"\uFFFDA"},                            // not a lead byte
      {"\xC3", u"\uFFFD"},                     // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
  };
  for (const Case& c : cases)
    EXPECT_EQ(com::toutf16(c.utf8), c.utf16);
  EXPECT_EQ(com::toutf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx"); // lone surrogate
}

TEST(Bstr, HelpersConvertTextAndBytes) {
  com::UniqueBstr text(com::bstrfromutf8("caf\xC3\xA9"));
  EXPECT_EQ(SysStringLen(text.get()), 4u);
  EXPECT_EQ(com::bstrtoutf8(text.get()), "caf\xC3\xA9");
  com::UniqueBstr bytes(com::bstrfrombytes(std::vector<std::uint8_t>{9, 8, 7}));
  EXPECT_EQ(SysStringByteLen(bytes.get()), 3u);
  EXPECT_EQ(com::bytesfrombstr(bytes.get()), (std::vector<std::uint8_t>{9, 8, 7}));
}

} // namespace
