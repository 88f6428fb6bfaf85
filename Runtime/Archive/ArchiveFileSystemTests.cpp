#include "Runtime/Archive/ArchiveFileSystem.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <xxhash.h>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
using archivetest::Bytes;

std::string ArchiveFileSystemTestText(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Archives written into a temporary folder, a registry, and the handler
// under test over the root "archive:/".
class ArchiveFileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }
    void TearDown() override
    {
        for (ArchiveStorageReader* reader : m_Owned)
            reader->Release();
    }

    std::string WriteArchive(const std::string& name, const std::vector<archivetest::File>& files,
                             const archivetest::FSOptions& options = archivetest::FSOptions())
    {
        return m_Folder.WriteFile(name, ArchiveFileSystemTestText(archivetest::MakeFSArchive(files, options)));
    }
    // A reader the test owns (as an asset bundle owns its reader).
    ArchiveStorageReader* OwnedReader(const std::string& path, const char* prefix)
    {
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        EXPECT_EQ(reader->ReadHeader(FileEntryData(path.c_str()), 0, true), kArchiveReadOk);
        reader->CloseFile();
        reader->SetMountPrefix(prefix);
        m_Owned.push_back(reader);
        return reader;
    }
    static std::string ReadWhole(FileSystemHandler& handler, const std::string& path)
    {
        FileEntryData entry(path.c_str());
        handler.AttachEntry(entry);
        if (!handler.Open(entry, kFileOpenRead, 0))
            return "<closed>";
        std::string text(static_cast<size_t>(handler.GetSize(entry)), '\0');
        uint64_t n = 0;
        handler.Read(entry, text.size(), text.data(), n);
        handler.Close(entry);
        return text.substr(0, static_cast<size_t>(n));
    }
    static std::set<std::string> List(ArchiveFileSystem& handler, const std::string& path, bool recursive)
    {
        FileEntryData entry(path.c_str());
        FileEntryList list;
        uint64_t total = 12345;
        std::set<std::string> names;
        if (!handler.Enumerate(entry, list, recursive, total, 0))
            names.insert("<failed>");
        EXPECT_EQ(total, 12345u) << "the byte total is not touched";
        for (size_t i = 0; i < list.size(); ++i)
            names.insert(std::string(list[i].path) + (list[i].isDirectory ? "/" : ""));
        return names;
    }

    ScopedFileSystem m_Registry;
    shelltest::ScopedTemporaryFolder m_Folder;
    std::vector<ArchiveStorageReader*> m_Owned;
};

const std::vector<archivetest::File> kArchiveFileSystemFiles = {
    {"CAB-one", archivetest::Contents(3000, 1), kArchiveNodeSerializedFile},
    {"CAB-one.resS", archivetest::Contents(700, 2, true), 0},
    {"folder", Bytes(), 1},
    {"folder/inner.txt", archivetest::Contents(90, 3), 0},
    {"folder/deeper/leaf.txt", archivetest::Contents(40, 4), 0},
};
} // namespace

TEST_F(ArchiveFileSystemTest, TheRootLosesOneTrailingSlashAndPathMountsHashWithTheirSeed)
{
    ArchiveFileSystem handler(kMemFile, "archive:/");
    EXPECT_STREQ(handler.GetRoot().c_str(), "archive:");
    EXPECT_STREQ(handler.GetName(), "Archive");
    EXPECT_STREQ(handler.ToAbsolutePath("CAB-one").c_str(), "archive:/CAB-one");
    EXPECT_STREQ(handler.GetFileName("archive:/a/b"), "archive:/a/b") << "answered unchanged";
    // The seed's 32-bit xxHash of the empty text.
    EXPECT_EQ(ArchivePathMountHash()(core::string()), XXH32(nullptr, 0, 2402751819u));
}

TEST_F(ArchiveFileSystemTest, AnArchivePathMountsOnceAndItsNodesOpenUnderTheMountFolder)
{
    const std::string path = WriteArchive("data.nuvex3d", kArchiveFileSystemFiles);
    ArchiveFileSystem handler(kMemFile, m_Folder.Path().c_str());
    EXPECT_FALSE(handler.HasArchives());
    ASSERT_TRUE(handler.MountArchiveFile(path.c_str(), nullptr));
    EXPECT_FALSE(handler.MountArchiveFile(path.c_str(), "other/")) << "the same path is mounted once";
    EXPECT_TRUE(handler.HasArchives());
    EXPECT_FALSE(handler.MountArchiveFile(m_Folder.Child("missing.nuvex3d").c_str(), nullptr));

    const std::string oneData = ArchiveFileSystemTestText(kArchiveFileSystemFiles[0].contents);
    EXPECT_EQ(ReadWhole(handler, m_Folder.Child("CAB-one")), oneData);
    EXPECT_EQ(ReadWhole(handler, "archive:/CAB-one"), "<closed>") << "this handler's root is the data folder";
    EXPECT_STREQ(handler.StripMountPrefix(m_Folder.Child("folder/inner.txt").c_str()).c_str(), "folder/inner.txt");

    FileEntryData entry(m_Folder.Child("folder").c_str());
    EXPECT_TRUE(handler.Exists(entry));
    EXPECT_TRUE(handler.IsDirectory(entry));
    FileEntryData file(m_Folder.Child("CAB-one.resS").c_str());
    EXPECT_FALSE(handler.IsDirectory(file));
    EXPECT_EQ(handler.GetSize(file), 700u) << "the node's size without an open file";
    EXPECT_EQ(handler.GetModificationTime(file), 0);
    core::string parent;
    EXPECT_TRUE(handler.GetParentDirectory(m_Folder.Child("folder/inner.txt").c_str(), parent));
    EXPECT_STREQ(parent.c_str(), m_Folder.Child("folder").c_str());
    EXPECT_FALSE(handler.GetParentDirectory(m_Folder.Child("nothing/inner.txt").c_str(), parent));
}

TEST_F(ArchiveFileSystemTest, PathsAreClaimedByTheRootOrAMountFolder)
{
    const std::string path = WriteArchive("sub/data.nuvex3d", kArchiveFileSystemFiles);
    ArchiveFileSystem handler(kMemFile, "archive:/");
    ASSERT_TRUE(handler.MountArchiveFile(path.c_str(), nullptr));
    struct Case
    {
        std::string path;
        bool claimed;
    };
    const Case cases[] = {
        {"archive:/CAB-one", true},
        {"archive:CAB-one", true},
        {m_Folder.Child("sub/CAB-one"), true},
        {m_Folder.Child("elsewhere/CAB-one"), false},
        {"arch", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(handler.HandlesPath(c.path.c_str()), c.claimed) << c.path;
        EXPECT_EQ(handler.IsAbsolutePath(c.path.c_str()), c.claimed) << c.path;
    }
}

TEST_F(ArchiveFileSystemTest, AnAddedReaderIsFoundWithAndWithoutTheSlashAfterTheRoot)
{
    const std::string path = WriteArchive("bundle", kArchiveFileSystemFiles);
    ArchiveFileSystem handler(kMemFile, "archive:/");
    ArchiveStorageReader* reader = OwnedReader(path, "CAB-one/");
    EXPECT_TRUE(handler.AddArchive(reader));
    const std::string expected = ArchiveFileSystemTestText(kArchiveFileSystemFiles[3].contents);
    EXPECT_EQ(ReadWhole(handler, "archive:/CAB-one/folder/inner.txt"), expected);
    EXPECT_EQ(ReadWhole(handler, "archive:CAB-one/folder/inner.txt"), expected);
    EXPECT_EQ(ReadWhole(handler, "archive:/folder/inner.txt"), "<closed>") << "keys carry the mount prefix";
    EXPECT_FALSE(handler.HandlesPath("CAB-one/folder")) << "an added reader has no mount folder";

    EXPECT_TRUE(handler.RemoveArchive(reader));
    EXPECT_FALSE(handler.HasArchives());
    EXPECT_EQ(ReadWhole(handler, "archive:/CAB-one/folder/inner.txt"), "<closed>");
    EXPECT_TRUE(handler.RemoveArchive(reader)) << "removing twice changes nothing";
}

TEST_F(ArchiveFileSystemTest, OpeningIsForReadingOnlyAndAVanishedArchiveRecordsAFailure)
{
    const std::string path = WriteArchive("bundle", kArchiveFileSystemFiles);
    ArchiveFileSystem handler(kMemFile, "archive:/");
    handler.AddArchive(OwnedReader(path, ""));

    const FileOpenMode writing[] = {kFileOpenWrite, kFileOpenReadWrite, kFileOpenAppend};
    for (FileOpenMode mode : writing)
    {
        FileEntryData entry("archive:/CAB-one");
        EXPECT_FALSE(handler.Open(entry, mode, 0));
        EXPECT_EQ(entry.GetError(), kFileSystemErrorNone) << "a write open leaves the error alone";
    }
    FileEntryData missing("archive:/nothing");
    EXPECT_FALSE(handler.Open(missing, kFileOpenRead, 0));
    EXPECT_EQ(missing.GetError(), kFileSystemErrorNone);

    // Content operations without an open file.
    FileEntryData closed("archive:/CAB-one");
    uint64_t n = 1;
    char byte = 0;
    EXPECT_FALSE(handler.Read(closed, 1, &byte, n));
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(handler.Close(closed));

    // Seek and position go to the open node.
    FileEntryData open("archive:/CAB-one.resS");
    ASSERT_TRUE(handler.Open(open, kFileOpenRead, 0));
    EXPECT_EQ(open.GetFileSystemHandler(), &handler);
    EXPECT_EQ(handler.GetSize(open), 700u);
    EXPECT_TRUE(handler.Seek(open, 100, kFileSeekBegin));
    EXPECT_EQ(handler.GetPosition(open), 100);
    EXPECT_FALSE(handler.Write(open, 1, &byte, n));
    EXPECT_TRUE(handler.Close(open));
    EXPECT_EQ(open.GetOpenState(), nullptr);

    // The archive file is gone: the node is known but cannot be read.
    shelltest::ScopedLogCapture log;
    ASSERT_EQ(std::remove(path.c_str()), 0);
    FileEntryData gone("archive:/CAB-one");
    EXPECT_FALSE(handler.Open(gone, kFileOpenRead, 0));
    EXPECT_EQ(gone.GetError(), kFileSystemErrorFailure);
    EXPECT_EQ(gone.GetOpenState(), nullptr);
}

TEST_F(ArchiveFileSystemTest, EnumerationListsKeysBelowAFolderInKeyOrder)
{
    const std::string path = WriteArchive("data.nuvex3d", kArchiveFileSystemFiles);
    ArchiveFileSystem handler(kMemFile, "archive:/");
    ASSERT_TRUE(handler.MountArchiveFile(path.c_str(), nullptr));
    const std::string folder = m_Folder.Path();
    EXPECT_EQ(List(handler, "archive:", false),
              (std::set<std::string>{folder + "/CAB-one", folder + "/CAB-one.resS", folder + "/folder/"}))
        << "absolute paths get the mount folder";
    EXPECT_EQ(List(handler, "archive:/folder", false), (std::set<std::string>{folder + "/folder/inner.txt"}));
    EXPECT_EQ(List(handler, "archive:/folder/", true),
              (std::set<std::string>{folder + "/folder/inner.txt", folder + "/folder/deeper/leaf.txt"}));
    EXPECT_EQ(List(handler, "folder", true), (std::set<std::string>{"folder/inner.txt", "folder/deeper/leaf.txt"}))
        << "a relative path lists keys";
    EXPECT_EQ(List(handler, "archive:/nothing", true), (std::set<std::string>{"<failed>"}));

    // An added reader has no mount folder: its absolute names begin with "/".
    ArchiveFileSystem bundles(kMemFile, "archive:/");
    bundles.AddArchive(OwnedReader(path, "CAB-x/"));
    EXPECT_EQ(List(bundles, "archive:/CAB-x/folder", false), (std::set<std::string>{"/CAB-x/folder/inner.txt"}));
}

TEST_F(ArchiveFileSystemTest, AWebArchiveBecomesListableOnceItsDirectoryArrives)
{
    const std::vector<archivetest::File> files = archivetest::SampleFiles();
    const std::string path = m_Folder.WriteFile(
        "web", ArchiveFileSystemTestText(archivetest::MakeLegacyStreamArchive(true, 3, files)));
    ArchiveStorageReader* reader = OwnedReader(path, "");
    ASSERT_FALSE(reader->IsDirectoryKnown());
    ArchiveFileSystem handler(kMemFile, "archive:/");
    handler.AddArchive(reader);
    FileEntryData node("archive:/CAB-sample");
    EXPECT_FALSE(handler.Exists(node));
    EXPECT_EQ(List(handler, "archive:", false), (std::set<std::string>{}));

    ASSERT_TRUE(reader->OpenFile());
    uint8_t start[4096];
    uint64_t n = 0;
    ASSERT_TRUE(reader->Read(0, sizeof(start), start, n));
    reader->CloseFile();
    ASSERT_TRUE(reader->IsDirectoryKnown());
    EXPECT_TRUE(handler.Exists(node));
    EXPECT_EQ(List(handler, "CAB-sample", false).size(), 0u) << "a file has nothing below it";
    EXPECT_EQ(List(handler, "", false).size(), files.size());
}

TEST_F(ArchiveFileSystemTest, TheNativeRangeOfARawNodeIsTheArchiveFileItself)
{
    archivetest::FSOptions raw;
    raw.blockKind = kCompressionNone;
    const std::string path = WriteArchive("raw", kArchiveFileSystemFiles, raw);
    ArchiveFileSystem handler(kMemFile, "archive:/");
    handler.AddArchive(OwnedReader(path, ""));
    FileEntryData entry("archive:/CAB-one.resS");
    core::string nativePath;
    uint64_t offset = 0, size = 0;
    ASSERT_TRUE(handler.GetNativeFileRange(entry, nativePath, offset, size));
    EXPECT_STREQ(nativePath.c_str(), path.c_str());
    EXPECT_EQ(size, 700u);
    FileEntryData missing("archive:/nothing");
    EXPECT_FALSE(handler.GetNativeFileRange(missing, nativePath, offset, size));
}

// The player's data archive through the registry.
class ArchiveFileSystemPlayerDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Previous = GetFileSystemPluginServices();
        InstallArchiveFileSystemServices();
        ASSERT_TRUE(m_Folder.IsValid());
    }
    void TearDown() override { SetFileSystemPluginServices(m_Previous); }

    FileSystemPluginServices m_Previous;
    shelltest::ScopedTemporaryFolder m_Folder;
};

TEST_F(ArchiveFileSystemPlayerDataTest, TheDataArchiveIsAskedBeforeTheLocalFiles)
{
    const Bytes fromArchive = archivetest::Contents(500, 9);
    const std::string archive = m_Folder.WriteFile(
        "data.nuvex3d",
        ArchiveFileSystemTestText(archivetest::MakeFSArchive({{"level0", fromArchive, kArchiveNodeSerializedFile}})));
    m_Folder.WriteFile("level0", "loose level");
    m_Folder.WriteFile("loose.txt", "only loose");
    ScopedFileSystem registry;
    {
        ScopedConsoleCapture console;
        EXPECT_TRUE(registry.Get().MountPlayerDataArchive(m_Folder.Path().c_str(), archive.c_str()));
        EXPECT_EQ(console.Get(), (std::vector<std::string>{"Loading player data from " + archive + "\n"}));
    }
    ASSERT_NE(registry.Get().GetArchiveHandler(), nullptr);
    EXPECT_STREQ(registry.Get().GetArchiveHandler()->GetName(), "Archive");

    FileAccessor level;
    ASSERT_TRUE(level.Open(m_Folder.Child("level0").c_str(), kFileOpenRead));
    std::string text(static_cast<size_t>(level.GetSize()), '\0');
    uint64_t n = 0;
    ASSERT_TRUE(level.Read(text.size(), text.data(), n));
    EXPECT_EQ(text, ArchiveFileSystemTestText(fromArchive));
    FileAccessor loose;
    ASSERT_TRUE(loose.Open(m_Folder.Child("loose.txt").c_str(), kFileOpenRead));
    EXPECT_EQ(loose.GetSize(), 10u);
}

TEST_F(ArchiveFileSystemPlayerDataTest, AnUnreadableDataArchiveIsReported)
{
    const std::string archive = m_Folder.WriteFile("data.nuvex3d", "NuvexFS but nothing after it");
    ScopedFileSystem registry;
    shelltest::ScopedLogCapture log;
    ScopedConsoleCapture console;
    EXPECT_FALSE(registry.Get().MountPlayerDataArchive(m_Folder.Path().c_str(), archive.c_str()));
    const std::vector<std::string> lines = console.Get();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Loading player data from " + archive + "\n");
    EXPECT_EQ(lines[1].rfind("Unable to read header from archive file: " + archive, 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "Failed to install Player data archive: " + archive + "!\n");
}
