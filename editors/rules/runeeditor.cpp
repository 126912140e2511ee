/*
 * Edits thirty byte-sized multipliers through arrays that stand between the boxes and the live
 * table. init() copies the live numbers into the arrays and shows them, a box's handler stores its
 * new number in the arrays, and confirm() writes them back. The live table stays as it was until
 * confirm() runs. Boxes count from 0 and multipliers from 1, so box i belongs to index i + 1
 * throughout.
 */
#include "editors/rules/runeeditor.h"

#include "editors/numericbox.h"
#include "platform/ui/geometry.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// The grid's columns and rows, in twips.
constexpr int columnleft = 1800, columnstep = 840, boxwidth = 735, boxheight = 285;
constexpr int difficultytop = 360, manatop = 1080, rowstep = 360;
constexpr int labelleft = 120, labelwidth = 1575, labelheight = 255;
// The bounds are those of std::uint8_t, to which the handlers cast, so a number within them loses
// nothing.
constexpr Range multiplier{Clamp::int16, 0, 255};

} // namespace

RuneEditor::RuneEditor()
    : TableEditor("RuneEditor", "Rune Editor", ui::twipstopixels(6840), ui::twipstopixels(2985)) {
  auto label = [this](const char* name, const char* caption, ui::Align align, int left, int top, int width) {
    ui::placetwips(new ui::Label(this, name, caption, align), left, top, width, labelheight);
  };
  label("ST(0)", "difficulty multipliers:", ui::Align::right, labelleft, difficultytop, labelwidth);
  label("ST(2)", "mana multipliers", ui::Align::centre, columnleft, 840, 4935);
  label("ST(1)", "rune level 1:", ui::Align::right, labelleft, manatop, labelwidth);
  label("ST(3)", "rune level 2:", ui::Align::right, labelleft, manatop + rowstep, labelwidth);
  label("ST(4)", "rune level 3:", ui::Align::right, labelleft, manatop + 2 * rowstep, labelwidth);
  label("ST(5)", "rune level 4:", ui::Align::right, labelleft, manatop + 3 * rowstep, labelwidth);

  // No guard: a box's handler writes only its own box.
  for (int c = 0; c < 6; ++c) {
    ui::TextBox* box = new ui::TextBox(this, QStringLiteral("RuneDifficulty(%1)").arg(c));
    ui::placetwips(box, columnleft + columnstep * c, difficultytop, boxwidth, boxheight);
    RuneDifficulty[static_cast<std::size_t>(c)] = box;
    // c is captured by value because the handler runs long after the loop has ended.
    bindnumber(*box, nullptr, multiplier, [this, c](std::int32_t v) {
      runemultipliers[static_cast<std::size_t>(c + 1)] = static_cast<std::uint8_t>(v);
    });
  }
  for (int i = 0; i < 24; ++i) {
    ui::TextBox* box = new ui::TextBox(this, QStringLiteral("ManaMultipliers(%1)").arg(i));
    // Six boxes to a row: box 23 is in column 5 of row 3, so left is 1800 + 840 * 5 = 6000 and top
    // is 1080 + 360 * 3 = 2160.
    ui::placetwips(box, columnleft + columnstep * (i % 6), manatop + rowstep * (i / 6), boxwidth, boxheight);
    ManaMultipliers[static_cast<std::size_t>(i)] = box;
    bindnumber(*box, nullptr, multiplier, [this, i](std::int32_t v) {
      runes[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>(v);
    });
  }
  addokcancel(ui::twipstopixels(120), ui::twipstopixels(5400), ui::twipstopixels(2520),
              ui::twipstopixels(1335), ui::twipstopixels(375));
}

void RuneEditor::init() {
  const tables::file560& live = tables::gametables().f560;
  for (std::int16_t n = 1; n <= 24; ++n) {
    // The array is filled before the box is written, so a handler set off by shownumber finds the
    // same number already stored.
    runes[static_cast<std::size_t>(n)] = live.rune(n);
    shownumber(*ManaMultipliers[static_cast<std::size_t>(n - 1)], runes[static_cast<std::size_t>(n)]);
  }
  for (std::int16_t n = 1; n <= 6; ++n) {
    runemultipliers[static_cast<std::size_t>(n)] = live.runemultiplier(n);
    shownumber(*RuneDifficulty[static_cast<std::size_t>(n - 1)],
               runemultipliers[static_cast<std::size_t>(n)]);
  }
}

void RuneEditor::confirm() {
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t n = 1; n <= 24; ++n)
    live.setrune(n, runes[static_cast<std::size_t>(n)]);
  for (std::int16_t n = 1; n <= 6; ++n)
    live.setrunemultiplier(n, runemultipliers[static_cast<std::size_t>(n)]);
  // Comes after both loops, so that the item is encoded once, from the complete set of
  // multipliers.
  live.update();
}

} // namespace editors
