/*
 * Edits the graphic rectangles of item 558 on a working copy. init copies the live records and
 * fills the list, selectrect puts one record into the boxes, and update moves the two outlines and
 * redraws the source picture. A typed byte goes into the working copy and then runs update, while
 * confirm alone writes to the live table. The handlers share the subchange flag with init, which
 * holds it while it fills the boxes.
 */
#include "editors/graphicinfo/graphicrectinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "editors/emptyview.h"
#include "editors/fieldrow.h"
#include "editors/recordcontrols.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/codepage.h"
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
constexpr COLORREF red = RGB(255, 0, 0);
constexpr int outlinewidth = 2;

} // namespace

GraphicRectInfoEditor::GraphicRectInfoEditor()
    : TableEditor("GraphicRectInfoEditor", "Graphic Rect Info Editor", 1016, 557) {
  CGRectList = new ui::ListBox(this, "CGRectList", 2);
  CGRectList->setGeometry(8, 8, 209, 541);
  CGRectList->setcolumnwidths("22 pt;150 pt");

  // Two columns of four: x1, x2, width, srcx on the left, y1, y2, height, srcy on the right.
  struct Box {
    // Ties an editor member to its caption and to the byte it edits. box is the address of the
    // member pointer, since the widget itself is created later, in the loop, and stored through
    // it.
    ui::TextBox** box;
    const char* name;
    const char* label;
    std::uint8_t tables::graphicrect::*member;
  };
  const Box boxes[] = {{&GX1, "GX1", "x1:", &tables::graphicrect::x1},
                       {&GX2, "GX2", "x2:", &tables::graphicrect::x2},
                       {&GWidth, "GWidth", "width:", &tables::graphicrect::width},
                       {&GSrcX, "GSrcX", "srcx:", &tables::graphicrect::srcx},
                       {&GY1, "GY1", "y1:", &tables::graphicrect::y1},
                       {&GY2, "GY2", "y2:", &tables::graphicrect::y2},
                       {&GHeight, "GHeight", "height:", &tables::graphicrect::height},
                       {&GSrcY, "GSrcY", "srcy", &tables::graphicrect::srcy}};
  constexpr FieldShape boxshape{.labelwidth = 52, .boxoffset = 56, .boxwidth = 49, .labeldrop = 2};
  int index = 0;
  // The first four entries go into the left column and the rest into the right one, so the order
  // of the table sets the layout: index 5 (GY2) lands at x 344, y 8 + 24 * 1 = 32.
  for (const Box& b : boxes) {
    *b.box = addfield(*this, boxshape, {b.name, b.label, index < 4 ? 224 : 344, 8 + 24 * (index % 4)});
    // The record is looked up by the lambda on each call, so one binding serves whichever
    // rectangle is selected at that moment.
    bindbyte<tables::graphicrect>(
        **b.box, subchange, [this]() -> tables::graphicrect& { return selected(); }, b.member,
        [this] { update(); });
    ++index;
  }

  // Hands its box back so that it can wrap the expression that creates it. The boxes treated this
  // way show values that confirm does not write.
  auto readonly = [](ui::TextBox* box) {
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
  };
  constexpr FieldShape nameshape{.labelwidth = 76, .boxoffset = 80, .boxwidth = 129, .labeldrop = 2};
  GName = readonly(addfield(*this, nameshape, {"GName", "name:", 464, 8}));
  GGraphicNum = readonly(addfield(*this, {.labelwidth = 76, .boxoffset = 80, .boxwidth = 41, .labeldrop = 2},
                                  {"GGraphicNum", "graphic num:", 464, 32}));
  GGraphicNumText = readonly(new ui::TextBox(this, "GGraphicNumText"));
  GGraphicNumText->setGeometry(592, 32, 81, 19);
  (new ui::Label(this, "GDescriptionLabel", "description:", ui::Align::right))->setGeometry(208, 106, 65, 17);
  GDescription = new ui::TextView(this, "GDescription");
  GDescription->setGeometry(280, 104, 393, 89);
  GDescription->setEnabled(false);
  CBMirrored = new ui::CheckBox(this, "CBMirrored", "is a mirrored graphic");
  CBMirrored->setGeometry(544, 58, 129, 17);
  CBMirrored->setEnabled(false);

  GraphicB = new ui::PictureBox(this, "GraphicB");
  GraphicB->move(224, 216);
  GraphicB->setoutersize(452, 276);
  GRectShape = new ui::Shape(GraphicB, "GRectShape", white, outlinewidth);
  GraphicA = new ui::PictureBox(this, "GraphicA");
  GraphicA->move(684, 8);
  // Only a starting size: update fits the pane to the picture of the selected rectangle.
  GraphicA->setoutersize(4, 4);
  GSrcRectShape = new ui::Shape(GraphicA, "GSrcRectShape", red, outlinewidth);

  addokcancel(820, 919, 524, 89, 25);
  bindrecordlist(*CGRectList, subchange, [this](std::int16_t num) { selectrect(num); });
}

void GraphicRectInfoEditor::init() {
  paintview();

  // Edits are made on these copies, so the live table stays as it was until confirm runs.
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t i = 1; i <= tables::graphicrectcount; ++i)
    graphicrects(static_cast<std::size_t>(i)) = live.graphicrect(i);

  // The rows are added in record order to an emptied list, so record n sits in row n - 1, which is
  // the row selectrect marks.
  CGRectList->clearlist();
  for (int i = 1; i <= tables::graphicrectcount; ++i) {
    const int row = CGRectList->additem();
    CGRectList->setcell(row, 0, QString::fromStdString(core::zeropad(i, 3)));
    CGRectList->setcell(row, 1, QString::fromStdString(graphicrects(static_cast<std::size_t>(i)).name));
  }
  {
    // Filling the list selection and the boxes would otherwise look like input to the handlers
    // bound with the same flag.
    const ui::GuardScope guard(subchange);
    selectrect(1);
  }
  update();
}

// The view pane is painted here only: the outlines move over it.
void GraphicRectInfoEditor::paintview() {
  drawemptyview(GraphicB->hDC(), GraphicB->scalewidth(), GraphicB->scaleheight());
  GraphicB->QWidget::update();
}

// num counts from 1 to graphicrectcount. It is stored first because selected() and update() both
// find their record through it.
void GraphicRectInfoEditor::selectrect(std::int16_t num) {
  selectedrect = num;
  CGRectList->setlistindex(num - 1);
  const tables::graphicrect& rect = selected();
  shownumber(*GX1, rect.x1);
  shownumber(*GX2, rect.x2);
  shownumber(*GY1, rect.y1);
  shownumber(*GY2, rect.y2);
  shownumber(*GWidth, rect.width);
  shownumber(*GHeight, rect.height);
  shownumber(*GSrcX, rect.srcx);
  shownumber(*GSrcY, rect.srcy);
  GName->setText(QString::fromStdString(rect.name));
  // displayedGraphic is one more than the item number, which leaves 0 for no picture: 1 means item
  // 0, and 0 gives -1 here.
  const std::int32_t item = rect.displayedGraphic - 1;
  GGraphicNum->setText(QString::fromStdString(core::blankednumber(item)));
  GGraphicNumText->setText(ui::fromcp1252(core::themapfile().getname(item)));
  GGraphicNumText->home(false); // the box is narrow: "[type]" tells the item, so its start shows
  GDescription->settext(QString::fromStdString(rect.description));
  CBMirrored->setvalue(rect.mirrored != 0 ? 1 : 0);
  update();
}

// Both outlines take their size from the corners, not from the width and height bytes. The view
// outline is doubled and the source outline is not: x1 = 10 and x2 = 30 give a left edge of 21 and
// a width of 41 in the view, and a width of 21 in the picture.
void GraphicRectInfoEditor::update() {
  const tables::graphicrect& rect = selected();
  // The bytes are subtracted as int, so x2 below x1 gives a negative number. It is raised to 0,
  // which leaves an outline one pixel wide.
  const int dx = std::max(rect.x2 - rect.x1, 0);
  const int dy = std::max(rect.y2 - rect.y1, 0);
  // Set before the picture is looked for, so the place in the view is shown even when the early
  // return below hides the source pane.
  GRectShape->setrect(2 * rect.x1 + 1, 2 * rect.y1 + 1, 2 * dx + 1, 2 * dy + 1);
  GSrcRectShape->setrect(rect.srcx + 1, rect.srcy + 1, dx + 1, dy + 1);

  core::graphics& store = core::thegraphics();
  const std::int32_t item = rect.displayedGraphic - 1;
  // A rectangle without a picture, or whose picture this file lacks, has no source to show.
  if (rect.displayedGraphic < 1 || !store.haspicture(item)) {
    GraphicA->hide();
    GSrcRectShape->hide();
    return;
  }
  // The border is added on both sides so that the inside matches the bitmap pixel for pixel. The
  // source outline relies on this, as it uses srcx and srcy unscaled.
  GraphicA->setoutersize(store.getgbitmapwidth(item) + 2 * ui::PictureBox::border,
                         store.getgbitmapheight(item) + 2 * ui::PictureBox::border);
  {
    const core::PaletteScope palette(store.gPALETTE_MAIN);
    store.drawbmp(GraphicA->hDC(), item);
  }
  GraphicA->show();
  GSrcRectShape->show();
  // Named through QWidget to ask Qt for a repaint after the drawing into the pane's device
  // context.
  GraphicA->QWidget::update();
}

// Copies just the eight editable bytes of each record, so the name, description, picture number
// and mirrored flag of the live record stay untouched. A new editable field has to be added here
// as well as to the table in the constructor.
void GraphicRectInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t i = 1; i <= tables::graphicrectcount; ++i) {
    const tables::graphicrect& edited = graphicrects(static_cast<std::size_t>(i));
    tables::graphicrect& record = live.graphicrect(i);
    record.x1 = edited.x1;
    record.x2 = edited.x2;
    record.y1 = edited.y1;
    record.y2 = edited.y2;
    record.width = edited.width;
    record.height = edited.height;
    record.srcx = edited.srcx;
    record.srcy = edited.srcy;
  }
  // Called once, after the loop, so that it finds all the records already changed.
  live.update();
}

} // namespace editors
