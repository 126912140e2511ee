/*
 * Checks the hex dump of an item's bytes and the window that edits an item as raw bytes. The dump
 * is tested as a plain function of bytes and length. The window tests open a view on an item,
 * prepare the answer for its file dialog, click a button and compare the view's own copy with the
 * bytes in the shared graphics store. Import changes the copy alone, Export writes what the store
 * holds, and Ok moves the copy into the store, from where tables and pictures are brought up to
 * date.
 */
#include "mainwindowfixture.h"

#include "mainwindow/hexeditor.h"
#include "platform/ui/textview.h"
#include "tables/gametables.h"

#include <QPointer>
#include <QPushButton>

namespace mainwindowtests {
namespace {

using mainwindow::hexdump;
using mainwindow::HexEditor;

// Each byte holds its own index, so a skipped or repeated byte shows in the dump. Beyond 255 the
// cast would start again at 0.
core::ItemBytes counting(std::size_t length) {
  core::ItemBytes bytes(length);
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

TEST(HexDump, LinesOfSixteenBytesAfterTheirOffset) {
  const struct {
    const char* what;
    core::ItemBytes bytes;
    std::int32_t length;
    std::string dump;
  } cases[] = {
      {"empty", {}, 0, "0000 :: "},
      {"one short line, a blank after the last byte", {0x01, 0xAB, 0x10}, 3, "0000 :: 01 AB 10 "},
      {"small values get a leading zero", {0x0A, 0x00, 0xFF}, 3, "0000 :: 0A 00 FF "},
      {"exactly 16 bytes end with the next offset alone", counting(16), 16,
       "0000 :: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n0010 :: "},
      {"the 17th byte starts line 0010", counting(17), 17,
       "0000 :: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n0010 :: 10 "},
      {"only as many bytes as the size says", {0x01, 0x02, 0x03}, 2, "0000 :: 01 02 "},
      {"never past the last byte", {0x01}, 5, "0000 :: 01 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hexdump(c.bytes, c.length), c.dump) << c.what;
}

// 65536 is 0x10000, one more than four hex digits can show, so the line after FFF0 reads 0000
// again. The 16 further bytes fill one whole line past that point.
TEST(HexDump, OffsetsStartAgainAtZeroAfter65536Bytes) {
  const core::ItemBytes bytes(65536 + 16, 0xEE);
  const std::string dump = hexdump(bytes, static_cast<std::int32_t>(bytes.size()));
  std::vector<std::string> lines;
  // The rest after the last CR LF is kept as a line too, so the closing offset without bytes is
  // counted.
  for (std::size_t start = 0;;) {
    const std::size_t end = dump.find("\r\n", start);
    lines.push_back(dump.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      break;
    start = end + 2;
  }
  // 65552 bytes make 65552 / 16 = 4097 full lines, and the bare offset after them is one more.
  ASSERT_EQ(lines.size(), 4098u);
  EXPECT_EQ(lines[4095].substr(0, 8), "FFF0 :: ");
  EXPECT_EQ(lines[4096].substr(0, 11), "0000 :: EE ");
  // Eight characters of offset and three a byte, less the last blank, which the line break
  // replaced: 55.
  EXPECT_EQ(lines[4096].size(), 8 + 16 * 3 - 1);
  EXPECT_EQ(lines[4097], "0010 :: ");
}

class HexEditorTest : public OpenedFileTest {
protected:
  // A file of the bytes in the test's folder.
  QString rawfile(const char* name, const core::ItemBytes& bytes) const {
    fixtures::writefile(path(name), bytes);
    return QString::fromStdString(path(name).string());
  }
  // The answer has to be in place before the click, because the click runs the import, dialog
  // included, before it returns.
  void importinto(HexEditor* view, const QString& file) {
    answer(file);
    view->Import->click();
  }
  // Reads the shared store and not a view, which lets a test tell an edited copy from a stored
  // change.
  static core::ItemBytes stored(int item) { return core::thegraphics().getgitemdata(item); }
};

TEST_F(HexEditorTest, ShowsTheItemsDumpInItsDesignedWindow) {
  // The QPointer turns null when the window is deleted, so a test can ask whether the view still
  // exists.
  QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->objectName(), "HexEditor");
  EXPECT_EQ(view->windowTitle(), "Hex Editor");
  EXPECT_EQ(view->pos(), QPoint(181, 162));
  EXPECT_EQ(view->Contents->text(), "0000 :: 00 07 A5 "); // itembody(7)
  EXPECT_TRUE(view->Contents->isReadOnly());
  EXPECT_EQ(view->Contents->geometry(), QRect(8, 8, 425, 361));
  for (QPushButton* button : {view->Ok, view->Import, view->Export, view->Cancel})
    EXPECT_TRUE(view->rect().contains(button->geometry())) << button->objectName().toStdString();
  EXPECT_EQ(view->Cancel->geometry(), QRect(344, 376, 89, 25));
}

TEST_F(HexEditorTest, ImportReplacesTheCopyOnlyAndExportWritesTheStoredItem) {
  QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
  const core::ItemBytes before = stored(plainitem);
  importinto(view, rawfile("new.dat", {0x10, 0x20}));
  EXPECT_EQ(view->Contents->text(), "0000 :: 10 20 ");
  EXPECT_EQ(view->itemlen, 2);
  EXPECT_EQ(stored(plainitem), before);

  answer(QString::fromStdString(path("out.dat").string()));
  view->Export->click();
  // The view shows 10 20 by now, yet the file holds the old bytes: the export is taken from the
  // store.
  EXPECT_EQ(fixtures::readfile(path("out.dat")), before);

  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].mode, ui::FileDialogMode::open);
  EXPECT_EQ(dialogs[0].title, "Import");
  EXPECT_EQ(dialogs[0].filename, " 7 [Kind7] Name 7.dat"); // blank-led number
  EXPECT_EQ(dialogs[0].filter, "*.dat|*.dat|All Files (*.*)|*.*");
  EXPECT_EQ(dialogs[1].mode, ui::FileDialogMode::save);
  EXPECT_EQ(dialogs[1].title, "Export");
  EXPECT_EQ(dialogs[1].filename, "0007 [Kind7] Name 7.dat");
  EXPECT_EQ(dialogs[1].flags, ui::cdlOFNOverwritePrompt);
  EXPECT_EQ(dialogs[1].filter, "*.dat|*.dat|All Files (*.*)|*.*");

  view->Ok->click();
  EXPECT_EQ(stored(plainitem), (core::ItemBytes{0x10, 0x20}));
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 2);
  // The pointer is tested first, so a deleted window and a hidden one both count as closed.
  EXPECT_FALSE(view && view->isVisible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(HexEditorTest, CancelAndTheCloseBoxDropTheCopy) {
  const core::ItemBytes before = stored(plainitem);
  for (bool closebox : {false, true}) {
    QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
    importinto(view, rawfile("new.dat", {0x55}));
    if (closebox)
      view->close();
    else
      view->Cancel->click();
    // Deferred deletion waits for an event loop, and none runs between these lines. Delivering the
    // event by hand lets the pointer turn null before it is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view) << closebox; // the window is gone
    EXPECT_EQ(stored(plainitem), before);
  }
}

TEST_F(HexEditorTest, AFailedOrCancelledImportKeepsTheCopy) {
  QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
  // This import gives the copy a value that differs from the stored item, so a failed import that
  // reloaded the item would be noticed.
  importinto(view, rawfile("new.dat", {0x10, 0x20}));
  answer(QString::fromStdString(path("missing.dat").string()));
  view->Import->click();
  answer(std::nullopt); // Cancel
  view->Import->click();
  EXPECT_EQ(view->itemdata, (core::ItemBytes{0x10, 0x20}));
  EXPECT_EQ(view->itemlen, 2);
  EXPECT_EQ(view->Contents->text(), "0000 :: 10 20 ");
  EXPECT_TRUE(messages.empty());
}

TEST_F(HexEditorTest, OkOfAnImportInto559ReachesTheTablesAtOnce) {
  // Starting from 0 proves that the 2 found later came from the import.
  ASSERT_EQ(tables::gametables().f559.obj(1).FloorGraphic, 0);
  QPointer<HexEditor> view = mainwindow::openhexeditor(559);
  // With each byte set to 2, the field reads 2 wherever it lies in its record.
  importinto(view, rawfile("objects.dat", core::ItemBytes(3086, 0x02)));
  view->Ok->click();
  EXPECT_EQ(tables::gametables().f559.obj(1).FloorGraphic, 2);
  EXPECT_EQ(tables::gametables().f559.obj(180).FloorGraphic, 2);
  EXPECT_EQ(core::thegraphics().getgitemsize(559), 3086);
}

TEST_F(HexEditorTest, TheLastOkOfTwoViewsOfOneItemWins) {
  QPointer<HexEditor> first = mainwindow::openhexeditor(plainitem);
  QPointer<HexEditor> second = mainwindow::openhexeditor(plainitem);
  importinto(first, rawfile("first.dat", {0x01}));
  importinto(second, rawfile("second.dat", {0x02, 0x02}));
  second->Ok->click();
  first->Ok->click();
  // Each view keeps its own copy and nothing is merged: the second's two bytes are stored, then
  // replaced whole by the first's single byte.
  EXPECT_EQ(stored(plainitem), (core::ItemBytes{0x01}));
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 1);
}

TEST_F(HexEditorTest, AnEmptyFileStoredMakesTheItemEmpty) {
  QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
  importinto(view, rawfile("empty.dat", {}));
  EXPECT_EQ(view->Contents->text(), "0000 :: ");
  view->Ok->click();
  EXPECT_TRUE(stored(plainitem).empty());
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 0);
}

TEST_F(HexEditorTest, OkOfAPictureItemRebuildsItsPicture) {
  // The fixed seed gives the same picture in each run.
  std::mt19937 random(3);
  QPointer<HexEditor> view = mainwindow::openhexeditor(pictureitem);
  importinto(view, rawfile("picture.dat", fixtures::randomimg1(random, 20, 10).item));
  view->Ok->click();
  // The bitmap is kept beside the item's bytes, so its size shows that Ok rebuilt it as well.
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(pictureitem), 20);
  EXPECT_EQ(core::thegraphics().getgbitmapheight(pictureitem), 10);
}

TEST_F(HexEditorTest, OkOfBytesThatCannotBeStoredKeepsTheWindowAndTheItem) {
  // Files larger than the item can hold are refused by the import itself.
  const struct {
    int item;
    std::size_t length;
  } cases[] = {
      {559, 100}, // shorter than the object table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const core::ItemBytes before = stored(c.item);
    const std::uint8_t floorgraphic = tables::gametables().f559.obj(1).FloorGraphic;
    QPointer<HexEditor> view = mainwindow::openhexeditor(c.item);
    importinto(view, rawfile("big.dat", core::ItemBytes(c.length, 0x03)));
    // Cleared after the import, so the one message counted below comes from Ok.
    messages.clear();
    view->Ok->click();
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(stored(c.item), before);
    EXPECT_EQ(core::thegraphics().getgitemsize(c.item), static_cast<std::int32_t>(before.size()));
    // The refusal has to come before the table is touched, or table and stored bytes would
    // disagree.
    EXPECT_EQ(tables::gametables().f559.obj(1).FloorGraphic, floorgraphic);
    view->Cancel->click();
  }
}

TEST_F(HexEditorTest, AnExportThatCannotBeWrittenNamesTheFile) {
  QPointer<HexEditor> view = mainwindow::openhexeditor(plainitem);
  // The parent folder is never made, so the file cannot be created.
  const QString target = QString::fromStdString((path("no such folder") / "out.dat").string());
  answer(target);
  view->Export->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(target));
}

} // namespace
} // namespace mainwindowtests
