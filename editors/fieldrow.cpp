/*
 * Builds rows of a label and a text box from a shared shape and a field's own position, names and
 * caption. The bound form of addfield calls the plain one and then attaches the number handling,
 * and addfieldcolumn repeats the plain one downwards.
 */
#include "editors/fieldrow.h"

#include "platform/ui/geometry.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"

namespace editors {
namespace {

void place(QWidget& control, Units units, int left, int top, int width, int height) {
  if (units == Units::twips)
    ui::placetwips(&control, left, top, width, height);
  else
    control.setGeometry(left, top, width, height);
}

} // namespace

// A box named "GX1" with no label name of its own gets the label "GX1Label".
QString labelname(const Field& field) {
  return field.label.isEmpty() ? field.name + QStringLiteral("Label") : field.label;
}

ui::TextBox* addfield(QWidget& window, const FieldShape& shape, const Field& field) {
  place(*new ui::Label(&window, labelname(field), field.caption, shape.align), shape.units, field.left,
        field.top + shape.labeldrop, shape.labelwidth, shape.labelheight);
  auto* box = new ui::TextBox(&window, field.name);
  place(*box, shape.units, field.left + shape.boxoffset, field.top, shape.boxwidth, shape.boxheight);
  return box;
}

ui::TextBox* addfield(QWidget& window, const FieldShape& shape, const Field& field, NumberBinding binding) {
  ui::TextBox* box = addfield(window, shape, field);
  bindnumber(*box, binding.guard, binding.range, std::move(binding.store), std::move(binding.refresh));
  return box;
}

void addfieldcolumn(QWidget& window, const FieldShape& shape, std::initializer_list<ColumnRow> rows, int left,
                    int top, int step) {
  // Each new box is written through the row's pointer, so the caller's variables are set on
  // return. With top 8 and step 24 the rows stand at 8, 32 and 56.
  for (const ColumnRow& row : rows) {
    *row.box = addfield(window, shape, {row.name, row.caption, left, top});
    top += step;
  }
}

} // namespace editors
