/*
 * Checks how fitcaptions adjusts captions that are wider than the place given to them. The
 * controls are created and placed first, since the fitting works from their positions, and the
 * results are compared as rectangles, font stretch and size hints. Captions may grow, be condensed
 * or stay as they are, depending on the room beside them.
 */
#include "platform/ui/window.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"

#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

TEST(Window, CaptionsThatDoNotFitTheirPlaceAreWidenedAndTheWindowHoldsThem) {
  qtapp();
  ui::Window window("Form", "Form", ui::Border::fixedsingle, 120, 60);
  // The controls have the window as their parent, so it destroys them with itself.
  auto* check = new ui::CheckBox(&window, "Long", "a caption far wider than its place");
  check->setGeometry(60, 4, 40, 17);
  auto* fits = new ui::Label(&window, "ST(1)", "ok", ui::Align::left);
  fits->setGeometry(8, 44, 50, 17);

  window.fitcaptions();
  EXPECT_EQ(check->pos(), QPoint(60, 4));
  EXPECT_GE(check->width(), check->sizeHint().width());
  EXPECT_EQ(check->font().stretch(), window.font().stretch()); // room enough: not condensed
  EXPECT_GE(window.width(), check->x() + check->width());
  // A caption that already fits keeps its place and size exactly.
  EXPECT_EQ(fits->geometry(), QRect(8, 44, 50, 17));
}

// A caption grows away from what it names only up to 3 pixels short of the
// control or window edge beside it; there it is condensed to fit.
TEST(Window, GrownCaptionsStopShortOfTheirNeighboursAndAreCondensedThere) {
  qtapp();
  ui::Window window("Form", "Form", ui::Border::fixedsingle, 300, 60);
  auto* atedge = new ui::Label(&window, "ST(0)", "a long caption:", ui::Align::right);
  atedge->setGeometry(8, 4, 75, 17);
  auto* box = new ui::TextBox(&window, "Box");
  box->setGeometry(100, 4, 49, 19);
  auto* beside = new ui::Label(&window, "ST(1)", "a long caption:", ui::Align::right);
  beside->setGeometry(160, 4, 75, 17);
  auto* check = new ui::CheckBox(&window, "Check", "a long caption");
  check->setGeometry(8, 30, 40, 17);
  auto* right = new ui::TextBox(&window, "Right");
  right->setGeometry(110, 30, 49, 19);

  window.fitcaptions();
  // A right-aligned caption keeps its right edge, 8 + 75 = 83, and grows to the left until 3
  // pixels from the window edge: 83 - 3 = 80 wide.
  EXPECT_EQ(atedge->geometry(), QRect(3, 4, 80, 17));
  // The right edge stays at 160 + 75 = 235 and the left one stops at 149 + 3 = 152, which leaves
  // 83.
  EXPECT_EQ(beside->geometry(), QRect(152, 4, 83, 17)); // box ends at 149
  // The check box grows to the right instead: it stops at 110 - 3 = 107, and 107 - 8 = 99.
  EXPECT_EQ(check->geometry(), QRect(8, 30, 99, 17));
  for (QWidget* caption :
       {static_cast<QWidget*>(atedge), static_cast<QWidget*>(beside), static_cast<QWidget*>(check)}) {
    // A stretch of 100 is the normal width, so a smaller value means condensed; the size hint then
    // shows that the narrower text fits.
    EXPECT_LT(caption->font().stretch(), 100) << caption->objectName().toStdString();
    EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->objectName().toStdString();
  }
}

} // namespace
