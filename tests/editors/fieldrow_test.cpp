/*
 * Checks the label and text box that addfield() builds from a shape and a field: their names,
 * places and text, and how a bound box passes its number on.
 */
#include "editors/fieldrow.h"

#include "platform/ui/label.h"
#include "platform/ui/textbox.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using editors::addfield;
using editors::FieldShape;
using editors::Units;

TEST(FieldRow, PlacesLabelAndBoxInTheFormsUnits) {
  struct Case {
    FieldShape shape;
    editors::Field field;
    const char* labelname;
    QRect label;
    QRect box;
  };
  // The first shape is in pixels: the label drops from 8 to 8 + 2 = 10 and the box starts at 224 +
  // 56 = 280. The second is in twips, 15 to a pixel: the label starts at 4560 / 15 = 304 and the
  // box at (4560 + 1080) / 15 = 376. Without a label name in the field, the label is called after
  // the box with "Label" added.
  const Case cases[] = {
      {{.labelwidth = 52, .boxoffset = 56, .boxwidth = 49, .labeldrop = 2},
       {"GX1", "x1:", 224, 8},
       "GX1Label",
       {224, 10, 52, 17},
       {280, 8, 49, 19}},
      {{.units = Units::twips,
        .labelwidth = 975,
        .boxoffset = 1080,
        .boxwidth = 735,
        .labelheight = 255,
        .boxheight = 285},
       {"Speed", "move speed:", 4560, 240, "ST(6)"},
       "ST(6)",
       {304, 16, 65, 17},
       {376, 16, 49, 19}},
  };
  for (const Case& c : cases) {
    QWidget window;
    ui::TextBox* box = addfield(window, c.shape, c.field);
    auto* label = window.findChild<ui::Label*>(c.labelname);
    ASSERT_NE(label, nullptr) << c.labelname;
    EXPECT_EQ(label->text(), c.field.caption);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(label->geometry(), c.label) << c.labelname;
    EXPECT_EQ(box->objectName(), c.field.name);
    EXPECT_EQ(box->geometry(), c.box) << c.labelname;
  }
}

TEST(FieldRow, ABoundBoxStoresItsClampedNumberOutsideTheGuard) {
  QWidget window;
  bool guard = false;
  // Outside the range 0 to 15, so a missing store would show.
  std::int32_t stored = -1;
  ui::TextBox* box =
      addfield(window, {.labelwidth = 40, .boxoffset = 44, .boxwidth = 40}, {"Box", "box:", 0, 0},
               {&guard, {editors::Clamp::int16, 0, 15}, [&stored](std::int32_t v) { stored = v; }});
  box->setText("12");
  EXPECT_EQ(stored, 12);
  box->setText("99");
  EXPECT_EQ(stored, 15);
  guard = true;
  box->setText("3");
  EXPECT_EQ(stored, 15);
}

} // namespace
