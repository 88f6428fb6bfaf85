#include "Platform/Host/iOS/HostFileWriting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
TEST(HostFileWriting, TheFileIsReplacedWholeWithTheGivenRights)
{
    const std::string folder = testing::TempDir() + "host-file-writing";
    std::filesystem::remove_all(folder);
    const std::string path = folder + "/deeper/file.txt";
    ASSERT_TRUE(NSDataWriteToFileAtomically(path, "first", 0600));
    ASSERT_TRUE(NSDataWriteToFileAtomically(path, std::string("se\0cond", 7), 0600));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string("se\0cond", 7));
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
    EXPECT_FALSE(NSDataWriteToFileAtomically("", "x"));
    EXPECT_FALSE(NSDataWriteToFileAtomically("/proc/nuvex-no-such-folder/file", "x"));
    std::filesystem::remove_all(folder);
}
} // namespace
