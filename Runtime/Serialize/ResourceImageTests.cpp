#include "Runtime/Serialize/ResourceImage.h"
#include <gtest/gtest.h>
#include <string>
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
const char kResourceImageTestMessage[] = "Resource image couldn't be loaded completely";

class ResourceImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        m_FileSystem.Get().Mount(&m_Scripted);
    }
    void TearDown() override { m_FileSystem.Get().Unmount(&m_Scripted); }

    ScopedFileSystem m_FileSystem;
    shelltest::ScopedTemporaryFolder m_Folder;
    // Files whose size it reports but whose bytes it cannot read.
    ScriptedFileSystemHandler m_Scripted{"Scripted", "scripted:"};
};

TEST_F(ResourceImageTest, LoadsTheWholeFile)
{
    const std::string path = m_Folder.WriteFile("level0.resS", std::string("resource bytes"));
    LogCapture log;
    ResourceImage image(path.c_str());
    ASSERT_EQ(image.GetSize(), 14u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.GetData()), image.GetSize()), "resource bytes");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(image.GetData()) % 16, 0u);
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(ResourceImageTest, AnUnreadableFileIsReportedAndZeroed)
{
    m_Scripted.files["scripted:/broken.res"] = 64;
    LogCapture log;
    ResourceImage image("scripted:/broken.res");
    ASSERT_EQ(image.GetSize(), 64u);
    for (uint32_t i = 0; i < image.GetSize(); ++i)
        ASSERT_EQ(image.GetData()[i], 0) << "no stale heap bytes at " << i;
    EXPECT_EQ(log.Count(kResourceImageTestMessage), 1);

    LogCapture missing;
    ResourceImage none(m_Folder.Child("missing.resG").c_str());
    EXPECT_EQ(none.GetSize(), 0u);
    EXPECT_EQ(missing.Count(kResourceImageTestMessage), 1);
}

TEST_F(ResourceImageTest, AFileOfFourGibibytesOrMoreIsRefusedNotCut)
{
    for (const uint64_t size : {uint64_t(1) << 32, (uint64_t(1) << 32) + 100})
    {
        m_Scripted.files["scripted:/huge.resS"] = size;
        LogCapture log;
        ResourceImage image("scripted:/huge.resS");
        EXPECT_EQ(image.GetSize(), 0u) << size << " would be cut to " << static_cast<uint32_t>(size);
        EXPECT_EQ(image.GetData(), nullptr);
        EXPECT_EQ(log.Count(kResourceImageTestMessage), 1);
    }
}
} // namespace
