/*
 * Lists the objects from the live tables and opens an editor for the row double-clicked. init
 * builds the rows through modifieditem, which an editor also calls after Ok to refresh its single
 * row. The list holds no edits of its own, so its two buttons both just hide the window. Each
 * resize places the controls anew from objectlistlayout.
 */
#include "editors/objects/objectlist.h"

#include "core/numbertext.h"
#include "editors/objects/objectlistlayout.h"
#include "editors/objects/openobjecteditor.h"
#include "editors/typenames.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"

#include <QResizeEvent>

namespace editors {

namespace {

constexpr std::int16_t objects = 180;

} // namespace

ObjectList::ObjectList() : mainwindow::EditorWindow("ObjectList", "Objects", ui::Border::sizable, 480, 439) {
  List = new ui::ListBox(this, "ObjectList", 3);
  List->setGeometry(8, 8, 465, 395);
  // The columns are sized to the list less its vertical scroll bar.
  List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Ok = new ui::CommandButton(this, "Ok", "Ok");
  Ok->setGeometry(8, 408, objectlistbuttonwidth, objectlistbuttonheight);
  Cancel = new ui::CommandButton(this, "Cancel", "Close");
  Cancel->setGeometry(384, 408, objectlistbuttonwidth, objectlistbuttonheight);
  connect(List, &ui::ListBox::DblClick, this, &ObjectList::List_DblClick);
  connect(Ok, &ui::CommandButton::Click, this, &QWidget::hide);
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::hide);
}

void ObjectList::init() {
  List->clearlist();
  for (std::int16_t n = 1; n <= objects; ++n) {
    // The row has to exist before modifieditem can set its cells.
    List->additem();
    modifieditem(n);
  }
}

void ObjectList::modifieditem(std::int16_t n) {
  // Objects count from 1, rows and the number shown from 0: object 8 is row 7 and reads "007".
  const int row = n - 1;
  List->setcell(row, 0, QString::fromStdString(core::zeropad(row, 3)));
  List->setcell(row, 1, itemtypename(tables::gametables().f559.obj(n).ItemType));
  List->setcell(row, 2, QString::fromStdString(tables::file556::objtype(n)));
}

void ObjectList::resizeEvent(QResizeEvent* event) {
  EditorWindow::resizeEvent(event);
  const ObjectListLayout layout = objectlistlayout(width(), height());
  List->resize(layout.listwidth, layout.listheight);
  List->setcolumnwidths(layout.columnwidths());
  Ok->move(Ok->x(), layout.buttontop);
  Cancel->move(layout.cancelleft, layout.buttontop);
}

// Without a current row there is no object to open.
void ObjectList::List_DblClick() {
  const int row = List->listindex();
  if (row < 0 || row >= List->listcount())
    return;
  // Passing this window as opener lets the editor's Ok come back to modifieditem.
  openObjectEditor(static_cast<std::int16_t>(row + 1), Opener::objectlist, this);
}

} // namespace editors
