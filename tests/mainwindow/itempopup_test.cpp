/*
 * Drives the pop-up menu of the item list with simulated right-clicks and checks what exporting,
 * importing and viewing do to files, the graphics store, the live tables and the list. A test that
 * expects a file dialog gives its reply with answer() first, because choose() triggers the entry
 * and the command has run by the time it returns. The dialogs and messages recorded along the way
 * are shared by the whole test, so loops clear them before looking at a count or an index.
 */
#include "mainwindowfixture.h"

#include "core/mapfile.h"
#include "mainwindow/hexeditor.h"
#include "mainwindow/itempopup.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

namespace mainwindowtests {
namespace {

class ItemPopupTest : public OpenedFileTest {
protected:
  // Right-clicks the row and chooses the entry of the pop-up menu.
  void choose(int row, const char* entry) {
    // The row is scrolled into view first, because visualItemRect() gives viewport coordinates and
    // a row such as 559 would otherwise lie outside the visible part, where the press finds
    // nothing.
    window->ItemList->settopindex(row);
    const QPoint at = window->ItemList->visualItemRect(window->ItemList->topLevelItem(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, window->ItemList->viewport()->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // sendEvent() delivers the press at once, so the selection and the open menu can be checked on
    // the next lines.
    QApplication::sendEvent(window->ItemList->viewport(), &press);
    // A failed ASSERT leaves only choose(), not the test that called it.
    ASSERT_EQ(window->ItemList->listindex(), row);
    ASSERT_TRUE(window->RightClickMenu->isVisible());
    QAction* action = window->entry(entry);
    // The action is triggered directly and not through the menu, so the menu has to be closed by
    // hand or it would still be open at the next press.
    window->RightClickMenu->close();
    // A disabled entry is left alone, as a user could not choose it either.
    if (action->isEnabled())
      action->trigger();
  }
  QString target(const char* name) const { return QString::fromStdString(path(name).string()); }
  // Returns the bytes by value, so a result taken before an import still holds the old bytes
  // afterwards.
  static core::ItemBytes stored(int item) { return core::thegraphics().getgitemdata(item); }
};

TEST_F(ItemPopupTest, PictureExportIsOfferedForPictureRowsOnly) {
  const struct {
    int row;
    bool enabled;
  } cases[] = {{textitem, false}, {pictureitem, true}, {plainitem, false}, {pictureitem, true}};
  // The picture row comes again after a plain row, so the entry has to be switched back on as well
  // as off. The state is read after choose() because the press on the row sets it.
  for (const auto& c : cases) {
    choose(c.row, "ViewasRAW");
    EXPECT_EQ(window->entry("ExportIMG1")->isEnabled(), c.enabled) << c.row;
    for (const char* always : {"ExportRAW", "ImportRAW", "ViewasRAW"})
      EXPECT_TRUE(window->entry(always)->isEnabled()) << always;
  }
}

TEST_F(ItemPopupTest, DialogsProposeTheItemsFileName) {
  // The proposed name is the item number padded to four digits, the kind in brackets and the
  // item's name, so row 12 gives "0012 [Kind12] Name 12". The entry decides the extension: .bmp
  // for a picture, .dat for raw bytes.
  const struct {
    int row;
    const char* entry;
    ui::FileDialogMode mode;
    const char* title;
    const char* filename;
    const char* filter;
  } cases[] = {
      {pictureitem, "ExportIMG1", ui::FileDialogMode::save, "Export IMG", "0000 [Kind0] Name 0.bmp",
       "*.bmp|*.bmp|All Files (*.*)|*.*"},
      {12, "ExportRAW", ui::FileDialogMode::save, "Export RAW", "0012 [Kind12] Name 12.dat",
       "*.dat|*.dat|All Files (*.*)|*.*"},
      {559, "ImportRAW", ui::FileDialogMode::open, "Import RAW", "0559 [Kind559] Name 559.dat",
       "*.dat|*.dat|All Files (*.*)|*.*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    dialogs.clear();
    answer(std::nullopt); // Cancel: nothing written, nothing stored
    choose(c.row, c.entry);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].mode, c.mode);
    EXPECT_EQ(dialogs[0].title, c.title);
    EXPECT_EQ(dialogs[0].filename, c.filename);
    EXPECT_EQ(dialogs[0].filter, c.filter);
    // Only a save can overwrite something, so the flags of the open dialog are left unchecked.
    if (c.mode == ui::FileDialogMode::save) {
      EXPECT_EQ(dialogs[0].flags, ui::cdlOFNOverwritePrompt);
    }
  }
  EXPECT_EQ(stored(559), validdat().items[559].body);
  EXPECT_FALSE(std::filesystem::exists(path("0012 [Kind12] Name 12.dat")));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ItemPopupTest, ExportsFromMapNamesThatHoldPathsLandInTheChosenFolder) {
  {
    // The inner block ends the stream's life, so the map is flushed and closed before read() opens
    // it.
    std::ofstream map(path("odd.map"));
    map << "item,type,palette,kind,detail\n";
    for (int i = 0; i < 563; ++i)
      map << i << ",RAW,-," << (i == plainitem ? "../up/../" : "K") << ",..\n";
  }
  // The proposed names come from the shared map object, so reading another map into it is enough;
  // the opened graphics file stays as it is.
  core::themapfile().File = path("odd.map").string();
  core::themapfile().read();
  dialogs.clear();
  answer(std::nullopt);
  choose(plainitem, "ExportRAW");
  ASSERT_EQ(dialogs.size(), 1u);
  const QString name = dialogs[0].filename;
  // The slashes become underscores, so "../up/../" turns into ".._up_.._". The detail ".." may
  // stay, and with ".dat" behind it gives "...dat".
  EXPECT_EQ(name, "0007 [.._up_.._] ...dat");
  // The proposed name joined to the folder names a file in the folder.
  answer(QString::fromStdString(dir.path().toStdString()) + "/" + name);
  choose(plainitem, "ExportRAW");
  EXPECT_EQ(fixtures::readfile(path(name.toStdString().c_str())), stored(plainitem));
}

TEST_F(ItemPopupTest, RawExportOverALongerFileThenImportGivesTheItemBack) {
  // The old file is longer than the item, so an export that did not truncate it would leave 0xCC
  // bytes at the end and fail the comparison.
  fixtures::writefile(path("item.dat"), core::ItemBytes(100, 0xCC));
  answer(target("item.dat"));
  choose(plainitem, "ExportRAW");
  const core::ItemBytes item = stored(plainitem);
  EXPECT_EQ(fixtures::readfile(path("item.dat")), item);

  answer(target("item.dat"));
  // The import goes into a different item than the one exported, so the match below cannot come
  // from bytes that were there before.
  choose(12, "ImportRAW");
  EXPECT_EQ(stored(12), item);
  EXPECT_EQ(core::thegraphics().getgitemsize(12), static_cast<std::int32_t>(item.size()));
}

TEST_F(ItemPopupTest, PictureExportWritesABitmapOfTheItem) {
  answer(target("picture.bmp"));
  choose(pictureitem, "ExportIMG1");
  const core::ItemBytes bmp = fixtures::readfile(path("picture.bmp"));
  // 26 bytes reach exactly to the end of the height field, which takes bytes 22 to 25; the reads
  // below rely on this.
  ASSERT_GE(bmp.size(), 26u);
  // Puts four bytes together with the lowest first, so 10 00 00 00 in hex gives 16.
  auto le32 = [&](std::size_t at) {
    return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24;
  };
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(le32(18), 16); // width
  EXPECT_EQ(le32(22), 8);  // height, bottom-up
}

TEST_F(ItemPopupTest, RawImportInto559ReachesTheTablesAtOnceAndTheNextSave) {
  // The field starts at 0, so the 2 found later can only come from the import.
  ASSERT_EQ(tables::gametables().f559.obj(1).FloorGraphic, 0);
  fixtures::writefile(path("objects.dat"), core::ItemBytes(3086, 0x02));
  answer(target("objects.dat"));
  choose(559, "ImportRAW");
  EXPECT_EQ(tables::gametables().f559.obj(1).FloorGraphic, 2);
  EXPECT_EQ(tables::gametables().f559.obj(180).FloorGraphic, 2);
  // The row keeps its old size until the list is filled again.
  EXPECT_EQ(window->ItemList->cell(559, 3), " 3086");

  // Saving and opening again makes the last comparison read bytes that went through the file, not
  // those still in memory.
  ASSERT_TRUE(window->savefile(target("saved.dat")));
  window->openfile(target("saved.dat"));
  EXPECT_EQ(stored(559), core::ItemBytes(3086, 0x02));
}

TEST_F(ItemPopupTest, RawImportIntoAPictureRebuildsItButNotItsRow) {
  std::mt19937 random(9);
  fixtures::writefile(path("picture.dat"), fixtures::randomimg1(random, 30, 12).item);
  // The text is taken before the import, because the store gets the new 30x12 size while the row
  // keeps what it showed.
  const QString rowsize = window->ItemList->cell(pictureitem, 5);
  answer(target("picture.dat"));
  choose(pictureitem, "ImportRAW");
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(pictureitem), 30);
  EXPECT_EQ(core::thegraphics().getgbitmapheight(pictureitem), 12);
  EXPECT_EQ(window->ItemList->cell(pictureitem, 5), rowsize);
}

TEST_F(ItemPopupTest, AnEmptyFileMakesAPlainItemEmpty) {
  fixtures::writefile(path("empty.dat"), {});
  answer(target("empty.dat"));
  choose(plainitem, "ImportRAW");
  // An empty file is a valid import and sets the size to 0, unlike a missing file, which leaves
  // the item alone.
  EXPECT_TRUE(stored(plainitem).empty());
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 0);
}

TEST_F(ItemPopupTest, ImportsThatCannotBeStoredChangeNothing) {
  fixtures::writefile(path("short.dat"), core::ItemBytes(100, 0x02));
  const struct {
    int row;
    const char* file;
    std::size_t messages;
  } cases[] = {
      {559, "short.dat", 1},   // the object table cannot read it: told
      {559, "missing.dat", 0}, // no such file: ends silently
  };
  const core::ItemBytes before = stored(559);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    messages.clear();
    answer(target(c.file));
    choose(c.row, "ImportRAW");
    EXPECT_EQ(messages.size(), c.messages);
    EXPECT_EQ(stored(559), before);
    EXPECT_EQ(core::thegraphics().getgitemsize(559), 3086);
    // Had any of the short file reached the table, this field would no longer be 0, since its
    // bytes are 0x02.
    EXPECT_EQ(tables::gametables().f559.obj(1).FloorGraphic, 0);
  }
}

TEST_F(ItemPopupTest, AnExportThatCannotBeWrittenNamesTheFile) {
  // The parent folder does not exist, so the file cannot be created whatever the entry writes.
  const QString file = QString::fromStdString((path("no such folder") / "x.bmp").string());
  for (const char* entry : {"ExportIMG1", "ExportRAW"}) {
    messages.clear();
    answer(file);
    choose(pictureitem, entry);
    ASSERT_EQ(messages.size(), 1u) << entry;
    EXPECT_TRUE(messages[0].text.contains(file)) << entry;
  }
}

TEST_F(ItemPopupTest, APictureThatDoesNotDecodeExportsNothingAndSaysTheItemHasNone) {
  core::thegraphics().setgitemdata(pictureitem, {
                                                    0x00, 0x01,       // width 1
                                                    0x00, 0x01,       // height 1
                                                    0xC0, 0xFF, 0xFF, // a run of 65536 pixels
                                                });
  // The size has its own setter and must match the bytes: 2 for the width, 2 for the height and 3
  // for the run make 7.
  core::thegraphics().setgitemsize(pictureitem, 7);
  answer(target("picture.bmp"));
  choose(pictureitem, "ExportIMG1");
  // The run is far longer than the single pixel of the picture, so decoding fails, and not even an
  // empty file may be left behind.
  EXPECT_FALSE(std::filesystem::exists(path("picture.bmp")));
  EXPECT_EQ(messagetexts(), std::vector<QString>{mainwindow::nopicturetext(pictureitem)});
}

TEST_F(ItemPopupTest, ViewAsRawOpensAHexViewOfAnyItem) {
  choose(pictureitem, "ViewasRAW");
  mainwindow::HexEditor* view = nullptr;
  // The view is a window of its own and not a child of the main window, so it is looked up among
  // the top-level widgets by its object name.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->objectName() == "HexEditor")
      view = qobject_cast<mainwindow::HexEditor*>(widget);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->itemnum, pictureitem);
  EXPECT_EQ(view->itemdata, stored(pictureitem));
}

} // namespace
} // namespace mainwindowtests
