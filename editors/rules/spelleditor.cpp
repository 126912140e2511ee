/*
 * Edits a working copy of the spells, one selected record at a time. init() copies the live
 * spells, builds the list and the fixed choosers, and selects spell 1; selectSpell() then loads a
 * record into the boxes and choosers. An edit in a box goes to the record that selectedSpell
 * names, and the box's follow-up handler brings the list row or the chooser into line. The shared
 * flag subchange keeps a load from being taken for an edit. confirm() copies the whole set back to
 * the live table.
 */
#include "editors/rules/spelleditor.h"

#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "editors/rules/spellnames.h"
#include "editors/skillnames.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/geometry.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <algorithm>

namespace editors {

namespace {

using tables::Spell;

// Places in twips.
constexpr int labelleft = 2400, boxleft = 3480, chooserleft = 4320;
constexpr int labelwidth = 975, labelheight = 255, boxwidth = 735, boxheight = 285;
constexpr FieldShape fieldshape{.units = Units::twips,
                                .labelwidth = labelwidth,
                                .boxoffset = boxleft - labelleft,
                                .boxwidth = boxwidth,
                                .labelheight = labelheight,
                                .boxheight = boxheight};
constexpr int chooserwidth = 2415, chooserheight = 315;
constexpr int runestop = 960, rowstep = 360;

// Pointers to members let one loop bind the four rune boxes and another load them. The order must
// match runenames, or a box would edit a different rune from the one it is named after.
constexpr std::uint8_t Spell::*runemembers[4] = {&Spell::Rune1, &Spell::Rune2, &Spell::Rune3, &Spell::Rune4};
constexpr const char* runenames[4] = {"Rune1", "Rune2", "Rune3", "Rune4"};

// The difficulty chooser has rows for 0..15; higher difficulties show the last.
constexpr int lastdifficultyrow = 15;

} // namespace

SpellEditor::SpellEditor()
    : TableEditor("SpellEditor", "Spell Editor", ui::twipstopixels(6855), ui::twipstopixels(4665)) {
  SpellList = new ui::ListBox(this, "SpellList", 2);
  ui::placetwips(SpellList, 120, 120, 2160, 3975);
  SpellList->setcolumnwidths("28 pt;60 pt");
  // List rows count from 0 and spells from 1, so row 0 selects spell 1.
  connect(SpellList, &ui::ListBox::Click, this,
          [this] { selectSpell(static_cast<std::int16_t>(SpellList->listindex() + 1)); });

  constexpr Range byterange{Clamp::int16, 0, 255};
  ui::placetwips(new ui::Label(this, "ST(0)", "runes:", ui::Align::right), labelleft, runestop, labelwidth,
                 labelheight);
  for (int r = 0; r < 4; ++r) {
    auto* box = new ui::TextBox(this, runenames[r]);
    ui::placetwips(box, boxleft + 840 * r, runestop, boxwidth, boxheight);
    Rune[static_cast<std::size_t>(r)] = box;
    // The member pointer is copied into the handler, since r is gone when it runs. The last
    // handler rebuilds the list row from the working copy and so relies on the rune having been
    // stored first.
    bindnumber(
        *box, &subchange, byterange,
        [this, member = runemembers[r]](std::int32_t v) {
          selected().*member = static_cast<std::uint8_t>(v);
        },
        [this] { modifiedspell(selectedSpell); });
  }

  // The rows below the runes; each but fatigue with its chooser.
  auto row = [this](int k, const char* name, const char* caption) -> Field {
    return {name, caption, labelleft, runestop + k * rowstep, QStringLiteral("ST(%1)").arg(k)};
  };
  // Fatigue 0..63, type 0..15 and result 0..63 need 6, 4 and 6 bits, which together fill the 16
  // bits of the word they share. A wider range here would not fit beside the other two.
  Fatigue = addfield(*this, fieldshape, row(1, "Fatigue", "fatigue:"),
                     {&subchange, {Clamp::int16, 0, 63}, [this](std::int32_t v) {
                        selected().setfatigue(static_cast<std::int16_t>(v));
                      }});
  Difficulty = addfield(*this, fieldshape, row(2, "Difficulty", "difficulty:"),
                        {&subchange, byterange,
                         [this](std::int32_t v) { selected().Difficulty = static_cast<std::uint8_t>(v); },
                         [this] { showdifficultyrow(); }});
  // The chooser needs its box to exist, so it is made second. The box's handler can still name the
  // chooser, because it reads the member through this only when it runs.
  CBDifficulty = forwardingchooser("CBDifficulty", runestop + 2 * rowstep, Difficulty);
  // The upper bound 19 is the last row of skillnames, so a number accepted here has a row to
  // select.
  Skill = addfield(*this, fieldshape, row(3, "Skill", "skill:"),
                   {&subchange,
                    {Clamp::int16, 0, 19},
                    [this](std::int32_t v) { selected().Skill = static_cast<std::uint8_t>(v); },
                    [this] { CBSkill->setlistindex(selected().Skill); }});
  CBSkill = forwardingchooser("CBSkill", runestop + 3 * rowstep, Skill);
  SpellType = addfield(*this, fieldshape, row(4, "SpellType", "type:"),
                       {&subchange,
                        {Clamp::int16, 0, 15},
                        [this](std::int32_t v) { selected().setspelltype(static_cast<std::int16_t>(v)); },
                        [this] {
                          CBType->setlistindex(selected().SpellType());
                          init_resultlist(selected().SpellType());
                        }});
  CBType = forwardingchooser("CBType", runestop + 4 * rowstep, SpellType);
  Result = addfield(*this, fieldshape, row(5, "Result", "result:"),
                    {&subchange,
                     {Clamp::int16, 0, 63},
                     [this](std::int32_t v) { selected().setresult(static_cast<std::int16_t>(v)); },
                     [this] { CBResult->setlistindex(selected().Result()); }});
  CBResult = forwardingchooser("CBResult", runestop + 5 * rowstep, Result);

  addokcancel(ui::twipstopixels(120), ui::twipstopixels(5400), ui::twipstopixels(4200),
              ui::twipstopixels(1335), ui::twipstopixels(375));
}

// Not guarded: every row set, by a pick or by code, writes its number into
// the box; while the guard is held that write stores nothing.
ui::DropDown* SpellEditor::forwardingchooser(const char* name, int top, ui::TextBox* box) {
  auto* chooser = new ui::DropDown(this, name);
  ui::placetwips(chooser, chooserleft, top, chooserwidth, chooserheight);
  connect(chooser, &ui::DropDown::Click, this, [chooser, box] { shownumber(*box, chooser->listindex()); });
  return chooser;
}

void SpellEditor::showdifficultyrow() {
  // Difficulty may be as high as 255: 7 selects row 7, while 200 selects row 15.
  CBDifficulty->setlistindex(std::min<int>(selected().Difficulty, lastdifficultyrow));
}

void SpellEditor::init() {
  SpellList->clearlist();
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t n = 1; n <= 25; ++n) {
    spells(static_cast<std::size_t>(n)) = live.Spell(n);
    // The row has to exist before modifiedspell() fills its two cells.
    SpellList->additem();
    modifiedspell(n);
  }
  fillchooser(*CBSkill, skillnames);
  CBType->clearlist();
  for (int type = 0; type < spelltypes; ++type)
    CBType->additem(spelltypename(type));
  fillchooser(*CBDifficulty, skilllevelnames);
  // Comes last because it selects rows in the choosers filled above. The result chooser is filled
  // in there, as its rows depend on the spell.
  selectSpell(1);
}

void SpellEditor::modifiedspell(std::int16_t n) {
  // The number shown counts from 0: spell 1 is row 0 and reads 00, spell 25 is row 24 and reads
  // 24.
  SpellList->setcell(n - 1, 0, QString::fromStdString(core::zeropad(n - 1, 2)));
  SpellList->setcell(n - 1, 1, QString::fromStdString(spells(static_cast<std::size_t>(n)).tostring()));
}

// Guarded, so that no box stores what the load writes. The choosers still
// write their rows into the boxes: a difficulty above 15 reads 15 and a skill
// above 19 reads 0 there, while the working copy keeps the stored value.
void SpellEditor::selectSpell(std::int16_t num) {
  // Set first, because selected() looks up the record by it. A value outside 1..25 makes the
  // working copy's at() throw.
  selectedSpell = num;
  // Held until the function returns, so it also covers the chooser rows set at the end.
  const ui::GuardScope guard(subchange);
  SpellList->setlistindex(num - 1);
  // A reference into the working copy, not a snapshot: the later reads are right only because the
  // guard keeps the boxes from storing meanwhile.
  const Spell& spell = selected();
  for (std::size_t r = 0; r < Rune.size(); ++r)
    shownumber(*Rune[r], spell.*runemembers[r]);
  shownumber(*Fatigue, spell.Fatigue());
  shownumber(*Difficulty, spell.Difficulty);
  shownumber(*Skill, spell.Skill);
  shownumber(*SpellType, spell.SpellType());
  shownumber(*Result, spell.Result());
  showdifficultyrow();
  CBType->setlistindex(spell.SpellType());
  // The rows must be those of this spell's type before the result's row is selected in them.
  init_resultlist(spell.SpellType());
  CBResult->setlistindex(spell.Result());
  CBSkill->setlistindex(spell.Skill < skillnames.size() ? spell.Skill : 0);
}

void SpellEditor::init_resultlist(std::int16_t type) {
  // Clearing the rows would lose the selection, so its index is saved and set again. Each type
  // gets the same number of rows, so the index stays valid: result 4 goes from "04 Zo Spell" under
  // type 2 to "04 Sar Potion" under type 1.
  const int kept = CBResult->listindex();
  CBResult->clearlist();
  for (int result = 0; result < spellresults; ++result)
    CBResult->additem(spellresultname(type, result));
  CBResult->setlistindex(kept);
}

void SpellEditor::confirm() {
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t n = 1; n <= 25; ++n)
    live.Spell(n) = spells(static_cast<std::size_t>(n));
  // Called once, after the last record is copied, so that the item is encoded from all 25 spells.
  live.update();
}

} // namespace editors
