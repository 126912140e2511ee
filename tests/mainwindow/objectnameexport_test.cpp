/*
 * Tests the export of object names that differ from their defaults, first as text built from an
 * ObjectNameSource, then as a file saved through the dialog. alldefaults() gives a source in which
 * nothing differs; each text case edits a fresh one, and the fixture copies the same data into the
 * live tables, so one changed name yields one known line. The fixture also swaps in providers that
 * record messages and dialog requests, and puts the earlier ones back afterwards.
 */
#include "mainwindow/objectnameexport.h"

#include "core/objectnames.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "tables/gametables.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using mainwindow::ObjectNameSource;

// The header is expected even when no object differs, so an export without name lines is still not
// empty.
const std::string header = "## objnames.txt file for CSBWin\r\n"
                           "## Exported by ORVEL\r\n"
                           "## Note: Some items may have similar names\r\n"
                           "##\r\n";

constexpr int bones = 133; // the object whose name carries "(PARTY)"

// Object a is of item type a - 1, whose name is the object's default name
// (without the party marker for object 133): nothing differs.
ObjectNameSource alldefaults() {
  // Has to run before the loop, which reads the default names through getobjname().
  core::initobjnames();
  ObjectNameSource source;
  for (int a = 1; a <= mainwindow::exportedobjects; ++a) {
    // Objects count from 1, the arrays from 0: object 133 has index 132 and is given item type
    // 132.
    const auto index = static_cast<std::size_t>(a - 1);
    source.itemtypes[index] = a - 1;
    source.defaultnames[index] = core::getobjname(static_cast<std::int16_t>(a));
    // The export adds the marker to the type name of object 133 before it compares: BONES becomes
    // BONES(PARTY) and matches the default. Storing the default name here would produce a line
    // with the marker twice.
    source.typenames[index] = a == bones ? "BONES" : source.defaultnames[index];
  }
  return source;
}

// Goes from the object to its item type and from there to the type's name, so an edit through the
// result reaches every object of that type. The item type must be a valid index into typenames, so
// call this before giving the object a type outside the names.
std::string& typenameof(ObjectNameSource& source, int object) {
  return source.typenames[static_cast<std::size_t>(source.itemtypes[static_cast<std::size_t>(object - 1)])];
}

TEST(ObjectNameText, ListsExactlyTheObjectsWhoseNamesDiffer) {
  const struct {
    const char* what;
    void (*edit)(ObjectNameSource&);
    std::string lines; // after the header
  } cases[] = {
      {"all default names", [](ObjectNameSource&) {}, ""},
      {"object 1's type renamed", [](ObjectNameSource& s) { typenameof(s, 1) = "SCROLL"; },
       "OPEN SCROLL, SCROLL\r\n"},
      {"names compare with case", [](ObjectNameSource& s) { typenameof(s, 2) = "Chest"; },
       "CHEST, Chest\r\n"},
      {"object 133's type named BONES", [](ObjectNameSource& s) { typenameof(s, bones) = "BONES"; }, ""},
      {"object 133's type renamed", [](ObjectNameSource& s) { typenameof(s, bones) = "SKULL"; },
       "BONES(PARTY), SKULL(PARTY)\r\n"},
      {"object 133's type named as its default",
       [](ObjectNameSource& s) { typenameof(s, bones) = "BONES(PARTY)"; },
       "BONES(PARTY), BONES(PARTY)(PARTY)\r\n"},
      // Objects 1 and 2 share the type named after object 1: only object 2 differs.
      {"two objects of one type", [](ObjectNameSource& s) { s.itemtypes[1] = 0; }, "CHEST, OPEN SCROLL\r\n"},
      // Objects 3 and 14 share a default name, so one type serves both.
      {"two objects of one type, both default", [](ObjectNameSource& s) { s.itemtypes[13] = 2; }, ""},
      {"lines in object order",
       [](ObjectNameSource& s) {
         // Object 180 is edited before object 24, so output that followed the edits would come out
         // the wrong way round. Its default name is also BONES, yet its line gets no marker.
         typenameof(s, 180) = "SKELETON";
         typenameof(s, 24) = "HOURGLASS";
       },
       "EYE OF TIME, HOURGLASS\r\nBONES, SKELETON\r\n"},
      {"an item type outside the names", [](ObjectNameSource& s) { s.itemtypes[0] = 200; },
       "OPEN SCROLL, <item type 200>\r\n"},
      {"object 133 of a type outside the names", [](ObjectNameSource& s) { s.itemtypes[bones - 1] = 65535; },
       "BONES(PARTY), <item type 65535>(PARTY)\r\n"},
  };
  for (const auto& c : cases) {
    // A new source for each case keeps one edit from showing up in the next.
    ObjectNameSource source = alldefaults();
    c.edit(source);
    EXPECT_EQ(mainwindow::objectnamestext(source), header + c.lines) << c.what;
  }
}

// The export through the dialog, over the live tables, with every message
// recorded and the dialog answered by the test.
class ObjectNameExport : public ::testing::Test {
protected:
  // Every message is answered with ok, and every file dialog with the value that answer holds at
  // the time of the call, so a test sets answer before it exports.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    previousmessages = ui::setmessageprovider([this](const ui::MessageRequest& request) {
      messages.push_back(request);
      return ui::MessageResult::ok;
    });
    previousdialogs = ui::setfiledialogprovider([this](const ui::FileDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
    // The live tables as alldefaults() describes them.
    const ObjectNameSource source = alldefaults();
    // The live tables outlast a single test, so all exported item types and type names are written
    // again here. Without that, the SCROLL set by one test would still be there in the next.
    tables::gametables_t& live = tables::gametables();
    for (int a = 1; a <= mainwindow::exportedobjects; ++a)
      live.f559.obj(static_cast<std::int16_t>(a)).ItemType =
          source.itemtypes[static_cast<std::size_t>(a - 1)];
    // Type names count from 1 in the live table and from 0 in the source: string 1 is
    // typenames[0], the name used by item type 0.
    for (int n = 1; n <= mainwindow::itemtypenames; ++n)
      ASSERT_TRUE(live.f556.setobjstring(static_cast<std::int16_t>(n),
                                         source.typenames[static_cast<std::size_t>(n - 1)]));
  }
  // The installed lambdas capture this, so they must be replaced before the fixture object is
  // destroyed.
  void TearDown() override {
    ui::setmessageprovider(previousmessages);
    ui::setfiledialogprovider(previousdialogs);
  }

  std::filesystem::path path(const char* name) const {
    return std::filesystem::path(dir.path().toStdString()) / name;
  }
  static QString qpath(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }
  static std::string contents(const std::filesystem::path& file) {
    // Binary mode keeps the CR LF pairs as they are in the file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Hidden entries are included so that a leftover temporary file is noticed even if its name
  // starts with a dot.
  QStringList files() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir dir;
  ui::FileDialog dlg;
  // No value means the user cancelled the dialog. The answer is not used up by a dialog and holds
  // until the test changes it.
  std::optional<QString> answer;
  std::vector<ui::FileDialogRequest> requests;
  std::vector<ui::MessageRequest> messages;

private:
  ui::MessageProvider previousmessages;
  ui::FileDialogProvider previousdialogs;
};

TEST_F(ObjectNameExport, WritesTheLiveTablesOverAnEarlierFile) {
  const std::filesystem::path target = path("objnames.txt");
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // export replaces it.
  std::ofstream(target) << std::string(2000, 'x'); // longer than what replaces it
  // What an editor's Ok leaves in the live tables, not yet saved.
  tables::gametables().f556.setobjstring(1, "SCROLL");
  answer = qpath(target);

  EXPECT_EQ(mainwindow::exportobjectnames(dlg), mainwindow::ExportOutcome::written);

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].mode, ui::FileDialogMode::save);
  EXPECT_EQ(requests[0].title, "Save as...");
  EXPECT_EQ(requests[0].filename, "objnames.txt");
  EXPECT_EQ(requests[0].filter, "*.txt|*.txt|All Files (*.*)|*.*");
  EXPECT_EQ(requests[0].flags, ui::cdlOFNOverwritePrompt);
  EXPECT_EQ(contents(target), header + "OPEN SCROLL, SCROLL\r\n");
  EXPECT_EQ(files(), QStringList{"objnames.txt"});
  EXPECT_TRUE(messages.empty());
}

TEST_F(ObjectNameExport, CancelOrAnEmptyPathWritesNothing) {
  // The first choice is a dialog without a result, the second a result whose path is empty; the
  // export has to treat both as cancelled.
  for (const std::optional<QString>& chosen : {std::optional<QString>(), std::optional<QString>(QString())}) {
    answer = chosen;
    EXPECT_EQ(mainwindow::exportobjectnames(dlg), mainwindow::ExportOutcome::cancelled);
  }
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_TRUE(files().isEmpty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ObjectNameExport, AFailedWriteShowsAMessageAndLeavesNoFile) {
  const struct {
    const char* what;
    std::filesystem::path target;
  } cases[] = {
      {"a folder that does not exist", path("missing") / "objnames.txt"},
      {"a target that is a folder", path("objnames.txt")},
  };
  // This folder takes the very name the second case wants to write, while the first case fails
  // because its parent folder is absent.
  std::filesystem::create_directory(path("objnames.txt"));
  for (const auto& c : cases) {
    messages.clear();
    answer = qpath(c.target);
    EXPECT_EQ(mainwindow::exportobjectnames(dlg), mainwindow::ExportOutcome::failed) << c.what;
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_TRUE(messages[0].text.startsWith("Could not write file " + qpath(c.target) + "."))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, "ORVEL");
    EXPECT_EQ(files(), QStringList{"objnames.txt"}) << c.what; // only the folder, no temporary file
    EXPECT_TRUE(std::filesystem::is_directory(path("objnames.txt")));
  }
}

} // namespace
