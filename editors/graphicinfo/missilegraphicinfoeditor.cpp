/*
 * Edits the missile picture layouts of item 558 on a working copy and previews up to three
 * pictures of the selected missile. Selecting a row fills the boxes and redraws the panes through
 * load_graphics. The bytes behind Byte4 and Byte5 can each be edited as a number or by check
 * boxes, kept together by one PackedWord per byte. The view flags in Byte5 decide both which panes
 * are shown and which item each one takes. confirm copies the records back to the live table.
 */
#include "editors/graphicinfo/missilegraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/fieldrow.h"
#include "editors/graphicinfo/previewpane.h"
#include "editors/numericbox.h"
#include "editors/recordcontrols.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// The order is that of the records: name n - 1 belongs to record n. The array size is fixed by
// missiles, so a name too many does not compile, but one too few leaves a null pointer at the end.
constexpr const char* missilenames[MissileGraphicInfoEditor::missiles] = {
    "Arrow",       "Dagger", "Axe",           "Lightning Bolt", "Slayer",       "Stone Club",  "Club",
    "Poison Dart", "Sword",  "Throwing Star", "Fireball",       "Antimaterial", "Poison Blob", "Poison"};

constexpr GuideLine paneline{376, 424};
constexpr int labelleft = 176;
constexpr int boxleft = 272;
constexpr int boxestop = 24;
constexpr int rowstep = 24;
constexpr FieldShape boxshape{
    .labelwidth = boxleft - labelleft - 4, .boxoffset = boxleft - labelleft, .boxwidth = 45, .labeldrop = 2};
// Six field rows of 24 pixels and a gap of 8 put the first check box at 24 + 144 + 8 = 176.
constexpr int checkstop = boxestop + 6 * rowstep + 8;

} // namespace

MissileGraphicInfoEditor::MissileGraphicInfoEditor()
    : TableEditor("MissileGraphicInfoEditor", "Missile Graphic Info Editor", 488, 336) {
  GraphicA = addpreviewpane(this, "GraphicA", "back graphic", paneline, 48);
  GraphicB = addpreviewpane(this, "GraphicB", "front graphic", paneline, 120);
  GraphicC = addpreviewpane(this, "GraphicC", "side graphic", paneline, 192);
  MissileGraphicInfoList = new ui::ListBox(this, "MissileGraphicInfoList", 2);
  MissileGraphicInfoList->setGeometry(8, 8, 160, 289);
  MissileGraphicInfoList->setcolumnwidths("15 pt;96 pt");
  addfieldcolumn(*this, boxshape,
                 {{&GraphicNum, "GraphicNum", "graphic num:"},
                  {&GraphicOffset, "GraphicOffset", "graphic offset:"},
                  {&GWidth, "GWidth", "width/2:"},
                  {&GHeight, "GHeight", "height:"},
                  {&Byte4, "Byte4", "byte4:"},
                  {&Byte5, "Byte5", "byte5:"}},
                 labelleft, boxestop, rowstep);
  // Stacks the check boxes 20 pixels apart from checkstop, so row 3 lies at 176 + 60 = 236.
  auto check = [this](const char* name, const char* caption, int row) {
    auto* box = new ui::CheckBox(this, QString::fromLatin1(name), QString::fromLatin1(caption));
    box->setGeometry(labelleft, checkstop + row * 20, 140, 17);
    return box;
  };
  CBAnimate = check("CBAnimate", "has no animation", 0);
  CBFrontView = check("CBFrontView", "has front view", 1);
  CBSideView = check("CBSideView", "has side view", 2);
  CBSpell = check("CBSpell", "is spell graphic", 3);
  addokcancel(8, 488 - 8 - 89, 304, 89, 25);

  bindrecordlist(*MissileGraphicInfoList, subchange, [this](std::int16_t n) { selectmissilegraphicinfo(n); });
  // Finds the record through the current selection on each call, so the bindings need not be
  // renewed when another missile is selected.
  const std::function<tables::missilegraphicinfo&()> shown = [this]() -> tables::missilegraphicinfo& {
    return selected();
  };
  // The three fields bound with redraw set are those load_graphics uses. GraphicOffset is stored
  // without touching the panes.
  auto bind = [this, &shown](ui::TextBox& box, std::uint8_t tables::missilegraphicinfo::*member,
                             bool redraw) {
    bindbyte(box, subchange, shown, member,
             redraw ? std::function<void()>([this] { load_graphics(); }) : nullptr);
  };
  bind(*GraphicNum, &tables::missilegraphicinfo::GraphicNum, true);
  bind(*GraphicOffset, &tables::missilegraphicinfo::GraphicOffset, false);
  bind(*GWidth, &tables::missilegraphicinfo::width, true);
  bind(*GHeight, &tables::missilegraphicinfo::height, true);
  // The box called Byte4 edits the member called Spell. Its flag does not affect the preview, so
  // neither handler redraws.
  spell = std::make_unique<PackedWord>(subchange, [this] { return std::int32_t{selected().Spell}; });
  spell->bindword(*Byte4, {Clamp::int16, 0, 255},
                  [this](std::int32_t v) { selected().Spell = static_cast<std::uint8_t>(v); });
  spell->addbit(*CBSpell, 0, [this](std::int16_t v) { selected().setb4_spell(v); });
  // Typing the byte sets the check boxes only; the panes follow at the next redraw.
  byte5 = std::make_unique<PackedWord>(subchange, [this] { return std::int32_t{selected().Byte5}; });
  byte5->bindword(*Byte5, {Clamp::int16, 0, 255},
                  [this](std::int32_t v) { selected().Byte5 = static_cast<std::uint8_t>(v); });
  // The animation flag only gets stored, while the two view flags after it also redraw, because
  // they show or hide panes and can move the side picture to another item.
  byte5->addbit(*CBAnimate, 0, [this](std::int16_t v) { selected().setb5_animate(v); });
  byte5->addclearbit(*CBFrontView, 1, [this](std::int16_t v) {
    selected().setb5_frontview(v);
    load_graphics();
  });
  // The redraw follows the setter, since load_graphics reads the flag from the record and not from
  // the check box.
  byte5->addbit(*CBSideView, 4, [this](std::int16_t v) {
    selected().setb5_sideview(v);
    load_graphics();
  });
}

MissileGraphicInfoEditor::~MissileGraphicInfoEditor() = default;

void MissileGraphicInfoEditor::init() {
  fillrecordlist(*MissileGraphicInfoList, missilenames);
  tables::file558& live = tables::gametables().f558;
  // The working copy must be filled before a record is selected, as the selection reads its values
  // from there.
  for (std::int16_t n = 1; n <= missiles; ++n)
    missilegraphicinfos(static_cast<std::size_t>(n)) = live.missilegraphicinfo(n);
  // Held to the end of init, so the boxes filled by the selection are not handled as edits.
  const ui::GuardScope guard(subchange);
  selectmissilegraphicinfo(1);
}

// num counts from 1 to missiles. The selection is stored before anything is shown, because
// selected(), both PackedWords and load_graphics depend on it.
void MissileGraphicInfoEditor::selectmissilegraphicinfo(std::int16_t num) {
  selectedmissilegraphicinfos = num;
  MissileGraphicInfoList->setlistindex(num - 1);
  const tables::missilegraphicinfo& record = selected();
  shownumber(*GraphicNum, record.GraphicNum);
  shownumber(*GraphicOffset, record.GraphicOffset);
  shownumber(*GWidth, record.width);
  shownumber(*GHeight, record.height);
  spell->show();
  byte5->show();
  load_graphics();
}

// Pictures lie one after another as back, front, side, and a missing front closes the gap. With
// GraphicNum 10 the back is item 326. With a front view, front and side are 327 and 328, and
// without it the side is 327.
void MissileGraphicInfoEditor::load_graphics() {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  const tables::missilegraphicinfo& record = selected();
  const std::int32_t g = record.GraphicNum;
  // The record holds half the width but the full height, so only the width is doubled: a stored 16
  // is shown 32 pixels wide.
  const std::int32_t w = 2 * record.width;
  const std::int32_t h = record.height;
  // Starts as the item after the back picture, and moves one further only when a front picture
  // takes that place.
  std::int32_t next = g + firstpicture + 1;
  GraphicA->showpicture(g + firstpicture, w, h);
  if (record.b5_frontview() == 1) {
    GraphicB->showpicture(g + firstpicture + 1, w, h);
    next = g + firstpicture + 2;
  } else {
    GraphicB->hide();
  }
  if (record.b5_sideview() == 1)
    GraphicC->showpicture(next, w, h);
  else
    GraphicC->hide();
}

// Writes all the records back, changed or not, and calls live.update() after the last one.
void MissileGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= missiles; ++n)
    live.missilegraphicinfo(n) = missilegraphicinfos(static_cast<std::size_t>(n));
  live.update();
}

} // namespace editors
