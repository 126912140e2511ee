/*
 * Edits a private copy of the palette words and hands one colour number back to the window's
 * opener. init fills palettecolors from the live table; a click on a swatch picks an entry, whose
 * word is split over four nibble boxes, and each box writes its nibble back into that word and
 * repaints the swatch. The live table changes in storepalette alone, which both answering buttons
 * run before answer closes the window. selectedpalette ties these steps together, and subchange
 * keeps the boxes from storing during init.
 */
#include "editors/graphicinfo/paletteeditor.h"

#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "mainwindow/handlerguard.h"
#include "platform/ui/centredlabel.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/guard.h"
#include "platform/ui/imageswatch.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

constexpr int gridleft = 40;
constexpr int gridtop = 24;
constexpr int boxestop = gridtop + PaletteEditor::colours * PaletteEditor::swatchheight + 16;
constexpr int buttonstop = boxestop + 32;

// Elements count from 0 down each column, so the column is the light level and the row the colour.
// Element 14 gives 14 / 13 = 1 and 14 % 13 = 1: left 40 + 56 = 96, top 24 + 16 = 40.
int swatchleft(int element) {
  return gridleft + (element / PaletteEditor::colours) * PaletteEditor::swatchwidth;
}
int swatchtop(int element) {
  return gridtop + (element % PaletteEditor::colours) * PaletteEditor::swatchheight;
}

} // namespace

PaletteEditor::PaletteEditor()
    : mainwindow::EditorWindow("PaletteEditor", "Palette Editor", ui::Border::fixedsingle,
                               2 * gridleft + levels * swatchwidth - 24, buttonstop + 33) {
  // Closing also destroys the window, so an instance must be created with new and not be used
  // after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  (new ui::CentredLabel(this, "LightLevelLabel", "light level"))
      ->setGeometry(gridleft, gridtop - 18, levels * swatchwidth, 17);
  (new ui::Label(this, "ColorLabel", "color", ui::Align::right))->setGeometry(4, gridtop - 18, 32, 17);
  for (int row = 0; row < colours; ++row)
    (new ui::Label(this, QStringLiteral("RowLabel(%1)").arg(row), QString::number(row + 1), ui::Align::right))
        ->setGeometry(4, swatchtop(row) + 1, 28, swatchheight);
  for (int element = 0; element < entries; ++element) {
    auto* swatch = new ui::ImageSwatch(this, QStringLiteral("ColorList(%1)").arg(element));
    swatch->setGeometry(swatchleft(element), swatchtop(element), swatchwidth, swatchheight);
    connect(swatch, &ui::ImageSwatch::MouseDown, this,
            [this, element] { selectpalette(static_cast<std::int16_t>(element + 1)); });
    ColorList[static_cast<std::size_t>(element)] = swatch;
  }
  Border = new ui::Shape(this, "Border", RGB(0, 0, 0), 1);
  Border->setrect(gridleft - 1, gridtop - 1, levels * swatchwidth + 2, colours * swatchheight + 2);
  SelectedBox = new ui::Shape(this, "SelectedBox", RGB(128, 255, 255), 2);

  addnibblebox(Byte0, "Byte0", "byte0:", 0, 12);
  addnibblebox(Red, "Red", "red:", 1, 8);
  addnibblebox(Green, "Green", "green:", 2, 4);
  addnibblebox(Blue, "Blue", "blue:", 3, 0);

  Ok = new ui::CommandButton(this, "Ok", "Ok");
  Ok->setGeometry(gridleft, buttonstop, 89, 25);
  UseNone = new ui::CommandButton(this, "UseNone", "Use None");
  UseNone->setGeometry(gridleft + (levels * swatchwidth - 89) / 2, buttonstop, 89, 25);
  Cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  Cancel->setGeometry(gridleft + levels * swatchwidth - 89, buttonstop, 89, 25);

  connect(Ok, &ui::CommandButton::Click, this, mainwindow::guarded([this] {
            storepalette();
            tables::gametables().f558.update();
            // Turns the entry number back into a colour by taking off whole light levels: entry 27
            // goes to 14 and then to 1. With nothing selected the answer is 0.
            std::int16_t colour = selectedpalette;
            while (colour > colours)
              colour -= colours;
            answer(colour);
          }));
  connect(UseNone, &ui::CommandButton::Click, this, [this] {
    // Stored, not re-encoded: item 558 keeps its bytes until the next update.
    storepalette();
    answer(0);
  });
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::close);
}

void PaletteEditor::addnibblebox(ui::TextBox*& box, const char* name, const char* caption, int index,
                                 int shift) {
  const int left = gridleft + index * (levels * swatchwidth / 4);
  const Field field{name, caption, left, boxestop};
  box = addfield(*this, {.labelwidth = 44, .boxoffset = 48, .boxwidth = 41, .labeldrop = 2}, field,
                 {&subchange, {Clamp::int16, 0, 15}, [this, shift](std::int32_t nibble) {
                    std::int32_t& word = palettecolors.at(static_cast<std::size_t>(selectedpalette));
                    // Replaces only the four bits at shift: 0x1234 with shift 8 and nibble 10
                    // becomes 0x1A34.
                    word = (word & ~(0xF << shift)) | (nibble << shift);
                    showswatch(selectedpalette);
                  }});
  // The label is looked up by name among the direct children and kept, so that selectpalette can
  // hide it together with its box.
  nibblelabels[static_cast<std::size_t>(index)] =
      findChild<ui::Label*>(labelname(field), Qt::FindDirectChildrenOnly);
}

void PaletteEditor::init() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t colour = 1; colour <= colours; ++colour)
    for (std::int16_t level = 1; level <= levels; ++level) {
      const int entry = (level - 1) * colours + colour;
      palettecolors[static_cast<std::size_t>(entry)] = live.palette(colour, level);
      showswatch(entry);
    }
  // While the guard is held a Change of the boxes does nothing, so filling them for entry 1 stores
  // nothing.
  const ui::GuardScope guard(subchange);
  selectpalette(1);
}

void PaletteEditor::showswatch(int entry) {
  // ColorList counts from 0, the entries from 1.
  ColorList.at(static_cast<std::size_t>(entry - 1))
      ->setbackcolor(static_cast<COLORREF>(
          tables::file558::palettetocolor(palettecolors.at(static_cast<std::size_t>(entry)))));
}

void PaletteEditor::selectpalette(std::int16_t num) {
  if (num < 0 || num > entries)
    num = 0;
  // Must be set before the boxes are filled: a swatch click holds no guard, so their Changes store
  // nibbles, which would otherwise land in the entry selected before.
  selectedpalette = num;
  const bool shown = num != 0;
  SelectedBox->setVisible(shown);
  for (ui::TextBox* box : {Byte0, Red, Green, Blue})
    box->setVisible(shown);
  for (ui::Label* label : nibblelabels)
    label->setVisible(shown);
  if (!shown)
    return;
  SelectedBox->setrect(swatchleft(num - 1), swatchtop(num - 1), swatchwidth + 1, swatchheight + 1);
  SelectedBox->raise();
  // Split from the high nibble down: 0x1234 shows 1, 2, 3 and 4. Bits above the low 16 are not
  // shown, and the boxes leave them as they are.
  const std::int32_t word = palettecolors[static_cast<std::size_t>(num)];
  shownumber(*Byte0, (word >> 12) & 0xF);
  shownumber(*Red, (word >> 8) & 0xF);
  shownumber(*Green, (word >> 4) & 0xF);
  shownumber(*Blue, word & 0xF);
}

void PaletteEditor::storepalette() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t colour = 1; colour <= colours; ++colour)
    for (std::int16_t level = 1; level <= levels; ++level)
      live.setpallete(colour, level, palettecolors[static_cast<std::size_t>((level - 1) * colours + colour)]);
}

// The opener's box gets the number (its own Change stores it) before the
// window goes; an opener that has gone gets nothing.
void PaletteEditor::answer(std::int16_t colour) {
  if (txtbox)
    shownumber(*txtbox, colour);
  close();
}

} // namespace editors
