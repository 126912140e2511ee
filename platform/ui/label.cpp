/*
 * Turns an Align value into Qt's alignment flags for a label.
 */
#include "platform/ui/label.h"

namespace ui {

Label::Label(QWidget* parent, const QString& name, const QString& caption, Align align)
    : QLabel(caption, parent) {
  setObjectName(name);
  const Qt::Alignment across = align == Align::right    ? Qt::AlignRight
                               : align == Align::centre ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
  // Without AlignTop, the caption would not keep to the top of its area.
  setAlignment(across | Qt::AlignTop);
}

} // namespace ui
