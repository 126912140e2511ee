// Picture files of the item tools take each item's own palette: the title
// screen's, whose colours 7, 9, 11, 13 and 14 are one colour, and a monster's
// custom palette, whose colour 10 here repeats colour 0.

#include "mainwindowfixture.h"

#include "core/drawscope.h"
#include "core/img1encoder.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "mainwindow/graphiceditor.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/itempopup.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"

#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <fstream>
#include <map>

namespace mainwindowtests {
namespace {

constexpr int mainitem = 0;      // main palette
constexpr int titleitem = 1;     // title palette
constexpr int menuitem = 3;      // main-menu palette
constexpr int creditsitem = 5;   // credits palette
constexpr int monsteritem = 446; // monster 1's custom palette
constexpr std::array<int, 5> pictures = {mainitem, titleitem, menuitem, creditsitem, monsteritem};

// Every colour number, each in runs, so that the file uses all sixteen.
std::vector<std::uint8_t> allcolours(int width, int height, int seed) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(static_cast<std::uint8_t>((x / 2 + y * 3 + seed) % 16));
  return pixels;
}

core::graphics& store() {
  return core::thegraphics();
}

using Palette = std::array<std::int32_t, 16>;

Palette palette(std::int32_t number) {
  Palette colours{};
  for (int k = 0; k < 16; ++k)
    colours[static_cast<std::size_t>(k)] = store().getpalette(number, k);
  return colours;
}

// Colours 0 to 15 of a BMP file's colour table, as screen colours.
Palette colourtable(const std::vector<std::uint8_t>& bmp) {
  Palette colours{};
  for (std::size_t k = 0; k < 16; ++k) {
    const std::size_t at = 54 + 4 * k; // blue, green, red, 0
    colours[k] = bmp[at + 2] | bmp[at + 1] << 8 | bmp[at] << 16;
  }
  return colours;
}

class PicturePalettesTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (!fixtures::CodecEnvironment::registered)
      GTEST_SKIP() << "codec library not registered";
    holdpalette(store().curPalette); // the picture view leaves its item's palette current
    {
      std::ofstream map(path("palettes.map"));
      map << "item,type,palette,kind,detail\n";
      for (int i = 0; i < 563; ++i) {
        const bool picture = std::find(pictures.begin(), pictures.end(), i) != pictures.end();
        map << i << ',' << (picture ? "IMG1" : "RAW") << ",-,Kind" << i << ",Name " << i << "\n";
      }
    }
    core::themapfile().File = path("palettes.map").string();
    core::themapfile().read();

    fixtures::GraphicsDat dat = validdat();
    for (int item : pictures)
      dat.items[static_cast<std::size_t>(item)] =
          fixtures::plainitem(core::encode_img1(allcolours(24, 6, item), 24, 6));
    window->openfile(QString::fromStdString(writedat("graphics.dat", dat).string()));
    ASSERT_EQ(store().numitems, 563);
    for (int item : pictures)
      original[item] = store().getgitemdata(item);

    // Monster 1 covers items 446 and 447; its colour A replaces colour 10
    // with black, which colour 0 already is.
    tables::file558& f558 = tables::gametables().f558;
    for (std::int16_t i = 2; i <= 27; ++i)
      f558.monstergraphicinfo(i).GraphicNum = 200;
    f558.monstergraphicinfo(1).GraphicNum = 0;
    f558.monstergraphicinfo(1).setcolora(3);
    f558.setpallete(3, 1, 0x0000);

    work = QString::fromStdString(path("work").string()) + "/";
    ASSERT_TRUE(QDir().mkpath(work));
    manager = mainwindow::showimportmanager();
    manager->init(work);
    messages.clear();
  }

  void TearDown() override {
    if (view)
      view->close();
    MainWindowTest::TearDown();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::vector<std::uint8_t> exported(int item) const {
    return fixtures::readfile((work + mainwindow::exportfilename(item)).toStdString());
  }

  // The custom palette as the picture view builds it for the monster item.
  Palette monsterpalette() const {
    Palette colours = palette(store().gPALETTE_MAIN);
    colours[10] = 0; // black
    return colours;
  }

  std::map<int, core::ItemBytes> original;
  QString work;
  mainwindow::ImportManager* manager = nullptr;
  QPointer<mainwindow::GraphicEditor> view;
};

TEST_F(PicturePalettesTest, ExportAllThenImportAllKeepsEveryPixelInPalettesThatRepeatColours) {
  // The last picture shown is a monster's: its custom palette is current.
  view = mainwindow::opengraphiceditor(monsteritem);
  ASSERT_EQ(store().curPalette, store().gPALETTE_CUSTOM);
  const Palette shown = palette(store().gPALETTE_CUSTOM);
  ASSERT_EQ(shown, monsterpalette());

  manager->ExportAll->click();
  ASSERT_EQ(messagetexts(), std::vector<QString>{});
  struct Case {
    int item;
    Palette colours;
  };
  for (const Case& c :
       {Case{mainitem, palette(store().gPALETTE_MAIN)}, Case{titleitem, palette(store().gPALETTE_TITLE)},
        Case{menuitem, palette(store().gPALETTE_MAINMENU)},
        Case{creditsitem, palette(store().gPALETTE_CREDITS)}, Case{monsteritem, monsterpalette()}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(colourtable(exported(c.item)), c.colours);
  }
  // The exports switched no palette of the windows.
  EXPECT_EQ(store().curPalette, store().gPALETTE_CUSTOM);
  EXPECT_EQ(palette(store().gPALETTE_CUSTOM), shown);

  // Another window leaves the main palette current; the pictures change.
  const core::PaletteScope leftover(store().gPALETTE_MAIN);
  for (int item : pictures)
    ASSERT_TRUE(mainwindow::storeitembytes(item, core::encode_img1(std::vector<std::uint8_t>(16, 1), 4, 4),
                                           mainwindow::PictureRebuild::forimg1));
  manager->ImportAll->click();
  ASSERT_EQ(messagetexts(), std::vector<QString>{});

  const QString saved = QString::fromStdString(path("saved.dat").string());
  ASSERT_TRUE(window->savefile(saved));
  window->openfile(saved);
  for (int item : pictures) {
    SCOPED_TRACE(item);
    // Bytes made by the encoder from the same pixels: the pixels are unchanged.
    EXPECT_EQ(store().getgitemdata(item), original[item]);
  }
}

TEST_F(PicturePalettesTest, OnlyAColourTableOfThePalettesSixteenColoursImportsByIndex) {
  manager->ExportAll->click();
  const std::vector<std::uint8_t> title = exported(titleitem);
  // Colour 9 of the title palette is colour 7's: a table that differs at one
  // entry goes through the nearest-colour match, and 9 becomes 7.
  std::vector<std::uint8_t> changed = title;
  changed[54 + 4 * 15] ^= 1; // blue of colour 15
  fixtures::writefile((work + mainwindow::exportfilename(titleitem)).toStdString(), changed);
  manager->ImportAll->click();

  std::vector<std::uint8_t> expected = allcolours(24, 6, titleitem);
  for (std::uint8_t& pixel : expected)
    if (pixel == 9 || pixel == 11 || pixel == 13 || pixel == 14)
      pixel = 7;
  EXPECT_EQ(store().getgitemdata(titleitem), core::encode_img1(expected, 24, 6));
  EXPECT_EQ(store().getgitemdata(creditsitem), original[creditsitem]);
}

TEST_F(PicturePalettesTest, PopUpAndPictureViewExportInTheItemsOwnPalette) {
  const core::PaletteScope leftover(store().gPALETTE_CUSTOM); // whatever a window left
  const QString popupfile = QString::fromStdString(path("popup.bmp").string());
  window->ItemList->setlistindex(creditsitem);
  answer(popupfile);
  mainwindow::exportimg1(window->dlg, creditsitem);
  EXPECT_EQ(colourtable(fixtures::readfile(popupfile.toStdString())), palette(store().gPALETTE_CREDITS));

  view = mainwindow::opengraphiceditor(titleitem);
  const core::PaletteScope switched(store().gPALETTE_MAIN); // as another window leaves it
  const QString viewfile = QString::fromStdString(path("view.bmp").string());
  answer(viewfile);
  view->Export->click();
  EXPECT_EQ(colourtable(fixtures::readfile(viewfile.toStdString())), palette(store().gPALETTE_TITLE));
  EXPECT_EQ(store().curPalette, store().gPALETTE_MAIN);
  EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace mainwindowtests
