#pragma once

#include "core/drawscope.h"
#include "core/graphics.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messageadapter.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "tests/fixtures/codecregistry.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/img1stream.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mainwindowtests {

inline QApplication& qtapp() {
  // The test program's main makes the one QApplication before any test runs.
  return *static_cast<QApplication*>(QCoreApplication::instance());
}

// Items whose map types the tests rely on.
inline constexpr int pictureitem = 0; // "IMG1"
inline constexpr int textitem = 1;    // "TXT1"
inline constexpr int sounditem = 2;   // "SND1"
inline constexpr int plainitem = 7;   // "RAW"

// A 563-item file whose table items decode: 556 holds 200 empty names, the
// others are zero-filled at their fixed lengths; item 0 is a 16 x 8 picture;
// every other item is itembody(i) (3 bytes).
fixtures::GraphicsDat validdat();

// The drawing state that every window shares, as a fresh run has it: the main
// palette current, no mirroring, the scratch palette (number 4 once a file is
// open) black.
inline constexpr std::int32_t restingpalette = 0;
inline constexpr std::int32_t scratchpalette = 4;

inline void putdrawingstateatrest() {
  core::graphics& store = core::thegraphics();
  store.curPalette = restingpalette;
  store.setmirrored(0);
  for (int c = 0; c < core::palettes::colours; ++c)
    store.setpalette(scratchpalette, c, 0);
}

// Fails the running test when it left another palette current or the
// mirroring on. The scratch palette is not checked: windows refill it for
// their draws and leave it so, as in the program.
inline void expectdrawingstateatrest() {
  const core::graphics& store = core::thegraphics();
  EXPECT_EQ(store.curPalette, restingpalette) << "the test left another palette current";
  EXPECT_EQ(store.gMirrored, 0) << "the test left the mirroring on";
}

// Main window over a map of its own, with the codec library registered in a
// temporary registry, every message recorded and file dialogs answered from
// a script. Each test starts with the shared drawing state at rest and fails
// when it leaves the current palette or the mirroring changed.
class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // The type word of item i in the test's map.
  virtual const char* maptype(int i) const {
    return i == pictureitem ? "IMG1" : i == textitem ? "TXT1" : i == sounditem ? "SND1" : "RAW";
  }
  // The last field of item i's map line, in Windows-1252 bytes.
  virtual std::string mapname(int i) const { return "Name " + std::to_string(i); }

  std::filesystem::path path(const char* name) const;
  std::filesystem::path writedat(const char* name, const fixtures::GraphicsDat& dat) const;
  void answer(std::optional<QString> path) { answers.push_back(std::move(path)); }
  void openthroughdialog(const std::filesystem::path& file);
  std::vector<QString> messagetexts() const;
  // Makes the palette current for the rest of the test, as another window
  // leaves it; the palette current at the call is current again before the
  // check at the end. Tests of a window that leaves its own palette current,
  // as the picture view does, hold the current one.
  void holdpalette(std::int32_t palette) { heldpalette.emplace(palette); }
  // Whether a message starting with the text was shown.
  bool shown(const QString& start) const;

  QTemporaryDir dir;
  std::unique_ptr<mainwindow::MainWindow> window;
  std::vector<ui::MessageRequest> messages;
  std::vector<ui::FileDialogRequest> dialogs;
  std::deque<std::optional<QString>> answers;

private:
  std::optional<core::PaletteScope> heldpalette;
  ui::MessageProvider previousmessages;
  ui::FileDialogProvider previousdialogs;
};

// The main window with validdat() open and nothing shown so far; the windows
// that closed during a test are deleted after it.
class OpenedFileTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
    ASSERT_EQ(core::thegraphics().numitems, 563);
    messages.clear();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

inline fixtures::GraphicsDat validdat() {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  auto table = [&](int item, std::size_t length, std::uint8_t fill) {
    dat.items[static_cast<std::size_t>(item)] = fixtures::plainitem(fixtures::DatBytes(length, fill));
  };
  table(556, 200, 0x80); // 200 empty names, each a lone end mark
  table(558, 4720, 0);
  table(559, 3086, 0);
  table(560, 1256, 0);
  table(561, 2052, 0);
  std::mt19937 random(1);
  dat.items[pictureitem] = fixtures::plainitem(fixtures::randomimg1(random, 16, 8).item);
  return dat;
}

inline void MainWindowTest::SetUp() {
  qtapp();
  putdrawingstateatrest();
  ASSERT_TRUE(dir.isValid());
  // A map of 563 lines: item 0 a picture, 1 a text, 2 a sound, the rest raw.
  {
    std::ofstream map(path("dm.map"));
    map << "item,type,palette,kind,detail\n";
    for (int i = 0; i < 563; ++i) {
      map << i << ',' << maptype(i) << ",-,Kind" << i << ',' << mapname(i) << "\n";
    }
  }
  previousmessages = ui::setmessageprovider([this](const ui::MessageRequest& request) {
    messages.push_back(request);
    return ui::MessageResult::ok;
  });
  previousdialogs = ui::setfiledialogprovider([this](const ui::FileDialogRequest& request) {
    dialogs.push_back(request);
    std::optional<QString> chosen;
    if (!answers.empty()) {
      chosen = answers.front();
      answers.pop_front();
    }
    return chosen;
  });
  mainwindow::installmessageadapter();
  // Each test is a fresh run as far as the main window can tell.
  core::thegraphics().bytes = 0;
  window = std::make_unique<mainwindow::MainWindow>(path("dm.map").string());
  window->show();
}

inline void MainWindowTest::TearDown() {
  if (window)
    window->close();
  window.reset();
  ui::setmessageprovider(previousmessages);
  ui::setfiledialogprovider(previousdialogs);
  heldpalette.reset();
  expectdrawingstateatrest();
  putdrawingstateatrest();
}

inline std::filesystem::path MainWindowTest::path(const char* name) const {
  return std::filesystem::path(dir.path().toStdString()) / name;
}

inline std::filesystem::path MainWindowTest::writedat(const char* name,
                                                      const fixtures::GraphicsDat& dat) const {
  const std::filesystem::path file = path(name);
  fixtures::writefile(file, dat.bytes());
  return file;
}

inline void MainWindowTest::openthroughdialog(const std::filesystem::path& file) {
  answer(QString::fromStdString(file.string()));
  window->entry("Open")->trigger();
}

inline std::vector<QString> MainWindowTest::messagetexts() const {
  std::vector<QString> texts;
  for (const ui::MessageRequest& message : messages)
    texts.push_back(message.text);
  return texts;
}

inline bool MainWindowTest::shown(const QString& start) const {
  for (const ui::MessageRequest& message : messages)
    if (message.text.startsWith(start))
      return true;
  return false;
}

} // namespace mainwindowtests
