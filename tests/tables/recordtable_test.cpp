/*
 * Exercises a four-slot table with rows numbered from 1, where row() creates a missing row and
 * find() only looks, giving null until row() has made it.
 */
#include "tables/recordtable.h"

#include "core/failures.h"
#include "tables/door.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordTable, RowsAreMadeOnFirstUseAndKeptAfterwards) {
  tables::recordtable<tables::door, 4> doors;
  EXPECT_EQ(doors.find(2), nullptr);
  tables::door& second = doors.row(2);
  EXPECT_EQ(second.Byte0, 0);
  second.Strength = 9;
  EXPECT_EQ(&doors.row(2), &second);
  EXPECT_EQ(doors.find(2), &second);
  EXPECT_EQ(doors.find(1), nullptr) << "only the row asked for is made";
}

TEST(RecordTable, RowsOutsideTheTableAreRefusedAndMakeNothing) {
  tables::recordtable<tables::door, 4> doors;
  // 0 and 5 sit just outside the valid range 1 to 4.
  for (const std::int16_t n : {0, 5, -1, 32767})
    EXPECT_THROW(doors.row(n), core::IndexFailure) << n;
  for (std::int16_t n = 1; n <= 4; ++n)
    EXPECT_EQ(doors.find(n), nullptr);
}

} // namespace
