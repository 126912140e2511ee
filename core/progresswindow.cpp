#include "core/progresswindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace core {

namespace {
// Twips of the form at 15 twips per pixel.
constexpr int px(int twips) {
  return twips / 15;
}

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
                          Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName("ProgressWindow");
  setWindowTitle("Progress");
  setFixedSize(px(5760), px(1605));
  Title = centredlabel(this, "Title", 480);
  Subheader = centredlabel(this, "Subheader", 1320);
  ProgressA = new ProgressWindowBar(this);
  ProgressA->setObjectName("ProgressA");
  ProgressA->setGeometry(px(120), px(840), px(5535), px(375));
  ProgressA->setTextVisible(false);
  ProgressA->setRange(0, barmax);
  ProgressA->setValue(0);
  framewait.setSingleShot(true);
  connect(&framewait, &QTimer::timeout, this, &ProgressWindow::draw);
  setprogress(this);
}

ProgressWindow::~ProgressWindow() {
  Progress* installed = setprogress(nullptr);
  if (installed != this)
    setprogress(installed);
}

void ProgressWindow::setcaption(const std::string& text) {
  setWindowTitle(QString::fromStdString(text));
}

void ProgressWindow::settitle(const std::string& text) {
  Title->setText(QString::fromStdString(text));
}

void ProgressWindow::setmax(std::int16_t max) {
  barmax = max;
  lastupdate = 0;
  // A range of 0..0 would turn the bar into a busy indicator.
  const int shown = ProgressA->value();
  ProgressA->setMaximum(max > 0 ? max : 1);
  // Qt empties a bar whose value falls outside its new range; the bar keeps
  // showing the last phase (at most full) until the new one moves it.
  ProgressA->setvaluequietly(std::clamp(shown, 0, ProgressA->maximum()));
}

void ProgressWindow::setcurrent(std::int16_t position) {
  current = position;
  // In 32 bits: near 32767 the sum would overflow 16.
  if (std::int32_t{position} < std::int32_t{lastupdate} + std::int32_t{interval} && position != barmax)
    return;
  ProgressA->setvaluequietly(
      std::max<int>(ProgressA->minimum(), std::min<int>(position, ProgressA->maximum())));
  lastupdate = position;
  redraw();
}

void ProgressWindow::setupdateinterval(std::int16_t value) {
  interval = value;
}

std::int16_t ProgressWindow::updateinterval() const {
  return interval;
}

void ProgressWindow::redraw() {
  ++repaintcount;
  bringuptodate();
}

void ProgressWindow::bringuptodate() {
  if (!isVisible())
    return;
  if (lastdrawn.isValid() && lastdrawn.elapsed() < frameinterval) {
    if (!framewait.isActive())
      framewait.start(static_cast<int>(frameinterval - lastdrawn.elapsed()));
    return;
  }
  draw();
}

void ProgressWindow::draw() {
  framewait.stop();
  if (!isVisible())
    return;
  // The window is drawn whole now and then, so that a part that the window
  // system lost (the window was covered) comes back during a long run too.
  constexpr qint64 wholeevery = 100; // milliseconds
  QRegion changed;
  if (!wholedrawn.isValid() || wholedrawn.elapsed() >= wholeevery) {
    changed = rect();
    wholedrawn.start();
  }
  if (Title->text() != showntitle)
    changed += Title->geometry();
  if (Subheader->text() != shownsubheader)
    changed += Subheader->geometry();
  const int fill = ProgressA->fillwidth();
  if (fill != shownfill)
    changed += ProgressA->changedpart(shownfill, fill).translated(ProgressA->pos());
  if (!changed.isEmpty()) {
    countdrawing();
    repaint(changed);
  }
}

void ProgressWindow::countdrawing() {
  showntitle = Title->text();
  shownsubheader = Subheader->text();
  shownfill = ProgressA->fillwidth();
  ++framecount;
  lastdrawn.start();
}

void ProgressWindow::waitexposed() {
  // A window manager maps and exposes a new window a little later; what is
  // drawn before that is lost. No input is handled meanwhile; the wait ends
  // as soon as the window system's answer arrives.
  constexpr int longest = 1000; // milliseconds
  QElapsedTimer waiting;
  waiting.start();
  QTimer giveup;
  giveup.setSingleShot(true);
  giveup.start(longest);
  QGuiApplication::sync();
  const QPointer<ProgressWindow> alive(this);
  while (alive && windowHandle() && !windowHandle()->isExposed() && waiting.elapsed() < longest)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void ProgressWindow::show() {
  const bool appearing = !isVisible();
  QWidget::show();
  raise();
  // The callers keep the thread busy: the window is on screen, drawn whole,
  // before they do. The events let through may unload the window.
  const QPointer<ProgressWindow> alive(this);
  waitexposed();
  if (alive)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (!alive)
    return;
  if (appearing && windowHandle() && windowHandle()->isExposed()) {
    // Exposing the window drew it whole, as it is now.
    wholedrawn.start();
    countdrawing();
    return;
  }
  wholedrawn.invalidate();
  draw();
}

void ProgressWindow::hide() {
  framewait.stop();
  QWidget::hide();
}

int ProgressWindow::barvalue() const {
  return ProgressA->value();
}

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

void unloadprogresswindow() {
  delete shared().data();
}

} // namespace core
