#include "tables/gametables.h"

#include "core/graphics.h"

#include <gtest/gtest.h>

TEST(GameTables, RegistersTheFiveTablesWithTheItemStoreInItemOrder) {
  auto& tables = tables::gametables();
  auto& store = core::thegraphics();
  EXPECT_EQ(store.table(556), &tables.f556);
  EXPECT_EQ(store.table(558), &tables.f558);
  EXPECT_EQ(store.table(559), &tables.f559);
  EXPECT_EQ(store.table(560), &tables.f560);
  EXPECT_EQ(store.table(561), &tables.f561);
  EXPECT_EQ(store.table(557), nullptr);
  EXPECT_EQ(&tables::gametables(), &tables);
}
