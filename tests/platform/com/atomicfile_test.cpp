#include "platform/com/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "tests/platform/com/testenv.h"

namespace {

std::size_t filesin(const std::string& folder)
{
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary)
{
    comtest::TempFolder folder;
    const std::string target = folder.file("out.bin");
    comtest::writefile(target, "old contents that are longer");
    chmod(target.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(com::writefileatomically(target, "new", 3, &error)) << error;
    EXPECT_EQ(comtest::readfile(target), "new");
    EXPECT_EQ(filesin(folder.path()), 1u);
    struct stat st{};
    stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions stay
}

TEST(AtomicFile, DiscardedOrFailedWritesLeaveTheTargetAlone)
{
    comtest::TempFolder folder;
    const std::string target = folder.file("keep.txt");
    comtest::writefile(target, "keep");
    {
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

TEST(AtomicFile, MappedViewIsWrittenOnCommit)
{
    comtest::TempFolder folder;
    const std::string target = folder.file("mapped.bin");
    com::AtomicFile file(target);
    ASSERT_TRUE(file.open());
    std::uint8_t* view = file.mapview(4);
    ASSERT_NE(view, nullptr);
    std::memcpy(view, "BM\x01\x02", 4);
    EXPECT_FALSE(std::filesystem::exists(target));  // nothing visible before commit
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(comtest::readfile(target), std::string("BM\x01\x02", 4));
}

TEST(AtomicFile, WritesThroughASymbolicLink)
{
    comtest::TempFolder folder;
    const std::string real = folder.file("real.txt");
    const std::string link = folder.file("link.txt");
    comtest::writefile(real, "a");
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(com::writefileatomically(link, "b", 1));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(comtest::readfile(real), "b");
}

}  // namespace
