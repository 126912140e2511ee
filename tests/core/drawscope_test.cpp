/*
 * Checks that PaletteScope and MirrorScope change the current palette or mirror flag of a graphics
 * store when constructed and put back what they found when destroyed. Nested scopes end in reverse
 * order, so each must restore the value it met, not a fixed default, even when an exception ends
 * the block.
 */
#include "core/drawscope.h"

#include "core/failures.h"
#include "core/graphics.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawScope, PaletteHoldsForTheScopeAndComesBackInOrder) {
  struct Case {
    std::int32_t found;
    std::int32_t outer;
    std::int32_t inner;
  };
  // The first case runs 0, 4, 1, 4, 0. Others repeat a value, where setting it changes nothing but
  // leaving must still restore correctly.
  const Case cases[] = {{0, 4, 1}, {3, 0, 0}, {4, 4, 2}, {15, 1, 4}};
  core::graphics store;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.found << " " << c.outer << " " << c.inner);
    store.curPalette = c.found;
    {
      const core::PaletteScope outer(c.outer, store);
      EXPECT_EQ(store.curPalette, c.outer);
      {
        const core::PaletteScope inner(c.inner, store);
        EXPECT_EQ(store.curPalette, c.inner);
      }
      EXPECT_EQ(store.curPalette, c.outer);
    }
    EXPECT_EQ(store.curPalette, c.found);
  }
}

TEST(DrawScope, PaletteComesBackWhenADrawFails) {
  core::graphics store;
  store.curPalette = 2;
  // The scope accepts 16 unchecked; gfindcolor throws, and unwinding runs the destructor that
  // brings back 2.
  EXPECT_THROW(
      {
        const core::PaletteScope palette(16, store); // no such palette: the colour match throws
        store.gfindcolor(0);
      },
      core::RangeFailure);
  EXPECT_EQ(store.curPalette, 2);
}

TEST(DrawScope, KeepingTheCustomPaletteBringsBackItsColoursAndTheCurrentPalette) {
  core::graphics store;
  store.build_palettes();
  const std::int32_t custom = store.gPALETTE_CUSTOM;
  store.curPalette = 2;
  for (int c = 0; c < core::palettes::colours; ++c)
    store.setpalette(custom, c, 0x010101 * (c % 200));
  {
    // Declared before inner, so destroyed after it: inner first puts back the custom palette
    // number, then this one restores 2 and the saved colours.
    const core::PaletteScope kept(core::PaletteScope::keepcustom, store);
    EXPECT_EQ(store.curPalette, 2); // keeping sets nothing
    store.curPalette = custom;
    store.copypalette(store.gPALETTE_MAIN, custom);
    const core::PaletteScope inner(store.gPALETTE_TITLE, store);
  }
  EXPECT_EQ(store.curPalette, 2);
  for (int c = 0; c < core::palettes::colours; ++c)
    EXPECT_EQ(store.getpalette(custom, c), 0x010101 * (c % 200)) << c;
}

TEST(DrawScope, MirrorFlagHoldsForTheScopeAndRestsAsFound) {
  struct Case {
    std::int32_t found;
    bool mirrored;
    std::int32_t inside;
  };
  // The third case matters most: a scope for an unmirrored draw must clear a flag already set,
  // then set it again.
  const Case cases[] = {{0, true, 1}, {0, false, 0}, {1, false, 0}, {1, true, 1}};
  core::graphics store;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.found << " " << c.mirrored);
    store.setmirrored(c.found);
    {
      const core::MirrorScope mirror(c.mirrored, store);
      EXPECT_EQ(store.gMirrored, c.inside);
    }
    EXPECT_EQ(store.gMirrored, c.found);
  }
  store.setmirrored(0);
}

// The flag lasts for one drawgrect call, not for the whole scope, so a second draw inside it would
// not be mirrored.
TEST(DrawScope, GraphicRectangleInsideStillClearsTheFlag) {
  core::graphics store;
  const core::MirrorScope mirror(true, store);
  store.drawgrect(nullptr, 1, -1, 10, 200); // no table: nothing drawn, the flag cleared
  EXPECT_EQ(store.gMirrored, 0);
}

} // namespace
