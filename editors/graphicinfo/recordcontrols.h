#pragma once

#include <span>

class QWidget;

namespace ui {
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// A text box with its caption right-aligned in the label before it: the
// label spans labelleft up to the box at boxleft.
ui::TextBox* labelledbox(QWidget* parent, const char* name, const char* caption, int labelleft, int boxleft,
                         int top, int boxwidth);

// The record list of a graphic-info editor: row k holds k as two digits and
// the k-th name, and stands for record k + 1.
void fillrecordlist(ui::ListBox& list, std::span<const char* const> names);

} // namespace editors
