/*
 * Shows the item-type grid and hands the picked type back to the object editor that asked.
 * setopener names the target, init draws the grid with type 0 picked, a click moves the pick
 * through selectitem, and Ok writes it and closes. Cancel closes without writing.
 */
#include "editors/objects/itemtypechooser.h"

#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "platform/ui/codepage.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"
#include "tables/obj.h"

namespace editors {

ItemTypeChooser::ItemTypeChooser()
    : mainwindow::EditorWindow("ItemTypeChooser", "Select Item Type...", ui::Border::fixedsingle, 529, 494),
      grid(this, 6, 6) {
  // Closing destroys the window, so each request needs a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  Ok = new ui::CommandButton(this, "Ok", "Ok");
  Ok->setGeometry(8, 464, 89, 25);
  ItemName = addfield(*this, {.labelwidth = 97, .boxoffset = 104, .boxwidth = 169, .align = ui::Align::left},
                      {"ItemName", "name:", 112, 464, "ST(0)"});
  ItemName->setEnabled(false);
  ItemName->setReadOnly(true);
  Cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  Cancel->setGeometry(432, 464, 89, 25);

  connect(grid.Graphic, &ui::PictureBox::MouseDown, this, [this](Qt::MouseButton, int x, int y) {
    if (const std::optional<std::int32_t> type = ItemTypeGrid::typeat(x, y))
      selectitem(*type);
  });
  connect(Ok, &ui::CommandButton::Click, this, &ItemTypeChooser::Ok_Click);
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::close);
}

void ItemTypeChooser::setopener(QWidget* openerwindow, tables::obj* openerobj, ui::TextBox* openerbox) {
  opener = openerwindow;
  obj = openerobj;
  textfield = openerbox;
}

void ItemTypeChooser::init() {
  selectitem(0);
  grid.draw();
}

void ItemTypeChooser::selectitem(std::int32_t t) {
  if (t < 0 || t >= ItemTypeGrid::types)
    return;
  grid.frame(t);
  selecteditem = t;
  // Types count from 0 and the table's names from 1: type 5 reads name 6.
  ItemName->setText(ui::fromcp1252(tables::gametables().f556.objstring(static_cast<std::int16_t>(t + 1))));
}

void ItemTypeChooser::Ok_Click() {
  // opener turns null when its window is destroyed; obj is a plain pointer that would then dangle,
  // so it is used only while opener stands.
  if (opener && obj) {
    obj->ItemType = selecteditem;
    if (textfield)
      shownumber(*textfield, obj->ItemType);
  }
  close();
}

} // namespace editors
