/*
 * Checks how the codec reads and appends big-endian words through itemloc, a cursor that counts
 * from 1 and so rests one past the last byte handled.
 */
#include "tables/tablecodec.h"

#include "core/failures.h"

#include <gtest/gtest.h>

namespace {
struct codec : tables::tablecodec {};
} // namespace

TEST(TableCodec, ReadsBigEndianUnsignedWords) {
  codec c;
  c.itemdata = {0x12, 0x34, 0xFF, 0xFF};
  // 0x12 * 256 + 0x34 = 4608 + 52 = 4660.
  EXPECT_EQ(c.read_int(), 4660);
  EXPECT_EQ(c.read_int(), 65535);
  EXPECT_EQ(c.itemloc, 5);
}

TEST(TableCodec, ReadPastTheEndFailsAndKeepsTheCursor) {
  codec c;
  c.itemdata = {1, 2, 3};
  for (int i = 0; i < 3; ++i)
    c.read_byte();
  EXPECT_THROW(c.read_byte(), core::EndOfDataFailure);
  EXPECT_EQ(c.itemloc, 4);
  // Position 0 lies before the first byte, so it fails like one past the end.
  c.itemloc = 0;
  EXPECT_THROW(c.read_byte(), core::EndOfDataFailure);
}

TEST(TableCodec, WritesWordsInRangeAndRefusesOthersWithoutAppending) {
  codec c;
  c.write_int(256);
  c.write_int(65535);
  EXPECT_EQ(c.itemdata, (core::ItemBytes{0x01, 0x00, 0xFF, 0xFF}));
  EXPECT_THROW(c.write_int(65536), core::RangeFailure);
  EXPECT_THROW(c.write_int(-1), core::RangeFailure);
  EXPECT_EQ(c.itemdata.size(), 4u);
  EXPECT_EQ(c.itemloc, 5);
}
