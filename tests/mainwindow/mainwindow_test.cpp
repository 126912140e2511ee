/*
 * Opens data files written by the test in a real main window and checks the list, the menus, the
 * status bar, the messages and the files that come out. The fixture supplies the window, a folder
 * for the test, the recorded dialogs and messages, and answer(), which sets what the next file
 * dialog returns. A successful open replaces the item store shared by the program; after a failed
 * one the earlier store, path and list must be as they were. Several tests therefore open a good
 * file, try a bad one and compare. Others send key, mouse or resize events and let Qt handle them
 * before they check the result.
 */
#include "mainwindowfixture.h"

#include "core/mapfile.h"
#include "tests/fixtures/lzwencoder.h"

#include "core/progresswindow.h"
#include "mainwindow/itemlistlayout.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/geometry.h"
#include "platform/ui/listbox.h"
#include "platform/ui/statusbar.h"
#include "tables/gametables.h"
#include <fstream>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <algorithm>
#include <set>

namespace mainwindowtests {
namespace {

// The pointer is not used again; its initialiser registers the environment before main runs, early
// enough for GoogleTest to set it up before the first test. GoogleTest owns the object, so it must
// not be deleted here.
const auto* const codecregistry = ::testing::AddGlobalTestEnvironment(new fixtures::CodecEnvironment);

const QString openfailure = "Could not open file, not a valid atari graphics.dat format.";

// Leaves out submenu titles, separators, actions without a name and the entries of the right-click
// menu, so that the named entries of the other menus remain. The result is a set because the order
// in which Qt finds the actions does not matter.
std::set<QString> enabledentries(const mainwindow::MainWindow& window) {
  std::set<QString> names;
  for (QAction* action : window.findChildren<QAction*>())
    if (!action->menu() && !action->isSeparator() && action->isEnabled() && !action->objectName().isEmpty() &&
        action->parent() != window.RightClickMenu)
      names.insert(action->objectName());
  return names;
}

std::set<QString> fileentrynames() {
  std::set<QString> names;
  for (const char* name : mainwindow::MainWindow::fileentries)
    names.insert(name);
  return names;
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsShortcutsAndOnlyOpenAndExitAtLoad) {
  const struct {
    const char* name;
    const char* caption;
    const char* shortcut;
  } entries[] = {
      {"New", "&New", "Ctrl+N"},
      {"Open", "&Open", "Ctrl+O"},
      {"Save", "&Save", "Ctrl+S"},
      {"SaveAs", "Save &As...", ""},
      {"ImportManager", "&Import/Export Manager", ""},
      {"ExportCSBWinObjNames", "&Export CSBWin Object Names", ""},
      {"GraphicsStructure", "&Graphics structure", ""},
      {"Exit", "E&xit", ""},
      {"MonsterDrops", "Mo&nster Drops", ""},
      {"GICreatures", "&Monster Group Info", ""},
      {"GIClickableButtons", "Clickable B&uttons", ""},
      {"CheckGraphicSizes", "Legit Graphic Sizes", ""},
      {"ExportIMG1", "Export as IMG1...", ""},
      {"ViewasRAW", "View as RAW...", ""},
  };
  for (const auto& e : entries) {
    QAction* action = window->entry(e.name);
    ASSERT_NE(action, nullptr) << e.name;
    EXPECT_EQ(action->text(), e.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(e.shortcut)) << e.name;
  }
  EXPECT_EQ(window->windowTitle(), "ORVEL v0.4b +Tobble_2");
  EXPECT_EQ(enabledentries(*window), (std::set<QString>{"Open", "Exit"}));

  // The Graphic Info menu keeps its groups apart.
  const auto* info = window->findChild<QMenu*>("GraphicInfo");
  ASSERT_NE(info, nullptr);
  // Separators become "-", so one string comparison checks both the order of the entries and their
  // grouping.
  QStringList order;
  for (QAction* action : info->actions())
    order << (action->isSeparator() ? "-" : action->objectName());
  EXPECT_EQ(order.join(","), "GIMonsters,GICreatures,-,GIItems,GIFloorItems,GIMissiles,-,GIDoorDecorations,"
                             "GIButtons,-,GIFloorDecorations,GIWallDecorations,-,GITeleporterInfo,"
                             "GIGraphicRectInfo,GIClickableButtons");
  DCSURFACE surface{};
  ASSERT_TRUE(GetDCSurface(window->hDC(), &surface));
  EXPECT_EQ(surface.bitsPerPixel, 32); // the pictures' memory context is made like this one
  EXPECT_EQ(core::thegraphics().mainwin, window.get());
}

TEST_F(MainWindowTest, OpeningThroughTheDialogFillsTheListAndEnablesTheFileEntries) {
  const auto file = writedat("graphics.dat", validdat());
  openthroughdialog(file);

  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].mode, ui::FileDialogMode::open);
  EXPECT_EQ(dialogs[0].title, "Open");
  EXPECT_EQ(dialogs[0].filename, "");
  EXPECT_EQ(dialogs[0].filter, "*.dat|*.dat|All Files (*.*)|*.*");

  ASSERT_EQ(window->ItemList->listcount(), 563);
  // The cells are the number in decimal and in hexadecimal (559 is 0x022F), the kind with the
  // name, the size with a blank in front, the type, and the picture's width and height, empty for
  // these items.
  const struct {
    int row;
    QStringList cells;
  } rows[] = {
      {plainitem, {"0007", "0x0007", "[Kind7] Name 7", " 3", "RAW", ""}},
      {sounditem, {"0002", "0x0002", "[Kind2] Name 2", " 3", "SND1", ""}},
      {559, {"0559", "0x022F", "[Kind559] Name 559", " 3086", "RAW", ""}},
  };
  for (const auto& r : rows)
    for (int column = 0; column < 6; ++column)
      EXPECT_EQ(window->ItemList->cell(r.row, column), r.cells[column]) << r.row << ":" << column;
  const core::graphics& store = core::thegraphics();
  // The expected text is taken from the store because the size depends on whether the codecs are
  // registered; the fixed 16x8 is checked only when they are.
  EXPECT_EQ(
      window->ItemList->cell(pictureitem, 5),
      QString("%1x%2").arg(store.getgbitmapwidth(pictureitem)).arg(store.getgbitmapheight(pictureitem)));
  if (fixtures::CodecEnvironment::registered) {
    EXPECT_EQ(window->ItemList->cell(pictureitem, 4), "IMG1");
    EXPECT_EQ(window->ItemList->cell(pictureitem, 5), "16x8");
  }

  EXPECT_EQ(window->openfname, QString::fromStdString(file.string()));
  // New and GraphicsStructure stay disabled even with a file open, so they are not in the expected
  // set.
  std::set<QString> expected = fileentrynames();
  expected.insert({"Open", "Exit"});
  EXPECT_EQ(enabledentries(*window), expected);
  EXPECT_FALSE(window->entry("New")->isEnabled());
  EXPECT_FALSE(window->entry("GraphicsStructure")->isEnabled());
  EXPECT_EQ(store.bytes, static_cast<std::int32_t>(std::filesystem::file_size(file)));
  const core::ProgressWindow& progress = core::theprogresswindow();
  // The hidden progress window still holds what it showed last, so its text tells that the open
  // reached the step that fills the list.
  EXPECT_EQ(progress.windowTitle(), "Loading graphics.dat...");
  EXPECT_EQ(progress.Title->text(), "Adding items to list...");
  EXPECT_EQ(progress.updateinterval(), 10);
  EXPECT_FALSE(progress.isVisible());
  EXPECT_FALSE(shown(openfailure));
}

TEST_F(MainWindowTest, ADamagedFileShowsTheMessageAndKeepsTheEarlierFile) {
  fixtures::GraphicsDat first = validdat();
  first.items[plainitem] = fixtures::plainitem({1, 2, 3, 4, 5}); // "size", told apart by it
  const auto firstfile = writedat("first.dat", first);
  const fixtures::DatBytes firstbytes = fixtures::readfile(firstfile);
  window->openfile(QString::fromStdString(firstfile.string()));
  ASSERT_EQ(window->ItemList->cell(plainitem, 3), " 5");

  fixtures::DatBytes damaged = validdat().bytes();
  damaged.resize(damaged.size() - 10); // ends inside the last body
  const auto damagedfile = path("damaged.dat");
  fixtures::writefile(damagedfile, damaged);
  window->openfile(QString::fromStdString(damagedfile.string()));

  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, openfailure);
  EXPECT_EQ(messages.back().title, "ORVEL");
  EXPECT_EQ(messages.back().buttons, ui::MessageButtons::ok);
  EXPECT_EQ(window->openfname, QString::fromStdString(firstfile.string()));
  EXPECT_EQ(window->ItemList->cell(plainitem, 3), " 5");
  EXPECT_TRUE(window->entry("Save")->isEnabled());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "ProgressWindow") {
      EXPECT_FALSE(top->isVisible());
    }
  }

  // Save still writes the earlier file, whole.
  window->entry("Save")->trigger();
  EXPECT_EQ(fixtures::readfile(firstfile), firstbytes);

  // A later valid open still works.
  window->openfile(QString::fromStdString(writedat("third.dat", validdat()).string()));
  EXPECT_EQ(window->ItemList->cell(plainitem, 3), " 3");
  EXPECT_EQ(window->openfname, QString::fromStdString(path("third.dat").string()));
}

TEST_F(MainWindowTest, SaveAsWritesTheStoreAndSaveThenWritesTheNewPath) {
  const auto file = writedat("graphics.dat", validdat());
  const fixtures::DatBytes original = fixtures::readfile(file);
  window->openfile(QString::fromStdString(file.string()));

  const auto copy = path("copy.dat");
  answer(QString::fromStdString(copy.string()));
  window->entry("SaveAs")->trigger();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].mode, ui::FileDialogMode::save);
  EXPECT_EQ(dialogs[0].title, "Save as...");
  EXPECT_EQ(dialogs[0].filename, "graphics.dat");
  EXPECT_EQ(dialogs[0].flags, ui::cdlOFNOverwritePrompt);
  EXPECT_EQ(dialogs[0].filter, "*.dat|*.dat|All Files (*.*)|*.*");
  EXPECT_EQ(fixtures::readfile(copy), original);
  EXPECT_EQ(window->openfname, QString::fromStdString(copy.string()));

  // With the copy gone, only a Save that goes to the new path can bring it back.
  std::filesystem::remove(copy);
  window->entry("Save")->trigger();
  EXPECT_EQ(fixtures::readfile(copy), original);
  EXPECT_FALSE(shown("Could not save"));
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
  answer(std::nullopt);
  window->entry("Open")->trigger();
  EXPECT_EQ(window->ItemList->listcount(), 0);
  EXPECT_EQ(enabledentries(*window), (std::set<QString>{"Open", "Exit"}));

  const auto file = writedat("graphics.dat", validdat());
  window->openfile(QString::fromStdString(file.string()));
  messages.clear();
  answer(std::nullopt);
  window->entry("SaveAs")->trigger();
  EXPECT_EQ(window->openfname, QString::fromStdString(file.string()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 2); // the map and the file
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, AFileThatDoesNotExistChangesNothingAndShowsNothing) {
  window->openfile(QString::fromStdString(path("missing.dat").string()));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(core::thegraphics().bytes, 0);
  EXPECT_TRUE(window->openfname.isEmpty());
  EXPECT_FALSE(window->entry("Save")->isEnabled());
}

TEST_F(MainWindowTest, AFailedSaveNamesTheFileAndKeepsTheOpenPath) {
  const auto file = writedat("graphics.dat", validdat());
  window->openfile(QString::fromStdString(file.string()));
  messages.clear();
  // The folder does not exist, so the file cannot be created whatever rights the user has.
  const QString unwritable = QString::fromStdString(path("no such folder").string()) + "/graphics.dat";
  answer(unwritable);
  window->entry("SaveAs")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(unwritable)) << messages[0].text.toStdString();
  EXPECT_EQ(window->openfname, QString::fromStdString(file.string()));
}

TEST_F(MainWindowTest, AnItemExpandingBeyond65535BytesFailsTheOpenAndKeepsTheEarlierFile) {
  const auto first = writedat("first.dat", validdat());
  window->openfile(QString::fromStdString(first.string()));
  messages.clear();
  // Compressed by the test encoder, expanded by the codec library: 65,536 bytes.
  fixtures::GraphicsDat toolong = validdat();
  // 65536 bytes are one more than the largest item, and one more than the 65535 passed on the next
  // line. The compressed stream is far shorter, so the excess appears only when it is expanded.
  const fixtures::DatBytes stream = fixtures::lzwcompress(fixtures::DatBytes(65536, 0x41));
  toolong.items[plainitem] = fixtures::compresseditem(stream, 65535);
  window->openfile(QString::fromStdString(writedat("toolong.dat", toolong).string()));
  EXPECT_EQ(messagetexts(), (std::vector<QString>{openfailure}));
  EXPECT_EQ(window->openfname, QString::fromStdString(first.string()));
  // 3 is the item's size in the first file; the item that was too long did not reach the store.
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 3);
}

TEST_F(MainWindowTest, SavingOverAReadOnlyFileIsRefusedWithItsName) {
  const auto file = writedat("graphics.dat", validdat());
  window->openfile(QString::fromStdString(file.string()));
  fixtures::GraphicsDat other = validdat();
  // The single byte 9 differs from the open file's item, so an overwrite would show in the
  // comparison with kept.
  other.items[plainitem] = fixtures::plainitem({9});
  const auto readonly = writedat("readonly.dat", other);
  const fixtures::DatBytes kept = fixtures::readfile(readonly);
  std::filesystem::permissions(readonly, std::filesystem::perms::owner_read);
  const QString name = QString::fromStdString(readonly.string());

  messages.clear();
  answer(name);
  window->entry("SaveAs")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(name)) << messages[0].text.toStdString();
  EXPECT_EQ(fixtures::readfile(readonly), kept);
  EXPECT_EQ(window->openfname, QString::fromStdString(file.string()));

  // The open file itself turned read-only: Save is refused the same way.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const fixtures::DatBytes original = fixtures::readfile(file);
  messages.clear();
  window->entry("Save")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(file.string())));
  EXPECT_EQ(fixtures::readfile(file), original);
}

TEST_F(MainWindowTest, NamesAsLongAsTheFileSystemAllowsAreSavedAndExported) {
  const auto file = writedat("graphics.dat", validdat());
  window->openfile(QString::fromStdString(file.string()));
  messages.clear();
  // 251 letters and the four characters of .dat make 255, the longest name that common file
  // systems allow. A step that added even one character to the name would fail here.
  const std::filesystem::path saved = path("graphics.dat").parent_path() / (std::string(251, 's') + ".dat");
  answer(QString::fromStdString(saved.string()));
  window->entry("SaveAs")->trigger();
  EXPECT_EQ(fixtures::readfile(saved), fixtures::readfile(file));

  // A letter of its own gives each export a different file, so neither can pass on the other's
  // output.
  const struct {
    const char* entry;
    char letter;
  } exports[] = {{"ExportRAW", 'r'}, {"ExportIMG1", 'p'}};
  for (const auto& e : exports) {
    const std::filesystem::path target =
        path("graphics.dat").parent_path() / (std::string(251, e.letter) + ".bmp");
    // The export entries work on the current row, so it is set before the entry is triggered.
    window->ItemList->setlistindex(pictureitem);
    answer(QString::fromStdString(target.string()));
    window->entry(e.entry)->trigger();
    EXPECT_TRUE(std::filesystem::exists(target)) << e.entry;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, ClickingARowFillsTheStatusBarPanels) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  const core::graphics& store = core::thegraphics();
  window->ItemList->setlistindex(pictureitem);
  EXPECT_EQ(window->StatusBar->paneltext(1), "Item #0000 0x0000");
  EXPECT_EQ(window->StatusBar->paneltext(2), "[Kind0] Name 0");
  EXPECT_EQ(
      window->StatusBar->paneltext(3),
      QString("%1x%2").arg(store.getgbitmapwidth(pictureitem)).arg(store.getgbitmapheight(pictureitem)));

  window->ItemList->setlistindex(559);
  EXPECT_EQ(window->StatusBar->paneltext(1), "Item #0559 0x022F");
  EXPECT_EQ(window->StatusBar->paneltext(3), "");
  EXPECT_EQ(window->StatusBar->panelwidth(1), 120);
  // 50 pixels, or what "320x200" needs in this platform's font.
  EXPECT_EQ(window->StatusBar->panelwidth(3), std::max(50, window->StatusBar->widthfortext("320x200")));
  // The panel must have room for "320x200", the largest picture, after its indent; a fixed 50
  // pixels could cut the text off in a wider font.
  const QLabel* panel3 = window->StatusBar->findChild<QLabel*>("Panel3");
  ASSERT_NE(panel3, nullptr);
  EXPECT_GE(panel3->contentsRect().width() - panel3->indent(),
            panel3->fontMetrics().horizontalAdvance("320x200"));
}

TEST_F(MainWindowTest, AfterAnOpenTheListHasTheKeysAndThePanelsAreEmpty) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  window->ItemList->setlistindex(pictureitem);
  ASSERT_FALSE(window->StatusBar->paneltext(1).isEmpty());
  // Takes the focus away from the list, so that finding it there after the open shows that the
  // open moved it.
  window->menuBar()->setFocus();

  window->openfile(QString::fromStdString(writedat("second.dat", validdat()).string()));
  for (int panel = 1; panel <= 3; ++panel)
    EXPECT_EQ(window->StatusBar->paneltext(panel), "") << panel;
  // focusWidget names the child that gets the keys once the window is active, so the check also
  // works while another window is in front.
  EXPECT_EQ(window->focusWidget(), window->ItemList);
}

TEST_F(MainWindowTest, ANewlyOpenedFilesListStartsAtItsTop) {
  openthroughdialog(writedat("graphics.dat", validdat()));
  // Pending layout and scroll events are handled first; otherwise topindex could still give an old
  // value.
  QApplication::processEvents();
  // The row that a first open leaves current is recorded instead of assumed; a second open must
  // leave the same one.
  const int firstopenrow = window->ItemList->listindex();
  ASSERT_EQ(window->ItemList->topindex(), 0);
  // The user clicks a row and goes to the end of the list.
  window->ItemList->setlistindex(3);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(window->ItemList, &end);
  QApplication::processEvents();
  ASSERT_EQ(window->ItemList->listindex(), 562);
  // The list has really scrolled, so the check for row 0 below cannot pass by chance.
  ASSERT_GT(window->ItemList->topindex(), 500);

  openthroughdialog(writedat("second.dat", validdat()));
  QApplication::processEvents();
  EXPECT_EQ(window->ItemList->topindex(), 0);
  EXPECT_EQ(window->ItemList->cell(window->ItemList->topindex(), 0), "0000");
  EXPECT_EQ(window->ItemList->listindex(), firstopenrow);
}

TEST_F(MainWindowTest, AMapEndingInBlankLinesStarts) {
  {
    // Binary mode writes the line ends as given on every platform. The last line is blank and must
    // not count as a damaged row.
    std::ofstream map(path("blank.map"), std::ios::binary);
    map << "item,type,palette,kind,detail\n0,IMG1,0,Picture,dialog\n1,RAW,0,Raw,bytes\n\n";
  }
  // The old window goes first: a plain assignment would build the new one while the old one still
  // existed, and both use the same store and map.
  window.reset();
  messages.clear();
  window = std::make_unique<mainwindow::MainWindow>(path("blank.map").string());
  EXPECT_TRUE(window->mapread());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(core::themapfile().itemcount(), 2);
}

TEST_F(MainWindowTest, AShortItem561KeepsItsBytesThroughOpenUpdateAndSave) {
  fixtures::GraphicsDat dat = validdat();
  // 2004 bytes of a pattern (k = 20 gives 265, stored as 9), so a shifted or dropped byte shows in
  // the comparisons.
  fixtures::DatBytes buttons(2004);
  for (std::size_t k = 0; k < buttons.size(); ++k)
    buttons[k] = static_cast<std::uint8_t>(k * 13 + 5);
  dat.items[561] = fixtures::plainitem(buttons);
  window->openfile(QString::fromStdString(writedat("graphics.dat", dat).string()));
  tables::file561& table = tables::gametables().f561;
  // The short layout lacks the "Player N bars": its button 139 is entry 143.
  EXPECT_EQ(table.csbbutton(139).name, "Spell area");
  EXPECT_EQ(table.csbbutton(149).name, "Player 1 bars");

  // update writes the table back into item 561; it must give the same 2004 bytes again and not a
  // longer layout.
  table.update();
  EXPECT_EQ(core::thegraphics().getgitemdata(561), buttons);
  const auto saved = path("saved.dat");
  ASSERT_TRUE(window->savefile(QString::fromStdString(saved.string())));
  const fixtures::DatBytes file = fixtures::readfile(saved);
  ASSERT_GE(file.size(), buttons.size());
  // Item 561 lies before the last item, whose 3 bytes end the file.
  const auto at = file.end() - 3 - static_cast<std::ptrdiff_t>(buttons.size());
  // The item starts 2007 bytes before the end of the file: 2004 of its own and the 3 of item 562.
  EXPECT_EQ(fixtures::DatBytes(at, at + static_cast<std::ptrdiff_t>(buttons.size())), buttons);
}

class RightClickTest : public MainWindowTest {
protected:
  // The press goes to the viewport, where a Qt scroll area gets its mouse events, with the point
  // in viewport coordinates. The call returns while the menu is open, so a test can check the menu
  // and has to close it itself.
  void rightpress(int ypixels) {
    const QPoint at(10, ypixels);
    QMouseEvent press(QEvent::MouseButtonPress, at, window->ItemList->viewport()->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window->ItemList->viewport(), &press);
  }
};

TEST_F(RightClickTest, DoesNothingBeforeAFileIsOpened) {
  rightpress(5);
  EXPECT_FALSE(window->RightClickMenu->isVisible());
  EXPECT_EQ(window->ItemList->listindex(), -1);
}

TEST_F(RightClickTest, SelectsTheRowUnderThePointerAndEnablesPictureExportForPictures) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  // Rows are 9.75 points high and a pixel is three quarters of a point here, so 30 pixels are 22.5
  // points and fall in the third row, which ends at 29.25.
  const struct {
    int ypixels;
    int row;
    bool pictureexport;
  } cases[] = {
      {13, textitem - 1, true}, // 9.75 points: still the top row, a picture
      {14, textitem, false},    // 10.5 points: the next row, a text
      {30, sounditem, false},
  };
  for (const auto& c : cases) {
    rightpress(c.ypixels);
    EXPECT_EQ(window->ItemList->listindex(), c.row) << c.ypixels;
    EXPECT_EQ(window->entry("ExportIMG1")->isEnabled(), c.pictureexport) << c.ypixels;
    EXPECT_TRUE(window->RightClickMenu->isVisible());
    // Closed so that the next press has to open the menu again.
    window->RightClickMenu->close();
  }
  EXPECT_EQ(window->StatusBar->paneltext(1), "Item #0002 0x0002");
}

TEST_F(MainWindowTest, ASuccessfulOpenClosesItemViewsAndHidesSharedEditors) {
  auto* editor = new QWidget(nullptr, Qt::Window); // one shared editor
  editor->setObjectName("MonsterEditor");
  editor->setAttribute(Qt::WA_DeleteOnClose);
  // A QPointer turns null when its widget is deleted, so it tells a hidden widget from a deleted
  // one.
  QPointer<QWidget> editorwatch(editor);
  auto* view = new QWidget(nullptr, Qt::Window); // one per-item view
  view->setObjectName("HexEditor");
  view->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<QWidget> viewwatch(view);
  editor->show();
  view->show();

  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  // WA_DeleteOnClose deletes through a deferred event, which would otherwise wait for an event
  // loop; sending it here makes the deletion happen before the checks. The editor survives because
  // it was hidden and not closed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(editorwatch);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_FALSE(viewwatch);

  // Closing the main window closes the shared editor as well, and this time it is deleted.
  editor->show();
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(editorwatch);
}

// A top-level window that notes when it is closed.
class LoggedWindow : public QWidget {
public:
  // Keeps a reference to the log, which must outlive the window. The object name decides the
  // window's place in the closing order.
  LoggedWindow(const char* name, std::vector<std::string>& log) : QWidget(nullptr, Qt::Window), log_(log) {
    setObjectName(name);
  }

protected:
  void closeEvent(QCloseEvent* event) override {
    log_.push_back(objectName().toStdString());
    QWidget::closeEvent(event);
  }

private:
  std::vector<std::string>& log_;
};

TEST_F(MainWindowTest, ClosingClosesTheSharedWindowsInTheirOrderThenTheOthers) {
  // Declared before the windows, so it is destroyed after them. The windows live on the stack and
  // do not set WA_DeleteOnClose, so closing just hides them.
  std::vector<std::string> closed;
  // The order here differs from the expected closing order, so the result cannot come from the
  // order of creation or of showing.
  LoggedWindow view("TextEditor", closed);
  LoggedWindow runes("RuneEditor", closed);
  LoggedWindow objects("ObjectList", closed);
  LoggedWindow rects("GraphicRectInfoEditor", closed);
  for (QWidget* w : std::initializer_list<QWidget*>{&view, &runes, &objects, &rects})
    w->show();
  rects.hide(); // a hidden shared window is closed all the same

  window->close();
  EXPECT_EQ(closed,
            (std::vector<std::string>{"ObjectList", "RuneEditor", "GraphicRectInfoEditor", "TextEditor"}));
  EXPECT_FALSE(view.isVisible());
}

TEST_F(MainWindowTest, AnItemCountOtherThan563IsToldAndTheFileStillOpens) {
  fixtures::GraphicsDat dat = validdat();
  dat.items.resize(562); // items 556 to 561 are still there
  window->openfile(QString::fromStdString(writedat("short.dat", dat).string()));
  // A wrong count is a caution and not a refusal, so the failure text must be absent and the file
  // must be open.
  EXPECT_TRUE(shown("CAUTION: Incorrect Dungeon size:  562 != 563"));
  EXPECT_FALSE(shown(openfailure));
  EXPECT_EQ(window->ItemList->listcount(), 562);
  EXPECT_TRUE(window->entry("Save")->isEnabled());
}

TEST_F(MainWindowTest, ResizingLaysTheListOutInWholeRows) {
  for (const QSize size : {QSize(576, 436), QSize(800, 300), QSize(300, 600)}) {
    window->resize(size);
    // Handles the resize event, so that the layout is finished before it is measured.
    QApplication::processEvents();
    // The menu bar lies outside the central widget, so the layout is worked out from this size and
    // not from the window's.
    const QSize client = window->centralWidget()->size();
    const mainwindow::ItemListLayout expected =
        mainwindow::itemlistlayout(client.width(), client.height(), 120, window->StatusBar->panelwidth(3));
    EXPECT_EQ(window->ItemList->geometry(), QRect(8, 8, expected.listwidth, expected.listheight))
        << size.width();
    EXPECT_EQ(window->ItemList->columnWidth(2),
              ui::nearest(ui::pointstopixels(mainwindow::namecolumnpoints(expected.listwidth))));
    EXPECT_EQ(window->StatusBar->geometry(), QRect(0, client.height() - 20, client.width(), 20));
    EXPECT_EQ(window->StatusBar->panelwidth(2), expected.panel2width);
  }
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndTheProgressWindow) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  window->ItemList->setlistindex(3);
  window->entry("Exit")->trigger();
  EXPECT_FALSE(window->isVisible());
  // Hiding is not enough here; the progress window must be gone from the top-level widgets.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_NE(top->objectName(), "ProgressWindow");
}

TEST_F(MainWindowTest, AMissingOrDamagedMapIsToldWithItsFileAndLineAndStopsTheProgram) {
  struct Case {
    const char* name;
    const char* text; // nullptr: no file at all
    const char* told;
  };
  for (const Case c : {Case{"nomap.map", nullptr, "nomap.map"},
                       Case{"short.map", "header\n0,IMG1,0,Picture,dialog\n1,RAW,0,Raw\n", "line 3"},
                       Case{"skipped.map", "header\n0,IMG1,0,Picture,dialog\n2,RAW,0,Raw,x\n", "line 3"},
                       Case{"headeronly.map", "header\n", "line 2"}}) {
    SCOPED_TRACE(c.name);
    if (c.text) {
      std::ofstream out(path(c.name), std::ios::binary);
      out << c.text;
    }
    window.reset();
    messages.clear();
    window = std::make_unique<mainwindow::MainWindow>(path(c.name).string());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.told)) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.startsWith("ORVEL cannot start: "));
    EXPECT_FALSE(window->mapread());
  }
}

} // namespace
} // namespace mainwindowtests
