#pragma once

#include "platform/ui/picturebox.h"

#include <cstdint>

namespace editors {

// The hidden guide line of a preview pane: its two ends, in pixels of the
// window (they may lie between pixels).
struct GuideLine {
  double X1 = 0;
  double X2 = 0;
};

// A preview pane of the graphic-info editors: one item picture stretched to
// the size its record gives, in a picture box centred on the middle of its
// guide line with its top kept where the window put it. The box may grow
// beyond the window and stand at a negative left.
class PreviewPane final : public ui::PictureBox {
  Q_OBJECT

public:
  PreviewPane(QWidget* parent, const QString& name, GuideLine line, int top);

  // Sizes the box to (w + 4) x (h + 4), draws item itemnum opaque at
  // w x h in the colours of graphics.curPalette, centres the box on the line
  // and shows it. An item without a picture (beyond the file too) leaves an
  // empty pane.
  void showpicture(std::int32_t itemnum, std::int32_t w, std::int32_t h);

  const GuideLine& line() const { return line_; }

private:
  GuideLine line_;
  int top_;
};

// A pane with its caption centred over its line, just above its top.
PreviewPane* addpreviewpane(QWidget* parent, const char* name, const char* caption, GuideLine line, int top);

} // namespace editors
