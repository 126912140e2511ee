/*
 * Builds a label that wraps its caption over several lines when the width is short.
 */
#include "platform/ui/centredlabel.h"

namespace ui {

CentredLabel::CentredLabel(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent) {
  setObjectName(name);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWordWrap(true);
}

} // namespace ui
