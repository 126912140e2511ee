#include "mainwindow/checkingwindow.h"

#include "platform/ui/geometry.h"
#include "platform/ui/listbox.h"

#include <QPushButton>

namespace mainwindow {

namespace {

// Designed size 6345 x 5190 twips; controls in pixels.
const int windowwidth = ui::twipstopixels(6345);
const int windowheight = ui::twipstopixels(5190);
constexpr int margin = 8;
constexpr int buttonwidth = 89;
constexpr int buttonheight = 25;

QPushButton* button(QWidget* parent, const char* name, int left, int top) {
  auto* made = new QPushButton(QString::fromLatin1(name), parent);
  made->setObjectName(QString::fromLatin1(name));
  made->setGeometry(left, top, buttonwidth, buttonheight);
  return made;
}

} // namespace

CheckingWindow::CheckingWindow()
    : ui::Window("CheckingWindow", "Checking...", ui::Border::fixedsingle, windowwidth, windowheight) {
  // Earlier reports stay open beside new ones; each goes when it is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  const int buttontop = windowheight - margin - buttonheight;
  CheckList = new ui::ListBox(this, "CheckList", 1);
  CheckList->setGeometry(margin, margin, windowwidth - 2 * margin, buttontop - 2 * margin);
  Ok = button(this, "Ok", margin, buttontop);
  Cancel = button(this, "Cancel", windowwidth - margin - buttonwidth, buttontop);
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void CheckingWindow::addline(const std::string& line) {
  // Report lines are plain ASCII: numbers and fixed texts.
  // The list's one column widens to the longest line; the list scrolls beyond.
  CheckList->setcell(CheckList->additem(), 0, QString::fromStdString(line));
}

CheckingWindow* runchecks(CheckKind kind) {
  auto* window = new CheckingWindow;
  window->showmodeless();
  for (const std::string& line : checkreport(kind, loadeditems()))
    window->addline(line);
  return window;
}

} // namespace mainwindow
