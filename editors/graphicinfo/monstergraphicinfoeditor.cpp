#include "editors/graphicinfo/monstergraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "core/rounding.h"
#include "editors/creaturenames.h"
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
constexpr int lowerrow = 160;
constexpr int boxestop = 280;
constexpr int rowstep = 24;
constexpr int buttonstop = boxestop + 7 * rowstep + 8;

// Colours the custom colours replace in the panes.
constexpr std::int32_t colouraslot = 10;
constexpr std::int32_t colourbslot = 9;

bool tablecolour(std::int32_t c) {
  return c >= 1 && c <= 13;
}

std::uint8_t halfwidth(std::int32_t width) {
  return static_cast<std::uint8_t>(core::roundhalfeven(width, 2));
}

} // namespace

MonsterGraphicInfoEditor::MonsterGraphicInfoEditor()
    : TableEditor("MonsterGraphicInfoEditor", "Monster Graphic Info", 490, buttonstop + 33) {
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

  Byte0 = addbox("Byte0", "byte0:", 0, 0);
  GraphicNum = addbox("GraphicNum", "graphic num:", 0, 1);
  Byte2 = addbox("Byte2", "byte2:", 0, 2);
  Byte3 = addbox("Byte3", "byte3:", 0, 3);
  ColorA = addbox("ColorA", "custom color A:", 0, 4);
  ColorB = addbox("ColorB", "custom color B:", 0, 5);
  TransparentPixel = addbox("TransparentPixel", "transparent pixel:", 0, 6);
  WidthFront = addbox("WidthFront", "width/2 front:", 1, 0);
  HeightFront = addbox("HeightFront", "height front:", 1, 1);
  WidthSide = addbox("WidthSide", "width/2 side:", 1, 2);
  HeightSide = addbox("HeightSide", "height side:", 1, 3);
  WidthAttack = addbox("WidthAttack", "width/2 attack:", 1, 4);
  HeightAttack = addbox("HeightAttack", "height attack:", 1, 5);
  GraphicGroup = addbox("GraphicGroup", "graphic group:", 1, 6);
  auto swatch = [this](const char* name, int row) {
    auto* made = new ui::ColourSwatch(this, QString::fromLatin1(name), RGB(0, 0, 0));
    made->setGeometry(leftcolumn + 142, boxestop + row * rowstep, 19, 19);
    return made;
  };
  BColorA = swatch("BColorA", 4);
  BColorB = swatch("BColorB", 5);
  BColorTransparent = swatch("BColorTransparent", 6);

  addokcancel(leftcolumn, rightcolumn + paneareawidth - 89, buttonstop, 89, 25);
  AutoCalcSizes = new ui::CommandButton(this, "AutoCalcSizes", "Autocalculate Sizes");
  AutoCalcSizes->setGeometry(leftcolumn + 89 + 8, buttonstop,
                             rightcolumn + paneareawidth - 89 - 8 - (leftcolumn + 89 + 8), 25);

  bindrecordlist(*MonsterGraphicInfoList, subchange, [this](std::int16_t n) { selectmonstergraphicinfo(n); });
  const std::function<tables::monstergraphicinfo&()> shown = [this]() -> tables::monstergraphicinfo& {
    return selected();
  };
  const std::function<void()> redraw = [this] { load_graphics(); };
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
  bindnumber(*GraphicGroup, &subchange, {Clamp::int16, 0, 15}, [this](std::int32_t v) {
    selected().setgraphicgroup(static_cast<std::uint8_t>(v));
    shownumber(*GraphicGroup, selected().GraphicGroup());
  });
  bindnumber(*TransparentPixel, &subchange, {Clamp::int16, 0, 15}, [this](std::int32_t v) {
    selected().settransparentpixel(static_cast<std::uint8_t>(v));
    shownumber(*TransparentPixel, selected().TransparentPixel());
    showswatches();
  });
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
  connect(BColorA, &QPushButton::clicked, this, [this] { pickcolour(ColorA, selected().ColorA()); });
  connect(BColorB, &QPushButton::clicked, this, [this] { pickcolour(ColorB, selected().ColorB()); });
}

ui::TextBox* MonsterGraphicInfoEditor::addbox(const char* name, const char* caption, int column, int row) {
  const int left = column == 0 ? leftcolumn : rightcolumn;
  return labelledbox(this, name, caption, left - 8, left + 92, boxestop + row * rowstep, 45);
}

std::int32_t MonsterGraphicInfoEditor::customcolor(std::int32_t c) {
  if (!tablecolour(c))
    return 0;
  tables::file558& live = tables::gametables().f558;
  return tables::file558::palettetocolor(live.palette(static_cast<std::int16_t>(c), 1));
}

void MonsterGraphicInfoEditor::init() {
  fillrecordlist(*MonsterGraphicInfoList, creaturenames);
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= monsters; ++n)
    monstergraphicinfos(static_cast<std::size_t>(n)) = live.monstergraphicinfo(n);
  const ui::GuardScope guard(subchange);
  selectmonstergraphicinfo(1);
}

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
  store.copypalette(store.gPALETTE_MAIN, store.gPALETTE_CUSTOM);
  const tables::monstergraphicinfo& record = selected();
  // A stored 14 or 15 names no colour of the table and replaces nothing.
  if (tablecolour(record.ColorA()))
    store.setpalette(store.gPALETTE_CUSTOM, colouraslot, customcolor(record.ColorA()));
  if (tablecolour(record.ColorB()))
    store.setpalette(store.gPALETTE_CUSTOM, colourbslot, customcolor(record.ColorB()));

  const tables::monster& views = tables::gametables().f559.monster(selectedmonstergraphicinfos);
  const std::int32_t g = record.GraphicNum;
  std::int32_t next = g + firstpicture + 1;
  GraphicA->showpicture(g + firstpicture, 2 * record.WidthFront, record.HeightFront);
  if (views.w4_sideimage() == 1) {
    GraphicB->showpicture(next, 2 * record.WidthSide, record.HeightSide);
    next = g + firstpicture + 2;
  } else {
    GraphicB->hide();
  }
  if (views.w4_backimage() == 1) {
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
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  const core::graphics& store = core::thegraphics();
  tables::monstergraphicinfo& record = selected();
  const tables::monster& views = tables::gametables().f559.monster(selectedmonstergraphicinfos);
  const std::int32_t g = record.GraphicNum;
  record.WidthFront = halfwidth(store.getgbitmapwidth(g + firstpicture));
  record.HeightFront = static_cast<std::uint8_t>(store.getgbitmapheight(g + firstpicture));
  std::int32_t k = g + firstpicture + 1;
  if (views.w4_sideimage() == 1) {
    record.WidthSide = halfwidth(store.getgbitmapwidth(k));
    record.HeightSide = static_cast<std::uint8_t>(store.getgbitmapheight(k));
    k = g + firstpicture + 2;
  }
  if (views.w4_attackimage() == 1) {
    const std::int32_t attack = views.w4_backimage() == 1 ? k + 1 : k;
    record.WidthAttack = halfwidth(store.getgbitmapwidth(attack));
    record.HeightAttack = static_cast<std::uint8_t>(store.getgbitmapheight(attack));
  }
  showsizes();
  load_graphics();
}

// The picker answers by writing into the box, whose Change stores the number
// into whichever record is shown then.
void MonsterGraphicInfoEditor::pickcolour(ui::TextBox* box, std::uint8_t colour) {
  auto* picker = new PaletteEditor();
  picker->init();
  picker->txtbox = box;
  picker->selectpalette(tablecolour(colour) ? colour : 0);
  picker->showmodeless();
}

void MonsterGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= monsters; ++n)
    live.monstergraphicinfo(n) = monstergraphicinfos(static_cast<std::size_t>(n));
  live.update();
}

} // namespace editors
