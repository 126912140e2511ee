/*
 * Tests the replacement of whole files, singly through AtomicFile and several at once through
 * AtomicFileGroup. New content becomes visible at the target only on commit, and an object
 * destroyed without one leaves the target as it was. Many of the tests count the entries of their
 * folder afterwards, so a forgotten temporary file shows up as one too many.
 */
#include "platform/com/atomicfile.h"
#include "platform/com/atomicfilegroup.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/platform/com/testenv.h"

namespace {

// Counts the direct entries, hidden files and subfolders included; an empty folder gives 0.
std::size_t filesin(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++n;
  }
  return n;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  fixtures::TempFolder folder;
  const std::string target = folder.file("out.bin");
  comtest::writefile(target, "old contents that are longer");
  // New files usually get 0600 or 0644, so finding 0640 afterwards shows that the mode was taken
  // over from the old file.
  chmod(target.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(com::writefileatomically(target, "new", 3, &error)) << error;
  EXPECT_EQ(comtest::readfile(target), "new");
  EXPECT_EQ(filesin(folder.path()), 1u);
  struct stat st {};
  stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u); // the old file's permissions stay
}

TEST(AtomicFile, DiscardedOrFailedWritesLeaveTheTargetAlone) {
  fixtures::TempFolder folder;
  const std::string target = folder.file("keep.txt");
  comtest::writefile(target, "keep");
  {
    // The inner block ends the object's life before the checks, so they see what its destructor
    // leaves behind.
    com::AtomicFile file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("partial", 7));
    // destroyed without commit
  }
  EXPECT_EQ(comtest::readfile(target), "keep");
  EXPECT_EQ(filesin(folder.path()), 1u);

  std::string error;
  EXPECT_FALSE(com::writefileatomically(folder.file("missing/x.txt"), "x", 1, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(com::writefileatomically("", "x", 1, &error));
}

TEST(AtomicFile, MappedViewIsWrittenOnCommit) {
  fixtures::TempFolder folder;
  const std::string target = folder.file("mapped.bin");
  com::AtomicFile file(target);
  ASSERT_TRUE(file.open());
  std::uint8_t* view = file.mapview(4);
  ASSERT_NE(view, nullptr);
  std::memcpy(view, "BM\x01\x02", 4);
  EXPECT_FALSE(std::filesystem::exists(target)); // nothing visible before commit
  ASSERT_TRUE(file.commit()) << file.error();
  EXPECT_EQ(comtest::readfile(target), std::string("BM\x01\x02", 4));
}

// A view whose pages the disk cannot hold would fault (SIGBUS) when written:
// mapview refuses it instead. Needs a small file system of its own, so it runs
// only where this process may mount one.
TEST(AtomicFile, AViewTheDiskCannotHoldIsRefused) {
  fixtures::TempFolder folder;
  const std::string small = folder.file("small");
  ASSERT_TRUE(std::filesystem::create_directory(small));
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "cannot mount a file system here";
  // Unmounts on every way out of the test. It is declared after folder and so destroyed first,
  // which takes the mount away before the folder goes. MNT_DETACH detaches it even while something
  // still uses it.
  struct Unmount {
    const std::string& path;
    ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
  } unmount{small};
  constexpr std::size_t size = 1 << 20; // far more than the 16 KiB the file system holds

  // Runs in a child process because a SIGBUS would end the whole test program. The inner block
  // destroys the AtomicFile before _Exit, which runs no destructors itself; otherwise the
  // temporary file could stay behind. Exit code 0 means that no view was handed out.
  EXPECT_EXIT(
      {
        bool refused = false;
        {
          com::AtomicFile file(small + "/big.bin");
          std::uint8_t* view = file.open() ? file.mapview(size) : nullptr;
          if (view)
            std::memset(view, 0xAB, size);
          refused = view == nullptr;
        }
        std::_Exit(refused ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(filesin(small), 0u); // the child's temporary is gone with it
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  fixtures::TempFolder folder;
  const std::string real = folder.file("real.txt");
  const std::string link = folder.file("link.txt");
  comtest::writefile(real, "a");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(com::writefileatomically(link, "b", 1));
  // Renaming a new file over the link would have turned it into a plain file and left the old
  // content in real.txt.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(comtest::readfile(real), "b");
}

} // namespace

namespace {

TEST(AtomicFileGroup, CommitPutsEveryFileInPlaceWhole) {
  fixtures::TempFolder folder;
  comtest::writefile(folder.file("a.bin"), "old a, longer than the new");
  com::AtomicFileGroup group;
  ASSERT_TRUE(group.add(folder.file("a.bin"), "new a", 5)) << group.error();
  ASSERT_TRUE(group.add(folder.file("b.bin"), "new b", 5)) << group.error();
  // Nothing is in place before the commit.
  EXPECT_EQ(comtest::readfile(folder.file("a.bin")), "old a, longer than the new");
  EXPECT_FALSE(std::filesystem::exists(folder.file("b.bin")));

  ASSERT_TRUE(group.commit()) << group.error();
  EXPECT_EQ(comtest::readfile(folder.file("a.bin")), "new a");
  EXPECT_EQ(comtest::readfile(folder.file("b.bin")), "new b");
  // Just the two targets: the group has left no temporary files.
  EXPECT_EQ(filesin(folder.path()), 2u);
}

TEST(AtomicFileGroup, AFailedOrDroppedGroupLeavesEveryTargetAsItWas) {
  fixtures::TempFolder folder;
  comtest::writefile(folder.file("keep.bin"), "keep");
  {
    com::AtomicFileGroup group;
    ASSERT_TRUE(group.add(folder.file("keep.bin"), "changed", 7));
    // The parent folder is absent, hence ENOENT. The failed file is not counted, so size() stays
    // at 1 for the file added before it.
    EXPECT_FALSE(group.add(folder.file("missing/x.bin"), "x", 1));
    EXPECT_EQ(group.errorcode(), ENOENT);
    EXPECT_FALSE(group.error().empty());
    EXPECT_EQ(group.size(), 1u);
    // destroyed without commit
  }
  EXPECT_EQ(comtest::readfile(folder.file("keep.bin")), "keep");
  EXPECT_EQ(filesin(folder.path()), 1u);
}

} // namespace
