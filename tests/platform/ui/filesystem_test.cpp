/*
 * Checks the helpers for folders and file names. The folder tests use real entries in a temporary
 * directory, which is deleted when its QTemporaryDir goes out of scope; the name tests compare
 * text only.
 */
#include "platform/ui/filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Creates an empty file, closed when the QFile goes out of scope. A failed assertion here is
// recorded but ends only this function, not the calling test.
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

  // Code order puts '.' before digits, digits before capitals and capitals before small letters.
  // The folder and the pipe are left out.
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
  // A slash, backslash or control character becomes one underscore, so the length stays the same.
  // Dots are replaced only when the whole name is "." or "..".
  for (const Case c : {Case{"[Wall] Door", "[Wall] Door"}, // already safe
                       Case{"../up", ".._up"}, Case{"a/b\\c", "a_b_c"}, Case{"tab\there\x7f", "tab_here_"},
                       Case{".", "_"}, Case{"..", "__"}, Case{"...", "..."}}) { // an ordinary name
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::safefilename(QString::fromLatin1(c.name)), QString::fromLatin1(c.safe));
  }
  // Built from a QChar, because a C string in the table would end at the zero.
  EXPECT_EQ(ui::safefilename(QString(QChar(0)) + "x"), QString("_x"));
}

TEST(FileSystem, FittedFileNamesCutTheStemBetweenCharacters) {
  const QString clef = QString::fromUcs4(U"\U0001D11E"); // 4 bytes, two UTF-16 units
  struct Case {
    const char* what;
    QString stem;
    QString fitted; // the stem as kept
  };
  // A stem of 251 bytes and the 4 of ".dat" make 255. A two-byte character after 250 would end at
  // 252, so it is dropped whole. The clef after 247 ends exactly at 251, and only the "b" is lost.
  for (const Case& c :
       {Case{"short", "0001 Name", "0001 Name"}, Case{"exactly full", QString(251, 'a'), QString(251, 'a')},
        Case{"one byte over", QString(252, 'a'), QString(251, 'a')},
        Case{"two-byte character across the end", QString(250, 'a') + QChar(0xE9), QString(250, 'a')},
        Case{"pair across the end", QString(248, 'a') + clef, QString(248, 'a')},
        Case{"pair that fits", QString(247, 'a') + clef + "b", QString(247, 'a') + clef}}) {
    SCOPED_TRACE(c.what);
    const QString name = ui::fittedfilename(c.stem, ".dat");
    EXPECT_EQ(name, c.fitted + ".dat");
    // The limit counts UTF-8 bytes, not the UTF-16 units of QString::size().
    EXPECT_LE(name.toUtf8().size(), ui::maxfilenamebytes);
  }
}

} // namespace
