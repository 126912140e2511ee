#pragma once

#include "editors/registereditors.h"
#include "mainwindow/editorregistry.h"
#include "tests/mainwindow/mainwindowfixture.h"

#include "platform/ui/picturebox.h"

#include <QAction>
#include <QMouseEvent>

#include <map>

namespace editortests {

// The codec library decodes the pictures; registered once per test program.
inline const auto* const codecregistry = ::testing::AddGlobalTestEnvironment(new fixtures::CodecEnvironment);

// The main window with a valid file open and the editors behind their menu
// entries. Items given pictures() are IMG1 items of the map and hold those
// pictures; every other item is as in mainwindowtests::validdat().
class EditorTest : public mainwindowtests::MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(fixtures::CodecEnvironment::registered);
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

  // A press of the button at the pixel (x, y) of the box's drawing.
  static void pressat(ui::PictureBox& box, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(x + ui::PictureBox::border, y + ui::PictureBox::border);
    QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
  }

  // The windows of class W shown now.
  template <class W> static std::vector<W*> shownwindows() {
    std::vector<W*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<W*>(top); window && window->isVisible())
        found.push_back(window);
    return found;
  }

  std::filesystem::path datfile;
};

} // namespace editortests
