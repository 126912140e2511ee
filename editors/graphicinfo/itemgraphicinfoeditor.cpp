/*
 * Edits the item picture layouts of item 558 on a working copy, with a preview of the floor and
 * niche pictures. Selecting a row fills the boxes and calls load_graphics, which is also called
 * after edits to the picture number, the size or the niche flag. Byte4 can be edited as a number
 * or through two check boxes, and a PackedWord ties these views of the same byte together. confirm
 * copies the records back to the live table.
 */
#include "editors/graphicinfo/itemgraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/fieldrow.h"
#include "editors/graphicinfo/previewpane.h"
#include "editors/itemgraphicnames.h"
#include "editors/numericbox.h"
#include "editors/recordcontrols.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// The middle of this line, (392 + 440) / 2 = 416, is the centre used in the sum below.
constexpr GuideLine paneline{392, 440};
// The panes grow both ways from the middle of their line. The widest that the
// panes' area shows whole reaches its right edge: 2 * (520 - 416) = 208
// pixels, width/2 = 51. The fields stand beyond that edge, so no pane up to
// that width slides under them.
constexpr int panesright = 520;
constexpr int labelleft = panesright + 8;
constexpr int boxleft = labelleft + 104;
constexpr int boxwidth = 45;
// The window width follows from the panes' right edge: labels start at 528, boxes at 632, and 632
// + 45 + 8 gives 685. Moving panesright shifts the fields and widens the window together.
constexpr int windowwidth = boxleft + boxwidth + 8;
constexpr int boxestop = 24;
constexpr int rowstep = 24;
constexpr FieldShape boxshape{.labelwidth = boxleft - labelleft - 4,
                              .boxoffset = boxleft - labelleft,
                              .boxwidth = boxwidth,
                              .labeldrop = 2};

} // namespace

ItemGraphicInfoEditor::ItemGraphicInfoEditor()
    : TableEditor("ItemGraphicInfoEditor", "Item Graphic Info Editor", windowwidth, 432) {
  GraphicA = addpreviewpane(this, "GraphicA", "front graphic", paneline, 48);
  GraphicB = addpreviewpane(this, "GraphicB", "niche graphic", paneline, 136);
  ItemGraphicInfoList = new ui::ListBox(this, "ItemGraphicInfoList", 2);
  ItemGraphicInfoList->setGeometry(8, 8, 200, 385);
  ItemGraphicInfoList->setcolumnwidths("15 pt;118 pt");
  addfieldcolumn(*this, boxshape,
                 {{&GraphicNum, "GraphicNum", "graphic num:"},
                  {&GraphicOffset, "GraphicOffset", "graphic offset:"},
                  {&GWidth, "GWidth", "width/2:"},
                  {&GHeight, "GHeight", "height:"},
                  {&Byte4, "Byte4", "byte4:"},
                  {&FloorItemGroup, "FloorItemGroup", "floor item group:"}},
                 labelleft, boxestop, rowstep);
  CBNicheView = new ui::CheckBox(this, "CBNicheView", "has special niche view");
  // The six fields above take 6 * 24 pixels from 24 on, so the check boxes start 8 pixels below
  // them, at 176 and 200.
  CBNicheView->setGeometry(labelleft, boxestop + 6 * rowstep + 8, 150, 17);
  CBMirrored = new ui::CheckBox(this, "CBMirrored", "mirrored on floor");
  CBMirrored->setGeometry(labelleft, boxestop + 7 * rowstep + 8, 150, 17);
  addokcancel(8, windowwidth - 8 - 89, 400, 89, 25);

  bindrecordlist(*ItemGraphicInfoList, subchange, [this](std::int16_t n) { selectitemgraphicinfo(n); });
  // Looks the record up on each call, so the bindings made once here follow the selection.
  const std::function<tables::itemgraphicinfo&()> shown = [this]() -> tables::itemgraphicinfo& {
    return selected();
  };
  // redraw is true for the bytes that load_graphics reads. The others get an empty handler, since
  // they change nothing in the panes. Capturing shown by reference is fine for bind itself, as it
  // is called only within this constructor.
  auto bind = [this, &shown](ui::TextBox& box, std::uint8_t tables::itemgraphicinfo::*member, bool redraw) {
    bindbyte(box, subchange, shown, member,
             redraw ? std::function<void()>([this] { load_graphics(); }) : nullptr);
  };
  bind(*GraphicNum, &tables::itemgraphicinfo::GraphicNum, true);
  bind(*GWidth, &tables::itemgraphicinfo::width, true);
  bind(*GHeight, &tables::itemgraphicinfo::height, true);
  bind(*GraphicOffset, &tables::itemgraphicinfo::GraphicOffset, false);
  bind(*FloorItemGroup, &tables::itemgraphicinfo::FloorItemGroup, false);
  // Typing the byte sets the check boxes only; the panes follow at the next redraw.
  byte4 = std::make_unique<PackedWord>(subchange, [this] { return std::int32_t{selected().Byte4}; });
  // The limits 0 and 255 are those of the byte, so the cast loses nothing from a number within
  // them.
  byte4->bindword(*Byte4, {Clamp::int16, 0, 255},
                  [this](std::int32_t v) { selected().Byte4 = static_cast<std::uint8_t>(v); });
  // Bit 0 has no part in load_graphics, so this handler stores it without a redraw. Bit 4 below
  // decides whether the niche pane is shown and therefore redraws.
  byte4->addbit(*CBMirrored, 0, [this](std::int16_t v) { selected().setb4_mirrored(v); });
  byte4->addbit(*CBNicheView, 4, [this](std::int16_t v) {
    selected().setb4_nicheview(v);
    load_graphics();
  });
}

ItemGraphicInfoEditor::~ItemGraphicInfoEditor() = default;

void ItemGraphicInfoEditor::init() {
  fillrecordlist(*ItemGraphicInfoList, itemgraphicnames);
  tables::file558& live = tables::gametables().f558;
  // Has to come before the selection below, which reads the working copy.
  for (std::int16_t n = 1; n <= items; ++n)
    itemgraphicinfos(static_cast<std::size_t>(n)) = live.itemgraphicinfo(n);
  const ui::GuardScope guard(subchange);
  selectitemgraphicinfo(1);
}

// n counts from 1 to items, while list rows count from 0. Byte4 and its check boxes are left to
// the PackedWord, which reads the record that has just been selected.
void ItemGraphicInfoEditor::selectitemgraphicinfo(std::int16_t n) {
  selecteditemgraphicinfos = n;
  ItemGraphicInfoList->setlistindex(n - 1);
  const tables::itemgraphicinfo& record = selected();
  shownumber(*GraphicNum, record.GraphicNum);
  shownumber(*GraphicOffset, record.GraphicOffset);
  shownumber(*GHeight, record.height);
  shownumber(*GWidth, record.width);
  byte4->show();
  shownumber(*FloorItemGroup, record.FloorItemGroup);
  load_graphics();
}

// The record holds half the width, and the preview doubles the picture, hence 4 * width but 2 *
// height: a width of 16 and a height of 20 give 64 x 40. With GraphicNum 5 the floor picture is
// item 365 and the niche picture item 366.
void ItemGraphicInfoEditor::load_graphics() {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  const tables::itemgraphicinfo& record = selected();
  const std::int32_t w = 4 * record.width;
  const std::int32_t h = 2 * record.height;
  GraphicA->showpicture(firstpicture + record.GraphicNum, w, h);
  if (record.b4_nicheview() == 1)
    GraphicB->showpicture(firstpicture + record.GraphicNum + 1, w, h);
  else
    GraphicB->hide();
}

// Whole records are written back, the unselected ones included, and live.update() follows once
// they are all in place.
void ItemGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= items; ++n)
    live.itemgraphicinfo(n) = itemgraphicinfos(static_cast<std::size_t>(n));
  live.update();
}

} // namespace editors
