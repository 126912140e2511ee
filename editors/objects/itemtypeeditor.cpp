/*
 * Renames the 200 item types in a working copy of their names and lists the objects that carry the
 * selected type. A grid click goes through selectitem, which shows the name; ItemName_Change
 * stores what is typed if item 556 can hold it; confirm writes the names back. selecteditem is the
 * type plus 1 and decides which name the box edits.
 */
#include "editors/objects/itemtypeeditor.h"

#include "core/numbertext.h"
#include "platform/ui/codepage.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// What item 556 can hold of a name: 7-bit characters, not the lone code 0.
bool holdablename(const QString& name) {
  if (name.size() == 1 && name[0] == QChar(0))
    return false;
  for (QChar c : name)
    if (c.unicode() >= 128)
      return false;
  return true;
}

// Bytes of the names in the item: each name's characters, an empty one one byte.
std::int32_t encodedbytes(const std::array<std::string, ItemTypeGrid::types + 1>& names) {
  std::int32_t total = 0;
  // Index 0 is unused and skipped. For the names ab, an empty one and c, the sum is 2 + 1 + 1 = 4.
  for (std::size_t n = 1; n < names.size(); ++n)
    total += std::max<std::int32_t>(1, static_cast<std::int32_t>(names[n].size()));
  return total;
}

constexpr std::int32_t largestnames = 32767;

} // namespace

ItemTypeEditor::ItemTypeEditor()
    : TableEditor("ItemTypeEditor", "Item Type Editor", 710, 495), grid(this, 8, 8) {
  (new ui::Label(this, "ST(1)", "items with this graphic"))->setGeometry(528, 8, 169, 17);
  ItemList = new ui::ListBox(this, "ItemList", 2);
  ItemList->setGeometry(528, 24, 169, 187);
  ItemList->setcolumnwidths("20 pt");
  (new ui::Label(this, "ST(0)", "item name:"))->setGeometry(528, 216, 169, 17);
  ItemName = new ui::TextBox(this, "ItemName");
  ItemName->setGeometry(528, 232, 169, 19);
  addokcancel(8, 616, 464, 89, 25);

  connect(grid.Graphic, &ui::PictureBox::MouseDown, this, [this](Qt::MouseButton, int x, int y) {
    if (const std::optional<std::int32_t> type = ItemTypeGrid::typeat(x, y))
      selectitem(*type);
  });
  connect(ItemName, &ui::TextBox::Change, this, &ItemTypeEditor::ItemName_Change);
}

void ItemTypeEditor::init() {
  const tables::file556& live = tables::gametables().f556;
  for (std::int16_t n = 1; n <= ItemTypeGrid::types; ++n)
    itemtypenames[static_cast<std::size_t>(n)] = live.objstring(n);
  selectitem(0);
  grid.draw();
}

void ItemTypeEditor::selectitem(std::int32_t t) {
  // Set before setText below: that raises Change, and ItemName_Change stores the box's text under
  // selecteditem. Set later, the new name would overwrite the old type's.
  selecteditem = static_cast<std::int16_t>(t + 1);
  grid.frame(t);
  const QString name = ui::fromcp1252(itemtypenames[static_cast<std::size_t>(selecteditem)]);
  ItemName->setText(name);
  ItemName->setSelection(0, static_cast<int>(name.size()));
  ItemList->clearlist();
  tables::file559& objects = tables::gametables().f559;
  // Searches the live objects, whose ItemType is 0-based and so is compared with t, not
  // selecteditem.
  for (std::int16_t n = 1; n <= 180; ++n)
    if (objects.obj(n).ItemType == t) {
      const int row = ItemList->additem();
      ItemList->setcell(row, 0, QString::fromStdString(core::zeropad(n, 2)));
      ItemList->setcell(row, 1, name);
    }
}

// Not guarded. A name that item 556 could not hold is refused as it is
// typed: the box goes back to the name held.
void ItemTypeEditor::ItemName_Change() {
  std::string& held = itemtypenames[static_cast<std::size_t>(selecteditem)];
  const QString typed = ItemName->text();
  if (holdablename(typed)) {
    // The limit covers all names together, so the typed one is first tried in a full copy; a
    // refusal leaves the held names as they were.
    std::array<std::string, ItemTypeGrid::types + 1> trial = itemtypenames;
    trial[static_cast<std::size_t>(selecteditem)] = ui::tocp1252(typed);
    if (encodedbytes(trial) <= largestnames) {
      held = trial[static_cast<std::size_t>(selecteditem)];
      return;
    }
  }
  // Takes back the caret's step over the refused character; the bound below keeps it inside the
  // restored text.
  const int caret = std::max(0, ItemName->cursorPosition() - 1);
  ItemName->setText(ui::fromcp1252(held));
  ItemName->setCursorPosition(std::min(caret, static_cast<int>(ItemName->text().size())));
}

void ItemTypeEditor::confirm() {
  // Names that shrink first, so that the item never has to hold more on the way.
  tables::file556& live = tables::gametables().f556;
  for (const bool shrinking : {true, false})
    for (std::int16_t n = 1; n <= ItemTypeGrid::types; ++n) {
      const std::string& name = itemtypenames[static_cast<std::size_t>(n)];
      // Compares the new length with the live one: sword to axe is written in the first pass, axe
      // to sword in the second. A name stored in the first pass then matches in length, so the
      // second skips it.
      if ((name.size() <= live.objstring(n).size()) == shrinking)
        live.setobjstring(n, name);
    }
  live.update();
}

} // namespace editors
