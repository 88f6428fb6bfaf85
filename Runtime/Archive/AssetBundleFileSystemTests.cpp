#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/Archive/ArchiveFileSystem.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Two bundle archives on disk and their readers, mounted under their
// folders as loaded bundles are.
class AssetBundleFileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        m_First = Reader("first", "CAB-first/", {{"CAB-first", archivetest::Contents(400, 1), kArchiveNodeSerializedFile}});
        m_Second = Reader("second", "CAB-second/", {{"CAB-second", archivetest::Contents(300, 2), kArchiveNodeSerializedFile}});
    }
    void TearDown() override
    {
        DestroyAssetBundleFileSystem();
        m_First->Release();
        m_Second->Release();
    }
    ArchiveStorageReader* Reader(const std::string& name, const char* prefix, const std::vector<archivetest::File>& files)
    {
        const archivetest::Bytes bytes = archivetest::MakeFSArchive(files);
        const std::string path = m_Folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        EXPECT_EQ(reader->ReadHeader(FileEntryData(path.c_str()), 0, true), kArchiveReadOk);
        reader->CloseFile();
        reader->SetMountPrefix(prefix);
        return reader;
    }

    ScopedFileSystem m_Registry;
    shelltest::ScopedTemporaryFolder m_Folder;
    ArchiveStorageReader* m_First = nullptr;
    ArchiveStorageReader* m_Second = nullptr;
};
} // namespace

TEST_F(AssetBundleFileSystemTest, TheHandlerIsMountedOnlyWhileABundleIs)
{
    AssetBundleFileSystem* bundles = GetAssetBundleFileSystem();
    ASSERT_NE(bundles, nullptr);
    EXPECT_EQ(GetAssetBundleFileSystem(), bundles) << "one instance";
    EXPECT_STREQ(bundles->GetRoot().c_str(), "archive:/");
    EXPECT_STREQ(bundles->GetName(), "ArchiveRedirect");
    EXPECT_NE(m_Registry.Get().FindHandler("archive:/CAB-first/CAB-first"), bundles) << "no bundle: not claimed";

    EXPECT_TRUE(bundles->MountBundle(m_First));
    EXPECT_TRUE(bundles->MountBundle(m_Second));
    EXPECT_EQ(m_Registry.Get().FindHandler("archive:/CAB-first/CAB-first"), bundles);
    ASSERT_NE(bundles->GetInnerFileSystem(), nullptr);
    EXPECT_STREQ(bundles->GetInnerFileSystem()->GetRoot().c_str(), "archive:");

    bundles->UnmountBundle(m_First);
    EXPECT_TRUE(bundles->IsMounted()) << "the second bundle keeps it mounted";
    EXPECT_EQ(m_Registry.Get().FindHandler("archive:/CAB-second/CAB-second"), bundles);
    bundles->UnmountBundle(m_Second);
    EXPECT_FALSE(bundles->IsMounted());
    EXPECT_NE(m_Registry.Get().FindHandler("archive:/CAB-second/CAB-second"), bundles);
}

TEST_F(AssetBundleFileSystemTest, ABoundEntryLandsOnTheInnerArchiveHandler)
{
    AssetBundleFileSystem* bundles = GetAssetBundleFileSystem();
    bundles->MountBundle(m_First);
    FileEntryData entry("archive:/CAB-first/CAB-first");
    ASSERT_NE(entry.GetFileSystemHandler(), nullptr);
    EXPECT_STREQ(entry.GetFileSystemHandler()->GetName(), "Archive");
    EXPECT_EQ(entry.GetFileSystemHandler(), bundles->GetInnerFileSystem());

    FileAccessor file;
    ASSERT_TRUE(file.Open("archive:/CAB-first/CAB-first", kFileOpenRead));
    EXPECT_EQ(file.GetSize(), 400u);
    file.Close();

    // Its own content operations answer nothing; locking is not supported.
    FileEntryData raw("archive:/CAB-first/CAB-first");
    uint64_t n = 7;
    char byte;
    EXPECT_FALSE(bundles->Open(raw, kFileOpenRead, 0));
    EXPECT_FALSE(bundles->Read(raw, 1, &byte, n));
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(bundles->GetSize(raw), 0u);
    EXPECT_FALSE(bundles->Lock(raw, kFileLockShared));
    EXPECT_EQ(raw.GetError(), kFileSystemErrorNotSupported);
    bundles->UnmountBundle(m_First);
}

TEST_F(AssetBundleFileSystemTest, PathsNeedTheWholeRoot)
{
    AssetBundleFileSystem* bundles = GetAssetBundleFileSystem();
    bundles->MountBundle(m_First);
    EXPECT_TRUE(bundles->HandlesPath("archive:/CAB-first"));
    EXPECT_FALSE(bundles->HandlesPath("archive:CAB-first")) << "\"archive:\" without \"/\" is not claimed";
    EXPECT_NE(m_Registry.Get().FindHandler("archive:CAB-first/CAB-first"), bundles);
    EXPECT_STREQ(bundles->ToAbsolutePath("archive:/x").c_str(), "archive:/x");
    EXPECT_STREQ(bundles->ToAbsolutePath("CAB-first/x").c_str(), "archive:/CAB-first/x");
    bundles->UnmountBundle(m_First);
}

TEST_F(AssetBundleFileSystemTest, WithoutAnInnerFileSystemEntriesGoToTheLocalFiles)
{
    AssetBundleFileSystem* bundles = GetAssetBundleFileSystem();
    FileEntryData entry("archive:/x");
    bundles->AttachEntry(entry);
    EXPECT_STREQ(entry.GetFileSystemHandler()->GetName(), "Local");
    core::string nativePath;
    uint64_t offset = 0, size = 0;
    EXPECT_FALSE(bundles->GetNativeFileRange(entry, nativePath, offset, size));
    bundles->UnmountBundle(m_First) /* nothing happens */;
    EXPECT_FALSE(bundles->IsMounted());
}
