#include "core/progresswindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>

namespace core {

namespace {
// Twips of the form at 15 twips per pixel.
constexpr int px(int twips) { return twips / 15; }

QLabel* centredlabel(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(px(120), px(top), px(5535), px(255));
  return label;
}
} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
  setObjectName("ProgressWindow");
  setWindowTitle("Progress");
  setFixedSize(px(5760), px(1605));
  Title = centredlabel(this, "Title", 480);
  Subheader = centredlabel(this, "Subheader", 1320);
  ProgressA = new QProgressBar(this);
  ProgressA->setObjectName("ProgressA");
  ProgressA->setGeometry(px(120), px(840), px(5535), px(375));
  ProgressA->setTextVisible(false);
  ProgressA->setRange(0, barmax);
  ProgressA->setValue(0);
  setprogress(this);
}

ProgressWindow::~ProgressWindow() {
  Progress* installed = setprogress(nullptr);
  if (installed != this)
    setprogress(installed);
}

void ProgressWindow::setcaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void ProgressWindow::settitle(const std::string& text) { Title->setText(QString::fromStdString(text)); }

void ProgressWindow::setmax(std::int16_t max) {
  barmax = max;
  lastupdate = 0;
  // A range of 0..0 would turn the bar into a busy indicator.
  const int shown = ProgressA->value();
  ProgressA->setMaximum(max > 0 ? max : 1);
  // Qt empties a bar whose value falls outside its new range; the bar keeps
  // showing the last phase (at most full) until the new one moves it.
  ProgressA->setValue(std::clamp(shown, 0, ProgressA->maximum()));
}

void ProgressWindow::setcurrent(std::int16_t position) {
  current = position;
  // In 32 bits: near 32767 the sum would overflow 16.
  if (std::int32_t{position} < std::int32_t{lastupdate} + std::int32_t{interval} && position != barmax)
    return;
  ProgressA->setValue(std::max<int>(ProgressA->minimum(), std::min<int>(position, ProgressA->maximum())));
  lastupdate = position;
  redraw();
}

void ProgressWindow::setupdateinterval(std::int16_t value) { interval = value; }

std::int16_t ProgressWindow::updateinterval() const { return interval; }

void ProgressWindow::redraw() {
  ++repaintcount;
  repaint();
}

void ProgressWindow::show() {
  QWidget::show();
  raise();
  // The callers keep the thread busy: let the window appear before they do.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::hide() { QWidget::hide(); }

int ProgressWindow::barvalue() const { return ProgressA->value(); }

namespace {
QPointer<ProgressWindow>& shared() {
  static QPointer<ProgressWindow> window;
  return window;
}
} // namespace

ProgressWindow& theprogresswindow() {
  if (!shared())
    shared() = new ProgressWindow;
  return *shared();
}

void unloadprogresswindow() { delete shared().data(); }

} // namespace core
