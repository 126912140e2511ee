/*
 * Checks the helpers that read and write bytes, words and longs in an item's buffer. Reads take a
 * position that counts from 1 and join words high byte first, while the writers append in the byte
 * order each one stands for.
 */
#include "core/bytefields.h"
#include "core/failures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::ItemBytes;

TEST(ByteHelpers, WordsAndLongsInBothOrders) {
  EXPECT_EQ(core::sread_word({0x80, 0x00}, 1), 32768);
  EXPECT_EQ(core::sread_word({0x12, 0x34}, 1), 4660);
  EXPECT_EQ(core::sread_word({0x00, 0xFF, 0xFF}, 2), 65535);
  EXPECT_EQ(core::sread_byte({7, 8}, 2), 8);
  // Position 3 lies past the two bytes and position 0 before the first. The word at 2 fails
  // because its second byte would be at 3.
  EXPECT_THROW(core::sread_byte({7, 8}, 3), core::EndOfDataFailure);
  EXPECT_THROW(core::sread_byte({7, 8}, 0), core::EndOfDataFailure);
  EXPECT_THROW(core::sread_word({7, 8}, 2), core::EndOfDataFailure);

  const struct {
    const char* what;
    std::function<void(ItemBytes&)> write;
    ItemBytes bytes;
  } writes[] = {
      {"swaplong white", [](ItemBytes& o) { core::write_swaplong(o, 0xFFFFFF); }, {0xFF, 0xFF, 0xFF, 0x00}},
      {"swaplong r30 g20 b10",
       [](ItemBytes& o) { core::write_swaplong(o, 0x102030); },
       {0x10, 0x20, 0x30, 0x00}},
      {"long 1078", [](ItemBytes& o) { core::write_long(o, 1078); }, {0x36, 0x04, 0x00, 0x00}},
      {"long -1", [](ItemBytes& o) { core::write_long(o, -1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"swapword 563", [](ItemBytes& o) { core::write_swapword(o, 563); }, {0x02, 0x33}},
      {"word 563", [](ItemBytes& o) { core::write_word(o, 563); }, {0x33, 0x02}},
      {"swrite_word 65535", [](ItemBytes& o) { core::swrite_word(o, 65535); }, {0xFF, 0xFF}},
      {"swrite_byte", [](ItemBytes& o) { core::swrite_byte(o, 0x90); }, {0x90}},
  };
  // Each writer gets an empty buffer, so the comparison also catches surplus bytes.
  for (const auto& w : writes) {
    ItemBytes out;
    w.write(out);
    EXPECT_EQ(out, w.bytes) << w.what;
  }
  // The range check has to come before the first byte is appended, or a refused value would leave
  // half a word behind.
  ItemBytes out;
  EXPECT_THROW(core::write_swapword(out, 65536), core::RangeFailure);
  EXPECT_THROW(core::swrite_word(out, -1), core::RangeFailure);
  EXPECT_TRUE(out.empty());
}

} // namespace
