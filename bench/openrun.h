#pragma once
// File > Open through the real main window, as a user runs it: the Open
// entry, the dialog answering with the file, the progress window through its
// phases, the filled list, and then the program handling what the open left
// behind until it is idle.

#include "bench/benchapplication.h"
#include "bench/countedmessages.h"
#include "bench/picturefile.h"
#include "core/graphics.h"
#include "core/progresswindow.h"
#include "mainwindow/mainwindow.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/listbox.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace benchapp {

// Handles events until the window system has nothing more for the program:
// a round trip to it, then every event that came back, until none does.
inline void settle() {
  constexpr int mostrounds = 100; // a timer that keeps firing ends it too
  for (int round = 0; round < mostrounds; ++round) {
    QGuiApplication::sync();
    bool handled = false;
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
      handled = true;
    if (!handled)
      return;
  }
}

// What one open did.
struct OpenResult {
  qint64 nanoseconds = 0;
  int repaints = 0; // the progress window's repaints by its schedule
  int frames = 0;   // of them, the ones drawn on screen
  int rows = 0;
  int messages = 0;
};

class OpenRun {
public:
  OpenRun() {
    application();
    if (codec_.ok())
      window_ = std::make_unique<mainwindow::MainWindow>();
    previousdialog_ = ui::setfiledialogprovider([this](const ui::FileDialogRequest&) {
      return std::optional<QString>(QString::fromStdString(file_));
    });
  }
  ~OpenRun() {
    ui::setfiledialogprovider(previousdialog_);
    window_.reset();
    core::unloadprogresswindow();
    core::thegraphics().unload();
    std::filesystem::remove(file_);
  }
  OpenRun(const OpenRun&) = delete;
  OpenRun& operator=(const OpenRun&) = delete;

  bool usable() const { return window_ && window_->mapread(); }
  void writefile(const fixtures::GraphicsDat& dat) { fixtures::writefile(file_, dat.bytes()); }

  // Shows the main window as the program does and waits until it is on screen.
  void showwindow() {
    window_->show();
    QElapsedTimer waiting;
    waiting.start();
    while (!window_->windowHandle()->isExposed() && waiting.elapsed() < 5000)
      QGuiApplication::sync();
    settle();
  }

  // From the confirmed dialog to the filled list and the program idle.
  OpenResult open() {
    core::ProgressWindow& progress = core::theprogresswindow();
    const int repaints = progress.repaints();
    const int frames = progress.frames();
    messages_.reset();
    QElapsedTimer clock;
    clock.start();
    window_->entry("Open")->trigger();
    settle();
    OpenResult result;
    result.nanoseconds = clock.nsecsElapsed();
    result.repaints = core::theprogresswindow().repaints() - repaints;
    result.frames = core::theprogresswindow().frames() - frames;
    result.rows = window_->ItemList->listcount();
    result.messages = messages_.count();
    return result;
  }

private:
  std::string file_ = picturebench::benchfile("-fileopen.dat");
  picturebench::CodecRegistration codec_;
  std::unique_ptr<mainwindow::MainWindow> window_;
  CountedMessages messages_;
  ui::FileDialogProvider previousdialog_;
};

} // namespace benchapp
