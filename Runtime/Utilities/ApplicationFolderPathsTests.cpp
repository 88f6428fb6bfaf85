#include "Runtime/Utilities/ApplicationFolderPaths.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace
{
using shelltest::FakePlatformShell;
using shelltest::ScopedPlatformShell;
using shelltest::ScopedTemporaryFolder;

class ApplicationFolderPaths : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }

    bool FolderIsEmpty() const { return std::filesystem::is_empty(m_Folder.Path()); }

    ScopedTemporaryFolder m_Folder;
    FakePlatformShell m_Shell;
    ScopedPlatformShell m_Installed{m_Shell};
    // Folders are made through the file layer, as in the player.
    ScopedFileSystem m_FileSystem;
};

TEST_F(ApplicationFolderPaths, DataAndStreamingFoldersFollowTheBundle)
{
    struct Case
    {
        const char* bundle;
        const char* data;
        const char* streaming;
    };
    const Case cases[] = {
        {"/var/app/Player.app", "/var/app/Player.app/Data", "/var/app/Player.app/Data/Raw"},
        {"/var/app/Player.app/", "/var/app/Player.app/Data", "/var/app/Player.app/Data/Raw"},
        {"", "Data", "Data/Raw"},
    };
    for (const Case& c : cases)
    {
        m_Shell.contentsPath = c.bundle;
        EXPECT_EQ(GetAppDataPath(), c.data) << c.bundle;
        EXPECT_EQ(GetStreamingAssetPath(), c.streaming) << c.bundle;
    }
}

TEST_F(ApplicationFolderPaths, SharedDataPathIsTheRelativeSharedFolder)
{
    EXPECT_EQ(GetSharedDataPath(), "Shared");
}

TEST_F(ApplicationFolderPaths, PersistentDataPathCreatesTheDocumentsFolderOnFirstRun)
{
    std::string documents = m_Folder.Child("home/Documents");
    m_Shell.documentsDirectory = documents;
    ASSERT_FALSE(IsDirectoryCreated(documents.c_str()));

    EXPECT_EQ(GetPersistentDataPath(), documents);
    EXPECT_TRUE(IsDirectoryCreated(documents.c_str()));
    EXPECT_EQ(GetPersistentDataPath(), documents) << "a second call answers the same folder";
}

TEST_F(ApplicationFolderPaths, TemporaryCachePathCreatesTheCachesFolder)
{
    std::string caches = m_Folder.Child("home/Library/Caches");
    m_Shell.cachesDirectory = caches;
    EXPECT_EQ(GetTemporaryCachePath(), caches);
    EXPECT_TRUE(IsDirectoryCreated(caches.c_str()));
}

TEST_F(ApplicationFolderPaths, WritableFolderIsEmptyWhenThePlatformGivesNone)
{
    m_Shell.documentsDirectory.reset();
    m_Shell.cachesDirectory = "";
    EXPECT_EQ(GetPersistentDataPath(), "");
    EXPECT_EQ(GetTemporaryCachePath(), "");
    EXPECT_TRUE(FolderIsEmpty()) << "nothing is created";
}

TEST_F(ApplicationFolderPaths, WritableFolderIsEmptyWhenItCannotBeCreated)
{
    std::string file = m_Folder.WriteFile("file.txt", "x");
    m_Shell.documentsDirectory = file + "/Documents";
    m_Shell.cachesDirectory = file;
    EXPECT_EQ(GetPersistentDataPath(), "");
    EXPECT_EQ(GetTemporaryCachePath(), "");
}
}
