#pragma once

#include <QWidget>

namespace ui {

enum class Border { fixedsingle, sizable };

// A top-level window of one form: no parent, its caption, its border, its
// client area sized in pixels. Showing is always modeless.
class Window : public QWidget {
  Q_OBJECT

public:
  Window(const QString& name, const QString& caption, Border border, int clientwidth, int clientheight);

  // Shows the window, or brings it to the front when it is shown already.
  void showmodeless();

  // Places the window's frame at the point given in pixels.
  void placeat(int left, int top) { move(left, top); }

  // Widens check boxes and left-aligned labels whose caption does not fit the
  // place the form gives them (the platform's font is wider than the forms'),
  // and grows the client area to hold them.
  void fitcaptions();
};

} // namespace ui
