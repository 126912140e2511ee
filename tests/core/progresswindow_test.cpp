#include "core/progresswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One QApplication for the program, unless its main made one already.
void ensureapplication() {
  if (QApplication::instance())
    return;
  static int argc = 1;
  static char name[] = "core_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

class ProgressWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureapplication();
    window = std::make_unique<core::ProgressWindow>();
  }
  // The positions of calls that repainted the window.
  std::vector<int> repainted(const std::vector<int>& positions) {
    std::vector<int> shown;
    for (int position : positions) {
      const int before = window->repaints();
      window->setcurrent(static_cast<std::int16_t>(position));
      if (window->repaints() != before) {
        shown.push_back(position);
        EXPECT_EQ(window->barvalue(), position);
      }
    }
    return shown;
  }
  std::unique_ptr<core::ProgressWindow> window;
};

TEST_F(ProgressWindowTest, RepaintsOnlyAtTheIntervalOrTheMaximum) {
  const struct {
    int max, interval;
    std::vector<int> positions, shown;
  } cases[] = {
      {100, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16}, {8, 16}},
      {10, 8, {8, 9, 10}, {8, 10}},
      {50, 1, {1, 1, 2, 3, 3}, {1, 2, 3}},
      {0, 8, {0}, {0}},
      {32767, 8, {32760, 32766, 32767}, {32760, 32767}}, // no 16-bit overflow near the top
      {20, 8, {12, 4, 10, 20}, {12, 20}},                // going back shows nothing until the rule allows
  };
  for (const auto& c : cases) {
    window->setupdateinterval(static_cast<std::int16_t>(c.interval));
    window->setmax(static_cast<std::int16_t>(c.max));
    EXPECT_EQ(repainted(c.positions), c.shown) << "max " << c.max << ", interval " << c.interval;
  }
}

TEST_F(ProgressWindowTest, SetMaxAloneMovesNothing) {
  window->setmax(10);
  window->setupdateinterval(1);
  window->setcurrent(6);
  const int repaints = window->repaints();
  window->setmax(100);
  EXPECT_EQ(window->barvalue(), 6);
  EXPECT_EQ(window->repaints(), repaints);
  // A smaller maximum leaves the bar full, not emptied.
  window->setmax(4);
  EXPECT_EQ(window->barvalue(), 4);
  EXPECT_EQ(window->repaints(), repaints);
}

TEST_F(ProgressWindowTest, IsTheDataCodesProgressWhileItLives) {
  EXPECT_EQ(&core::currentprogress(), static_cast<core::Progress*>(window.get()));
  core::currentprogress().settitle("Item #0007");
  EXPECT_EQ(window->Title->text(), "Item #0007");
  const core::Progress* gone = window.get();
  window.reset();
  EXPECT_NE(&core::currentprogress(), gone); // a silent stand-in takes its place
}

TEST_F(ProgressWindowTest, LayoutAndStartValues) {
  EXPECT_EQ(window->size(), QSize(384, 107));
  EXPECT_EQ(window->updateinterval(), 8);
  EXPECT_EQ(window->ProgressA->maximum(), 100);
  EXPECT_EQ(window->ProgressA->objectName(), "ProgressA");
  EXPECT_EQ(window->findChild<QLabel*>("Title"), window->Title);
  EXPECT_EQ(window->findChild<QLabel*>("Subheader")->text(), "");
  window->setupdateinterval(10);
  window->show();
  window->hide();
  EXPECT_EQ(window->updateinterval(), 10) << "kept between uses";
}

// The bar paints the style's own pixels, whatever the value and maximum.
TEST_F(ProgressWindowTest, BarLooksAsTheStyleDrawsIt) {
  QProgressBar reference;
  reference.setTextVisible(false);
  reference.resize(window->ProgressA->size());
  const struct {
    int value, max;
  } cases[] = {{0, 100}, {1, 100},   {3, 100},   {50, 100},  {97, 100},     {100, 100},
               {8, 563}, {281, 563}, {562, 563}, {1, 32767}, {32766, 32767}};
  for (const auto& c : cases) {
    window->setmax(static_cast<std::int16_t>(c.max));
    window->setupdateinterval(1);
    window->setcurrent(static_cast<std::int16_t>(c.value));
    reference.setRange(0, c.max);
    reference.setValue(c.value);
    QImage expected(reference.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    reference.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(window->ProgressA->image(), expected) << c.value << " of " << c.max;
  }
}

// What the window shows on screen, read back from the window system.
QImage onscreen(QWidget& widget) {
  return widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The screen shows what the rule repaints, at most once a frame: a repaint a
// frame after the last drawing draws the new title and bar at once, with no
// event handled; repaints within a frame are drawn together when it ends; a
// title set between two repaints waits for the next.
TEST_F(ProgressWindowTest, ScreenShowsWhatTheRuleRepaintsOnceAFrame) {
  window->setcaption("Loading graphics.dat...");
  window->settitle("Item #0000");
  window->show();
  ASSERT_TRUE(window->windowHandle()->isExposed());
  window->setupdateinterval(8);
  window->setmax(400);
  const QImage first = onscreen(*window);
  const QRect title = window->Title->geometry();
  const QRect bar = window->ProgressA->geometry();
  // The caller is busy: no event is handled while a frame passes.
  const auto aframepasses = [] { QThread::msleep(core::ProgressWindow::frameinterval + 4); };
  const auto barnow = [&] {
    return window->ProgressA->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto titlenow = [&] { return window->Title->grab().toImage().convertToFormat(QImage::Format_RGB32); };

  aframepasses();
  window->settitle("Item #0005");
  window->setcurrent(5);
  EXPECT_EQ(onscreen(*window), first) << "below the interval nothing is drawn";

  window->settitle("Item #0050");
  window->setcurrent(50);
  const QImage moved = onscreen(*window);
  EXPECT_NE(moved.copy(title), first.copy(title));
  EXPECT_NE(moved.copy(bar), first.copy(bar));
  EXPECT_EQ(moved.copy(bar), barnow());
  EXPECT_EQ(moved.copy(title), titlenow());

  // A burst of repaints is drawn once a frame at most, however many there are.
  window->setupdateinterval(1);
  const int frames = window->frames();
  QElapsedTimer burst;
  burst.start();
  for (int position = 51; position <= 350; ++position) {
    window->settitle("Item #0" + std::to_string(position));
    window->setcurrent(static_cast<std::int16_t>(position));
  }
  EXPECT_LE(window->frames() - frames, burst.elapsed() / core::ProgressWindow::frameinterval + 1);
  // The last of them is on screen once the frame has ended and the program handles events.
  aframepasses();
  QCoreApplication::processEvents();
  const QImage last = onscreen(*window);
  EXPECT_EQ(last.copy(bar), barnow());
  EXPECT_EQ(last.copy(title), titlenow());
  // A short move a frame later draws only the part of the bar that changes.
  aframepasses();
  window->setcurrent(358);
  EXPECT_EQ(onscreen(*window).copy(bar), barnow());
  window->hide();
}

TEST_F(ProgressWindowTest, SharedWindowLoadsAgainAfterUnload) {
  window.reset();
  core::ProgressWindow& first = core::theprogresswindow();
  EXPECT_EQ(&core::theprogresswindow(), &first);
  core::unloadprogresswindow();
  core::ProgressWindow& second = core::theprogresswindow();
  EXPECT_EQ(second.updateinterval(), 8);
  core::unloadprogresswindow();
}

} // namespace
