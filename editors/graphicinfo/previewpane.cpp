/*
 * Draws one item picture at a given size and recentres its box on the guide line each time, while
 * the top stays fixed.
 */
#include "editors/graphicinfo/previewpane.h"

#include "core/graphics.h"
#include "platform/ui/centredlabel.h"
#include "platform/ui/geometry.h"

#include <algorithm>

namespace editors {

PreviewPane::PreviewPane(QWidget* parent, const QString& name, GuideLine line, int top)
    : ui::PictureBox(parent, name), line_(line), top_(top) {
  // Behind the window's other controls: a pane that grows over them must not
  // take their clicks.
  lower();
  move(ui::nearest(line_.X1 + (line_.X2 - line_.X1) / 2 - border), top_);
}

void PreviewPane::showpicture(std::int32_t itemnum, std::int32_t w, std::int32_t h) {
  setoutersize(w + 2 * border, h + 2 * border);
  Cls();
  core::graphics& store = core::thegraphics();
  // With a zero or negative size nothing is drawn and the box stays cleared.
  if (w > 0 && h > 0)
    store.stretchbmp(hDC(), itemnum, 0, 0, w, h, 0, 0);
  // Half the picture and one border come off the middle: a line from 100 to 200 with w = 40 gives
  // 150 - 20 - 2 = 128.
  move(ui::nearest(line_.X1 + (line_.X2 - line_.X1) / 2 - w / 2.0 - border), top_);
  update();
  show();
}

PreviewPane* addpreviewpane(QWidget* parent, const char* name, const char* caption, GuideLine line, int top) {
  constexpr int captionheight = 15;
  // A short line still gets 120 pixels of caption: 100 to 160 puts its left at 130 - 60 = 70.
  const int width = std::max(ui::nearest(line.X2 - line.X1), 120);
  const int left = ui::nearest((line.X1 + line.X2) / 2 - width / 2.0);
  (new ui::CentredLabel(parent, QStringLiteral("%1Label").arg(QLatin1String(name)),
                        QString::fromLatin1(caption)))
      ->setGeometry(left, top - captionheight - 1, width, captionheight);
  return new PreviewPane(parent, QString::fromLatin1(name), line, top);
}

} // namespace editors
