/*
 * Drives the import manager window through its buttons and then checks the item store, the work
 * folder, the list and the messages. The fixture writes a map and a data file with 563 items,
 * opens the data file in the main window and points the manager at an empty work folder. A test
 * then puts files into that folder, has the manager list them, clicks a button and compares the
 * store with bytes known beforehand. Listing must come before importing, because an import works
 * from the file names the list holds. The map and the item store are shared by the whole program,
 * so the setup loads both again before a fixture test.
 */
#include "mainwindowfixture.h"

#include "core/img1encoder.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "core/progresswindow.h"
#include "core/startup.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/multilist.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QDir>
#include <QImage>
#include <QPushButton>

#include <fstream>
#include <functional>
#include <set>

namespace mainwindowtests {
namespace {

using mainwindow::ImportManager;

// Items of the manager's own map.
constexpr int firstpicture = 3;  // "IMG1", 32 x 20
constexpr int secondpicture = 4; // "IMG1", 320 x 200, the largest an item holds
constexpr int oddlynamed = 5;    // a map name that would leave the folder
constexpr int longnamed = 6;     // a map name of 300 bytes, 400 in UTF-8
constexpr int lastitem = 562;

// w x h colour numbers using all sixteen colours.
std::vector<std::uint8_t> testpixels(int width, int height, int seed) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(static_cast<std::uint8_t>((x / 3 + y * 5 + seed) % 16));
  return pixels;
}

// Colour k of a palette, a few steps off, so that only the nearest-colour
// match finds it.
QColor nearcolour(std::int32_t palette, int k) {
  // The palette word holds red in its lowest byte, then green, then blue. Red goes up by 3 and
  // stops at 255, blue goes down by 2 and stops at 0: 0x00FE8001 becomes red 4, green 128, blue
  // 252.
  const std::int32_t colour = core::thegraphics().getpalette(palette, k);
  return QColor(std::min(255, (colour & 0xFF) + 3), (colour >> 8) & 0xFF,
                std::max(0, ((colour >> 16) & 0xFF) - 2));
}

void writebytes(const QString& path, const core::ItemBytes& bytes) {
  fixtures::writefile(path.toStdString(), bytes);
}

// Gives a test an open file of 563 items and an import manager whose work folder is empty and
// whose messages start from none.
class ImportManagerTest : public MainWindowTest {
protected:
  // The order matters: the map is read before the data file is opened, and the manager is shown
  // last, so that its list is filled from both. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    MainWindowTest::SetUp();
    {
      // Items 0, 3 and 4 are pictures; item 5's name holds a path.
      std::ofstream map(path("manager.map"));
      map << "item,type,palette,kind,detail\n";
      for (int i = 0; i < 563; ++i) {
        const bool picture = i == pictureitem || i == firstpicture || i == secondpicture;
        map << i << ','
            << (picture         ? "IMG1"
                : i == textitem ? "TXT1"
                                : "RAW")
            << ",-,Kind" << i << ','
            << (i == oddlynamed  ? "../../escape/name"
                : i == longnamed ? std::string(200, 'x') + std::string(100, '\xE9') // e acute in Windows-1252
                                 : "Name " + std::to_string(i))
            << "\n";
      }
    }
    // The block above has closed the stream, so the whole map is on disk before it is read.
    core::themapfile().File = path("manager.map").string();
    core::themapfile().read();

    fixtures::GraphicsDat dat = validdat();
    dat.items[pictureitem] = fixtures::plainitem(core::encode_img1(testpixels(16, 8, 0), 16, 8));
    dat.items[firstpicture] = fixtures::plainitem(core::encode_img1(testpixels(32, 20, 1), 32, 20));
    dat.items[secondpicture] = fixtures::plainitem(core::encode_img1(testpixels(320, 200, 2), 320, 200));
    window->openfile(QString::fromStdString(writedat("graphics.dat", dat).string()));
    ASSERT_EQ(core::thegraphics().numitems, 563);
    core::thegraphics().curPalette = core::thegraphics().gPALETTE_MAIN;

    // The trailing slash is needed because file names are appended directly to this path.
    work = QString::fromStdString(path("work").string()) + "/";
    ASSERT_TRUE(QDir().mkpath(work));
    manager = mainwindow::showimportmanager();
    manager->init(work);
    messages.clear();
  }

  std::vector<core::ItemBytes> storeditems() const {
    std::vector<core::ItemBytes> items;
    for (int i = 0; i < core::thegraphics().numitems; ++i)
      items.push_back(core::thegraphics().getgitemdata(i));
    return items;
  }
  QStringList workfiles() const { return QDir(work).entryList(QDir::Files, QDir::Name); }
  bool progressshown() const { return core::theprogresswindow().isVisible(); }
  // Column 4 names the file that an import would take for the row's item; it is empty where no
  // file matches.
  QString matched(int row) const { return manager->CGFileList->cell(row, 4); }
  void click(QPushButton* button) { button->click(); }

  QString work;
  ImportManager* manager = nullptr;
};

// White space before the number is skipped and reading stops at the first character that is no
// digit, so "0a.dat" gives 0. A sign or a letter in front gives no item, and neither does a number
// too large for an int. The second argument is the number of items: with 563, 562 is accepted and
// 563 is not.
TEST(ImportManagerNames, FileNamesLeadToTheItemOfTheirLeadingDigits) {
  struct Case {
    const char* name;
    std::optional<int> item;
  };
  for (const Case c : {Case{"0012 [Kind12] Name 12.bmp", 12},        // the manager's own export
                       Case{"0012 1.bmp", 12},                       // a blank ends the number
                       Case{"12.bmp", 12}, Case{" 12 Name.bmp", 12}, // the picture view's proposal
                       Case{"\t\n7.dat", 7}, Case{"0a.dat", 0}, Case{"0.dat", 0}, Case{" 0 Name.bmp", 0},
                       Case{"562 last.dat", 562}, Case{"563.dat", std::nullopt}, // beyond the last item
                       Case{"99999999999999999999.dat", std::nullopt}, Case{"a12.dat", std::nullopt},
                       Case{"-3.dat", std::nullopt}, Case{"+3.dat", std::nullopt}, Case{"", std::nullopt}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mainwindow::fileitemnumber(QString::fromLatin1(c.name), 563), c.item);
  }
}

TEST_F(ImportManagerTest, ListShowsEveryItemAndTheFileThatBelongsToIt) {
  for (const char* name : {"0012 b.dat", "0012 a.dat", "junk.txt", " 7 picture.bmp", "0000.dat", "600.dat"})
    writebytes(work + name, {1, 2, 3});
  ASSERT_TRUE(QDir(work).mkdir("0009 folder"));
  // The files were written after the manager had listed the folder, so the list must be filled
  // again.
  manager->Refresh->click();

  ASSERT_EQ(manager->CGFileList->listcount(), 563);
  // The first four columns hold the number in decimal, the number in hexadecimal (12 is 000C), the
  // type, and the kind with the name.
  const QStringList row12 = {manager->CGFileList->cell(12, 0), manager->CGFileList->cell(12, 1),
                             manager->CGFileList->cell(12, 2), manager->CGFileList->cell(12, 3)};
  EXPECT_EQ(row12, (QStringList{"0012", "000C", "RAW", "[Kind12] Name 12"}));
  // Comparing the whole map of rows with a file also proves that the other rows are empty:
  // junk.txt has no number and 600 lies beyond item 562.
  std::map<int, QString> files;
  for (int row = 0; row < 563; ++row)
    if (!matched(row).isEmpty())
      files[row] = matched(row);
  // Of two files for item 12 the one listed last wins; folders belong to none.
  EXPECT_EQ(files, (std::map<int, QString>{{0, "0000.dat"}, {7, " 7 picture.bmp"}, {12, "0012 b.dat"}}));
}

TEST_F(ImportManagerTest, AMissingWorkFolderListsNoFilesAndImportsNothing) {
  // This file lies in the folder used before; it would show in row 7 if the old list survived the
  // change of folder.
  writebytes(work + "0007 x.dat", {9});
  manager->init(work + "missing/");
  const std::vector<core::ItemBytes> before = storeditems();
  for (int row = 0; row < 563; ++row)
    ASSERT_TRUE(matched(row).isEmpty()) << row;
  click(manager->ImportAll);
  EXPECT_EQ(storeditems(), before);
  EXPECT_FALSE(progressshown());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ImportManagerTest, ExportAllThenImportAllGivesEveryItemBack) {
  std::set<std::int32_t> colours;
  for (int k = 0; k < 16; ++k)
    colours.insert(core::thegraphics().getpalette(core::thegraphics().curPalette, k));
  // With two equal colours the picture file could not tell their numbers apart, and the imported
  // pixels might differ from the exported ones.
  ASSERT_EQ(colours.size(), 16u) << "the round trip needs sixteen distinct colours";
  const std::vector<core::ItemBytes> exported = storeditems();

  click(manager->ExportAll);
  EXPECT_FALSE(progressshown());
  const QStringList files = workfiles();
  ASSERT_EQ(files.size(), 563);
  EXPECT_TRUE(files.contains("0003 [Kind3] Name 3.bmp"));
  EXPECT_TRUE(files.contains("0001 [Kind1] Name 1.dat"));
  // The slashes become underscores, so the file stays in the work folder.
  EXPECT_TRUE(files.contains("0005 [Kind5] .._.._escape_name.dat"));
  // The long name is cut to fit a file name, between two characters.
  const QString shortened = "0006 [Kind6] " + QString(200, 'x') + QString(19, QChar(0xE9)) + ".dat";
  // 13 bytes of prefix, 200 of x, 19 times 2 for the accented letter and 4 for the ending make
  // 255. A twentieth accented letter would need 257.
  EXPECT_EQ(shortened.toUtf8().size(), 255);
  EXPECT_TRUE(files.contains(shortened));
  EXPECT_EQ(matched(longnamed), shortened);
  EXPECT_EQ(matched(firstpicture), "0003 [Kind3] Name 3.bmp"); // listed again after the run

  // Replace a raw item, a picture and a table item; the import restores all.
  ASSERT_TRUE(mainwindow::storeitembytes(7, {1, 2}, mainwindow::PictureRebuild::forimg1));
  // The replacement is 8 x 8, so the width check below also shows that the picture was rebuilt.
  ASSERT_TRUE(mainwindow::storeitembytes(firstpicture, core::encode_img1(testpixels(8, 8, 5), 8, 8),
                                         mainwindow::PictureRebuild::forimg1));
  // This changes the table in memory and not the bytes of item 559; the import has to read the
  // table again from the item to bring back 0.
  tables::gametables().f559.obj(1).ItemType = 9;
  click(manager->ImportAll);

  EXPECT_FALSE(progressshown());
  EXPECT_EQ(messagetexts(), std::vector<QString>{});
  const std::vector<core::ItemBytes> imported = storeditems();
  for (int i = 0; i < 563; ++i) {
    // Pictures come back as the encoding of the same pixels, and that is
    // the bytes they were made of.
    ASSERT_EQ(imported[static_cast<std::size_t>(i)], exported[static_cast<std::size_t>(i)]) << i;
    ASSERT_EQ(core::thegraphics().getgitemsize(i),
              static_cast<std::int32_t>(exported[std::size_t(i)].size()));
  }
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(firstpicture), 32);
  EXPECT_EQ(core::thegraphics().getgbitmapheight(secondpicture), 200);
  EXPECT_EQ(tables::gametables().f559.obj(1).ItemType, 0);
}

TEST_F(ImportManagerTest, ExportAllWritesAPictureWhoseStreamGoesOnPastItsEnd) {
  // Item 3's picture, then a run of 65,536 pixels that the picture never reads.
  core::ItemBytes item = core::encode_img1(testpixels(32, 20, 1), 32, 20);
  item.insert(item.end(), {0xC3, 0xFF, 0xFF});
  ASSERT_TRUE(mainwindow::storeitembytes(firstpicture, item, mainwindow::PictureRebuild::forimg1));
  ASSERT_EQ(core::thegraphics().getgbitmapwidth(firstpicture), 32); // the views draw it
  messages.clear();

  click(manager->ExportAll);
  EXPECT_EQ(messagetexts(), std::vector<QString>{});
  const QImage exported(work + "0003 [Kind3] Name 3.bmp");
  ASSERT_EQ(exported.size(), QSize(32, 20));
  // pixelIndex needs an image with a colour table, so the format is settled before the loop. The
  // comparison is between colour numbers, not colours.
  ASSERT_EQ(exported.format(), QImage::Format_Indexed8);
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 32; ++x)
      indices.push_back(static_cast<std::uint8_t>(exported.pixelIndex(x, y)));
  EXPECT_EQ(indices, testpixels(32, 20, 1));
}

TEST_F(ImportManagerTest, ExportSelectedWritesOnlyTheSelectedRows) {
  click(manager->ExportSelected);
  EXPECT_TRUE(workfiles().isEmpty());
  EXPECT_FALSE(progressshown());

  manager->CGFileList->setselected(firstpicture, true);
  manager->CGFileList->setselected(lastitem, true);
  click(manager->ExportSelected);
  EXPECT_EQ(workfiles(), (QStringList{"0003 [Kind3] Name 3.bmp", "0562 [Kind562] Name 562.dat"}));
  EXPECT_FALSE(progressshown());
}

TEST_F(ImportManagerTest, ImportSelectedTakesOnlySelectedRowsWithAFile) {
  writebytes(work + "0007 x.dat", {7, 7});
  writebytes(work + "0008 x.dat", {8, 8});
  manager->makeimportlist();
  manager->CGFileList->setselected(7, true);
  manager->CGFileList->setselected(9, true); // no file
  // Item 8 has a file but is not selected, item 9 is selected but has no file; the import must
  // pass over both.
  const core::ItemBytes item8 = core::thegraphics().getgitemdata(8);
  click(manager->ImportSelected);
  EXPECT_EQ(core::thegraphics().getgitemdata(7), (core::ItemBytes{7, 7}));
  EXPECT_EQ(core::thegraphics().getgitemdata(8), item8);
  EXPECT_FALSE(progressshown());
}

TEST_F(ImportManagerTest, FileEndingAndItemTypeChooseTheRoad) {
  // A picture file for a picture item, its ending in capitals; 24 bits a
  // pixel, colour 9 above colour 2, each a few steps off.
  // Item 3 is shown in the main-menu palette, and matched against it.
  const std::int32_t palette = core::thegraphics().gPALETTE_MAINMENU;
  QImage picture(40, 10, QImage::Format_RGB888);
  // Rows 0 to 4 keep colour 9 and rows 5 to 9 get colour 2; at 40 pixels a row that is 200 pixels
  // of each.
  picture.fill(nearcolour(palette, 9));
  for (int y = 5; y < 10; ++y)
    for (int x = 0; x < 40; ++x)
      picture.setPixelColor(x, y, nearcolour(palette, 2));
  std::vector<std::uint8_t> expected(200, 9);
  expected.resize(400, 2);
  // The format is named because the ending does not tell Qt to write a bitmap. The import reads
  // this .DAT file as a picture, while 0004 raw.dat below goes in as plain bytes.
  ASSERT_TRUE(picture.save(work + "0003 new.DAT", "BMP"));
  // The same bitmap for a raw item: its file's bytes become the item.
  ASSERT_TRUE(picture.save(work + "0007 raw.bmp", "BMP"));
  // A raw file larger than 32767 bytes.
  core::ItemBytes large(40000);
  for (std::size_t k = 0; k < large.size(); ++k)
    large[k] = static_cast<std::uint8_t>(k * 7);
  writebytes(work + "0008 large.dat", large);
  // IMG1 bytes in a raw file for a picture item: stored as they are, and the
  // picture rebuilt from them.
  const core::ItemBytes smaller = core::encode_img1(testpixels(12, 6, 3), 12, 6);
  writebytes(work + "0004 raw.dat", smaller);
  manager->makeimportlist();
  click(manager->ImportAll);

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(core::thegraphics().getgitemdata(firstpicture), core::encode_img1(expected, 40, 10));
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(firstpicture), 40);
  EXPECT_EQ(core::thegraphics().getgitemdata(7), fixtures::readfile((work + "0007 raw.bmp").toStdString()));
  // In a signed 16-bit number 40000 would read as -25536.
  EXPECT_EQ(core::thegraphics().getgitemsize(8), 40000);
  EXPECT_EQ(core::thegraphics().getgitemdata(8), large);
  EXPECT_EQ(core::thegraphics().getgitemdata(secondpicture), smaller);
  EXPECT_EQ(core::thegraphics().getgbitmapwidth(secondpicture), 12);
}

TEST_F(ImportManagerTest, ARefusedFileIsNamedWithItsReasonAndTheRunGoesOn) {
  QImage toolarge(321, 10, QImage::Format_RGB888);
  toolarge.fill(Qt::white);
  struct Case {
    const char* what;
    int item;
    // Gets the full path of the failing file. It returns void, which ASSERT_TRUE needs inside a
    // lambda.
    std::function<void(const QString&)> write;
    const char* reason;
    bool goneafterlisting = false; // removed between listing and import
  };
  const Case cases[] = {
      {"a picture wider than 320", firstpicture,
       [&](const QString& p) { ASSERT_TRUE(toolarge.save(p, "BMP")); },
       "the file is 321 x 10 pixels; a picture must be 1 to 320 x 1 to 200."},
      {"a picture file that is none", firstpicture,
       [](const QString& p) {
         writebytes(p, {'B', 'M', 0, 1});
       },
       "the file cannot be read as a picture"},
      {"bytes item 559 cannot read", 559, [](const QString& p) { writebytes(p, core::ItemBytes(10, 0)); },
       "Item #559 was not changed: its table cannot read these bytes"},
      {"more bytes than an item holds", 9, [](const QString& p) { writebytes(p, core::ItemBytes(70000, 1)); },
       "The file holds 70000 bytes, more than the item can hold (65535)."},
      {"a listed file that has gone", 9, [](const QString& p) { writebytes(p, {1}); }, "cannot open the file",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the failing file of the case before would still be there, and its refusal could
    // be reported as well.
    for (const QString& file : workfiles())
      QFile::remove(work + file);
    // Item 2 comes before the failing item (3, 9 or 559) and item 562 after it, so both are
    // imported only if the run goes on past the failure.
    writebytes(work + "0002 first.dat", {2, 2});
    const QString failing = QString::fromStdString(core::zeropad(c.item, 4)) + " failing.bmp";
    c.write(work + failing);
    writebytes(work + "0562 after.dat", {5, 6, 2});
    manager->makeimportlist();
    // The file goes after it was listed, so the import still tries it and has to report that it
    // cannot be opened.
    if (c.goneafterlisting)
      QFile::remove(work + failing);
    const core::ItemBytes before = core::thegraphics().getgitemdata(c.item);
    messages.clear();

    click(manager->ImportAll);
    EXPECT_EQ(core::thegraphics().getgitemdata(2), (core::ItemBytes{2, 2}));
    EXPECT_EQ(core::thegraphics().getgitemdata(c.item), before);
    EXPECT_EQ(core::thegraphics().getgitemdata(lastitem), (core::ItemBytes{5, 6, 2}));
    EXPECT_FALSE(progressshown());
    // There is one message for the run; it names the folder and the refused file with its reason
    // and leaves out a file that was imported.
    ASSERT_EQ(messages.size(), 1u);
    const QString& text = messages[0].text;
    EXPECT_TRUE(text.contains(work)) << text.toStdString();
    EXPECT_TRUE(text.contains(failing + ": " + c.reason)) << text.toStdString();
    EXPECT_FALSE(text.contains("0002 first.dat")) << text.toStdString();
  }
}

TEST_F(ImportManagerTest, ImportAllImportsEveryFileAroundARefusedPictureAndASaveKeepsThem) {
  // Pictures as the manager exports them, for items 0 and 4 either side of
  // the refused item 3; raw files for items 2 and 7.
  const std::vector<core::ItemBytes> original = storeditems();
  manager->CGFileList->setselected(pictureitem, true);
  manager->CGFileList->setselected(secondpicture, true);
  click(manager->ExportSelected);
  ASSERT_EQ(workfiles().size(), 2);
  QImage toolarge(321, 200, QImage::Format_RGB888);
  toolarge.fill(Qt::white);
  ASSERT_TRUE(toolarge.save(work + "0003 too large.bmp", "BMP"));
  writebytes(work + "0002 raw.dat", {2, 2});
  writebytes(work + "0007 raw.dat", {7, 7, 7});
  manager->makeimportlist();
  // Other pictures in the store, which the import replaces.
  for (const int item : {pictureitem, secondpicture})
    ASSERT_TRUE(mainwindow::storeitembytes(item, core::encode_img1(testpixels(8, 8, 5), 8, 8),
                                           mainwindow::PictureRebuild::forimg1));
  messages.clear();

  click(manager->ImportAll);
  EXPECT_FALSE(progressshown());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(
      "0003 too large.bmp: the file is 321 x 200 pixels; a picture must be 1 to 320 x 1 to 200."))
      << messages[0].text.toStdString();
  // Called twice: once on the store right after the import and once after the file has been saved
  // and opened again.
  const auto expectimported = [&] {
    const core::graphics& store = core::thegraphics();
    EXPECT_EQ(store.getgitemdata(pictureitem), original[pictureitem]);
    EXPECT_EQ(store.getgitemdata(secondpicture), original[secondpicture]);
    EXPECT_EQ(store.getgbitmapwidth(secondpicture), 320);
    EXPECT_EQ(store.getgitemdata(2), (core::ItemBytes{2, 2}));
    EXPECT_EQ(store.getgitemdata(7), (core::ItemBytes{7, 7, 7}));
    // Item 3 was refused, so it keeps the picture from the setup, 32 pixels wide, and takes
    // nothing from the refused file.
    EXPECT_EQ(store.getgitemdata(firstpicture), original[firstpicture]);
    EXPECT_EQ(store.getgbitmapwidth(firstpicture), 32);
  };
  expectimported();

  const QString saved = QString::fromStdString(path("saved.dat").string());
  ASSERT_TRUE(window->savefile(saved));
  window->openfile(saved);
  // A failed open keeps the earlier path, so this proves that the checks below look at the saved
  // file.
  ASSERT_EQ(window->openfname, saved);
  expectimported();
}

TEST_F(ImportManagerTest, ImportSelectedGoesOnPastRefusedFilesAndNamesThemInOneMessage) {
  writebytes(work + "0002 raw.dat", {2, 2});
  writebytes(work + "0003 none.bmp", {'B', 'M', 0, 1});
  writebytes(work + "0009 large.dat", core::ItemBytes(70000, 1));
  writebytes(work + "0010 raw.dat", {10});
  manager->makeimportlist();
  // The refused rows 3 and 9 lie between the good rows 2 and 10, so a run that stopped at a
  // refusal would leave item 10 unchanged.
  for (const int row : {2, 3, 9, 10})
    manager->CGFileList->setselected(row, true);
  const core::ItemBytes picture = core::thegraphics().getgitemdata(firstpicture);
  const core::ItemBytes item9 = core::thegraphics().getgitemdata(9);

  click(manager->ImportSelected);
  EXPECT_EQ(core::thegraphics().getgitemdata(2), (core::ItemBytes{2, 2}));
  EXPECT_EQ(core::thegraphics().getgitemdata(10), (core::ItemBytes{10}));
  EXPECT_EQ(core::thegraphics().getgitemdata(firstpicture), picture);
  EXPECT_EQ(core::thegraphics().getgitemdata(9), item9);
  ASSERT_EQ(messages.size(), 1u);
  // The message is one heading line and one line for each refused file, in list order, separated
  // by carriage return and line feed.
  const QStringList lines = messages[0].text.split("\r\n");
  ASSERT_EQ(lines.size(), 3) << messages[0].text.toStdString();
  EXPECT_EQ(lines[0], "These files of " + work + " were not imported; their items are unchanged:");
  EXPECT_TRUE(lines[1].startsWith("0003 none.bmp: the file cannot be read as a picture"))
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], "0009 large.dat: The file holds 70000 bytes, more than the item can hold (65535).");
}

TEST_F(ImportManagerTest, AFailedExportStopsTheRunAndNamesItsFile) {
  ASSERT_TRUE(QDir(work).removeRecursively());
  click(manager->ExportAll);
  EXPECT_FALSE(progressshown());
  // A run that went on would fail for the other items too; it stops at item 0 with one message. An
  // import, by contrast, goes on past a refused file.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(work + "0000 [Kind0] Name 0.bmp")) << messages[0].text.toStdString();
}

TEST_F(ImportManagerTest, SetDirectoryTakesExistingFoldersOnly) {
  // There is no trailing slash here; the manager has to add it, or file names would be joined to
  // the folder's name.
  const QString other = QString::fromStdString(path("other").string());
  ASSERT_TRUE(QDir().mkpath(other));
  writebytes(other + "/0004 x.bmp", {1});

  manager->GWorkDirectory->setText(other);
  click(manager->Refresh);
  EXPECT_EQ(manager->GWorkDirectory->text(), other + "/");
  EXPECT_EQ(manager->WorkDirectory, other + "/");
  EXPECT_EQ(matched(secondpicture), "0004 x.bmp");

  manager->GWorkDirectory->setText(work);
  click(manager->Refresh);
  EXPECT_EQ(manager->WorkDirectory, work); // taken as it stands
  EXPECT_TRUE(messages.empty());

  manager->GWorkDirectory->setText(other + "/missing");
  click(manager->Refresh);
  ASSERT_EQ(messagetexts(), (std::vector<QString>{"Invalid Directory"}));
  // The box keeps the refused text, with the slash added, while WorkDirectory stays at the last
  // folder that was taken.
  EXPECT_EQ(manager->GWorkDirectory->text(), other + "/missing/");
  EXPECT_EQ(manager->WorkDirectory, work);
}

TEST_F(ImportManagerTest, OneWindowThatANewFileHidesAndTheMenuFillsAgain) {
  EXPECT_EQ(manager->objectName(), "ImportManager");
  EXPECT_EQ(manager->parentWidget(), nullptr);
  EXPECT_EQ(mainwindow::showimportmanager(), manager);

  fixtures::GraphicsDat bigger = validdat();
  // These are seven items more than the usual 563, so the row count shows whether the list was
  // really filled again.
  bigger.items.resize(570, fixtures::plainitem({1}));
  window->openfile(QString::fromStdString(writedat("bigger.dat", bigger).string()));
  ASSERT_EQ(core::thegraphics().numitems, 570);
  EXPECT_FALSE(manager->isVisible());

  // The hidden window was not destroyed; the menu entry shows the same one again with a new list.
  window->entry("ImportManager")->trigger();
  EXPECT_TRUE(manager->isVisible());
  EXPECT_EQ(manager->CGFileList->listcount(), 570);
  EXPECT_EQ(manager->WorkDirectory, QString::fromStdString(core::apppath()) + "/work/");

  click(manager->Cancel);
  EXPECT_NE(mainwindow::showimportmanager(), manager); // "Done" closed it for good
}

} // namespace
} // namespace mainwindowtests
