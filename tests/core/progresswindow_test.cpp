#include "core/progresswindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <memory>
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
      {20, 8, {12, 4, 10, 20}, {12, 20}},               // going back shows nothing until the rule allows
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
