/*
 * Lines up sunken labels from the left edge as numbered panels. panels_ holds them in order, and
 * panel() turns a number counted from 1 into a label, or null when out of range. Adding a panel or
 * changing a width runs layoutpanels, which must follow each such change to keep the panels
 * adjoining.
 */
#include "platform/ui/statusbar.h"

#include <QLabel>

#include <algorithm>

namespace ui {

namespace {
constexpr int panelindent = 2; // pixels between a panel's frame and its text
}

StatusBar::StatusBar(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setFixedHeight(barheight);
  QFont small = font();
  small.setPointSizeF(8.25);
  // The labels inherit this font, so widthfortext can measure with the bar's own.
  setFont(small);
}

void StatusBar::clearpanels() {
  for (QLabel* label : panels_)
    delete label;
  panels_.clear();
}

int StatusBar::addpanel() {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("Panel%1").arg(panels_.size() + 1));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setIndent(panelindent);
  label->resize(newpanelwidth, barheight);
  // A child made after its parent is already visible stays hidden until shown.
  label->show();
  panels_.push_back(label);
  layoutpanels();
  return panelcount();
}

QLabel* StatusBar::panel(int number) const {
  if (number < 1 || number > panelcount())
    return nullptr;
  return panels_[static_cast<std::size_t>(number - 1)];
}

void StatusBar::setpanelwidth(int number, int width) {
  if (QLabel* label = panel(number)) {
    label->resize(std::max(width, 0), barheight);
    layoutpanels();
  }
}

int StatusBar::panelwidth(int number) const {
  const QLabel* label = panel(number);
  return label ? label->width() : 0;
}

void StatusBar::setpaneltext(int number, const QString& text) {
  if (QLabel* label = panel(number))
    label->setText(text);
}

QString StatusBar::paneltext(int number) const {
  const QLabel* label = panel(number);
  return label ? label->text() : QString();
}

int StatusBar::widthfortext(const QString& text) const {
  // A panel's sunken frame on both sides, its indent, and a pixel to spare.
  constexpr int frame = 1, spare = 1;
  // The indent counts once, since QLabel applies it only at the aligned edge: 40 pixels of text
  // need 40 + 2 + 2 + 2 = 46.
  return fontMetrics().horizontalAdvance(text) + 2 * frame + panelindent + 2 * spare;
}

void StatusBar::layoutpanels() {
  int left = 0;
  for (QLabel* label : panels_) {
    // Widths of 96, 50 and 96 put the panels at 0, 96 and 146.
    label->move(left, 0);
    left += label->width();
  }
}

} // namespace ui
