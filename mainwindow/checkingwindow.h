#pragma once

#include "mainwindow/checks.h"
#include "platform/ui/window.h"

#include <string>
#include <vector>

class QPushButton;

namespace ui {
class ListBox;
}

namespace mainwindow {

// The report of one run of the Check menu: one line per finding. Every run
// gets a window of its own, which deletes itself when closed.
class CheckingWindow final : public ui::Window {
public:
  CheckingWindow();

  // Appends one report line at the end of CheckList.
  void addline(const std::string& line);

  ui::ListBox* CheckList = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// The Click of CheckGraphicSizes, CheckItemSizes and CheckAll: shows a new
// report window, then fills it from the open file.
CheckingWindow* runchecks(CheckKind kind);

} // namespace mainwindow
