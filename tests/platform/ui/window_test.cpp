#include "platform/ui/window.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"

#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

TEST(Window, CaptionsThatDoNotFitTheirPlaceAreWidenedAndTheWindowHoldsThem) {
  qtapp();
  ui::Window window("Form", "Form", ui::Border::fixedsingle, 120, 60);
  auto* check = new ui::CheckBox(&window, "Long", "a caption far wider than its place");
  check->setGeometry(60, 4, 40, 17);
  auto* caption = new ui::Label(&window, "ST(0)", "right-aligned caption:", ui::Align::right);
  caption->setGeometry(8, 24, 50, 17);
  auto* fits = new ui::Label(&window, "ST(1)", "ok", ui::Align::left);
  fits->setGeometry(8, 44, 50, 17);

  window.fitcaptions();
  EXPECT_EQ(check->pos(), QPoint(60, 4));
  EXPECT_GE(check->width(), check->sizeHint().width());
  EXPECT_GE(window.width(), check->x() + check->width());
  EXPECT_EQ(caption->x() + caption->width(), 58); // still against what it names
  EXPECT_EQ(caption->x(), std::max(0, 58 - caption->sizeHint().width()));
  EXPECT_EQ(fits->geometry(), QRect(8, 44, 50, 17));
}

} // namespace
