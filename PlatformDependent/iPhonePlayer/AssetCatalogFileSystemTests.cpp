#include "PlatformDependent/iPhonePlayer/AssetCatalogFileSystem.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostDataAsset.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
class AssetCatalogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Bundle.Path() + "/DataAssets/Sounds");
        std::ofstream(m_Bundle.Path() + "/DataAssets/Sounds/Cheer", std::ios::binary) << std::string(100, 'c');
        std::ofstream(m_Bundle.Path() + "/DataAssets/Secret", std::ios::binary) << "top";
        SetHostDataAssetFolder((m_Bundle.Path() + "/DataAssets").c_str());
    }
    void TearDown() override { SetHostDataAssetFolder(""); }

    shelltest::ScopedTemporaryFolder m_Bundle;
    AssetCatalogFileSystemHandler m_Handler{"res:"};
};

TEST(AssetCatalogNameTest, ThePrefixAndTheSlashesAfterItAreSkipped)
{
    for (const char* path : {"res:Sounds/Cheer", "res:/Sounds/Cheer", "res://Sounds/Cheer"})
        EXPECT_EQ(AssetCatalogNameFromPath("res:", path), core::string("Sounds/Cheer")) << path;
    EXPECT_EQ(AssetCatalogNameFromPath("res:", "re/x"), core::string("x")) << "skipping stops at the first difference";
}

TEST_F(AssetCatalogTest, ReadsClampToTheEndAndMoveThePosition)
{
    FileEntryData entry("res:/Sounds/Cheer");
    ASSERT_TRUE(m_Handler.Open(entry, kFileOpenRead, 0));
    EXPECT_EQ(entry.GetFileSystemHandler(), &m_Handler);
    EXPECT_EQ(m_Handler.GetSize(entry), 100u);
    char buffer[128] = {};
    uint64_t read = 0;
    ASSERT_TRUE(m_Handler.ReadAt(entry, 90, 100, buffer, read));
    EXPECT_EQ(read, 10u);
    EXPECT_EQ(buffer[9], 'c');
    EXPECT_EQ(m_Handler.GetPosition(entry), 100);
    ASSERT_TRUE(m_Handler.Read(entry, 100, buffer, read));
    EXPECT_EQ(read, 0u);
    EXPECT_TRUE(m_Handler.Close(entry));
    EXPECT_FALSE(m_Handler.Close(entry)) << "not open any more";
    EXPECT_FALSE(m_Handler.Read(entry, 1, buffer, read));
}

TEST_F(AssetCatalogTest, SeeksWithinTheDataOnly)
{
    FileEntryData entry("res:Sounds/Cheer");
    ASSERT_TRUE(m_Handler.Open(entry, kFileOpenRead, 0));
    EXPECT_TRUE(m_Handler.Seek(entry, 100, kFileSeekBegin));
    EXPECT_FALSE(m_Handler.Seek(entry, 101, kFileSeekBegin));
    EXPECT_EQ(m_Handler.GetPosition(entry), 100) << "a failed seek keeps the position";
    EXPECT_TRUE(m_Handler.Seek(entry, 30, kFileSeekEnd));
    EXPECT_EQ(m_Handler.GetPosition(entry), 70);
    EXPECT_TRUE(m_Handler.Seek(entry, -20, kFileSeekCurrent));
    EXPECT_EQ(m_Handler.GetPosition(entry), 50);
    EXPECT_TRUE(m_Handler.Seek(entry, 5, static_cast<FileSeekOrigin>(0)));
    EXPECT_EQ(m_Handler.GetPosition(entry), 0) << "another origin rewinds";
    m_Handler.Close(entry);
}

TEST_F(AssetCatalogTest, MissingAssetsAndOtherModesAreRefused)
{
    FileEntryData missing("res:Sounds/Boo");
    EXPECT_FALSE(m_Handler.Open(missing, kFileOpenRead, 0));
    EXPECT_FALSE(m_Handler.Exists(missing));
    EXPECT_EQ(m_Handler.GetSize(missing), 0u);
    FileEntryData present("res:Secret");
    EXPECT_TRUE(m_Handler.Exists(present));
    EXPECT_EQ(m_Handler.GetSize(present), 3u) << "opened for the query only";
    EXPECT_EQ(present.GetOpenState(), nullptr);
    EXPECT_FALSE(m_Handler.Open(present, kFileOpenWrite, 0));
    FileEntryData outside("res:../DataAssets/Secret");
    EXPECT_FALSE(m_Handler.Exists(outside)) << "names never leave the assets";
}

TEST_F(AssetCatalogTest, ModifyingOperationsFailWithNotSupported)
{
    FileEntryData entry("res:Secret");
    EXPECT_FALSE(m_Handler.CreateDirectory(entry));
    EXPECT_EQ(entry.GetError(), kFileSystemErrorNotSupported);
    entry.SetError(kFileSystemErrorNone);
    EXPECT_FALSE(m_Handler.Delete(entry, false));
    EXPECT_EQ(entry.GetError(), kFileSystemErrorNotSupported);
    EXPECT_TRUE(m_Handler.Lock(entry, kFileLockExclusive));
    EXPECT_STREQ(m_Handler.GetName(), "AssetCatalog");
    EXPECT_TRUE(m_Handler.HandlesPath("res:anything"));
    EXPECT_FALSE(m_Handler.HandlesPath("/res:anything"));
    EXPECT_EQ(m_Handler.ToAbsolutePath("Sounds/Cheer"), core::string("res:/Sounds/Cheer"));
}

TEST_F(AssetCatalogTest, WithoutTheAssetFolderTheCatalogIsNotAvailable)
{
    SetHostDataAssetFolder((m_Bundle.Path() + "/Missing").c_str());
    ScopedConsoleCapture console;
    FileEntryData entry("res:Secret");
    EXPECT_FALSE(m_Handler.Open(entry, kFileOpenRead, 0));
    ASSERT_EQ(console.Get().size(), 1u);
    EXPECT_EQ(console.Get()[0], "Asset catalog file system is available since iOS9 (path: \"res:Secret\")\n");
}

TEST_F(AssetCatalogTest, TheRegistryRoutesResPathsToTheCatalog)
{
    ScopedFileSystem files;
    ASSERT_TRUE(GetFileSystem()->Mount(&m_Handler));
    EXPECT_EQ(GetFileSystem()->FindHandler("res:Secret"), &m_Handler);
    EXPECT_NE(GetFileSystem()->FindHandler("/tmp/x"), &m_Handler);
    GetFileSystem()->Unmount(&m_Handler);
}
} // namespace
