/*
 * Checks that the one shared set of game tables is registered with the graphics store under its
 * item numbers, and that edited rectangles reach the geometry handed to the draws.
 */
#include "tables/gametables.h"

#include "core/failures.h"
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
  // Item 557 has no table; the lookup answers null instead of failing.
  EXPECT_EQ(store.table(557), nullptr);
  EXPECT_EQ(&tables::gametables(), &tables);
}

TEST(GameTables, GraphicRectanglesReachTheDrawsByNumber) {
  auto& tables = tables::gametables();
  tables::graphicrect& rect = tables.f558.graphicrect(5);
  // Six different numbers, so two swapped fields would show. The set is shared, so these edits to
  // rectangle 5 outlast the test.
  rect.x1 = 10;
  rect.x2 = 20;
  rect.y1 = 30;
  rect.y2 = 40;
  rect.srcx = 2;
  rect.srcy = 3;
  const core::GraphicRectGeometry geometry = tables.graphicrectgeometry(5);
  EXPECT_EQ(geometry.x1, 10);
  EXPECT_EQ(geometry.x2, 20);
  EXPECT_EQ(geometry.y1, 30);
  EXPECT_EQ(geometry.y2, 40);
  EXPECT_EQ(geometry.srcx, 2);
  EXPECT_EQ(geometry.srcy, 3);
  EXPECT_EQ(geometry.displayedGraphic, rect.displayedGraphic);
  EXPECT_THROW(tables.graphicrectgeometry(0), core::IndexFailure);
  EXPECT_THROW(tables.graphicrectgeometry(172), core::IndexFailure);
}
