/*
 * Looks up object names after initobjnames has filled the table. Names are not unique: numbers 3
 * and 14 share one.
 */
#include "core/failures.h"
#include "core/objectnames.h"

#include <gtest/gtest.h>

TEST(ObjectNames, DefaultNamesAfterInit) {
  core::initobjnames();
  EXPECT_EQ(core::getobjname(0), "");
  EXPECT_EQ(core::getobjname(1), "OPEN SCROLL");
  EXPECT_EQ(core::getobjname(12), "NETA POTION(VITALITY");
  EXPECT_EQ(core::getobjname(3), core::getobjname(14));
  EXPECT_EQ(core::getobjname(106), "CASQUE 'N COIF");
  EXPECT_EQ(core::getobjname(133), "BONES(PARTY)");
  EXPECT_EQ(core::getobjname(180), "BONES");
}

TEST(ObjectNames, NumbersOutsideTheTableFail) {
  // 180 is the last number, so these are the nearest ones outside.
  EXPECT_THROW(core::getobjname(-1), core::RangeFailure);
  EXPECT_THROW(core::getobjname(181), core::RangeFailure);
}
