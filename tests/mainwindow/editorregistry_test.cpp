/*
 * Checks the two menus that open editor windows and the registry that makes those windows. A test
 * registers a spy window under an existing entry's name, triggers the entry and reads the log the
 * spy filled, which turns the order of init and show into a comparable list. The registry is
 * reached through a global function, while the log belongs to one test.
 */
#include "mainwindowfixture.h"

#include "mainwindow/editorregistry.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>

namespace mainwindowtests {
namespace {

// Records when it is initialised and when it is shown.
class SpyWindow final : public mainwindow::EditorWindow {
public:
  // Keeps a reference to the caller's log, so the log must outlive the window.
  SpyWindow(const QString& name, std::vector<QString>& log)
      : mainwindow::EditorWindow(name, name, ui::Border::fixedsingle, 100, 100), log_(log) {}
  void init() override { log_.push_back(objectName() + " init"); }

protected:
  void showEvent(QShowEvent* event) override {
    // Logged on the show event, which an already visible window does not get again; that is why a
    // second trigger leaves only an init entry.
    log_.push_back(objectName() + " show");
    mainwindow::EditorWindow::showEvent(event);
  }

private:
  std::vector<QString>& log_;
};

class EditorMenusTest : public OpenedFileTest {
protected:
  void spyon(const char* entry, mainwindow::OpenOrder order) {
    // The stored factory captures the fixture and the raw name pointer, so both must be alive
    // whenever it runs; the tests pass string literals.
    mainwindow::editorregistry().add(entry, order, [this, entry] { return new SpyWindow(entry, log); });
  }
  static std::vector<std::pair<QString, QString>> entries(QMenu* menu) {
    std::vector<std::pair<QString, QString>> found;
    // A separator becomes "-" so that its place in the order is compared as well.
    for (QAction* action : menu->actions())
      found.emplace_back(action->isSeparator() ? QString("-") : action->objectName(), action->text());
    return found;
  }
  std::vector<QString> log;
};

TEST_F(EditorMenusTest, BothMenusHoldEveryEntryInOrder) {
  QMenu* editors = window->findChild<QMenu*>("Editors");
  QMenu* info = window->findChild<QMenu*>("GraphicInfo");
  ASSERT_TRUE(editors && info);
  using Entries = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(entries(editors), (Entries{{"ItemTypes", "&Item Types"},
                                       {"Objects", "&Objects"},
                                       {"Attacks", "&Attacks"},
                                       {"Combos", "&Combos"},
                                       {"Monsters", "&Monsters"},
                                       {"MonsterDrops", "Mo&nster Drops"},
                                       {"Doors", "&Doors"},
                                       {"Spells", "&Spells"},
                                       {"Runes", "&Runes"}}));
  const Entries expected{{"GIMonsters", "&Monster Graphics"},
                         {"GICreatures", "&Monster Group Info"},
                         {"-", ""},
                         {"GIItems", "&Items"},
                         {"GIFloorItems", "&Floor Item Info"},
                         {"GIMissiles", "Mi&ssiles"},
                         {"-", ""},
                         {"GIDoorDecorations", "&Door Decorations"},
                         {"GIButtons", "&Buttons"},
                         {"-", ""},
                         {"GIFloorDecorations", "Fl&oor Decorations"},
                         {"GIWallDecorations", "&Wall Decorations"},
                         {"-", ""},
                         {"GITeleporterInfo", "&Teleporter Info"},
                         {"GIGraphicRectInfo", "Graphic &Rects"},
                         {"GIClickableButtons", "Clickable B&uttons"}};
  EXPECT_EQ(entries(info), expected);
  for (const auto& [name, caption] : expected) {
    // A separator has no name to look up.
    if (name != "-") {
      EXPECT_TRUE(window->entry(name)->isEnabled()) << name.toStdString();
    }
  }
}

TEST_F(EditorMenusTest, EachEntryInitsAndShowsItsOneWindowInItsOrder) {
  spyon("Objects", mainwindow::OpenOrder::showtheninit);
  spyon("Combos", mainwindow::OpenOrder::initthenshow);
  window->entry("Objects")->trigger();
  window->entry("Combos")->trigger();
  EXPECT_EQ(log, (std::vector<QString>{"Objects show", "Objects init", "Combos init", "Combos show"}));

  log.clear();
  window->entry("Objects")->trigger(); // already shown: init runs again, one window
  EXPECT_EQ(log, (std::vector<QString>{"Objects init"}));
  // Counts by name over all top-level widgets, so a second window would be caught even if the
  // registry did not know it.
  int objectlists = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    objectlists += top->objectName() == "Objects";
  EXPECT_EQ(objectlists, 1);
}

TEST_F(EditorMenusTest, AnEntryWithoutWindowDoesNothingAndClosingTheMainWindowClosesTheOthers) {
  // The test registers no window here: the trigger must pass without creating one.
  window->entry("GIButtons")->trigger();
  EXPECT_EQ(mainwindow::editorregistry().existing("GIButtons"), nullptr);

  spyon("Spells", mainwindow::OpenOrder::initthenshow);
  window->entry("Spells")->trigger();
  // QPointer turns null on destruction, which tells a deleted window from one that is merely
  // hidden.
  const QPointer<mainwindow::EditorWindow> spells = mainwindow::editorregistry().existing("Spells");
  ASSERT_TRUE(spells && spells->isVisible());
  window->openfile(QString::fromStdString(path("graphics.dat").string()));
  EXPECT_FALSE(spells->isVisible()); // a new file: nothing may write the old one's records
  window->close();
  // A close may only post the deletion, so it is delivered before the checks for null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(spells.isNull());
  EXPECT_EQ(mainwindow::editorregistry().existing("Spells"), nullptr);
}

} // namespace
} // namespace mainwindowtests
