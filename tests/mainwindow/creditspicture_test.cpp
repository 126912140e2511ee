// A full-screen picture built like the DM file's credits (byte runs written
// as command 10, a stream that ends 4 pixels early) through the real main
// window: it opens, shows, exports, and comes back from Export All and
// Import All with every pixel as it was decoded.

#include "mainwindowfixture.h"

#include "mainwindow/graphiceditor.h"
#include "mainwindow/importmanager.h"
#include "platform/ui/picturebox.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>

namespace mainwindowtests {
namespace {

constexpr int creditsitem = 5; // shown in the credits palette
constexpr int width = 320;
constexpr int height = 200;

core::graphics& store() {
  return core::thegraphics();
}

class CreditsPictureTest : public MainWindowTest {
protected:
  const char* maptype(int i) const override { return i == creditsitem ? "IMG1" : MainWindowTest::maptype(i); }
  void SetUp() override {
    MainWindowTest::SetUp();
    if (!fixtures::CodecEnvironment::registered)
      GTEST_SKIP() << "codec library not registered";
    holdpalette(store().curPalette); // the picture view leaves its item's palette current
  }
  void TearDown() override {
    if (view)
      view->close();
    MainWindowTest::TearDown();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The picture view of the item shows exactly these pixels in the credits palette.
  void expectshown(const std::vector<std::uint8_t>& pixels) {
    if (view)
      view->close();
    view = mainwindow::opengraphiceditor(creditsitem);
    ASSERT_NE(view, nullptr);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int index = pixels[static_cast<std::size_t>(y * width + x)];
        ASSERT_EQ(view->Graphic->point(x, y),
                  static_cast<COLORREF>(store().getpalette(store().gPALETTE_CREDITS, index)))
            << x << "," << y;
      }
  }

  QPointer<mainwindow::GraphicEditor> view;
};

TEST_F(CreditsPictureTest, OpensShowsExportsAndSurvivesExportAllImportAllAndSave) {
  const fixtures::Img1Sample credits = fixtures::creditslikeimg1();
  fixtures::GraphicsDat dat = validdat();
  dat.items[creditsitem] = fixtures::plainitem(credits.item);
  openthroughdialog(writedat("graphics.dat", dat));
  ASSERT_EQ(store().numitems, 563);
  ASSERT_EQ(messagetexts(), std::vector<QString>{}); // no "Error creating graphic"
  EXPECT_EQ(store().getgbitmapwidth(creditsitem), width);
  expectshown(credits.pixels);

  // The view's export: the lines bottom-up, 320 wide, so no padding.
  const std::filesystem::path exported = path("credits.bmp");
  answer(QString::fromStdString(exported.string()));
  view->Export->click();
  const std::vector<std::uint8_t> bmp = fixtures::readfile(exported);
  ASSERT_EQ(bmp.size(), 1078u + width * height);
  for (int y = 0; y < height; ++y) {
    const auto row = bmp.begin() + 1078 + (height - 1 - y) * width;
    const auto line = credits.pixels.begin() + y * width;
    ASSERT_TRUE(std::equal(line, line + width, row)) << "line " << y;
  }

  const QString work = QString::fromStdString(path("work").string()) + "/";
  ASSERT_TRUE(QDir().mkpath(work));
  mainwindow::ImportManager* manager = mainwindow::showimportmanager();
  manager->init(work);
  manager->ExportAll->click();
  manager->ImportAll->click();
  ASSERT_EQ(messagetexts(), std::vector<QString>{});
  const std::filesystem::path saved = path("saved.dat");
  ASSERT_TRUE(window->savefile(QString::fromStdString(saved.string())));
  openthroughdialog(saved);
  ASSERT_EQ(messagetexts(), std::vector<QString>{});
  // Written again by the encoder, the picture holds the pixels as they were decoded.
  EXPECT_NE(store().getgitemdata(creditsitem), credits.item);
  expectshown(credits.pixels);
}

} // namespace
} // namespace mainwindowtests
