/*
 * Sends a close request to the main window while a long action runs, and checks that the program
 * closes once, after the action has ended, with the action's results complete. The parameterised
 * fixture opens a file and prepares a work folder, and run() starts the open, the Export All or
 * the Import All under test. A timer queued before run() delivers the close from inside the
 * action's own event processing, and an event filter on the window records the store at the moment
 * the close event gets through. The last test calls runguarded directly, with one modal and one
 * ordinary window.
 */
#include "mainwindowfixture.h"

#include "core/graphics.h"
#include "mainwindow/handlerguard.h"
#include "mainwindow/importmanager.h"
#include "platform/ui/listbox.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <map>

namespace mainwindowtests {
namespace {

// What the platform does with a window manager's close request: it sends a
// close event to the native window, which hands the widget a spontaneous one.
void closeasthewindowmanager(QWidget* window) {
  // The window must have been shown before, since windowHandle() is null until a native window
  // exists.
  QCloseEvent request;
  QCoreApplication::sendEvent(window->windowHandle(), &request);
}

// Found by object name, so the tests need no pointer from the action. The window returned may be
// hidden, which is why progressshown also asks for visibility.
const QWidget* progresswindow() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("ProgressWindow"))
      return window;
  return nullptr;
}

bool progressshown() {
  return progresswindow() && progresswindow()->isVisible();
}

// The folder must end in a slash, because names are appended to it directly. The result is ordered
// by name, so two folders with the same files and bytes compare equal.
std::map<QString, fixtures::DatBytes> folderfiles(const QString& folder) {
  std::map<QString, fixtures::DatBytes> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    files[name] = fixtures::readfile((folder + name).toStdString());
  return files;
}

// Notes what the store holds when the watched window takes a close event.
class CloseWatcher final : public QObject {
public:
  explicit CloseWatcher(std::vector<int> items) : watched(std::move(items)) {}
  int closes = 0;
  bool progressshownatclose = false;
  std::map<int, core::ItemBytes> storedatclose;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      ++closes;
      progressshownatclose = progressshown();
      for (int item : watched)
        storedatclose[item] = core::thegraphics().getgitemdata(item);
    }
    // False lets the event go on to the window; true would swallow the close and the window would
    // stay open.
    return false;
  }

private:
  std::vector<int> watched;
};

enum class LongAction { open, exportall, importall };

struct Case {
  LongAction action;
  const char* name;
  const char* caption; // the progress window's while the action runs
};

const Case cases[] = {
    {LongAction::open, "Open", "Loading graphics.dat..."},
    {LongAction::exportall, "ExportAll", "Exporting graphics..."},
    {LongAction::importall, "ImportAll", "Importing graphics..."},
};

// A file is open and the import manager lists a work folder.
class CloseDuringActionTest : public OpenedFileTest, public ::testing::WithParamInterface<Case> {
protected:
  void SetUp() override {
    OpenedFileTest::SetUp();
    datfile = path("graphics.dat");
    // Kept from before the action, to show at the end that the opened file was not written to.
    ondisk = fixtures::readfile(datfile);
    work = QString::fromStdString(path("work").string()) + "/";
    ASSERT_TRUE(QDir().mkpath(work));
    // Only the import finds files in the folder; an export starts with an empty one, so that what
    // is there afterwards is its own work.
    if (GetParam().action == LongAction::importall)
      for (const auto& [item, bytes] : importfiles)
        fixtures::writefile((work + QString::number(item) + ".dat").toStdString(), bytes);
    manager = mainwindow::showimportmanager();
    manager->init(work);
  }

  void run() {
    switch (GetParam().action) {
    case LongAction::open:
      writedat("other.dat", validdat());
      openthroughdialog(path("other.dat"));
      break;
    case LongAction::exportall:
      manager->ExportAll->click();
      break;
    case LongAction::importall:
      manager->ImportAll->click();
      break;
    }
  }

  std::filesystem::path datfile;
  fixtures::DatBytes ondisk;
  QString work;
  // Written as 7.dat, 100.dat and 562.dat; 562 is the last of the 563 items.
  const std::map<int, core::ItemBytes> importfiles = {{7, {7, 7}}, {100, {1, 0, 0}}, {562, {5, 6, 2}}};
  QPointer<mainwindow::ImportManager> manager;
};

TEST_P(CloseDuringActionTest, AWindowManagerCloseAsTheActionStartsClosesTheProgramWhenItHasEnded) {
  std::map<QString, fixtures::DatBytes> wholeexport;
  if (GetParam().action == LongAction::exportall) {
    const QString reference = QString::fromStdString(path("reference").string()) + "/";
    ASSERT_TRUE(QDir().mkpath(reference));
    manager->init(reference);
    manager->ExportAll->click();
    wholeexport = folderfiles(reference);
    // One file for each item. Without this check two empty folders would compare equal below.
    ASSERT_EQ(wholeexport.size(), 563u);
    manager->init(work);
  }
  std::vector<int> imported;
  for (const auto& [item, bytes] : importfiles)
    imported.push_back(item);
  CloseWatcher watcher(imported);
  window->installEventFilter(&watcher);
  // The run's first event processing is the progress window's appearance.
  QString captionatclose;
  // Queued before run(), as a zero timer fires only once events are processed, which here happens
  // inside the action.
  QTimer::singleShot(0, window.get(), [&] {
    captionatclose = progressshown() ? progresswindow()->windowTitle() : QString();
    closeasthewindowmanager(window.get());
  });

  run();

  ASSERT_EQ(captionatclose, GetParam().caption) << "the close did not arrive as the progress window appeared";
  // Closed once, and only after the action had ended.
  EXPECT_FALSE(window->isVisible());
  // A request that reached the window during the action and again after it would count two.
  EXPECT_EQ(watcher.closes, 1);
  EXPECT_FALSE(watcher.progressshownatclose);
  EXPECT_FALSE(progressshown());
  EXPECT_TRUE(manager.isNull() || !manager->isVisible());
  EXPECT_EQ(messagetexts(), std::vector<QString>{});
  switch (GetParam().action) {
  case LongAction::open:
    EXPECT_EQ(window->openfname, QString::fromStdString(path("other.dat").string()));
    EXPECT_EQ(window->ItemList->listcount(), 563);
    break;
  case LongAction::exportall:
    // Every file whole, as an export that nothing disturbed writes it.
    EXPECT_EQ(folderfiles(work), wholeexport);
    break;
  case LongAction::importall:
    // Compared with the copies taken at the close, so the import must have been complete by then.
    for (const auto& [item, bytes] : importfiles)
      EXPECT_EQ(watcher.storedatclose[item], bytes) << item;
    break;
  }
  EXPECT_EQ(fixtures::readfile(datfile), ondisk);
  window->removeEventFilter(&watcher);
}

TEST(CloseDuringHandler, AModalWindowThatTheHandlerOpenedClosesAtOnceTheOthersAfterTheHandler) {
  QWidget other;
  other.show();
  QDialog modal;
  modal.setWindowModality(Qt::ApplicationModal);
  bool modalclosed = false;
  bool otherclosed = false;
  auto handler = [&] {
    closeasthewindowmanager(&other);
    otherclosed = !other.isVisible();
    // As a message box or a file dialog that the handler shows.
    modal.show();
    closeasthewindowmanager(&modal);
    // Both flags are taken inside the handler; after runguarded returns both windows are hidden
    // and the difference would be lost.
    modalclosed = !modal.isVisible();
  };
  mainwindow::runguarded(handler);
  EXPECT_TRUE(modalclosed);
  EXPECT_FALSE(otherclosed);
  EXPECT_FALSE(other.isVisible());
}

INSTANTIATE_TEST_SUITE_P(LongActions, CloseDuringActionTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Becomes the end of the test's name, so it may hold only letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace mainwindowtests
