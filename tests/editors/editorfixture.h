#pragma once

#include "editors/registereditors.h"
#include "mainwindow/editorregistry.h"
#include "tests/mainwindow/mainwindowfixture.h"

#include <QAction>

#include <map>

namespace editortests {

// The codec library decodes the pictures; registered once per test program.
inline const auto* const codecregistry =
    ::testing::AddGlobalTestEnvironment(new mainwindowtests::CodecRegistry);

// The main window with a valid file open and the editors behind their menu
// entries. Items given pictures() are IMG1 items of the map and hold those
// pictures; every other item is as in mainwindowtests::validdat().
class EditorTest : public mainwindowtests::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(mainwindowtests::CodecRegistry::registered);
    editors::registereditors();
    fixtures::GraphicsDat dat = mainwindowtests::validdat();
    for (const auto& [item, picture] : pictures())
      dat.items[static_cast<std::size_t>(item)] = fixtures::plainitem(picture.item);
    datfile = writedat("graphics.dat", dat);
    window->openfile(QString::fromStdString(datfile.string()));
    ASSERT_EQ(core::thegraphics().numitems, 563);
    messages.clear();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  virtual std::map<int, fixtures::Img1Sample> pictures() const { return {}; }
  const char* maptype(int i) const override {
    return pictures().count(i) ? "IMG1" : MainWindowTest::maptype(i);
  }

  // Chooses the menu entry and returns its window.
  template <class W> W& open(const char* entry) {
    window->entry(QString::fromLatin1(entry))->trigger();
    W* shown = mainwindow::editorregistry().windowas<W>(QString::fromLatin1(entry));
    EXPECT_NE(shown, nullptr);
    return *shown;
  }

  // Saves into a second file and opens that one.
  void saveandreopen() {
    const std::filesystem::path saved = path("saved.dat");
    ASSERT_TRUE(window->savefile(QString::fromStdString(saved.string())));
    window->openfile(QString::fromStdString(saved.string()));
  }

  std::filesystem::path datfile;
};

} // namespace editortests
