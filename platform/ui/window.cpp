/*
 * Sets up a parentless window of fixed or sizable client area and widens it when its captions need
 * more room.
 */
#include "platform/ui/window.h"

#include "platform/ui/captionfit.h"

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
  // The ui:: is needed because the member function hides the free one of the same name.
  const int neededwidth = ui::fitcaptions(*this) + margin;
  if (neededwidth > width()) {
    // Equal limits mark a fixed width, which resize alone could not exceed.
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
