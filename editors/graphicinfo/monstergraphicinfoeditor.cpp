/*
 * Edits the monster picture layouts of item 558 on a working copy, with previews of the front,
 * side, back and attack pictures. Which of these exist is read from the monster records of item
 * 559, while sizes, picture number and colours come from the record being edited. Selecting a row
 * fills the boxes, the colour swatches and the panes, and edits store into the record and refresh
 * what depends on them. autocalcsizes goes the other way and takes the sizes from the bitmaps.
 * confirm writes the working copy back.
 */
#include "editors/graphicinfo/monstergraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "core/rounding.h"
#include "editors/creaturenames.h"
#include "editors/fieldrow.h"
#include "editors/graphicinfo/paletteeditor.h"
#include "editors/graphicinfo/previewpane.h"
#include "editors/numericbox.h"
#include "editors/recordcontrols.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// The four pane areas, 145 x 112 each, two columns by two rows.
constexpr int paneareawidth = 145;
constexpr int leftcolumn = 176;
constexpr int rightcolumn = 336;
constexpr int upperrow = 24;
// One pane height of 112 plus 24 pixels below the upper row: 24 + 112 + 24 = 160.
constexpr int lowerrow = 160;
constexpr int boxestop = 280;
constexpr int rowstep = 24;
// Clears the seven rows of boxes and a gap of 8: 280 + 168 + 8 = 456. The list and window heights
// are worked out from it.
constexpr int buttonstop = boxestop + 7 * rowstep + 8;

// Colours the custom colours replace in the panes.
using Editor = MonsterGraphicInfoEditor;
// box is a pointer to member, so the table can be a compile-time constant that needs no editor
// object. The constructor applies it to itself with this->*.
struct BoxRow {
  ui::TextBox* Editor::*box;
  const char* name;
  const char* caption;
};
// Two columns of seven, top to bottom.
constexpr BoxRow boxcolumns[2][7] = {{{&Editor::Byte0, "Byte0", "byte0:"},
                                      {&Editor::GraphicNum, "GraphicNum", "graphic num:"},
                                      {&Editor::Byte2, "Byte2", "byte2:"},
                                      {&Editor::Byte3, "Byte3", "byte3:"},
                                      {&Editor::ColorA, "ColorA", "custom color A:"},
                                      {&Editor::ColorB, "ColorB", "custom color B:"},
                                      {&Editor::TransparentPixel, "TransparentPixel", "transparent pixel:"}},
                                     {{&Editor::WidthFront, "WidthFront", "width/2 front:"},
                                      {&Editor::HeightFront, "HeightFront", "height front:"},
                                      {&Editor::WidthSide, "WidthSide", "width/2 side:"},
                                      {&Editor::HeightSide, "HeightSide", "height side:"},
                                      {&Editor::WidthAttack, "WidthAttack", "width/2 attack:"},
                                      {&Editor::HeightAttack, "HeightAttack", "height attack:"},
                                      {&Editor::GraphicGroup, "GraphicGroup", "graphic group:"}}};

// Entries of the custom palette that load_graphics overwrites with the colours A and B.
constexpr std::int32_t colouraslot = 10;
constexpr std::int32_t colourbslot = 9;

// True for the numbers that name an entry of the colour table. 0 stands for no custom colour, and
// a stored 14 or 15 is treated the same way, so callers check here before they look a colour up.
bool tablecolour(std::int32_t c) {
  return c >= 1 && c <= 13;
}

// Turns a bitmap width into the stored half width. An odd width falls halfway and goes to the even
// neighbour: 45 gives 22 and 47 gives 24. The result has to fit a byte, which holds for widths up
// to 510.
std::uint8_t halfwidth(std::int32_t width) {
  return static_cast<std::uint8_t>(core::roundhalfeven(width, 2));
}

} // namespace

MonsterGraphicInfoEditor::MonsterGraphicInfoEditor()
    : TableEditor("MonsterGraphicInfoEditor", "Monster Graphic Info", 490, buttonstop + 33) {
  // The guide line spans the whole pane area, so pictures are centred in it: the left column runs
  // from 176 to 321, with its middle at 248.5. The casts are written out because int to double
  // inside braces is a narrowing conversion.
  auto pane = [this](const char* name, const char* caption, int left, int top) {
    return addpreviewpane(this, name, caption, {double(left), double(left + paneareawidth)}, top);
  };
  GraphicA = pane("GraphicA", "front graphic", leftcolumn, upperrow);
  GraphicB = pane("GraphicB", "side graphic", rightcolumn, upperrow);
  GraphicC = pane("GraphicC", "back graphic", leftcolumn, lowerrow);
  GraphicD = pane("GraphicD", "attack graphic", rightcolumn, lowerrow);

  MonsterGraphicInfoList = new ui::ListBox(this, "MonsterGraphicInfoList", 2);
  MonsterGraphicInfoList->setGeometry(8, 8, 150, buttonstop + 25 - 8);
  MonsterGraphicInfoList->setcolumnwidths("15 pt;90 pt");

  constexpr FieldShape boxshape{.labelwidth = 96, .boxoffset = 100, .boxwidth = 45, .labeldrop = 2};
  for (std::size_t column = 0; column < 2; ++column)
    for (std::size_t row = 0; row < 7; ++row) {
      // The first index is the column and the second the row. Boxes begin 8 pixels left of the
      // pane columns, so the labels start at 168 and 328.
      const BoxRow& box = boxcolumns[column][row];
      this->*box.box = addfield(*this, boxshape,
                                {box.name, box.caption, (column == 0 ? leftcolumn : rightcolumn) - 8,
                                 boxestop + static_cast<int>(row) * rowstep});
    }
  auto swatch = [this](const char* name, int row) {
    auto* made = new ui::ColourSwatch(this, QString::fromLatin1(name), RGB(0, 0, 0));
    made->setGeometry(leftcolumn + 142, boxestop + row * rowstep, 19, 19);
    return made;
  };
  // The row numbers 4, 5 and 6 must match the places of ColorA, ColorB and TransparentPixel in the
  // first column of boxcolumns. Reordering that table means changing them here too.
  BColorA = swatch("BColorA", 4);
  BColorB = swatch("BColorB", 5);
  BColorTransparent = swatch("BColorTransparent", 6);

  addokcancel(leftcolumn, rightcolumn + paneareawidth - 89, buttonstop, 89, 25);
  AutoCalcSizes = new ui::CommandButton(this, "AutoCalcSizes", "Autocalculate Sizes");
  // Fills the space between the two dialog buttons with 8 pixels free on each side: from 273 to
  // 384, a width of 111.
  AutoCalcSizes->setGeometry(leftcolumn + 89 + 8, buttonstop,
                             rightcolumn + paneareawidth - 89 - 8 - (leftcolumn + 89 + 8), 25);

  bindrecordlist(*MonsterGraphicInfoList, subchange, [this](std::int16_t n) { selectmonstergraphicinfo(n); });
  const std::function<tables::monstergraphicinfo&()> shown = [this]() -> tables::monstergraphicinfo& {
    return selected();
  };
  const std::function<void()> redraw = [this] { load_graphics(); };
  // For bytes that load_graphics does not read, so no redraw is attached. The size and picture
  // number fields use bindredrawing instead.
  auto plain = [this, &shown](ui::TextBox& box, std::uint8_t tables::monstergraphicinfo::*member) {
    bindbyte(box, subchange, shown, member);
  };
  auto bindredrawing = [this, &shown, &redraw](ui::TextBox& box,
                                               std::uint8_t tables::monstergraphicinfo::*member) {
    bindbyte(box, subchange, shown, member, redraw);
  };
  plain(*Byte0, &tables::monstergraphicinfo::Byte0);
  plain(*Byte2, &tables::monstergraphicinfo::Byte2);
  plain(*Byte3, &tables::monstergraphicinfo::Byte3);
  bindredrawing(*GraphicNum, &tables::monstergraphicinfo::GraphicNum);
  bindredrawing(*WidthFront, &tables::monstergraphicinfo::WidthFront);
  bindredrawing(*HeightFront, &tables::monstergraphicinfo::HeightFront);
  bindredrawing(*WidthSide, &tables::monstergraphicinfo::WidthSide);
  bindredrawing(*HeightSide, &tables::monstergraphicinfo::HeightSide);
  bindredrawing(*WidthAttack, &tables::monstergraphicinfo::WidthAttack);
  bindredrawing(*HeightAttack, &tables::monstergraphicinfo::HeightAttack);
  // Kept in a part of a byte and reached through a getter and setter, so it cannot use bindbyte.
  // The box is filled again from the record to show what was really stored.
  bindnumber(*GraphicGroup, &subchange, {Clamp::int16, 0, 15}, [this](std::int32_t v) {
    selected().setgraphicgroup(static_cast<std::uint8_t>(v));
    shownumber(*GraphicGroup, selected().GraphicGroup());
  });
  // Changes only the swatch, since load_graphics does not use the transparent pixel.
  bindnumber(*TransparentPixel, &subchange, {Clamp::int16, 0, 15}, [this](std::int32_t v) {
    selected().settransparentpixel(static_cast<std::uint8_t>(v));
    shownumber(*TransparentPixel, selected().TransparentPixel());
    showswatches();
  });
  // The range allows 0 for no colour and the table entries 1 to 13. The pictures are redrawn as
  // well, because the custom palette depends on this value.
  bindnumber(*ColorA, &subchange, {Clamp::int16, 0, 13}, [this](std::int32_t v) {
    selected().setcolora(static_cast<std::uint8_t>(v));
    showswatches();
    load_graphics();
  });
  bindnumber(*ColorB, &subchange, {Clamp::int16, 0, 13}, [this](std::int32_t v) {
    selected().setcolorb(static_cast<std::uint8_t>(v));
    showswatches();
    load_graphics();
  });
  connect(AutoCalcSizes, &ui::CommandButton::Click, this, &MonsterGraphicInfoEditor::autocalcsizes);
  // The colour is read at the moment of the click, so the picker starts from the record shown
  // then.
  connect(BColorA, &QPushButton::clicked, this, [this] { pickcolour(ColorA, selected().ColorA()); });
  connect(BColorB, &QPushButton::clicked, this, [this] { pickcolour(ColorB, selected().ColorB()); });
}

// Gives 0 for a number outside the table, which shows as a black swatch. The palette is read from
// the live table and is not part of this editor's working copy.
std::int32_t MonsterGraphicInfoEditor::customcolor(std::int32_t c) {
  if (!tablecolour(c))
    return 0;
  tables::file558& live = tables::gametables().f558;
  return tables::file558::palettetocolor(live.palette(static_cast<std::int16_t>(c), 1));
}

void MonsterGraphicInfoEditor::init() {
  fillrecordlist(*MonsterGraphicInfoList, creaturenames);
  tables::file558& live = tables::gametables().f558;
  // Fills the working copy first, because the selection at the end reads from it.
  for (std::int16_t n = 1; n <= monsters; ++n)
    monstergraphicinfos(static_cast<std::size_t>(n)) = live.monstergraphicinfo(n);
  // Stays in force until init returns, so showing the first record does not set off the bound
  // handlers.
  const ui::GuardScope guard(subchange);
  selectmonstergraphicinfo(1);
}

// num counts from 1 to monsters and also picks the monster record in item 559, so it is stored
// before the calls below. Sizes and swatches have methods of their own because other handlers
// refresh them separately.
void MonsterGraphicInfoEditor::selectmonstergraphicinfo(std::int16_t num) {
  selectedmonstergraphicinfos = num;
  MonsterGraphicInfoList->setlistindex(num - 1);
  const tables::monstergraphicinfo& record = selected();
  shownumber(*Byte0, record.Byte0);
  shownumber(*Byte2, record.Byte2);
  shownumber(*Byte3, record.Byte3);
  shownumber(*GraphicNum, record.GraphicNum);
  showsizes();
  shownumber(*GraphicGroup, record.GraphicGroup());
  shownumber(*TransparentPixel, record.TransparentPixel());
  shownumber(*ColorA, record.ColorA());
  shownumber(*ColorB, record.ColorB());
  showswatches();
  load_graphics();
}

void MonsterGraphicInfoEditor::showsizes() {
  const tables::monstergraphicinfo& record = selected();
  shownumber(*HeightAttack, record.HeightAttack);
  shownumber(*HeightFront, record.HeightFront);
  shownumber(*HeightSide, record.HeightSide);
  shownumber(*WidthFront, record.WidthFront);
  shownumber(*WidthSide, record.WidthSide);
  shownumber(*WidthAttack, record.WidthAttack);
}

// The first two swatches look their number up in the colour table through customcolor, while the
// transparent pixel is an index straight into the main palette.
void MonsterGraphicInfoEditor::showswatches() {
  const tables::monstergraphicinfo& record = selected();
  const core::graphics& store = core::thegraphics();
  BColorA->setbackcolor(static_cast<COLORREF>(customcolor(record.ColorA())));
  BColorB->setbackcolor(static_cast<COLORREF>(customcolor(record.ColorB())));
  BColorTransparent->setbackcolor(
      static_cast<COLORREF>(store.getpalette(store.gPALETTE_MAIN, record.TransparentPixel())));
}

void MonsterGraphicInfoEditor::load_graphics() {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_CUSTOM);
  // Starts afresh from the main palette on each call. Without this the colours set for the monster
  // shown before would stay in the two slots when the new one replaces nothing.
  store.copypalette(store.gPALETTE_MAIN, store.gPALETTE_CUSTOM);
  const tables::monstergraphicinfo& record = selected();
  // A stored 14 or 15 names no colour of the table and replaces nothing.
  if (tablecolour(record.ColorA()))
    store.setpalette(store.gPALETTE_CUSTOM, colouraslot, customcolor(record.ColorA()));
  if (tablecolour(record.ColorB()))
    store.setpalette(store.gPALETTE_CUSTOM, colourbslot, customcolor(record.ColorB()));

  // The view flags belong to the monster of the same number in item 559 and are read live. This
  // editor shows their effect but does not change them.
  const tables::monster& views = tables::gametables().f559.monster(selectedmonstergraphicinfos);
  const std::int32_t g = record.GraphicNum;
  // Pictures are stored without gaps in the order front, side, back, attack, and next is the first
  // number not yet used. With GraphicNum 20, all four take offsets 20 to 23 from firstpicture.
  // Without a back picture, the attack picture moves from 23 to 22.
  std::int32_t next = g + firstpicture + 1;
  GraphicA->showpicture(g + firstpicture, 2 * record.WidthFront, record.HeightFront);
  if (views.w4_sideimage() == 1) {
    GraphicB->showpicture(next, 2 * record.WidthSide, record.HeightSide);
    next = g + firstpicture + 2;
  } else {
    GraphicB->hide();
  }
  if (views.w4_backimage() == 1) {
    // The back picture uses the front sizes, as this editor has no separate size fields for it.
    GraphicC->showpicture(next, 2 * record.WidthFront, record.HeightFront);
    ++next;
  } else {
    GraphicC->hide();
  }
  if (views.w4_attackimage() == 1)
    GraphicD->showpicture(next, 2 * record.WidthAttack, record.HeightAttack);
  else
    GraphicD->hide();
}

void MonsterGraphicInfoEditor::autocalcsizes() {
  // Returns at once if the flag is already held. Otherwise it is held to the end, so the boxes
  // written by showsizes do not store their values a second time or redraw one by one.
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  const core::graphics& store = core::thegraphics();
  tables::monstergraphicinfo& record = selected();
  const tables::monster& views = tables::gametables().f559.monster(selectedmonstergraphicinfos);
  const std::int32_t g = record.GraphicNum;
  record.WidthFront = halfwidth(store.getgbitmapwidth(g + firstpicture));
  record.HeightFront = static_cast<std::uint8_t>(store.getgbitmapheight(g + firstpicture));
  // Follows the same order as load_graphics, and the two must stay in step or sizes would be
  // measured from the wrong picture.
  std::int32_t k = g + firstpicture + 1;
  // A view the monster lacks is skipped, and the sizes stored for it are left as they are.
  if (views.w4_sideimage() == 1) {
    record.WidthSide = halfwidth(store.getgbitmapwidth(k));
    record.HeightSide = static_cast<std::uint8_t>(store.getgbitmapheight(k));
    k = g + firstpicture + 2;
  }
  if (views.w4_attackimage() == 1) {
    // The back picture is not measured but still takes up a number. With GraphicNum 20, a side and
    // a back picture, k is at offset 22 here and the attack picture at 23.
    const std::int32_t attack = views.w4_backimage() == 1 ? k + 1 : k;
    record.WidthAttack = halfwidth(store.getgbitmapwidth(attack));
    record.HeightAttack = static_cast<std::uint8_t>(store.getgbitmapheight(attack));
  }
  showsizes();
  // Needed because the guard keeps the size boxes from triggering their own redraw.
  load_graphics();
}

// The picker answers by writing into the box, whose Change stores the number
// into whichever record is shown then.
void MonsterGraphicInfoEditor::pickcolour(ui::TextBox* box, std::uint8_t colour) {
  auto* picker = new PaletteEditor();
  picker->init();
  picker->txtbox = box;
  // A number outside 1 to 13 is passed on as 0, so a stored 14 opens the picker the same way as no
  // colour.
  picker->selectpalette(tablecolour(colour) ? colour : 0);
  picker->showmodeless();
}

// The sole place where this editor changes the live records. It writes all of them, so edits to
// monsters selected earlier are kept too, and then calls live.update() once.
void MonsterGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= monsters; ++n)
    live.monstergraphicinfo(n) = monstergraphicinfos(static_cast<std::size_t>(n));
  live.update();
}

} // namespace editors
