#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include "Modules/Video/VideoDataFileProvider.h"
#include "Runtime/File/FileSystemForTests.h"

namespace
{
class VideoDataFileProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char path[] = "/tmp/nuvexvideoproviderXXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        m_Path = path;
        std::string bytes;
        for (int i = 0; i < 1000; ++i)
            bytes.push_back(static_cast<char>(i % 256));
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), 1000);
        close(fd);
    }
    void TearDown() override { unlink(m_Path.c_str()); }

    ScopedFileSystem m_FileSystem;
    std::string m_Path;
};
}  // namespace

TEST_F(VideoDataFileProviderTest, ReadsAreLimitedToTheRegion)
{
    VideoDataFileProvider provider;
    ASSERT_TRUE(provider.Init(m_Path.c_str(), 100, 50));
    EXPECT_EQ(provider.GetSize(), 50u);
    unsigned char buffer[80] = {};
    EXPECT_EQ(provider.ReadAt(0, 10, buffer), 10u);
    EXPECT_EQ(buffer[0], 100);
    EXPECT_EQ(provider.ReadAt(40, 80, buffer), 10u) << "up to the region's end";
    EXPECT_EQ(buffer[9], 149);
    EXPECT_EQ(provider.ReadAt(50, 10, buffer), 0u);
}

TEST_F(VideoDataFileProviderTest, TheRegionIsClampedToTheFile)
{
    VideoDataFileProvider provider;
    ASSERT_TRUE(provider.Init(m_Path.c_str(), 900, 5000));
    EXPECT_EQ(provider.GetSize(), 100u);
    VideoDataFileProvider past;
    ASSERT_TRUE(past.Init(m_Path.c_str(), 5000, 10));
    EXPECT_EQ(past.GetSize(), 0u);
}

TEST_F(VideoDataFileProviderTest, AMissingFileFailsAndReadsNothing)
{
    VideoDataFileProvider provider;
    EXPECT_FALSE(provider.Init("/tmp/no/such/movie", 0, 10));
    unsigned char buffer[4];
    EXPECT_EQ(provider.ReadAt(0, 4, buffer), 0u);
}
