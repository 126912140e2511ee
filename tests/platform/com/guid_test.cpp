/*
 * Checks the conversion of GUIDs to and from their braced text, in narrow and wide characters,
 * with one sample for both forms and a list of texts that must be refused.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

namespace {

// {289FCF71-4EB0-4BC1-A5FD-4A88F842426C}
constexpr GUID sample = {0x289FCF71, 0x4EB0, 0x4BC1, {0xA5, 0xFD, 0x4A, 0x88, 0xF8, 0x42, 0x42, 0x6C}};

TEST(Guid, FormatsBracedUpperCaseAndParsesBack) {
  EXPECT_EQ(com::guidtostring(sample), "{289FCF71-4EB0-4BC1-A5FD-4A88F842426C}");
  EXPECT_EQ(com::guidtostring(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
  std::optional<GUID> parsed = com::guidfromstring("{289fcf71-4eb0-4bc1-a5fd-4a88f842426c}");
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(IsEqualGUID(*parsed, sample));
  EXPECT_FALSE(IsEqualGUID(GUID_NULL, sample));
}

TEST(Guid, RefusesMalformedText) {
  // The last three entries keep the correct length of 38, so a check of the length alone would let
  // them through.
  const char* malformed[] = {
      "",
      "289FCF71-4EB0-4BC1-A5FD-4A88F842426C",    // no braces
      "{289FCF71-4EB0-4BC1-A5FD-4A88F842426}",   // one digit short
      "{289FCF71-4EB0-4BC1-A5FD-4A88F842426CC}", // one digit too many
      "{289FCF71_4EB0-4BC1-A5FD-4A88F842426C}",  // wrong separator
      "{289FCF7G-4EB0-4BC1-A5FD-4A88F842426C}",  // not hexadecimal
      "{289FCF71-4EB0-4BC1-A5F-D4A88F842426C}",  // separator moved
  };
  for (const char* text : malformed)
    EXPECT_FALSE(com::guidfromstring(text)) << text;
}

TEST(Guid, WideFormsRoundTrip) {
  OLECHAR buffer[39];
  // The text takes 38 characters and the zero one more. The count returned on success includes
  // that zero, and 0 means failure.
  EXPECT_EQ(StringFromGUID2(sample, buffer, 38), 0); // no room for the zero
  ASSERT_EQ(StringFromGUID2(sample, buffer, 39), 39);
  CLSID back{};
  ASSERT_EQ(CLSIDFromString(buffer, &back), S_OK);
  EXPECT_TRUE(back == sample);
  EXPECT_EQ(CLSIDFromString(u"{nonsense}", &back), CO_E_CLASSSTRING);
}

} // namespace
