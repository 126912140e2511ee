#pragma once

#include "editors/numericbox.h"
#include "platform/ui/label.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QWidget;

namespace ui {
class TextBox;
}

namespace editors {

enum class Units { pixels, twips };

// How the field rows of one column stand, in the units their form gives:
// the caption in a label from the row's left edge (right-aligned, against
// its box, unless the form says otherwise), the box beside it.
struct FieldShape {
  Units units = Units::pixels;
  int labelwidth = 0;
  int boxoffset = 0; // from the row's left edge to the box
  int boxwidth = 0;
  int labelheight = 17;
  int boxheight = 19;
  int labeldrop = 0; // from the box's top to the label's
  ui::Align align = ui::Align::right;
};

// One row: the box's name, its caption, the row's top-left corner and the
// label's name (none: the box's name and "Label").
struct Field {
  QString name;
  QString caption;
  int left = 0;
  int top = 0;
  QString label = {};
};

// A box that stores its number through bindnumber.
struct NumberBinding {
  bool* guard = nullptr;
  Range range;
  std::function<void(std::int32_t)> store;
  std::function<void()> refresh = {};
};

// The name of the row's label.
QString labelname(const Field& field);

// The label and box of a row; the caller binds the box (a packed word, a
// read-only box).
ui::TextBox* addfield(QWidget& window, const FieldShape& shape, const Field& field);
// The same, the box bound.
ui::TextBox* addfield(QWidget& window, const FieldShape& shape, const Field& field, NumberBinding binding);

// One unbound row of a column: where its box goes, the box's name, its caption.
struct ColumnRow {
  ui::TextBox** box;
  const char* name;
  const char* caption;
};

// Unbound rows one under another from (left, top), step apart.
void addfieldcolumn(QWidget& window, const FieldShape& shape, std::initializer_list<ColumnRow> rows, int left,
                    int top, int step);

} // namespace editors
