/*
 * Edits a D2 and a D3 table of 16 colour entries in a modeless window. opencustompaletteeditor
 * fills a new editor from item 558, names the window that asked, then calls init to show the
 * tables in the boxes. Typing changes the editor's own copies; Ok hands them to the opener or
 * stores them directly, and Cancel just closes. The stored numbers are not colours themselves:
 * distancecolour turns each into the main palette entry its swatch shows.
 */
#include "editors/placement/custompaletteeditor.h"

#include "core/graphics.h"
#include "editors/numericbox.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"

namespace editors {

namespace {

constexpr int firstrow = 28;
constexpr int rowstep = 22;
constexpr int swatchwidth = 41;
constexpr int boxwidth = 41;
constexpr int controlheight = 20;

COLORREF maincolour(std::int32_t c) {
  core::graphics& graphics = core::thegraphics();
  return static_cast<COLORREF>(graphics.getpalette(graphics.gPALETTE_MAIN, c));
}

QString indexed(const char* name, int i) {
  return QString::fromLatin1("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

CustomPaletteEditor::CustomPaletteEditor()
    : mainwindow::EditorWindow("CustomPaletteEditor", "Custom Palette Editor", ui::Border::fixedsingle, 352,
                               426) {
  // The window deletes itself after closing, so the pointer returned by opencustompaletteeditor
  // must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  (new ui::Label(this, "HeaderD0", "Palette at D0", ui::Align::centre))->setGeometry(52, 8, 90, 17);
  (new ui::Label(this, "HeaderD2", "Palette at D2", ui::Align::centre))->setGeometry(145, 8, 100, 17);
  (new ui::Label(this, "HeaderD3", "Palette at D3", ui::Align::centre))->setGeometry(251, 8, 100, 17);
  for (int i = 0; i < 16; ++i) {
    // Row 15 starts at 28 + 22 * 15 = 358 and the buttons at 28 + 352 + 10 = 390, inside the
    // height of 426.
    const int top = firstrow + rowstep * i;
    const auto at = static_cast<std::size_t>(i);
    (new ui::Label(this, indexed("ColorLabel", i), QString::asprintf("color #%02d:", i), ui::Align::right))
        ->setGeometry(4, top + 3, 60, 17);
    MasterColorButton[at] = new ui::ColourSwatch(this, indexed("MasterColorButton", i));
    MasterColorButton[at]->setGeometry(76, top, swatchwidth, controlheight);
    D2Color[at] = new ui::TextBox(this, indexed("D2Color", i));
    D2Color[at]->setGeometry(150, top, boxwidth, controlheight);
    D2ColorButton[at] = new ui::ColourSwatch(this, indexed("D2ColorButton", i));
    D2ColorButton[at]->setGeometry(196, top, swatchwidth, controlheight);
    D3Color[at] = new ui::TextBox(this, indexed("D3Color", i));
    D3Color[at]->setGeometry(256, top, boxwidth, controlheight);
    D3ColorButton[at] = new ui::ColourSwatch(this, indexed("D3ColorButton", i));
    D3ColorButton[at]->setGeometry(302, top, swatchwidth, controlheight);
    for (auto* swatch : {MasterColorButton[at], D2ColorButton[at], D3ColorButton[at]})
      swatch->setFocusPolicy(Qt::NoFocus);
    // The change rule: clamp to 0..159, store, show the main colour it selects.
    for (const bool d2 : {true, false}) {
      // table refers to the member array, so the handlers that capture it by reference stay valid
      // after the constructor returns.
      DistancePalette& table = d2 ? d2palette : d3palette;
      ui::ColourSwatch* swatch = d2 ? D2ColorButton[at] : D3ColorButton[at];
      bindnumber(
          *(d2 ? D2Color[at] : D3Color[at]), &subchange, {Clamp::int16, 0, 159},
          [&table, at](std::int32_t v) { table[at] = static_cast<std::uint8_t>(v); },
          [&table, at, swatch] { swatch->setbackcolor(maincolour(distancecolour(table[at]))); });
    }
  }
  auto* ok = new ui::CommandButton(this, "Ok", "Ok");
  ok->setGeometry(8, firstrow + rowstep * 16 + 10, 89, 25);
  auto* cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  cancel->setGeometry(255, firstrow + rowstep * 16 + 10, 89, 25);
  connect(ok, &ui::CommandButton::Click, this, &CustomPaletteEditor::Ok_Click);
  // Cancel drops the edits, as they exist nowhere but in this window.
  connect(cancel, &ui::CommandButton::Click, this, &QWidget::close);
}

// Changes the array alone and no control, so init has to run afterwards to show the values. num
// counts from 1, and at() throws for 0 as well as for 17.
void CustomPaletteEditor::setd2palette(std::int16_t num, std::uint8_t val) {
  d2palette.at(static_cast<std::size_t>(num - 1)) = val;
}

std::uint8_t CustomPaletteEditor::getd2palette(std::int16_t num) const {
  return d2palette.at(static_cast<std::size_t>(num - 1));
}

void CustomPaletteEditor::setd3palette(std::int16_t num, std::uint8_t val) {
  d3palette.at(static_cast<std::size_t>(num - 1)) = val;
}

std::uint8_t CustomPaletteEditor::getd3palette(std::int16_t num) const {
  return d3palette.at(static_cast<std::size_t>(num - 1));
}

void CustomPaletteEditor::init() {
  // subchange stays false here, as the text writes below count on the change rule running.
  for (std::size_t i = 0; i < 16; ++i) {
    MasterColorButton[i]->setbackcolor(maincolour(static_cast<std::int32_t>(i)));
    // Writing the text runs the change rule, which clamps the entry.
    D2ColorButton[i]->setbackcolor(maincolour(distancecolour(d2palette[i])));
    shownumber(*D2Color[i], d2palette[i]);
    D3ColorButton[i]->setbackcolor(maincolour(distancecolour(d3palette[i])));
    shownumber(*D3Color[i], d3palette[i]);
  }
}

void CustomPaletteEditor::setopener(QWidget& window, CustomPaletteOpener& answer) {
  // The QPointer turns null when the window is destroyed, but opener is a plain pointer. Both must
  // therefore name the same object, so that a live window vouches for opener.
  openerwindow = &window;
  opener = &answer;
}

void CustomPaletteEditor::Ok_Click() {
  // A returnTo of 0, its initial value, stores nothing.
  if (returnTo >= 1 && returnTo <= 4) {
    if (openerwindow && opener)
      opener->returnCustomPaletteEditor(*this);
    else
      storedistancetables(static_cast<DistanceKind>(returnTo), edited());
  }
  // Closing comes last because it starts the deletion of the window.
  close();
}

CustomPaletteEditor* opencustompaletteeditor(QWidget& window, CustomPaletteOpener& opener,
                                             DistanceKind kind) {
  auto* editor = new CustomPaletteEditor();
  const DistanceTables tables = readdistancetables(kind);
  for (std::int16_t num = 1; num <= 16; ++num) {
    editor->setd2palette(num, tables.d2[static_cast<std::size_t>(num - 1)]);
    editor->setd3palette(num, tables.d3[static_cast<std::size_t>(num - 1)]);
  }
  editor->setopener(window, opener);
  editor->returnTo = static_cast<std::int16_t>(kind);
  editor->init();
  editor->showmodeless();
  return editor;
}

} // namespace editors
