/*
 * Drives the report window of the checks through the main window: a test opens a generated file,
 * may change an item's size in the loaded graphics, runs a check and reads the rows. Reports are
 * separate top-level windows that delete themselves after closing, so tests that look at them
 * afterwards hold a QPointer and deliver the pending deletes by hand. The last test covers the
 * export of the object names instead.
 */
#include "mainwindowfixture.h"

#include "mainwindow/checkingwindow.h"
#include "platform/ui/listbox.h"

#include <QPointer>
#include <QPushButton>

namespace mainwindowtests {
namespace {

class CheckingWindowTest : public MainWindowTest {
protected:
  // Opens validdat() with its item 562 at the size its layout fixes, and
  // item 0 as a picture of width x height.
  void openfile(int width, int height) {
    fixtures::GraphicsDat dat = validdat();
    // Any other size would add a line on item 562 to each size check, and no report could come out
    // clean.
    dat.items[562] = fixtures::plainitem(fixtures::DatBytes(1826, 0));
    std::mt19937 random(2);
    dat.items[pictureitem] = fixtures::plainitem(fixtures::randomimg1(random, width, height).item);
    window->openfile(QString::fromStdString(writedat("graphics.dat", dat).string()));
    ASSERT_EQ(window->ItemList->listcount(), 563);
  }

  // Takes the rows from top to bottom, so comparing the result covers the order of the findings as
  // well as their wording.
  static QStringList lines(const mainwindow::CheckingWindow& report) {
    QStringList texts;
    for (int row = 0; row < report.CheckList->listcount(); ++row)
      texts << report.CheckList->cell(row, 0);
    return texts;
  }

  // Visibility has to be tested too, because a closed report stays among the top-level widgets
  // until its deferred delete runs.
  static int openreports() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "CheckingWindow" && top->isVisible())
        ++count;
    return count;
  }

  // Closed reports delete themselves once the event loop gets to them.
  static void deletelater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(CheckingWindowTest, AReportShowsTheFindingsOfTheOpenFile) {
  openfile(100, 8);
  // Gives the second finding; the first comes from the width, as 100 = 6 * 16 + 4.
  core::thegraphics().setgitemsize(558, 4700);

  mainwindow::CheckingWindow* report = mainwindow::runchecks(mainwindow::CheckKind::all);

  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(report->windowTitle(), "Checking...");
  // At 15 twips a pixel, 6345 / 15 = 423 and 5190 / 15 = 346.
  EXPECT_EQ(report->size(), QSize(423, 346)); // 6345 x 5190 twips, fixed
  EXPECT_EQ(lines(*report), (QStringList{"Error: Item #0 (0x0)'s width (100)is not divisible by 16.",
                                         "Error: Item #558 (0x22E)'s size (4700)is not 4720."}));
  // The list on top, Ok at the bottom left and Cancel at the bottom right.
  EXPECT_EQ(report->Ok->text(), "Ok");
  EXPECT_EQ(report->Cancel->text(), "Cancel");
  EXPECT_LT(report->Ok->x(), report->Cancel->x());
  EXPECT_GT(report->Ok->y(), report->CheckList->geometry().bottom());
  EXPECT_EQ(report->Ok->y(), report->Cancel->y());
  report->close();
}

TEST_F(CheckingWindowTest, TwoRunsGiveTwoWindowsEachKeepingItsReport) {
  openfile(16, 8);
  QPointer<mainwindow::CheckingWindow> first = mainwindow::runchecks(mainwindow::CheckKind::itemsizes);
  // Changed between the two runs: the first report must still show its clean result, so a report
  // keeps the lines of its own run.
  core::thegraphics().setgitemsize(561, 2004);
  QPointer<mainwindow::CheckingWindow> second = mainwindow::runchecks(mainwindow::CheckKind::itemsizes);

  ASSERT_TRUE(first && second);
  EXPECT_NE(first.data(), second.data());
  EXPECT_EQ(openreports(), 2);
  EXPECT_EQ(lines(*first), QStringList{"No problems found."});
  EXPECT_EQ(lines(*second), QStringList{"Error: Item #561 (0x231)'s size (2004)is not 2052."});
  first->close();
  second->close();
}

TEST_F(CheckingWindowTest, OkCancelAndTheCloseBoxCloseOnlyTheirWindow) {
  openfile(16, 8);
  const struct {
    const char* how;
    void (*close)(mainwindow::CheckingWindow&);
  } ways[] = {
      {"Ok", [](mainwindow::CheckingWindow& w) { w.Ok->click(); }},
      {"Cancel", [](mainwindow::CheckingWindow& w) { w.Cancel->click(); }},
      {"close box", [](mainwindow::CheckingWindow& w) { w.close(); }},
  };
  for (const auto& way : ways) {
    QPointer<mainwindow::CheckingWindow> stays = mainwindow::runchecks(mainwindow::CheckKind::graphicsizes);
    QPointer<mainwindow::CheckingWindow> closed = mainwindow::runchecks(mainwindow::CheckKind::graphicsizes);
    // This only posts the delete; the QPointer turns null once deletelater() has delivered it.
    way.close(*closed);
    deletelater();
    EXPECT_TRUE(closed.isNull()) << way.how;
    ASSERT_FALSE(stays.isNull()) << way.how;
    EXPECT_TRUE(stays->isVisible()) << way.how;
    // Each round closes the window it left open, so that the count after the loop can be 0.
    stays->close();
  }
  deletelater();
  EXPECT_EQ(openreports(), 0);
}

TEST_F(CheckingWindowTest, ClosingTheMainWindowClosesTheReports) {
  openfile(16, 8);
  QPointer<mainwindow::CheckingWindow> report = mainwindow::runchecks(mainwindow::CheckKind::all);
  window->close();
  deletelater();
  EXPECT_TRUE(report.isNull());
}

TEST_F(CheckingWindowTest, TheCheckMenuEntriesEachOpenANewReport) {
  openfile(16, 8);
  for (const char* name : {"CheckGraphicSizes", "CheckItemSizes", "CheckAll"})
    window->entry(name)->trigger();
  EXPECT_EQ(openreports(), 3);
  // The menu hands back no pointers, so the reports are found by object name. topLevelWidgets()
  // returns a list of its own, which closing windows does not change.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "CheckingWindow")
      top->close();
}

TEST_F(CheckingWindowTest, TheFileMenuExportsTheObjectNames) {
  openfile(16, 8);
  const auto target = path("objnames.txt");
  // The answer must be in place before the trigger, which runs the entry's handler at once.
  answer(QString::fromStdString(target.string()));
  window->entry("ExportCSBWinObjNames")->trigger();
  EXPECT_TRUE(std::filesystem::exists(target));
}

} // namespace
} // namespace mainwindowtests
