/*
 * Edits the four door records on a working copy. init copies the live records in and selects door
 * 1; selectdoor then fills the controls, whose handlers store into the selected copy. The flag
 * byte is shown twice, as a number and as three check boxes, and one PackedWord ties these
 * together. Nothing reaches the live table until confirm writes the copies back.
 */
#include "editors/rules/dooreditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/doorkinds.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

DoorEditor::DoorEditor() : TableEditor("DoorEditor", "Door Editor", 439, 312) {
  DoorList = new ui::ListBox(this, "DoorList", 2);
  DoorList->setGeometry(8, 8, 144, 265);
  DoorList->setcolumnwidths("15 pt");
  constexpr FieldShape fieldshape{.labelwidth = 65, .boxoffset = 72, .boxwidth = 49};
  Strength = addfield(*this, fieldshape, {"Strength", "strength:", 160, 24, "ST(0)"},
                      {&subchange, {Clamp::int16, 0, 255}, [this](std::int32_t v) {
                         selected().Strength = static_cast<std::uint8_t>(v);
                       }});
  Byte0 = addfield(*this, fieldshape, {"Byte0", "byte0:", 160, 48, "ST(1)"});
  NonMaterialsCannotPass = new ui::CheckBox(this, "NonMaterialsCannotPass", "non-materials cannot pass");
  NonMaterialsCannotPass->setGeometry(288, 24, 145, 17);
  ProjectilesCanPass = new ui::CheckBox(this, "ProjectilesCanPass", "projectiles can pass");
  ProjectilesCanPass->setGeometry(288, 48, 145, 17);
  MirroredRandomly = new ui::CheckBox(this, "MirroredRandomly", "mirrored randomly");
  MirroredRandomly->setGeometry(288, 72, 145, 17);
  Graphic = new ui::PictureBox(this, "Graphic");
  Graphic->move(168, 96);
  Graphic->setoutersize(121, 105);
  addokcancel(8, 344, 280, 89, 25);

  connect(DoorList, &ui::ListBox::Click, this,
          [this] { selectdoor(static_cast<std::int16_t>(DoorList->listindex() + 1)); });
  // The byte is fetched through selected() at each call, so this one object serves whichever door
  // is selected.
  byte0 = std::make_unique<PackedWord>(subchange, [this] { return std::int32_t{selected().Byte0}; });
  byte0->bindword(*Byte0, {Clamp::int16, 0, 255},
                  [this](std::int32_t v) { selected().Byte0 = static_cast<std::uint8_t>(v); });
  // The bit numbers count from the lowest: a byte0 of 5 is bits 0 and 2, so non-materials cannot
  // pass and the door is mirrored randomly.
  byte0->addbit(*NonMaterialsCannotPass, 0, [this](std::int16_t v) { selected().set_passnonmaterial(v); });
  byte0->addbit(*ProjectilesCanPass, 1, [this](std::int16_t v) { selected().set_passprojectile(v); });
  byte0->addbit(*MirroredRandomly, 2, [this](std::int16_t v) { selected().set_mirrored(v); });
}

DoorEditor::~DoorEditor() = default;

void DoorEditor::init() {
  DoorList->clearlist();
  for (int row = 0; row < 4; ++row) {
    DoorList->additem();
    DoorList->setcell(row, 0, QStringLiteral("0%1").arg(row));
    DoorList->setcell(row, 1, QString::fromLatin1(doorkindnames[row]));
  }
  tables::file559& live = tables::gametables().f559;
  // Records count from 1 and list rows from 0, so row 0 shows door 1.
  for (std::int16_t n = 1; n <= 4; ++n)
    doors(static_cast<std::size_t>(n)) = live.door(n);
  selectdoor(1);
}

// Not guarded: each box and check box that the load fills stores its own
// value again, which changes nothing.
void DoorEditor::selectdoor(std::int16_t n) {
  // Set before the controls are filled: the stores they raise go to selected(), and under the old
  // number they would put this door's values into the previous one.
  selecteddoor = n;
  DoorList->setlistindex(n - 1);
  shownumber(*Strength, selected().Strength);
  shownumber(*Byte0, selected().Byte0);
  MirroredRandomly->setvalue(selected().mirrored());
  NonMaterialsCannotPass->setvalue(selected().pass_nonmaterial());
  ProjectilesCanPass->setvalue(selected().pass_projectile());
  drawdoor();
}

void DoorEditor::drawdoor() {
  core::graphics& store = core::thegraphics();
  // Held until the function returns, so the stretch below draws in the main palette.
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  // Door 1 has item 110 and door 4 item 119.
  const std::int32_t item = pictureitem(selecteddoor);
  // Without a picture the box shrinks to nothing, so the previous door's picture does not stay on
  // view.
  if (!store.haspicture(item)) {
    Graphic->setoutersize(0, 0);
    return;
  }
  // The drawing is at 200 %, so the box takes twice the bitmap's size plus a border on either
  // side: a width of 50 needs 100 and two borders.
  Graphic->setoutersize(2 * store.getgbitmapwidth(item) + 2 * ui::PictureBox::border,
                        2 * store.getgbitmapheight(item) + 2 * ui::PictureBox::border);
  store.stretchbmpby(Graphic->hDC(), item, 0, 0, 0, 0, 200, 200);
  Graphic->update();
}

void DoorEditor::confirm() {
  tables::file559& live = tables::gametables().f559;
  for (std::int16_t n = 1; n <= 4; ++n) {
    // Byte0 and Strength are the fields the window edits, and just these two are written back.
    live.door(n).Byte0 = doors(static_cast<std::size_t>(n)).Byte0;
    live.door(n).Strength = doors(static_cast<std::size_t>(n)).Strength;
  }
  // Called once, after all four records hold their new values.
  live.update();
}

} // namespace editors
