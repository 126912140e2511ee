/*
 * Shows the game screen with the selected button's rectangle outlined on it, and lets its numbers
 * be edited. init copies the live records into clickablebuttons, the list picks one of them
 * through selectcsbbutton, the number boxes write to the selected copy and redraw the outline, and
 * confirm carries the numbers back to the live table. Records and list selections are numbered
 * from 1, list rows from 0. The subchange flag is shared by the list and the number boxes.
 */
#include "editors/graphicinfo/buttoneditor.h"

#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/graphicinfo/gamescreen.h"
#include "editors/numericbox.h"
#include "editors/recordcontrols.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "platform/ui/textview.h"
#include "tables/gametables.h"

#include <algorithm>

namespace editors {

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr int outlinewidth = 2;

// Top-left corner of the screen picture in the window.
constexpr int imageleft = 224;
constexpr int imagetop = 112;

} // namespace

ButtonEditor::ButtonEditor() : TableEditor("ButtonEditor", "Button Editor", 872, 553) {
  CGCSBButtonList = new ui::ListBox(this, "CGCSBButtonList", 2);
  CGCSBButtonList->setGeometry(8, 8, 209, 537);
  CGCSBButtonList->setcolumnwidths("22 pt;150 pt");

  // Three rows of two: word0 and button, x1 and y1, x2 and y2.
  struct Box {
    ui::TextBox** box;
    const char* name;
    const char* label;
    std::int32_t tables::csbbutton::*member;
  };
  const Box boxes[] = {{&GWord0, "GWord0", "word0:", &tables::csbbutton::word0},
                       {&GButton, "GButton", "button:", &tables::csbbutton::button},
                       {&GX1, "GX1", "x1:", &tables::csbbutton::x1},
                       {&GY1, "GY1", "y1:", &tables::csbbutton::y1},
                       {&GX2, "GX2", "x2:", &tables::csbbutton::x2},
                       {&GY2, "GY2", "y2:", &tables::csbbutton::y2}};
  constexpr FieldShape boxshape{.labelwidth = 52, .boxoffset = 56, .boxwidth = 65, .labeldrop = 2};
  int index = 0;
  // Even indexes go in the left column and odd ones in the right, with a new row after every two:
  // index 3, y1, stands at left 352 and top 8 + 24 * 1 = 32.
  for (const Box& b : boxes) {
    *b.box = addfield(*this, boxshape, {b.name, b.label, index % 2 == 0 ? 224 : 352, 8 + 24 * (index / 2)});
    // The member pointer is captured by value because the boxes table is gone once the constructor
    // returns, while the callback lives on with the box. It looks up the selected record at the
    // time of the edit, so one binding serves whichever button is chosen.
    bindnumber(
        **b.box, &subchange, {Clamp::int32, 0, 65535},
        [this, member = b.member](std::int32_t v) {
          if (stored(selectedcsbbutton))
            selected().*member = v;
        },
        [this] { update(); });
    ++index;
  }

  GName = addfield(*this, {.labelwidth = 76, .boxoffset = 80, .boxwidth = 297, .labeldrop = 2},
                   {"GName", "name:", 488, 8});
  GName->setReadOnly(true);
  GName->setEnabled(false);
  (new ui::Label(this, "GDescriptionLabel", "description:", ui::Align::right))->setGeometry(488, 34, 73, 17);
  GDescription = new ui::TextView(this, "GDescription");
  GDescription->setGeometry(568, 32, 297, 73);
  GDescription->setEnabled(false);

  // A picture box's drawing starts inside its border: the picture itself
  // stands at (imageleft, imagetop).
  ImageA = new ui::PictureBox(this, "ImageA");
  // The control is moved out by its border and made larger by two borders each way, which leaves a
  // 640 x 400 drawing area. The outline's coordinates count on this, as they start from imageleft
  // and imagetop.
  ImageA->move(imageleft - ui::PictureBox::border, imagetop - ui::PictureBox::border);
  ImageA->setoutersize(640 + 2 * ui::PictureBox::border, 400 + 2 * ui::PictureBox::border);
  RectShape = new ui::Shape(this, "RectShape", white, outlinewidth);

  addokcancel(680, 776, 520, 89, 25);
  bindrecordlist(*CGCSBButtonList, subchange, [this](std::int16_t num) { selectcsbbutton(num); });
}

void ButtonEditor::init() {
  drawgamescreen(ImageA->hDC());
  ImageA->QWidget::update();

  tables::file561& live = tables::gametables().f561;
  // The count is taken here and kept for the window's checks. Buttons past it are still copied and
  // listed, but their boxes are disabled and their numbers are not changed.
  storedbuttons = live.storedbuttoncount();
  for (std::int16_t i = 1; i <= tables::csbbuttoncount; ++i)
    clickablebuttons(static_cast<std::size_t>(i)) = live.csbbutton(i);

  CGCSBButtonList->clearlist();
  for (int i = 1; i <= tables::csbbuttoncount; ++i) {
    const int row = CGCSBButtonList->additem();
    CGCSBButtonList->setcell(row, 0, QString::fromStdString(core::zeropad(i, 3)));
    CGCSBButtonList->setcell(row, 1,
                             QString::fromStdString(clickablebuttons(static_cast<std::size_t>(i)).name));
  }
  {
    // The flag is held while the first record fills the controls, the same flag the list and boxes
    // were bound with.
    const ui::GuardScope guard(subchange);
    selectcsbbutton(1);
  }
  update();
}

bool ButtonEditor::stored(std::int16_t num) const {
  return num <= storedbuttons;
}

void ButtonEditor::selectcsbbutton(std::int16_t num) {
  // The number must be set before the rest: the record shown below is the selected one, and the
  // boxes' callbacks check this number before they store.
  selectedcsbbutton = num;
  CGCSBButtonList->setlistindex(num - 1);
  const tables::csbbutton& button = selected();
  shownumber(*GX1, button.x1);
  shownumber(*GX2, button.x2);
  shownumber(*GY1, button.y1);
  shownumber(*GY2, button.y2);
  shownumber(*GWord0, button.word0);
  shownumber(*GButton, button.button);
  for (ui::TextBox* box : {GWord0, GButton, GX1, GY1, GX2, GY2})
    box->setEnabled(stored(num));
  GName->setText(QString::fromStdString(button.name));
  GDescription->settext(QString::fromStdString(button.description));
  update();
}

// The outline may lie anywhere, far off the picture too: it is a shape over
// the window, not a drawing.
void ButtonEditor::update() {
  const tables::csbbutton& button = selected();
  // A second corner left of or above the first counts as no distance, so the outline never gets a
  // negative size and shrinks to 1 pixel instead.
  const int dx = std::max(button.x2 - button.x1, 0);
  const int dy = std::max(button.y2 - button.y1, 0);
  // One unit of the record is two window pixels. Corners (10, 5) and (30, 25) give left 224 + 20 +
  // 1 = 245, top 112 + 10 + 1 = 123, and 2 * 20 + 1 = 41 for both width and height.
  RectShape->setrect(imageleft + 2 * button.x1 + 1, imagetop + 2 * button.y1 + 1, 2 * dx + 1, 2 * dy + 1);
}

void ButtonEditor::confirm() {
  tables::file561& live = tables::gametables().f561;
  for (std::int16_t i = 1; i <= tables::csbbuttoncount; ++i) {
    // Only the six numbers go back, for every button; name and description are shown but never
    // written. Buttons that are not stored return the values init copied. The table's update
    // follows once, after all records are in place.
    const tables::csbbutton& edited = clickablebuttons(static_cast<std::size_t>(i));
    tables::csbbutton& record = live.csbbutton(i);
    record.word0 = edited.word0;
    record.x1 = edited.x1;
    record.x2 = edited.x2;
    record.y1 = edited.y1;
    record.y2 = edited.y2;
    record.button = edited.button;
  }
  live.update();
}

} // namespace editors
