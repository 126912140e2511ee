/*
 * Edits the forty monster drops on a working copy. init copies the live words, names the rows by
 * monster, builds the item chooser and selects the first drop. The item number has two controls, a
 * box and a chooser, and each refreshes the other after a store. All handlers share subchange, so
 * values written by the program are not taken for input. confirm copies the words back to the live
 * table.
 */
#include "editors/rules/monsterdropeditor.h"

#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "editors/typenames.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// Chooser rows equal item numbers, so it covers 0 to 179.
constexpr int chooserrows = 180;

// The monster whose drops rows first..last are.
struct DropOwner {
  // Both ends are included and count from 0: 0 to 10 gives the Dragon eleven drops.
  int first;
  int last;
  const char* monster;
};
// The ranges join without gaps from row 0 to row 39; a row left out would get no monster name.
constexpr DropOwner dropowners[] = {{0, 10, "Dragon"},     {11, 14, "Worm"},        {15, 17, "Screamer"},
                                    {18, 20, "Hellhound"}, {21, 25, "Rockpile"},    {26, 32, "Knight"},
                                    {33, 34, "Antman"},    {35, 36, "Stone Golem"}, {37, 39, "Skeleton"}};

} // namespace

MonsterDropEditor::MonsterDropEditor() : TableEditor("MonsterDropEditor", "Monster Drops Editor", 463, 311) {
  MonsterDropList = new ui::ListBox(this, "MonsterDropList", 2);
  MonsterDropList->setGeometry(8, 8, 168, 265);
  MonsterDropList->setcolumnwidths("15 pt");
  Item = addfield(*this, {.labelwidth = 49, .boxoffset = 56, .boxwidth = 49},
                  {"Item", "item:", 184, 40, "ST(0)"});
  CBItem = new ui::DropDown(this, "CBItem");
  CBItem->setGeometry(296, 40, 161, 21);
  SometimesDropped = new ui::CheckBox(this, "SometimesDropped", "sometimes dropped");
  SometimesDropped->setGeometry(240, 64, 145, 17);
  addokcancel(8, 368, 280, 89, 25);

  connect(MonsterDropList, &ui::ListBox::Click, this, &MonsterDropEditor::MonsterDropList_Click);
  // The box takes numbers beyond the chooser's last row. A 200 is stored as it is, while the
  // chooser falls back to row 0.
  bindnumber(
      *Item, &subchange, {Clamp::int32, 0, 32767},
      [this](std::int32_t v) { selected().set_itemnum(static_cast<std::int16_t>(v)); },
      [this] { showchooserrow(); });
  connect(CBItem, &ui::DropDown::Click, this, &MonsterDropEditor::CBItem_Click);
  connect(SometimesDropped, &ui::CheckBox::Click, this, &MonsterDropEditor::SometimesDropped_Click);
}

void MonsterDropEditor::init() {
  MonsterDropList->clearlist();
  tables::file559& live = tables::gametables().f559;
  for (std::int16_t n = 1; n <= 40; ++n) {
    // word0 is the one field copied in here and copied back by confirm.
    monsterdrops(static_cast<std::size_t>(n)).word0 = live.monsterdrop(n).word0;
    const int row = MonsterDropList->additem();
    MonsterDropList->setcell(row, 0, QString::fromStdString(core::zeropad(n - 1, 2)));
  }
  for (const DropOwner& owner : dropowners)
    for (int row = owner.first; row <= owner.last; ++row)
      MonsterDropList->setcell(row, 1, QString::fromLatin1(owner.monster));

  CBItem->clearlist();
  CBItem->additem(QString::fromStdString(core::blankednumber(0)) + " -");
  // Item numbers count from 0 and objects from 1, so row 5 shows the type of object 6. Row 0 gets
  // a dash instead of a type.
  for (std::int16_t r = 1; r < chooserrows; ++r)
    CBItem->additem(QString::fromStdString(core::blankednumber(r)) + ' ' +
                    itemtypename(live.obj(static_cast<std::int16_t>(r + 1)).ItemType));
  selectMonsterDrop(1);
}

// Takes the guard without testing it, so the load is carried out even when the guard is already
// held.
void MonsterDropEditor::selectMonsterDrop(std::int16_t n) {
  selectedMonsterDrop = n;
  const ui::GuardScope guard(subchange);
  MonsterDropList->setlistindex(n - 1);
  shownumber(*Item, selected().itemnum());
  SometimesDropped->setvalue(selected().sometimes());
  showchooserrow();
}

// Must run with subchange held: for a stored 200 it picks row 0, and an unguarded Click from that
// would store 0 over the 200.
void MonsterDropEditor::showchooserrow() {
  const std::int16_t item = selected().itemnum();
  CBItem->setlistindex(item >= 0 && item < chooserrows ? item : 0);
}

// Only tests the flag, since selectMonsterDrop takes it. The Click that its own row setting may
// raise ends here and starts no second load.
void MonsterDropEditor::MonsterDropList_Click() {
  if (subchange)
    return;
  selectMonsterDrop(static_cast<std::int16_t>(MonsterDropList->listindex() + 1));
}

void MonsterDropEditor::CBItem_Click() {
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  selected().set_itemnum(static_cast<std::int16_t>(CBItem->listindex()));
  // The guard is still held, so the box's handler does not store the number again.
  shownumber(*Item, selected().itemnum());
}

void MonsterDropEditor::SometimesDropped_Click() {
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  selected().set_sometimes(static_cast<std::int16_t>(SometimesDropped->value()));
}

void MonsterDropEditor::confirm() {
  tables::file559& live = tables::gametables().f559;
  for (std::int16_t n = 1; n <= 40; ++n)
    live.monsterdrop(n).word0 = monsterdrops(static_cast<std::size_t>(n)).word0;
  live.update();
}

} // namespace editors
