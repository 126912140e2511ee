/*
 * Edits one object through a working copy. init copies the live record of itemnum into obj and
 * fills the controls; typing, the combo list and clicks on the inventory picture then change obj
 * alone. Ok_Click copies obj back, lets the category write its own record, has the opener reread
 * and closes. subchange is the shared guard: while it is held, values set by code are not taken
 * for the user's entries. The opener must set itemnum before init and call setopener after it.
 */
#include "editors/objects/objecteditorbase.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "core/numbertext.h"
#include "editors/numericbox.h"
#include "editors/objects/comboeditor.h"
#include "editors/objects/itemlistowner.h"
#include "editors/objects/itemtypechooser.h"
#include "editors/objects/objectlist.h"
#include "editors/typenames.h"
#include "mainwindow/handlerguard.h"
#include "platform/ui/codepage.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/guard.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QCloseEvent>

#include <algorithm>

namespace editors {

namespace {

// Objects store a combo as 0 to 43, while the table's Combo() is called with 1 to 44.
constexpr std::int16_t combos = 44;
constexpr int wearshapesize = 18;
constexpr COLORREF wearshapecolour = RGB(128, 255, 255);
// The inventory picture stands 33 pixels below the top of the game screen.
constexpr int inventorytop = 33;
constexpr std::int32_t inventorypicture = 17;
constexpr std::int32_t inventoryoverlay = 25;
// Added to a record's GraphicNum to get the picture number: a GraphicNum of 5 means picture 365.
constexpr std::int32_t floorpictures = 360;

// The shape names of each wear bit and the clickable buttons they cover.
struct WearLocation {
  const char* shape;
  // Numbers of the button records that give the shapes their places; a bit with several buttons
  // has as many shapes, shown and hidden together.
  std::vector<std::int16_t> buttons;
};
// The position in this table is the wear bit, so the order must stay and the count must match
// wearshapes. Bit 9 covers two buttons and bit 10 eight.
const WearLocation wearlocations[] = {
    {"IWearRect1", {91}},
    {"IWearRect2", {86}},
    {"IWearRect3", {96}},
    {"IWearRect4", {87}},
    {"IWearRect5", {88}},
    {"IWearRect6", {89}},
    {"IWearRect7", {98}},
    {"IWearRect8", {94}},
    {"IWearRect9", {97}},
    {"IWearRect10", {84, 85}},
    {"IWearRect11", {33, 34, 35, 36, 37, 38, 39, 40}},
};

// A bit with one button gives the bare name, a bit with more adds the index, as in
// "IWearRect10(1)" for the second shape of bit 9.
QString shapename(const WearLocation& location, std::size_t index) {
  const QString name = QString::fromLatin1(location.shape);
  return location.buttons.size() == 1 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace

// Builds and connects the controls but loads nothing: itemnum is still 0, and a base constructor
// cannot reach the category's overrides. Loading waits for init.
ObjectEditorBase::ObjectEditorBase(const QString& name, const QString& caption, int clientwidth,
                                   int clientheight, int buttontop)
    : mainwindow::EditorWindow(name, caption, ui::Border::fixedsingle, clientwidth, clientheight) {
  // The window is deleted once closed, so a plain pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  ItemName = addfield(*this, {.labelwidth = 105, .boxoffset = 112, .boxwidth = 177},
                      {"ItemName", "name:", 8, 8, "ST(0)"});
  // The name follows from the item type and is not an entry of its own.
  ItemName->setReadOnly(true);
  ItemName->setEnabled(false);
  ItemType = addfield(*this, fieldshape, {"ItemType", "item type:", 8, 32, "ST(3)"});
  ItemTypeEdit = new ui::CommandButton(this, "ItemTypeEdit", "Edit");
  ItemTypeEdit->setGeometry(176, 32, 81, 19);
  Combo = addfield(*this, fieldshape, {"Combo", "combo:", 8, 56, "ST(1)"});
  CBCombo = new ui::DropDown(this, "CBCombo");
  CBCombo->setGeometry(176, 56, 233, 21);
  ComboEdit = new ui::CommandButton(this, "ComboEdit", "Edit");
  ComboEdit->setGeometry(416, 56, 49, 19);
  WearLocs = addfield(*this, {.labelwidth = 89, .boxoffset = 96, .boxwidth = 89},
                      {"WearLocs", "wear locations:", 8, 80, "ST(2)"});
  FloorGraphic = addfield(*this, {.labelwidth = 73, .boxoffset = 80, .boxwidth = 89},
                          {"FloorGraphic", "floor graphic:", 240, 80, "ST(4)"});
  FloorGraphicEdit = new ui::CommandButton(this, "FloorGraphicEdit", "Edit");
  FloorGraphicEdit->setGeometry(416, 80, 49, 19);
  GraphicInventory = new ui::PictureBox(this, "GraphicInventory");
  GraphicInventory->move(8, 104);
  GraphicInventory->setoutersize(228, 140);
  GraphicFloorItem = new ui::PictureBox(this, "GraphicFloorItem");
  GraphicFloorItem->move(240, 104);
  GraphicFloorItem->setoutersize(228, 140);
  for (std::size_t bit = 0; bit < wearshapes.size(); ++bit)
    for (std::size_t index = 0; index < wearlocations[bit].buttons.size(); ++index) {
      // The picture box is the parent, so a shape's rectangle and a click on the picture are
      // compared in the same coordinates. All shapes sit hidden at 0, 0 until init places them.
      auto* shape = new ui::Shape(GraphicInventory, shapename(wearlocations[bit], index), wearshapecolour, 1);
      shape->setrect(0, 0, wearshapesize, wearshapesize);
      shape->hide();
      wearshapes[bit].push_back(shape);
    }
  Ok = new ui::CommandButton(this, "Ok", "Ok");
  Ok->setGeometry(8, buttontop, 89, 25);
  Cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  Cancel->setGeometry(376, buttontop, 89, 25);

  bindnumber(*ItemType, &subchange, {Clamp::int32, 0, 199}, [this](std::int32_t v) {
    obj.ItemType = v;
    ItemName->setText(itemtypename(v));
  });
  // The number box and the drop-down list show the same value, so each sets the other; subchange
  // keeps the second change from being handled as a new entry.
  bindnumber(*Combo, &subchange, {Clamp::int16, 0, combos - 1}, [this](std::int32_t v) {
    obj.Combos = static_cast<std::uint8_t>(v);
    CBCombo->setlistindex(v);
    combochanged();
  });
  connect(CBCombo, &ui::DropDown::Click, this, &ObjectEditorBase::CBCombo_Click);
  connect(ItemTypeEdit, &ui::CommandButton::Click, this, &ObjectEditorBase::ItemTypeEdit_Click);
  connect(ComboEdit, &ui::CommandButton::Click, this, &ObjectEditorBase::ComboEdit_Click);
  // The number may use 16 bits but only bits 0 to 10 have shapes, so a value with bits 11 to 15
  // set is shown in full by the box alone.
  bindnumber(
      *WearLocs, &subchange, {Clamp::int32, 0, 65535}, [this](std::int32_t v) { obj.WearLocs = v; },
      [this] { init_wearlocs(); });
  bindnumber(
      *FloorGraphic, &subchange, {Clamp::int16, 0, 255},
      [this](std::int32_t v) { obj.FloorGraphic = static_cast<std::uint8_t>(v); },
      [this] { init_floorgraphics(); });
  connect(GraphicInventory, &ui::PictureBox::MouseDown, this,
          [this](Qt::MouseButton, int x, int y) { GraphicInventory_MouseDown(x, y); });
  connect(Ok, &ui::CommandButton::Click, this, mainwindow::guarded([this] { Ok_Click(); }));
  // Nothing but Ok_Click copies obj to the live table, so closing is enough to drop the changes.
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::close);
}

ObjectEditorBase::~ObjectEditorBase() = default;

void ObjectEditorBase::init() {
  // Held to the end of init, so that filling the controls does not run the handlers as if the user
  // had typed.
  const ui::GuardScope guard(subchange);
  parenttype = static_cast<std::int16_t>(Opener::none);
  // The rows must be there before setlistindex below can select one.
  fillcombos();
  // These four fields are the ones Ok_Click writes back; anything else in the live record is left
  // alone by both.
  const tables::obj& live = tables::gametables().f559.obj(itemnum);
  obj.Combos = live.Combos;
  obj.FloorGraphic = live.FloorGraphic;
  obj.ItemType = live.ItemType;
  obj.WearLocs = live.WearLocs;
  // Must come before showrecord and combochanged, which read the category's working record; the
  // weapon editor rates attacks with the damage loaded here.
  loadrecord();
  ItemName->setText(itemtypename(obj.ItemType));
  shownumber(*ItemType, obj.ItemType);
  shownumber(*Combo, obj.Combos);
  CBCombo->setlistindex(obj.Combos);
  showrecord();
  drawinventory();
  placewearshapes();
  combochanged();
  init_floorgraphics();
  init_wearlocs();
}

// Keeps the kind and the window apart: parenttype chooses the branch in refreshopener, and the
// QPointer turns null by itself if the opener is destroyed first.
void ObjectEditorBase::setopener(Opener kind, QWidget* opener) {
  parenttype = static_cast<std::int16_t>(kind);
  switch (kind) {
  case Opener::comboeditor:
    dlg_comboeditor = opener;
    break;
  case Opener::attackeditor:
    dlg_attackeditor = opener;
    break;
  case Opener::objectlist:
    // Gives null for a window that is not an ObjectList, and refreshopener then skips it.
    dlg_objectlist = qobject_cast<ObjectList*>(opener);
    break;
  case Opener::none:
    break;
  }
}

// k counts from 1 and the text from 0, so k = 1 is shown as combo 0.
QString ObjectEditorBase::combonumber(std::int16_t k) const {
  return QString::fromStdString(core::blankednumber(k - 1));
}

// Rows go in by table order, so a row's index is the stored combo number and can be copied to
// obj.Combos without conversion.
void ObjectEditorBase::fillcombos() {
  tables::file560& attacks = tables::gametables().f560;
  CBCombo->clearlist();
  for (std::int16_t k = 1; k <= combos; ++k)
    CBCombo->additem(combonumber(k) + ' ' + ui::fromcp1252(attacks.Combo(k).tostring()));
}

// The pictures are drawn in the main palette, whatever another window made
// current; a picture the file lacks draws nothing.
void ObjectEditorBase::drawinventory() {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  store.drawbmp(GraphicInventory->hDC(), inventorypicture);
  store.drawtransparentbmpat(GraphicInventory->hDC(), inventoryoverlay, 80, 52, 8);
  GraphicInventory->update();
}

void ObjectEditorBase::placewearshapes() {
  tables::file561& buttons = tables::gametables().f561;
  for (std::size_t bit = 0; bit < wearshapes.size(); ++bit)
    for (std::size_t index = 0; index < wearshapes[bit].size(); ++index) {
      const tables::csbbutton& button = buttons.csbbutton(wearlocations[bit].buttons[index]);
      // Button places count from the top of the game screen, the shapes' from the top of the
      // picture: a y1 of 60 becomes 27. The size is fixed and not taken from the button.
      wearshapes[bit][index]->setrect(button.x1, button.y1 - inventorytop, wearshapesize, wearshapesize);
    }
}

// Shows the number and its picture from obj; callers hold the guard or come from the box's own
// handler.
void ObjectEditorBase::init_floorgraphics() {
  shownumber(*FloorGraphic, obj.FloorGraphic);
  // Numbers above 84 share the last record used here: 0 reads record 1, 84 reads 85 and 200 reads
  // 85 too. The number box and obj keep the real value.
  const std::int16_t record = static_cast<std::int16_t>(std::min<int>(obj.FloorGraphic, 84) + 1);
  const std::int32_t picture = tables::gametables().f558.itemgraphicinfo(record).GraphicNum + floorpictures;
  core::graphics& store = core::thegraphics();
  // Twice the picture's size, to hold the stretched drawing below, plus a border on both sides: a
  // width of 20 needs 40 and two borders.
  GraphicFloorItem->setoutersize(2 * store.getgbitmapwidth(picture) + 2 * ui::PictureBox::border,
                                 2 * store.getgbitmapheight(picture) + 2 * ui::PictureBox::border);
  {
    const core::PaletteScope palette(store.gPALETTE_MAIN);
    store.stretchbmpby(GraphicFloorItem->hDC(), picture, 0, 0, 0, 0, 200, 200);
  }
  GraphicFloorItem->update();
}

void ObjectEditorBase::init_wearlocs() {
  shownumber(*WearLocs, obj.WearLocs);
  // Each shape follows its own bit: 513, which is bits 0 and 9, shows IWearRect1 and both
  // IWearRect10 shapes.
  for (std::size_t bit = 0; bit < wearshapes.size(); ++bit)
    for (ui::Shape* shape : wearshapes[bit])
      shape->setHidden(((obj.WearLocs >> bit) & 1) == 0);
}

bool ObjectEditorBase::point_isin(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1,
                                  std::int16_t x2, std::int16_t y2) {
  return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

// Switches the wear bit named by obj.wearlocation when the click hits the shape, so the caller
// must set that field first. A hidden shape counts as a target too: hidden sets the bit, visible
// clears it.
void ObjectEditorBase::wearloc_f(int x, int y, const ui::Shape& shape) {
  const QRect place = shape.rect();
  // The far edges are left + width and top + height, and point_isin includes them: a shape 18 wide
  // at 10 takes x from 10 to 28.
  if (point_isin(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                 static_cast<std::int16_t>(place.left()), static_cast<std::int16_t>(place.top()),
                 static_cast<std::int16_t>(place.left() + place.width()),
                 static_cast<std::int16_t>(place.top() + place.height())))
    obj.setwearlocnum(shape.isHidden() ? 1 : 0);
}

// Every test compares with the shapes as they were before the click; they
// are shown anew only at the end.
void ObjectEditorBase::GraphicInventory_MouseDown(int x, int y) {
  // Since visibility stays fixed during the loop, a point inside two shapes of one bit stores the
  // same value twice and does not switch it back.
  for (std::size_t bit = 0; bit < wearshapes.size(); ++bit) {
    obj.wearlocation = static_cast<std::int32_t>(bit);
    for (const ui::Shape* shape : wearshapes[bit])
      wearloc_f(x, y, *shape);
  }
  // Taken before the WearLocs box is rewritten, so that its handler does not treat the new number
  // as typed.
  const ui::GuardScope guard(subchange);
  init_wearlocs();
}

void ObjectEditorBase::CBCombo_Click() {
  const ui::GuardScope guard(subchange);
  // Refused when subchange is already held, which is the case when init selects the row; the code
  // holding it updates the rest itself.
  if (!guard)
    return;
  // Below 0 no row is selected, and obj keeps its combo.
  const int row = CBCombo->listindex();
  if (row < 0)
    return;
  shownumber(*Combo, row);
  obj.Combos = static_cast<std::uint8_t>(row);
  combochanged();
}

// A new chooser each time, writing into this window's working object.
void ObjectEditorBase::ItemTypeEdit_Click() {
  auto* chooser = new ItemTypeChooser();
  dlg_itemtypechooser = chooser;
  chooser->setopener(this, &obj, ItemType);
  chooser->init();
  chooser->selectitem(obj.ItemType);
  chooser->showmodeless();
}

// The combo editor reloads from the live tables; a combo number of 44 or
// more leaves it on the combo its init chose.
void ObjectEditorBase::ComboEdit_Click() {
  // In this method combos is the shared editor window and hides the constant 44 of the same name.
  ComboEditor* combos = mainwindow::editorregistry().windowas<ComboEditor>("Combos");
  if (!combos)
    return;
  combos->init();
  // The selection follows init, which makes a choice of its own. The stored number counts from 0,
  // so 43 asks for combo 44.
  combos->selectcombo(static_cast<std::int16_t>(obj.Combos + 1));
  combos->showmodeless();
}

// The order matters: the live records are complete before the opener is told, because it rereads
// them from the tables, and close comes last because it disposes of this window.
void ObjectEditorBase::Ok_Click() {
  tables::file559& objects = tables::gametables().f559;
  tables::obj& live = objects.obj(itemnum);
  live.Combos = obj.Combos;
  live.FloorGraphic = obj.FloorGraphic;
  live.ItemType = obj.ItemType;
  live.WearLocs = obj.WearLocs;
  writerecord();
  refreshopener();
  objects.update();
  close();
}

// An opener that has closed meanwhile is skipped; the object is written all
// the same.
void ObjectEditorBase::refreshopener() {
  switch (static_cast<Opener>(parenttype)) {
  case Opener::comboeditor:
    // The cast gives null both for an opener already gone and for a window that has no item list,
    // so one test covers the two.
    if (auto* owner = dynamic_cast<ItemListOwner*>(dlg_comboeditor.data()))
      owner->init_itemlist();
    break;
  case Opener::attackeditor:
    if (auto* owner = dynamic_cast<ItemListOwner*>(dlg_attackeditor.data()))
      owner->init_itemlist();
    break;
  case Opener::objectlist:
    if (dlg_objectlist)
      dlg_objectlist->modifieditem(itemnum);
    break;
  case Opener::none:
    break;
  }
}

// A chooser this editor opened writes into its working copy: it goes too.
void ObjectEditorBase::closeEvent(QCloseEvent* event) {
  if (dlg_itemtypechooser)
    dlg_itemtypechooser->close();
  mainwindow::EditorWindow::closeEvent(event);
}

} // namespace editors
