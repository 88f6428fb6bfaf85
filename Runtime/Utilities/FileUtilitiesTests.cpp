#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/File/FileEntryData.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/FileTestFileSystem.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
using filetests::MemoryTestFileSystem;
using filetests::ScopedMount;
using shelltest::ScopedTemporaryFolder;

std::string FileUtilitiesReadLocal(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A registry with the local files (in a temporary folder) and a second
// handler over "test:" in memory.
class FileUtilities : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }

    std::string Local(const std::string& relative) const { return m_Folder.Child(relative); }

    ScopedFileSystem m_FileSystem;
    ScopedTemporaryFolder m_Folder;
    MemoryTestFileSystem m_Memory{"test:"};
    ScopedMount m_Mount{m_Memory};
};

TEST_F(FileUtilities, IsDirectoryCreatedOnlyForExistingFolders)
{
    std::string file = m_Folder.WriteFile("file.txt", "x");
    EXPECT_TRUE(IsDirectoryCreated(m_Folder.Path().c_str()));
    EXPECT_FALSE(IsDirectoryCreated(file.c_str()));
    EXPECT_FALSE(IsDirectoryCreated(m_Folder.Child("missing").c_str()));
    EXPECT_FALSE(IsDirectoryCreated(""));
    EXPECT_FALSE(IsDirectoryCreated(nullptr));
}

TEST_F(FileUtilities, CreateDirectoryRecursiveCreatesMissingParents)
{
    std::string nested = m_Folder.Child("a/b/c");
    EXPECT_TRUE(CreateDirectoryRecursive(nested.c_str()));
    EXPECT_TRUE(IsDirectoryCreated(nested.c_str()));
    EXPECT_TRUE(CreateDirectoryRecursive(nested.c_str())) << "an existing folder counts as success";

    EXPECT_TRUE(CreateDirectoryRecursive("test:/x/y/z")) << "three missing levels of another handler";
    EXPECT_TRUE(m_Memory.HasDirectory("test:/x"));
    EXPECT_TRUE(m_Memory.HasDirectory("test:/x/y"));
    EXPECT_TRUE(m_Memory.HasDirectory("test:/x/y/z"));
}

TEST_F(FileUtilities, CreateDirectoryRecursiveFailsWhereAParentCannotBeMade)
{
    std::string file = m_Folder.WriteFile("file.txt", "x");
    EXPECT_FALSE(CreateDirectoryRecursive((file + "/child").c_str())) << "a parent that is a file";
    EXPECT_FALSE(CreateDirectoryRecursive(file.c_str())) << "the path is a file";
    EXPECT_FALSE(CreateDirectoryRecursive(""));
    EXPECT_FALSE(CreateDirectoryRecursive(nullptr));
}

TEST_F(FileUtilities, QueriesTellFilesFromFolders)
{
    const std::string file = m_Folder.WriteFile("file.txt", "12345");
    const std::string missing = Local("missing");
    struct Case
    {
        std::string path;
        bool directory;
        bool file;
        bool either;
        uint64_t length;
    };
    const Case cases[] = {
        {m_Folder.Path(), true, false, true, 0},
        {file, false, true, true, 5},
        {missing, false, false, false, 0},
        {"", false, false, false, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsDirectoryCreated(c.path.c_str()), c.directory) << c.path;
        EXPECT_EQ(IsFileCreated(c.path.c_str()), c.file) << c.path;
        EXPECT_EQ(IsFileOrDirectoryCreated(c.path.c_str()), c.either) << c.path;
        if (!c.directory && !c.path.empty())
        {
            EXPECT_EQ(GetFileLength(c.path.c_str()), c.length) << c.path;
        }
    }
    EXPECT_TRUE(IsAbsolutePathText("/tmp"));
    EXPECT_TRUE(IsAbsolutePathText("test:/a")) << "the mounted handler calls its own paths absolute";
    EXPECT_FALSE(IsAbsolutePathText("relative/path"));
}

TEST_F(FileUtilities, RelativePathsAreTakenFromTheCurrentDirectory)
{
    FileSystem::SetCurrentDirectory(m_Folder.Path().c_str());
    EXPECT_EQ(GetAbsolutePath("sub/file.txt"), core::string((m_Folder.Path() + "/sub/file.txt").c_str()));
    ASSERT_TRUE(CreateDirectoryRecursive("sub"));
    EXPECT_TRUE(std::filesystem::is_directory(Local("sub")));
    ClearCurrentDirectory();
    EXPECT_TRUE(FileSystem::GetCurrentDirectory().empty());
}

TEST_F(FileUtilities, CreateDirectoryAtPathOnAnExistingFileAnswersFalseSilently)
{
    const std::string file = m_Folder.WriteFile("file.txt", "x");
    ScopedConsoleCapture console;
    LogCapture log;
    EXPECT_FALSE(CreateDirectoryAtPath(file.c_str()));
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "nothing is created or replaced";
    EXPECT_TRUE(console.Get().empty());
    EXPECT_EQ(log.Size(), 0u);
    EXPECT_TRUE(CreateDirectoryAtPath(m_Folder.Path().c_str())) << "an existing folder";
}

TEST_F(FileUtilities, CreateDirectoryAtPathReportsAFailureOnTheConsole)
{
    m_Memory.failCreatePrefixes.push_back("test:/readonly");
    FileSystem::SetCurrentDirectory("/the/current/dir");
    ScopedConsoleCapture console;
    EXPECT_FALSE(CreateDirectoryAtPath("test:/readonly"));
    const std::vector<std::string> lines = console.Get();
    ASSERT_EQ(lines.size(), 1u);
    // The local handler keeps no error text on this platform.
    EXPECT_EQ(lines[0], "CreateDirectory 'test:/readonly' failed:  (current dir: /the/current/dir)\n");
}

TEST_F(FileUtilities, EnsureDirectoryMakesTheFolderOnlyWhenMissing)
{
    const std::string file = m_Folder.WriteFile("file.txt", "x");
    EXPECT_FALSE(EnsureDirectory(file.c_str(), true)) << "a file in the way";
    EXPECT_TRUE(EnsureDirectory(Local("one").c_str(), false));
    EXPECT_FALSE(EnsureDirectory(Local("two/three").c_str(), false)) << "the parent is missing";
    EXPECT_TRUE(EnsureDirectory(Local("two/three").c_str(), true));
    EXPECT_TRUE(std::filesystem::is_directory(Local("two/three")));
}

TEST_F(FileUtilities, DeleteAndCreateEmptyFile)
{
    const std::string file = m_Folder.WriteFile("file.txt", "x");
    EXPECT_TRUE(CreateEmptyFileAtPath(file.c_str())) << "an existing file is fine";
    EXPECT_EQ(FileUtilitiesReadLocal(file), "x") << "and is left alone";
    EXPECT_FALSE(CreateEmptyFileAtPath(m_Folder.Path().c_str())) << "a folder is not a file";
    EXPECT_TRUE(CreateEmptyFileAtPath(Local("empty.txt").c_str()));
    EXPECT_EQ(std::filesystem::file_size(Local("empty.txt")), 0u);

    m_Folder.WriteFile("tree/a/b.txt", "b");
    EXPECT_FALSE(DeleteAtPath(Local("nothing").c_str(), true));
    EXPECT_FALSE(DeleteAtPath(Local("tree").c_str(), false)) << "a folder with contents needs recursion";
    EXPECT_TRUE(DeleteAtPath(Local("tree").c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(Local("tree")));
    EXPECT_TRUE(DeleteFileOrDirectory(file.c_str()));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FileUtilities, FlagsAndLocksGoToTheHandler)
{
    m_Memory.AddFile("test:/f", "x");
    EXPECT_TRUE(SetFileFlagsAtPath("test:/f", 11, 3));
    EXPECT_EQ(m_Memory.calls.back(), "SetFileFlags 11 3 test:/f");
    const std::string file = m_Folder.WriteFile("file.txt", "x");
    EXPECT_FALSE(IsPathLocked(file.c_str()));
}

TEST_F(FileUtilities, FolderContentsAreListedInEachMode)
{
    m_Folder.WriteFile("list/b.txt", "b");
    m_Folder.WriteFile("list/a.txt", "a");
    m_Folder.WriteFile("list/sub/c.txt", "c");
    const std::string list = Local("list");
    struct Case
    {
        FolderContentsMode mode;
        std::string base;
        std::set<std::string> expected;
    };
    FileSystem::SetCurrentDirectory(m_Folder.Path().c_str());
    const Case cases[] = {
        {kFolderContentsFullPaths, "", {list + "/a.txt", list + "/b.txt", list + "/sub"}},
        {kFolderContentsRelativeToBase, list, {"a.txt", "b.txt", "sub"}},
        {kFolderContentsRelativeToBase, "/elsewhere", {list + "/a.txt", list + "/b.txt", list + "/sub"}},
        {kFolderContentsRelativeToCurrentDirectory, "", {"list/a.txt", "list/b.txt", "list/sub"}},
    };
    for (const Case& c : cases)
    {
        std::set<core::string> contents;
        EXPECT_TRUE(GetFolderContents(list.c_str(), contents, c.mode, c.base.c_str()));
        std::set<std::string> got;
        for (const core::string& path : contents)
            got.insert(path.c_str());
        EXPECT_EQ(got, c.expected) << "mode " << c.mode << " base " << c.base;
    }
    std::set<core::string> none;
    EXPECT_TRUE(GetFolderContents(Local("missing").c_str(), none, kFolderContentsFullPaths, ""));
    EXPECT_TRUE(none.empty());
}

TEST_F(FileUtilities, WholeFileReadsAndWrites)
{
    const std::string path = Local("whole.bin");
    const char data[] = "0123456789";
    ASSERT_TRUE(WriteBytesToFile(data, 10, path.c_str()));
    EXPECT_EQ(FileUtilitiesReadLocal(path), "0123456789");
    ASSERT_TRUE(WriteBytesToFile("ab", 2, path.c_str())) << "a second write truncates";
    EXPECT_EQ(FileUtilitiesReadLocal(path), "ab");

    core::string text("stale contents that must go", kMemTempAlloc);
    ASSERT_TRUE(ReadFileToString(text, path.c_str()));
    EXPECT_EQ(text, "ab");

    const std::string empty = m_Folder.WriteFile("empty.bin", "");
    EXPECT_TRUE(ReadFileToString(text, empty.c_str())) << "an empty file reads as an empty text";
    EXPECT_TRUE(text.empty());

    text = "stale";
    EXPECT_FALSE(ReadFileToString(text, Local("missing").c_str()));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.capacity(), 15u) << "the storage is freed (back to the inline text)";

    EXPECT_FALSE(WriteBytesToFile(data, 10, Local("no/such/folder/f").c_str()));

    ASSERT_TRUE(WriteBytesToFile(data, 10, "test:/mem.bin")) << "through another handler";
    EXPECT_EQ(m_Memory.Contents("test:/mem.bin"), "0123456789");
    m_Memory.failWrite.insert("test:/broken.bin");
    EXPECT_FALSE(WriteBytesToFile(data, 10, "test:/broken.bin"));
}

TEST_F(FileUtilities, ReadFileRangeReadsExactlyTheRange)
{
    const std::string path = m_Folder.WriteFile("range.bin", "0123456789");
    char buffer[4] = {};
    EXPECT_TRUE(ReadFileRange(path.c_str(), buffer, 3, 4));
    EXPECT_EQ(std::string(buffer, 4), "3456");
    EXPECT_FALSE(ReadFileRange(path.c_str(), buffer, 8, 4)) << "runs past the end";
    EXPECT_FALSE(ReadFileRange(Local("missing").c_str(), buffer, 0, 1));
}

TEST_F(FileUtilities, TemporaryCacheDirectoryIsTheBaseFollowedByAGuid)
{
    m_Memory.AddDirectory("test:/cache");
    const core::string made = CreateTemporaryCacheDirectory("test:/cache/tmp_", 3);
    ASSERT_EQ(made.size(), std::string("test:/cache/tmp_").size() + 32);
    EXPECT_EQ(std::string(made.c_str()).substr(0, 16), "test:/cache/tmp_");
    EXPECT_TRUE(m_Memory.HasDirectory(made.c_str()));
    EXPECT_NE(CreateTemporaryCacheDirectory("test:/cache/tmp_", 1), made) << "a new name every time";

    LogCapture log;
    EXPECT_TRUE(CreateTemporaryCacheDirectory("test:/cache/", 0).empty());
    EXPECT_EQ(log.Size(), 0u) << "no attempt, no message";
}

TEST_F(FileUtilities, TemporaryCacheDirectoryWarnsForEachFailedAttempt)
{
    m_Memory.existsPrefixes.push_back("test:/taken/");
    m_Memory.failCreatePrefixes.push_back("test:/readonly/");
    {
        LogCapture log;
        EXPECT_TRUE(CreateTemporaryCacheDirectory("test:/taken/", 3).empty());
        const std::vector<LogCapture::Entry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 3u);
        for (const LogCapture::Entry& e : entries)
        {
            EXPECT_EQ(e.message.substr(0, 33), "Temporary cache directory 'test:/");
            EXPECT_EQ(e.message.substr(e.message.size() - 8), "' exists");
            EXPECT_EQ(e.mode, kLogModeScriptingWarning);
        }
    }
    {
        LogCapture log;
        EXPECT_TRUE(CreateTemporaryCacheDirectory("test:/readonly/", 2).empty());
        const std::vector<LogCapture::Entry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 2u);
        const std::string prefix = "Failed to create temporary cache directory 'test:/readonly/";
        for (const LogCapture::Entry& e : entries)
        {
            EXPECT_EQ(e.message.substr(0, prefix.size()), prefix);
            EXPECT_EQ(e.message.size(), prefix.size() + 32u + 1u) << "a GUID's 32 digits and the closing quote";
            EXPECT_EQ(e.mode, kLogModeScriptingWarning);
        }
    }
}

TEST_F(FileUtilities, CopyAcrossHandlersCopiesTheWholeTree)
{
    m_Folder.WriteFile("src/a.txt", "alpha");
    m_Folder.WriteFile("src/sub/b.txt", std::string(200000, 'b'));
    m_Folder.WriteFile("src/empty.txt", "");
    FileEntryData from(Local("src").c_str());
    FileEntryData to("test:/dst");
    ASSERT_TRUE(CopyFileOrDirectory(from, to, 0));
    EXPECT_EQ(m_Memory.Contents("test:/dst/a.txt"), "alpha");
    EXPECT_EQ(m_Memory.Contents("test:/dst/sub/b.txt"), std::string(200000, 'b')) << "several 64 KiB pieces";
    EXPECT_TRUE(m_Memory.HasFile("test:/dst/empty.txt"));
    EXPECT_TRUE(std::filesystem::exists(Local("src/a.txt"))) << "a copy leaves the source";
}

TEST_F(FileUtilities, CopyWithinOneHandlerUsesItsOwnCopy)
{
    m_Memory.AddFile("test:/a", "x");
    FileEntryData from("test:/a");
    FileEntryData to("test:/b");
    ASSERT_TRUE(CopyFileOrDirectory(from, to, 0));
    EXPECT_EQ(m_Memory.Contents("test:/b"), "x");
    EXPECT_EQ(m_Memory.calls.back(), "Copy test:/a");
}

TEST_F(FileUtilities, CopyFlagsReplaceOrKeepExistingTargets)
{
    m_Folder.WriteFile("src/a.txt", "new a");
    m_Folder.WriteFile("src/b.txt", "new b");
    m_Memory.AddDirectory("test:/dst");
    m_Memory.AddFile("test:/dst/a.txt", "old a");
    m_Memory.AddFile("test:/dst/stray.txt", "stray");

    FileEntryData from(Local("src").c_str());
    FileEntryData to("test:/dst");
    ASSERT_TRUE(CopyFileOrDirectory(from, to, kFileMoveKeepExistingTargets));
    EXPECT_EQ(m_Memory.Contents("test:/dst/a.txt"), "old a") << "flag 4 keeps what is there";
    EXPECT_EQ(m_Memory.Contents("test:/dst/b.txt"), "new b") << "and adds what is missing";

    ASSERT_TRUE(CopyFileOrDirectory(from, to, kFileMoveReplace));
    EXPECT_EQ(m_Memory.Contents("test:/dst/a.txt"), "new a") << "flag 1 deletes the target first";
    EXPECT_FALSE(m_Memory.HasFile("test:/dst/stray.txt"));

    FileEntryData file(Local("src/a.txt").c_str());
    FileEntryData existing("test:/dst/b.txt");
    m_Memory.AddFile("test:/dst/b.txt", "kept");
    EXPECT_TRUE(CopyFileOrDirectory(file, existing, kFileMoveKeepExistingTargets));
    EXPECT_EQ(m_Memory.Contents("test:/dst/b.txt"), "kept") << "a single existing file with flag 4";
}

TEST_F(FileUtilities, CopyFailsWithoutAHandlerOrOnAFailedWrite)
{
    FileEntryData unbound;
    FileEntryData to("test:/x");
    EXPECT_FALSE(CopyFileOrDirectory(unbound, to, 0));

    m_Folder.WriteFile("a.txt", "a");
    FileEntryData from(Local("a.txt").c_str());
    m_Memory.failWrite.insert("test:/x");
    EXPECT_FALSE(CopyFileOrDirectory(from, to, 0));
    EXPECT_EQ(to.GetError(), kFileSystemErrorFailure);
}

TEST_F(FileUtilities, MoveWithinTheLocalHandlerRenames)
{
    m_Folder.WriteFile("a.txt", "a");
    FileEntryData from(Local("a.txt").c_str());
    FileEntryData to(Local("b.txt").c_str());
    LogCapture log;
    ASSERT_TRUE(MoveFileOrDirectory(from, to, 0));
    EXPECT_FALSE(std::filesystem::exists(Local("a.txt")));
    EXPECT_EQ(FileUtilitiesReadLocal(Local("b.txt")), "a");
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, MoveWithinAHandlerFallsBackToCopyOnlyForCrossDeviceOrUnsupported)
{
    struct Case
    {
        FileSystemError moveError;
        bool moved;
    };
    for (const Case c : {Case{kFileSystemErrorCrossDevice, true}, Case{kFileSystemErrorNotSupported, true},
                         Case{kFileSystemErrorAccessDenied, false}})
    {
        MemoryTestFileSystem memory("mem2:");
        ScopedMount mount(memory);
        memory.AddFile("mem2:/a", "data");
        memory.failMove["mem2:/a"] = c.moveError;
        FileEntryData from("mem2:/a");
        FileEntryData to("mem2:/b");
        EXPECT_EQ(MoveFileOrDirectory(from, to, 0), c.moved) << c.moveError;
        EXPECT_EQ(memory.HasFile("mem2:/a"), !c.moved) << c.moveError;
        EXPECT_EQ(memory.HasFile("mem2:/b"), c.moved) << c.moveError;
        if (c.moved)
        {
            EXPECT_EQ(memory.Contents("mem2:/b"), "data");
        }
    }
}

TEST_F(FileUtilities, MoveAcrossHandlersCopiesThenDeletesAFile)
{
    m_Folder.WriteFile("a.txt", "payload");
    FileEntryData from(Local("a.txt").c_str());
    FileEntryData to("test:/a.txt");
    LogCapture log;
    ASSERT_TRUE(MoveFileOrDirectory(from, to, 0));
    EXPECT_EQ(m_Memory.Contents("test:/a.txt"), "payload");
    EXPECT_FALSE(std::filesystem::exists(Local("a.txt")));
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, MoveAcrossHandlersStagesAFolderSourceUnderItsTmpName)
{
    m_Memory.AddDirectory("test:/src");
    m_Memory.AddFile("test:/src/a.txt", "a");
    m_Memory.AddDirectory("test:/src/sub");
    m_Memory.AddFile("test:/src/sub/b.txt", "b");
    FileEntryData from("test:/src");
    FileEntryData to(Local("dst").c_str());
    ASSERT_TRUE(MoveFileOrDirectory(from, to, 0));
    EXPECT_EQ(FileUtilitiesReadLocal(Local("dst/a.txt")), "a");
    EXPECT_EQ(FileUtilitiesReadLocal(Local("dst/sub/b.txt")), "b");
    EXPECT_TRUE(m_Memory.Paths().empty()) << "source and staging folder are gone";
    const std::vector<std::string> expected = {"Move test:/src", "Delete recursive test:/src.tmp"};
    std::vector<std::string> moves;
    for (const std::string& call : m_Memory.calls)
        if (call.rfind("Move", 0) == 0 || call.rfind("Delete", 0) == 0)
            moves.push_back(call);
    EXPECT_EQ(moves, expected);
}

TEST_F(FileUtilities, MoveWithBackupReplacesTheTargetAndDropsTheBackup)
{
    m_Folder.WriteFile("new.txt", "new");
    m_Memory.AddFile("test:/target.txt", "old");
    FileEntryData from(Local("new.txt").c_str());
    FileEntryData to("test:/target.txt");
    LogCapture log;
    ASSERT_TRUE(MoveFileOrDirectory(from, to, kFileMoveKeepBackup));
    EXPECT_EQ(m_Memory.Contents("test:/target.txt"), "new");
    EXPECT_FALSE(m_Memory.HasFile("test:/target.txt.bak"));
    const std::vector<std::string>& calls = m_Memory.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Move test:/target.txt"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetFileFlags 11 3 test:/target.txt.bak"), calls.end())
        << "the backup is excluded from device backups";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Delete recursive test:/target.txt.bak"), calls.end());
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, MoveReportsABackupThatCannotBeDeleted)
{
    m_Folder.WriteFile("new.txt", "new");
    m_Memory.AddFile("test:/target.txt", "old");
    m_Memory.failDelete.insert("test:/target.txt.bak");
    FileEntryData from(Local("new.txt").c_str());
    FileEntryData to("test:/target.txt");
    LogCapture log;
    EXPECT_TRUE(MoveFileOrDirectory(from, to, kFileMoveKeepBackup)) << "the move itself worked";
    EXPECT_EQ(log.Count("Unable to delete backup after file move operation from '" + Local("new.txt") +
                        "' to 'test:/target.txt'."),
              1);
}

TEST_F(FileUtilities, FailedCopyBringsTheBackupBackWithoutAMessage)
{
    m_Folder.WriteFile("new.txt", "new");
    m_Memory.AddFile("test:/target.txt", "old");
    m_Memory.failWrite.insert("test:/target.txt");
    FileEntryData from(Local("new.txt").c_str());
    FileEntryData to("test:/target.txt");
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, kFileMoveKeepBackup));
    EXPECT_EQ(m_Memory.Contents("test:/target.txt"), "old") << "the earlier target is back";
    EXPECT_FALSE(m_Memory.HasFile("test:/target.txt.bak"));
    EXPECT_EQ(FileUtilitiesReadLocal(Local("new.txt")), "new") << "the source is kept";
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, FailedRollBackNamesTheBackup)
{
    m_Folder.WriteFile("new.txt", "new");
    m_Memory.AddFile("test:/target.txt", "old");
    m_Memory.failWrite.insert("test:/target.txt");
    m_Memory.failMove["test:/target.txt.bak"] = kFileSystemErrorAccessDenied;
    FileEntryData from(Local("new.txt").c_str());
    FileEntryData to("test:/target.txt");
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, kFileMoveKeepBackup));
    EXPECT_EQ(log.Count("Error while rolling data back after failed file move operation from '" + Local("new.txt") +
                        "' to 'test:/target.txt'. Backup is located at 'test:/target.txt.bak'"),
              1);
    EXPECT_EQ(m_Memory.Contents("test:/target.txt.bak"), "old");
}

TEST_F(FileUtilities, FailedCopyWhoseLeftoversCannotBeDeletedIsReported)
{
    m_Folder.WriteFile("new.txt", "new");
    m_Memory.failWrite.insert("test:/target.txt");
    m_Memory.failDelete.insert("test:/target.txt");
    FileEntryData from(Local("new.txt").c_str());
    FileEntryData to("test:/target.txt");
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, 0));
    EXPECT_EQ(log.Count("Unable to cleanup copied data after failed file move operation from '" + Local("new.txt") +
                        "' to 'test:/target.txt'."),
              1);
    EXPECT_TRUE(std::filesystem::exists(Local("new.txt")));
}

TEST_F(FileUtilities, SourceFileThatCannotBeDeletedUndoesTheCopy)
{
    m_Memory.AddFile("test:/a.txt", "a");
    m_Memory.failDelete.insert("test:/a.txt");
    FileEntryData from("test:/a.txt");
    FileEntryData to(Local("a.txt").c_str());
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, 0));
    EXPECT_TRUE(m_Memory.HasFile("test:/a.txt"));
    EXPECT_FALSE(std::filesystem::exists(Local("a.txt"))) << "the copy is taken back";
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, StagedFolderThatCannotBeDeletedIsCopiedBack)
{
    m_Memory.AddDirectory("test:/src");
    m_Memory.AddFile("test:/src/a.txt", "a");
    m_Memory.failDelete.insert("test:/src.tmp");
    FileEntryData from("test:/src");
    FileEntryData to(Local("dst").c_str());
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, 0));
    EXPECT_EQ(m_Memory.Contents("test:/src/a.txt"), "a") << "the source is restored from the copy";
    EXPECT_EQ(from.GetError(), kFileSystemErrorAccessDenied) << "the source takes the staging entry's error";
    EXPECT_EQ(log.Size(), 0u);
}

TEST_F(FileUtilities, StagedFolderThatCannotBeRestoredIsReported)
{
    m_Memory.AddDirectory("test:/src");
    m_Memory.AddFile("test:/src/a.txt", "a");
    m_Memory.failDelete.insert("test:/src.tmp");
    m_Memory.failWrite.insert("test:/src/a.txt");
    FileEntryData from("test:/src");
    FileEntryData to(Local("dst").c_str());
    LogCapture log;
    EXPECT_FALSE(MoveFileOrDirectory(from, to, 0));
    const std::string dst = Local("dst");
    EXPECT_EQ(log.Count("Error while rolling data back after failed file move operation from 'test:/src' to '" + dst +
                        "'. Backup is located at '" + dst + "'"),
              1);
    EXPECT_EQ(FileUtilitiesReadLocal(Local("dst/a.txt")), "a") << "the copy is where the message says";
}

TEST_F(FileUtilities, StagingFailureOtherThanCrossDeviceTakesTheCopyBack)
{
    m_Memory.AddDirectory("test:/src");
    m_Memory.AddFile("test:/src/a.txt", "a");
    m_Memory.failMove["test:/src"] = kFileSystemErrorAccessDenied;
    FileEntryData from("test:/src");
    FileEntryData to(Local("dst").c_str());
    EXPECT_FALSE(MoveFileOrDirectory(from, to, 0));
    EXPECT_FALSE(std::filesystem::exists(Local("dst")));
    EXPECT_TRUE(m_Memory.HasFile("test:/src/a.txt"));

    m_Memory.failMove["test:/src"] = kFileSystemErrorNotSupported;
    FileEntryData again("test:/src");
    EXPECT_TRUE(MoveFileOrDirectory(again, to, 0)) << "no staging: the source is deleted in place";
    EXPECT_FALSE(m_Memory.HasDirectory("test:/src"));
    EXPECT_EQ(FileUtilitiesReadLocal(Local("dst/a.txt")), "a");
}
}

TEST(FileUtilitiesWithoutRegistry, EverythingAnswersNothing)
{
    ASSERT_EQ(GetFileSystem(), nullptr) << "another test left a registry behind";
    EXPECT_TRUE(GetAbsolutePath("/a").empty());
    EXPECT_FALSE(IsDirectoryCreated("/"));
    EXPECT_FALSE(CreateDirectoryRecursive("/tmp"));
    EXPECT_EQ(GetFileLength("/"), 0u);
    core::string text("x");
    EXPECT_FALSE(ReadFileToString(text, "/etc/hostname"));
    EXPECT_TRUE(CreateTemporaryCacheDirectory("/tmp/", 2).empty());
}
