#include "platform/ui/filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(FileSystem, FilesOfAFolderAreItsFilesInCodeOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"b.dat", "0012 x.bmp", "A.bmp", ".hidden", "a.dat"})
    touch(dir.filePath(name));
  ASSERT_TRUE(QDir(dir.path()).mkdir("0003 folder"));
  // A pipe would block whoever reads it.
  ASSERT_EQ(mkfifo(dir.filePath("0004 pipe").toUtf8().constData(), 0600), 0);

  const QStringList expected = {".hidden", "0012 x.bmp", "A.bmp", "a.dat", "b.dat"};
  EXPECT_EQ(ui::filesoffolder(dir.path()), expected);
  EXPECT_EQ(ui::filesoffolder(dir.path() + "/"), expected);
  EXPECT_TRUE(ui::filesoffolder(dir.filePath("missing")).isEmpty());
}

TEST(FileSystem, FolderExistsOnlyForFolders) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  touch(dir.filePath("file"));
  EXPECT_TRUE(ui::folderexists(dir.path()));
  EXPECT_TRUE(ui::folderexists(dir.path() + "/"));
  EXPECT_FALSE(ui::folderexists(dir.filePath("file")));
  EXPECT_FALSE(ui::folderexists(dir.filePath("missing/")));
  EXPECT_FALSE(ui::folderexists(QString()));
}

TEST(FileSystem, SafeFileNamesStayInTheirFolder) {
  struct Case {
    const char* name;
    const char* safe;
  };
  for (const Case c : {Case{"[Wall] Door", "[Wall] Door"}, // already safe
                       Case{"../up", ".._up"}, Case{"a/b\\c", "a_b_c"}, Case{"tab\there\x7f", "tab_here_"},
                       Case{".", "_"}, Case{"..", "__"}, Case{"...", "..."}}) { // an ordinary name
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::safefilename(QString::fromLatin1(c.name)), QString::fromLatin1(c.safe));
  }
  EXPECT_EQ(ui::safefilename(QString(QChar(0)) + "x"), QString("_x"));
}

} // namespace
