/*
 * Checks that storeitembytes() brings new bytes into the graphics store, the live tables and the
 * item's picture together, or refuses them with one message and leaves store and tables as they
 * were. The tests work on the file opened by the fixture and compare the state before and after
 * the call.
 */
#include "mainwindowfixture.h"

#include "mainwindow/itemstorage.h"
#include "tables/gametables.h"

namespace mainwindowtests {
namespace {

using mainwindow::PictureRebuild;
using mainwindow::storeitembytes;

class ItemStorageTest : public OpenedFileTest {};

TEST_F(ItemStorageTest, TableItemBytesReachTheLiveRecordsAtOnce) {
  std::mt19937 random(5);
  core::ItemBytes item559(3086);
  for (auto& byte : item559)
    byte = static_cast<std::uint8_t>(random());
  ASSERT_TRUE(storeitembytes(559, item559, PictureRebuild::forimg1));
  // The stored bytes are emptied next, so update() has to produce them from the live records.
  EXPECT_EQ(core::thegraphics().getgitemsize(559), 3086);
  // Re-encoding the live records gives back exactly the stored bytes.
  core::thegraphics().setgitemdata(559, {});
  tables::gametables().f559.update();
  EXPECT_EQ(core::thegraphics().getgitemdata(559), item559);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ItemStorageTest, RefusedBytesChangeNeitherTheStoreNorTheTables) {
  // 32768 is one more than a signed 16-bit length can hold, and 65536 one more than an unsigned
  // one.
  struct Case {
    int item;
    std::size_t length;
  };
  for (const Case c : {Case{559, 100},    // shorter than the object table
                       Case{556, 32768},  // more than item 556's 16-bit length
                       Case{7, 65536}}) { // more than any size word holds
    SCOPED_TRACE(c.item);
    // Marks a live record with a value that is not in the store, so a reload of the table during a
    // refused call would show.
    tables::gametables().f559.obj(1).ItemType = 7;
    const core::ItemBytes before = core::thegraphics().getgitemdata(c.item);
    messages.clear();
    EXPECT_FALSE(storeitembytes(c.item, core::ItemBytes(c.length, 0x80), PictureRebuild::forimg1));
    EXPECT_EQ(core::thegraphics().getgitemdata(c.item), before);
    EXPECT_EQ(core::thegraphics().getgitemsize(c.item), static_cast<std::int32_t>(before.size()));
    EXPECT_EQ(tables::gametables().f559.obj(1).ItemType, 7);
    EXPECT_EQ(messages.size(), 1u);
  }
}

TEST_F(ItemStorageTest, PicturesAreRebuiltFromTheNewBytes) {
  // A plain item becomes a picture only when asked to.
  const core::ItemBytes picture = core::thegraphics().getgitemdata(pictureitem);
  // The bytes are a picture but the map lists the item as RAW, so forimg1 stores them without
  // building a bitmap and the width stays 0.
  ASSERT_TRUE(storeitembytes(plainitem, picture, PictureRebuild::forimg1));
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(plainitem), 0);
  ASSERT_TRUE(storeitembytes(plainitem, picture, PictureRebuild::always));
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(plainitem), 16);
  EXPECT_EQ(core::thegraphics().getgbitmapheight(plainitem), 8);
}

} // namespace
} // namespace mainwindowtests
