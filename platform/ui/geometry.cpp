/*
 * Converts between twips, points and pixels, rounding through nearest wherever whole pixels are
 * needed.
 */
#include "platform/ui/geometry.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace ui {

// 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and gives 4; -2.5 has the floor -3
// and gives -2.
int nearest(double value) {
  // Round to nearest even, whatever rounding mode is current.
  const double down = std::floor(value);
  const double rest = value - down;
  double result = down;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0))
    result = down + 1.0;
  return static_cast<int>(result);
}

int twipstopixels(int twips) {
  return nearest(static_cast<double>(twips) / twipsperpixel);
}

double pointstopixels(double points) {
  return points * 4.0 / 3.0;
}

double pixelstopoints(double pixels) {
  return pixels * 0.75;
}

void placetwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twipstopixels(left), twipstopixels(top), twipstopixels(width), twipstopixels(height));
}

QVector<int> columnwidthspixels(const QString& widths) {
  QVector<int> pixels;
  for (QString part : widths.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    part = part.trimmed();
    if (part.endsWith(QStringLiteral("pt")))
      part.chop(2);
    bool ok = false;
    const double points = part.trimmed().toDouble(&ok);
    // A part that is not a positive number still yields 0, so the widths after it keep their
    // columns. "30 pt" gives 40; "38 pt" is 50.67 and gives 51.
    pixels << (ok && points > 0 ? nearest(pointstopixels(points)) : 0);
  }
  return pixels;
}

} // namespace ui
