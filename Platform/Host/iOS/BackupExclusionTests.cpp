#include "Platform/Host/iOS/BackupExclusion.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{
// A file in a fresh temporary folder, removed at the end of the test.
class BackupExclusionFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/nuvex-backup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Folder = pattern;
        m_Path = m_Folder + "/save.dat";
        FILE* file = fopen(m_Path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        fclose(file);
    }
    void TearDown() override
    {
        unlink(m_Path.c_str());
        rmdir(m_Folder.c_str());
    }

    // The attribute's bytes, or -1 when it is absent.
    int ReadMark() const
    {
        unsigned char value[4] = {};
        const ssize_t size = getxattr(m_Path.c_str(), kBackupExclusionAttribute, value, sizeof(value));
        if (size < 0)
            return -1;
        return size == 1 ? value[0] : 1000 + static_cast<int>(size);
    }

    std::string m_Folder;
    std::string m_Path;
};
}

TEST_F(BackupExclusionFile, SetsAndRemovesTheOneByteMark)
{
    if (setxattr(m_Path.c_str(), "user.nuvex-probe", "", 0, 0) != 0)
        GTEST_SKIP() << "the temporary folder's file system keeps no user attributes";
    removexattr(m_Path.c_str(), "user.nuvex-probe");

    EXPECT_EQ(-1, ReadMark());
    EXPECT_TRUE(SetBackupExclusionAttribute(m_Path.c_str(), true));
    EXPECT_EQ(1, ReadMark());
    EXPECT_TRUE(SetBackupExclusionAttribute(m_Path.c_str(), true)) << "setting twice is fine";
    EXPECT_TRUE(SetBackupExclusionAttribute(m_Path.c_str(), false));
    EXPECT_EQ(-1, ReadMark());
    EXPECT_TRUE(SetBackupExclusionAttribute(m_Path.c_str(), false)) << "nothing left to remove";
}

TEST_F(BackupExclusionFile, AnswersFalseWhereNoMarkCanBeKept)
{
    const std::string missing = m_Folder + "/missing.dat";
    EXPECT_FALSE(SetBackupExclusionAttribute(missing.c_str(), true));
    EXPECT_FALSE(SetBackupExclusionAttribute(missing.c_str(), false));
    EXPECT_FALSE(SetBackupExclusionAttribute("", true));
    EXPECT_FALSE(SetBackupExclusionAttribute(nullptr, true));
    // The process file system keeps no user attributes.
    EXPECT_FALSE(SetBackupExclusionAttribute("/proc/self/status", true));
    EXPECT_FALSE(SetBackupExclusionAttribute("/proc/self/status", false));
}
