/*
 * Checks a resizable block of bytes and two forward readers, one for bytes, words and dwords, the
 * other for half bytes. The nibble reader takes its bytes from a byte reader it is built on. Reads
 * advance the position and give -1 once the data runs out, so the results are wider than the
 * values they carry.
 */
#include "ORVEL_Addon_Tobble/bytebuffer.h"

#include <gtest/gtest.h>

namespace {

using tobble::ByteBuffer;
using tobble::ByteReader;
using tobble::NibbleReader;

TEST(ByteBuffer, ResizeKeepsOldBytesThenCopiesTheSource) {
  ByteBuffer buffer;
  EXPECT_TRUE(buffer.empty());
  const std::uint8_t first[] = {1, 2, 3, 4};
  ASSERT_TRUE(buffer.resize(4, first));
  ASSERT_TRUE(buffer.resize(6)); // grows, keeping 1 2 3 4
  EXPECT_EQ(buffer.size(), 6u);
  EXPECT_EQ(buffer.data()[3], 4);
  ASSERT_TRUE(buffer.resize(2)); // shrinks to 1 2
  EXPECT_EQ(buffer.data()[1], 2);
  const std::uint8_t second[] = {9, 8};
  ASSERT_TRUE(buffer.resize(2, second));
  EXPECT_EQ(buffer.data()[0], 9);
  ASSERT_TRUE(buffer.resize(0));
  EXPECT_EQ(buffer.data(), nullptr);
  EXPECT_EQ(buffer.size(), 0u);
}

TEST(ByteBuffer, FailedAllocationLeavesTheBlockAsItWas) {
  ByteBuffer buffer;
  const std::uint8_t bytes[] = {7, 7};
  ASSERT_TRUE(buffer.resize(2, bytes));
  // Half the range of size_t is more than an allocation can supply, so this fails without using up
  // memory.
  EXPECT_FALSE(buffer.resize(static_cast<std::size_t>(-1) / 2));
  EXPECT_EQ(buffer.size(), 2u);
  EXPECT_EQ(buffer.data()[1], 7);
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
}

TEST(ByteReader, ReadsBothByteOrdersAndRunsOutWithMinusOne) {
  const std::uint8_t bytes[] = {0x12, 0x34, 0x56, 0x78, 0x9A};
  struct Case {
    bool little;
    std::int32_t word;  // read16 at 0
    std::int64_t dword; // read32 at 0
  } cases[] = {
      {false, 0x1234, 0x12345678},
      {true, 0x3412, 0x78563412},
  };
  for (const Case& c : cases) {
    // Reading moves the position, so the word and the dword each need a fresh reader to start at
    // byte 0.
    ByteReader words(bytes, 5, c.little);
    EXPECT_EQ(words.read16(), c.word);
    ByteReader dwords(bytes, 5, c.little);
    EXPECT_EQ(dwords.read32(), c.dword);
    // The dword took four of the five bytes, which leaves 0x9A and then the end.
    EXPECT_EQ(dwords.read8(), 0x9A);
    EXPECT_EQ(dwords.read8(), -1);
  }
  ByteReader oneleft(bytes + 4, 1);
  EXPECT_EQ(oneleft.read16(), -1);
  EXPECT_TRUE(oneleft.atend()); // the lone byte was consumed
  ByteReader threeleft(bytes, 3);
  EXPECT_EQ(threeleft.read32(), -1);
  const std::uint8_t high[] = {0xFF, 0xFF, 0xFF, 0xFF};
  ByteReader all(high, 4);
  // In 32 signed bits this value would equal -1, hence the 64-bit result.
  EXPECT_EQ(all.read32(), 0xFFFFFFFFll); // distinct from the end marker
}

TEST(NibbleReader, HighNibbleFirstThenMinusOne) {
  const std::uint8_t bytes[] = {0xA5, 0x0F};
  ByteReader reader(bytes, 2);
  NibbleReader nibbles(reader);
  const int expected[] = {0xA, 0x5, 0x0, 0xF, -1, -1};
  for (int e : expected)
    EXPECT_EQ(nibbles.read4(), e);
}

} // namespace
