#include "platform/ui/window.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace ui {

Window::Window(const QString& name, const QString& caption, Border border, int clientwidth, int clientheight)
    : QWidget(nullptr) {
  setObjectName(name);
  setWindowTitle(caption);
  if (border == Border::fixedsingle) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientwidth, clientheight);
  } else {
    setWindowFlags(Qt::Window);
    resize(clientwidth, clientheight);
  }
}

void Window::fitcaptions() {
  constexpr int margin = 4;
  QRect held = childrenRect();
  auto widen = [&](QWidget* control) {
    const int needed = control->sizeHint().width();
    if (control->isHidden() || needed <= control->width())
      return;
    control->resize(needed, control->height());
    held |= QRect(control->mapTo(this, QPoint(0, 0)), control->size());
  };
  for (QCheckBox* box : findChildren<QCheckBox*>())
    widen(box);
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->wordWrap() || label->alignment() & Qt::AlignHCenter)
      continue;
    if (label->alignment() & Qt::AlignRight) {
      // A right-aligned caption stays against what it names: it grows leftwards.
      const int needed = label->sizeHint().width();
      if (!label->isHidden() && needed > label->width()) {
        const int right = label->x() + label->width();
        const int left = std::max(0, right - needed);
        label->setGeometry(left, label->y(), right - left, label->height());
      }
    } else {
      widen(label);
    }
  }
  const int neededwidth = held.right() + 1 + margin;
  if (neededwidth > width()) {
    if (maximumWidth() == minimumWidth())
      setFixedWidth(neededwidth);
    else
      resize(neededwidth, height());
  }
}

void Window::showmodeless() {
  show();
  raise();
  activateWindow();
}

} // namespace ui
