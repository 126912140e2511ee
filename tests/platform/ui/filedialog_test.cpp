/*
 * Checks file dialogs at three levels: the conversion of filter strings, the set-up of a
 * QFileDialog, and the FileDialog object with its properties. The last goes through a provider, a
 * replaceable function that takes the request and answers with a path or nothing, so those tests
 * open no dialog and wait for no user.
 */
#include "platform/ui/filedialog.h"

#include "qtapp.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QtFilter, ConvertsDescriptionPatternPairs) {
  struct Case {
    const char* designer;
    const char* qt;
  };
  // The text is split at each '|' into descriptions and patterns in turn. The pattern "*.*"
  // becomes "*", which in Qt also matches names without a dot. Semicolons between patterns become
  // spaces, and a description with no pattern after it is dropped.
  const Case cases[] = {
      {"*.dat|*.dat|All Files (*.*)|*.*", "*.dat (*.dat);;All Files (*.*) (*)"},
      {"*.bmp|*.bmp", "*.bmp (*.bmp)"},
      {"Pictures|*.bmp;*.dib", "Pictures (*.bmp *.dib)"},
      {"", ""},
      {"dangling description", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::qtfilter(c.designer), c.qt) << c.designer;
}

TEST(PreparedFileDialog, ShowsTheTitleAndTheTypesByTheirDescriptions) {
  qtapp();
  QFileDialog dialog;
  // Qt's own dialog is built from child widgets, so the type list can be looked up below by the
  // object name that Qt gives it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const ui::FileDialogRequest request{ui::FileDialogMode::save, "Export IMG", "0005 [Screen] Credits.bmp",
                                      "*.bmp|*.bmp|All Files (*.*)|*.*", ui::cdlOFNOverwritePrompt};
  ui::preparefiledialog(dialog, request);

  EXPECT_EQ(dialog.windowTitle(), "Export IMG");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // Qt words this option in the negative: asking before overwriting means that it is off.
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 2);
  // The entry shows the description alone, without the "(*.bmp)" that the converted filter
  // carries.
  EXPECT_EQ(types->itemText(0), "*.bmp");
  EXPECT_EQ(types->itemText(1), "All Files (*.*)");
}

TEST(PreparedFileDialog, ABareNameOpensInTheStartFolderAPathInItsOwn) {
  qtapp();
  // The first folder is passed as the start folder in both cases; a file name with a path of its
  // own must override it.
  QTemporaryDir last, other;
  ASSERT_TRUE(last.isValid() && other.isValid());
  struct Case {
    QString filename;
    QString folder; // where the dialog opens
  };
  for (const Case& c :
       {Case{"graphics.dat", last.path()}, Case{other.filePath("graphics.dat"), other.path()}}) {
    SCOPED_TRACE(c.filename.toStdString());
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ui::preparefiledialog(dialog, {ui::FileDialogMode::save, "Save as...", c.filename, "*.dat|*.dat", 2},
                          last.path());
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(c.folder).absolutePath());
  }
}

class FileDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    qtapp();
    // The provider captures the fixture, so TearDown has to put the previous one back before the
    // fixture is gone.
    previous = ui::setfiledialogprovider([this](const ui::FileDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  void TearDown() override { ui::setfiledialogprovider(previous); }

  ui::FileDialogProvider previous;
  std::vector<ui::FileDialogRequest> requests;
  // What the provider answers. It starts empty, which stands for a cancelled dialog.
  std::optional<QString> answer;
};

TEST_F(FileDialogTest, HandsItsPropertiesToTheProviderAndKeepsTheChosenPath) {
  ui::FileDialog dlg;
  dlg.title = "Save as...";
  dlg.filename = "graphics.dat";
  dlg.filter = "*.dat|*.dat|All Files (*.*)|*.*";
  dlg.flags = ui::cdlOFNOverwritePrompt;
  answer = QString("/tmp/x/graphics.dat");

  EXPECT_EQ(dlg.showsave(), answer);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].mode, ui::FileDialogMode::save);
  EXPECT_EQ(requests[0].title, "Save as...");
  EXPECT_EQ(requests[0].filename, "graphics.dat");
  EXPECT_EQ(requests[0].filter, "*.dat|*.dat|All Files (*.*)|*.*");
  // Written as a number, so a changed value of cdlOFNOverwritePrompt would fail here.
  EXPECT_EQ(requests[0].flags, 2);
  EXPECT_EQ(dlg.filename, "/tmp/x/graphics.dat");
}

TEST_F(FileDialogTest, CancelAnswersNothingAndKeepsThePropertiesForTheNextUse) {
  ui::FileDialog dlg;
  dlg.title = "Export RAW";
  dlg.filename = "0005 [a] b.dat";
  dlg.flags = 2;
  EXPECT_FALSE(dlg.showsave().has_value());
  // A cancelled dialog must not overwrite the name, while a chosen path replaces it.
  EXPECT_EQ(dlg.filename, "0005 [a] b.dat");

  // The flags stay from the earlier use when the next one does not set them.
  dlg.title = "Import RAW";
  // The answer is still empty; only the request that reaches the provider matters here.
  dlg.showopen();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].mode, ui::FileDialogMode::open);
  EXPECT_EQ(requests[1].title, "Import RAW");
  EXPECT_EQ(requests[1].flags, 2);
}

} // namespace
