#pragma once

#include <QVector>

class QString;
class QWidget;

namespace ui {

// 15 twips make one pixel (96 dots per inch); 3 points make 4 pixels.
inline constexpr int twipsperpixel = 15;

// Nearest integer, halves to the even neighbour.
int nearest(double value);

int twipstopixels(int twips);
double pointstopixels(double points);
double pixelstopoints(double pixels);

// Places a control at a rectangle given in twips.
void placetwips(QWidget* widget, int left, int top, int width, int height);

// "30 pt;38 pt; 252 pt" -> the widths in pixels (each rounded to the nearest).
QVector<int> columnwidthspixels(const QString& widths);

} // namespace ui
