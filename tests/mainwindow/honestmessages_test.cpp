// What the item tools tell the user when an export or a save cannot be done:
// an item without a picture is said to have none, and a file that cannot be
// written is named once, with the reason in plain words.

#include "mainwindowfixture.h"

#include "core/numbertext.h"
#include "mainwindow/graphiceditor.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/itempopup.h"
#include "platform/ui/multilist.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace mainwindowtests {
namespace {

// Shared by the pop-up and the picture view cases, which must therefore use the same words.
const QString nopicture = "Item #0000 has no picture: its bytes do not decode as one. Nothing was exported.";

class HonestMessagesTest : public OpenedFileTest {
protected:
  void SetUp() override {
    // The base goes first because it opens the file whose picture item is then overwritten with
    // the bad bytes.
    OpenedFileTest::SetUp();
    // A run of 65536 pixels in a 1 x 1 picture: no export can decode it.
    core::thegraphics().setgitemdata(pictureitem, {0x00, 0x01, 0x00, 0x01, 0xC0, 0xFF, 0xFF});
    // The size is set apart from the data and has to match the seven bytes above.
    core::thegraphics().setgitemsize(pictureitem, 7);
  }
  void TearDown() override {
    // Null unless a test opened the picture view and it still exists.
    if (view)
      view->close();
    OpenedFileTest::TearDown();
  }
  QString target(const char* name) const { return QString::fromStdString(path(name).string()); }

  QPointer<mainwindow::GraphicEditor> view;
};

TEST_F(HonestMessagesTest, EachMendedMessageSaysWhatWentWrong) {
  const QString missing = target("no such folder") + "/out.dat";
  struct Case {
    const char* what;
    // Held as a function so that the action runs inside the loop, after the messages of the case
    // before are cleared.
    std::function<void()> act;
    QString text;
  };
  const Case cases[] = {
      {"pop-up export of an item without a picture",
       [&] {
         answer(target("popup.bmp"));
         mainwindow::exportimg1(window->dlg, pictureitem);
       },
       nopicture},
      {"picture view export of an item without a picture",
       [&] {
         view = mainwindow::opengraphiceditor(pictureitem);
         answer(target("view.bmp"));
         view->Export->click();
       },
       nopicture},
      {"export into a folder that does not exist",
       [&] {
         answer(missing);
         mainwindow::exportraw(window->dlg, plainitem);
       },
       "Could not write file " + missing + ".\r\nThe folder does not exist."},
      {"save over a read-only file",
       [&] {
         fixtures::writefile(path("readonly.dat"), {1, 2, 3});
         // The file is written first and then loses its write permission, so the save fails on the
         // rights and not on the path.
         std::filesystem::permissions(path("readonly.dat"), std::filesystem::perms::owner_read);
         window->savefile(target("readonly.dat"));
       },
       "Could not save file " + target("readonly.dat") +
           ".\r\nYou may not write to this file or its folder."},
      {"save into a folder that does not exist", [&] { window->savefile(missing); },
       "Could not save file " + missing + ".\r\nThe folder does not exist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    c.act();
    // Comparing the whole list also proves that there was exactly one message.
    EXPECT_EQ(messagetexts(), std::vector<QString>{c.text});
    // The file is named once.
    EXPECT_LE(messages.back().text.count(missing), 1);
  }
  // A refused export must not leave an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(path("popup.bmp")));
  EXPECT_FALSE(std::filesystem::exists(path("view.bmp")));
}

TEST_F(HonestMessagesTest, ExportAllGoesOnPastAnItemWithoutAPictureAndNamesItAtTheEnd) {
  const QString work = target("work") + "/";
  ASSERT_TRUE(QDir().mkpath(work));
  mainwindow::ImportManager* manager = mainwindow::showimportmanager();
  manager->init(work);
  manager->ExportAll->click();

  // One message after the run, not one at the point where the item failed.
  EXPECT_EQ(messagetexts(), std::vector<QString>{"These items have no picture (their bytes do not decode as "
                                                 "one) and were not exported: 0000."});
  const QStringList files = QDir(work).entryList(QDir::Files);
  // 563 items less the one without a picture.
  EXPECT_EQ(files.size(), 562);
  EXPECT_FALSE(files.contains(mainwindow::exportfilename(pictureitem)));
  // The last row has its file, so the run went on to the end and the list was filled again
  // afterwards.
  EXPECT_EQ(manager->CGFileList->cell(562, 4), mainwindow::exportfilename(562));
  manager->close();
}

} // namespace
} // namespace mainwindowtests
