#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

namespace
{
using shelltest::ScopedTemporaryFolder;

std::string LocalReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned LocalPermissionBits(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0xFFFFu;
}

// A registry (children of deleted folders are bound through it), a
// temporary folder and a POSIX handler.
class LocalFileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }

    std::string Child(const std::string& relative) const { return m_Folder.Child(relative); }
    std::string Write(const std::string& relative, const std::string& contents) const { return m_Folder.WriteFile(relative, contents); }
    FileEntryData Entry(const std::string& path)
    {
        FileEntryData entry;
        entry.SetPath(path.c_str());
        m_Local.AttachEntry(entry);
        return entry;
    }

    ScopedFileSystem m_Registry;
    ScopedTemporaryFolder m_Folder;
    LocalFileSystemPosix m_Local;
};
}

TEST_F(LocalFileSystemTest, OpenModes)
{
    const std::string existing = Write("existing.txt", "abcdef");
    const std::string missing = Child("missing.txt");

    struct Case
    {
        const char* what;
        std::string path;
        FileOpenMode mode;
        bool opens;
        FileSystemError error;
    };
    const Case cases[] = {
        {"read a missing file", missing, kFileOpenRead, false, kFileSystemErrorNotFound},
        {"read an existing file", existing, kFileOpenRead, true, kFileSystemErrorNone},
        {"mode above 3 reads", existing, static_cast<FileOpenMode>(7), true, kFileSystemErrorNone},
        {"read a file in a missing folder", Child("nope/file"), kFileOpenRead, false, kFileSystemErrorNotFound},
        {"write into a missing folder", Child("nope/file"), kFileOpenWrite, false, kFileSystemErrorNotFound},
    };
    for (const Case& c : cases)
    {
        FileEntryData entry = Entry(c.path);
        EXPECT_EQ(c.opens, m_Local.Open(entry, c.mode, 0)) << c.what;
        EXPECT_EQ(c.error, entry.GetError()) << c.what;
        EXPECT_NE(entry.GetOpenState(), nullptr) << c.what << ": the open state exists even after a failure";
        EXPECT_EQ(entry.GetAccessorHandler(), &m_Local) << c.what;
        EXPECT_TRUE(m_Local.Close(entry)) << c.what;
        EXPECT_EQ(entry.GetOpenState(), nullptr) << c.what;
    }

    // Read-write creates a missing file and keeps an existing one.
    FileAccessor readWrite;
    ASSERT_TRUE(readWrite.Open(Entry(missing), kFileOpenReadWrite));
    EXPECT_TRUE(std::filesystem::exists(missing));
    FileAccessor readWriteExisting;
    ASSERT_TRUE(readWriteExisting.Open(Entry(existing), kFileOpenReadWrite));
    EXPECT_EQ(6u, readWriteExisting.GetSize());
    readWriteExisting.Close();

    // Write truncates; append adds after the existing bytes.
    uint64_t written = 0;
    FileAccessor append;
    ASSERT_TRUE(append.Open(Entry(existing), kFileOpenAppend));
    ASSERT_TRUE(append.Write(3, "ghi", written));
    append.Close();
    EXPECT_EQ(LocalReadWholeFile(existing), "abcdefghi");
    FileAccessor write;
    ASSERT_TRUE(write.Open(Entry(existing), kFileOpenWrite));
    ASSERT_TRUE(write.Write(2, "xy", written));
    write.Close();
    EXPECT_EQ(LocalReadWholeFile(existing), "xy");
    const std::string appended = Child("appended.txt");
    ASSERT_TRUE(append.Open(Entry(appended), kFileOpenAppend)) << "append creates a missing file";
    EXPECT_TRUE(std::filesystem::exists(appended));
}

TEST_F(LocalFileSystemTest, ReadWriteSeekAndSize)
{
    const std::string path = Child("data.bin");
    FileAccessor file;
    ASSERT_TRUE(file.Open(Entry(path), kFileOpenReadWrite));
    uint64_t count = 0;
    ASSERT_TRUE(file.Write(11, "hello world", count));
    EXPECT_EQ(11u, count);
    EXPECT_EQ(11, file.GetPosition());
    EXPECT_EQ(11u, file.GetSize());

    char buffer[16] = {};
    ASSERT_TRUE(file.Seek(0, kFileSeekBegin));
    ASSERT_TRUE(file.Read(5, buffer, count));
    EXPECT_EQ(std::string(buffer, count), "hello");
    ASSERT_TRUE(file.Seek(1, kFileSeekCurrent));
    ASSERT_TRUE(file.Read(16, buffer, count));
    EXPECT_EQ(std::string(buffer, count), "world") << "one read answers what there is";
    EXPECT_FALSE(file.Read(4, buffer, count)) << "the end of the file";
    EXPECT_EQ(0u, count);

    ASSERT_TRUE(file.Seek(-5, kFileSeekEnd)) << "the end origin adds the offset to the end";
    EXPECT_EQ(6, file.GetPosition());
    EXPECT_FALSE(file.Seek(-100, kFileSeekBegin));
    ASSERT_TRUE(file.ReadAt(4, 3, buffer, count));
    EXPECT_EQ(std::string(buffer, count), "o w");
    ASSERT_TRUE(file.WriteAt(0, 1, "J", count));
    ASSERT_TRUE(file.SetLength(5));
    EXPECT_EQ(5u, file.GetSize());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(LocalReadWholeFile(path), "Jello");

    // Nothing open: reads fail, the position is 0.
    FileEntryData closed = Entry(path);
    EXPECT_FALSE(m_Local.Read(closed, 1, buffer, count));
    EXPECT_EQ(0, m_Local.GetPosition(closed));
    EXPECT_FALSE(m_Local.Seek(closed, 0, kFileSeekBegin));
    FileEntryData missing = Entry(Child("missing"));
    EXPECT_EQ(0u, m_Local.GetSize(missing));
}

TEST_F(LocalFileSystemTest, PathQueries)
{
    const std::string file = Write("a/file.txt", "x");
    const std::string folder = Child("a");
    FileEntryData fileEntry = Entry(file);
    FileEntryData folderEntry = Entry(folder);
    FileEntryData missing = Entry(Child("missing"));

    EXPECT_TRUE(m_Local.Exists(fileEntry));
    EXPECT_TRUE(m_Local.Exists(folderEntry));
    EXPECT_FALSE(m_Local.Exists(missing));
    EXPECT_TRUE(m_Local.ExistsUnlessSkipped(fileEntry, 0));
    EXPECT_FALSE(m_Local.ExistsUnlessSkipped(fileEntry, 1));
    EXPECT_TRUE(m_Local.IsDirectory(folderEntry));
    EXPECT_FALSE(m_Local.IsDirectory(fileEntry));
    EXPECT_FALSE(m_Local.TestFileFlag4(fileEntry));
    EXPECT_TRUE(m_Local.HandlesPath("anything"));
    EXPECT_STREQ(m_Local.GetName(), "Local");

    struct utimbuf times = {1000000000, 1000000000};
    ASSERT_EQ(0, ::utime(file.c_str(), &times));
    EXPECT_EQ(1000000000ll * 10000000 + 621355968000000000ll, m_Local.GetModificationTime(fileEntry));
    EXPECT_EQ(0, m_Local.GetModificationTime(missing));
    ASSERT_TRUE(m_Local.TouchModificationTime(fileEntry));
    EXPECT_GT(m_Local.GetModificationTime(fileEntry), FileTimeTicksFromUnixSeconds(1000000000));

    EXPECT_FALSE(m_Local.IsReadOnly(fileEntry));
    ASSERT_TRUE(m_Local.SetReadOnly(fileEntry, true));
    EXPECT_TRUE(m_Local.IsReadOnly(fileEntry));
    EXPECT_EQ(0u, LocalPermissionBits(file) & 0222);
    ASSERT_TRUE(m_Local.SetReadOnly(fileEntry, false));
    EXPECT_FALSE(m_Local.IsReadOnly(fileEntry));
    EXPECT_FALSE(m_Local.SetReadOnly(missing, true));

    core::string native;
    uint64_t offset = 9;
    uint64_t size = 0;
    ASSERT_TRUE(m_Local.GetNativeFileRange(fileEntry, native, offset, size));
    EXPECT_STREQ(native.c_str(), file.c_str());
    EXPECT_EQ(0u, offset);
    EXPECT_EQ(1u, size);
    EXPECT_FALSE(m_Local.GetNativeFileRange(missing, native, offset, size));
    EXPECT_STREQ(m_Local.GetNativePath("/x/y").c_str(), "/x/y");

    FileEntryData resolved;
    FileEntryData dotted = Entry(folder + "/../a/./file.txt");
    ASSERT_TRUE(m_Local.ResolveRealPath(dotted, resolved));
    EXPECT_EQ(std::string(resolved.GetPath()), std::filesystem::canonical(file).string());
    EXPECT_FALSE(m_Local.ResolveRealPath(missing, resolved));
}

TEST_F(LocalFileSystemTest, ParentDirectoryAndFileNameTexts)
{
    struct ParentCase
    {
        const char* path;
        bool found;
        const char* parent;
    };
    const ParentCase parents[] = {
        {"a/b//", true, "a"},
        {"name", false, ""},
        {"/a", true, ""},
        {"C:\\data\\file", true, "C:/data"},
        {"/a/b/c", true, "/a/b"},
        {"///", false, ""},
    };
    for (const ParentCase& c : parents)
    {
        core::string parent;
        EXPECT_EQ(c.found, m_Local.GetParentDirectory(c.path, parent)) << c.path;
        if (c.found)
        {
            EXPECT_STREQ(parent.c_str(), c.parent) << c.path;
        }
    }

    struct NameCase
    {
        const char* path;
        const char* name;
    };
    const NameCase names[] = {{"bare", "bare"}, {"dir\\file", "file"}, {"a/b\\c", "b\\c"}, {"/a/b/", ""}};
    for (const NameCase& c : names)
        EXPECT_STREQ(m_Local.GetFileName(c.path), c.name) << c.path;
}

TEST_F(LocalFileSystemTest, AbsolutePaths)
{
    EXPECT_TRUE(m_Local.IsAbsolutePath("/x"));
    EXPECT_FALSE(m_Local.IsAbsolutePath("x"));
    EXPECT_FALSE(m_Local.IsAbsolutePath(nullptr));
    EXPECT_TRUE(m_Local.ResolvesRelativePaths());

    FileSystem::SetCurrentDirectory("/work/data/");
    EXPECT_STREQ(m_Local.ToAbsolutePath("level0").c_str(), "/work/data/level0");
    EXPECT_STREQ(m_Local.ToAbsolutePath("/abs").c_str(), "/abs");
    FileSystem::SetCurrentDirectory("/work/data");
    EXPECT_STREQ(m_Local.ToAbsolutePath("/abs").c_str(), "/abs");
    EXPECT_STREQ(m_Local.ToAbsolutePath("sub/file").c_str(), "/work/data/sub/file");

    const std::string home = m_Local.GetHomeFolder().c_str();
    EXPECT_FALSE(home.empty());
    EXPECT_EQ(std::string(m_Local.ToAbsolutePath("~/saves").c_str()), home + "/saves");
    EXPECT_EQ(std::string(m_Local.ToAbsolutePath("~").c_str()), home) << "no separator is added";
}

TEST_F(LocalFileSystemTest, EnumerateListsEveryEntryWithItsDetails)
{
    Write("file.txt", "abc");
    Write("sub/inner.bin", "12345");
    Write(".hidden", "h");
    std::filesystem::create_directory(Child(".hiddendir"));
    std::filesystem::create_symlink(Child("sub"), Child("link"));
    struct utimbuf times = {1500000000, 1500000000};
    ASSERT_EQ(0, ::utime(Child("file.txt").c_str(), &times));

    FileEntryData folder = Entry(m_Folder.Path());
    FileEntryList list;
    uint64_t total = 0;
    ASSERT_TRUE(m_Local.Enumerate(folder, list, false, total, 0));
    std::map<std::string, const FileEntryInfo*> byName;
    for (size_t i = 0; i < list.size(); ++i)
        byName[std::filesystem::path(list[i].path).filename().string()] = &list[i];
    ASSERT_EQ(5u, byName.size());
    EXPECT_EQ(std::string(byName["file.txt"]->path), Child("file.txt")) << "full paths";
    EXPECT_EQ(FileTimeTicksFromUnixSeconds(1500000000), byName["file.txt"]->modificationTime);
    EXPECT_FALSE(byName["file.txt"]->isDirectory);
    EXPECT_TRUE(byName["sub"]->isDirectory);
    EXPECT_TRUE(byName[".hidden"]->isHidden);
    EXPECT_TRUE(byName[".hiddendir"]->isHidden && byName[".hiddendir"]->isDirectory);
    EXPECT_TRUE(byName["link"]->isSymbolicLink);
    EXPECT_TRUE(byName["link"]->isDirectory) << "the status follows the link";
    EXPECT_FALSE(byName["sub"]->isSymbolicLink);
    EXPECT_EQ(0u, total);

    // Recursive listing descends into folders.
    list.clear();
    ASSERT_TRUE(m_Local.Enumerate(folder, list, true, total, kEnumerationSkipHiddenDirectories));
    std::set<std::string> recursive;
    for (size_t i = 0; i < list.size(); ++i)
        recursive.insert(list[i].path);
    EXPECT_TRUE(recursive.count(Child("sub/inner.bin")));
    EXPECT_TRUE(recursive.count(Child("link/inner.bin")));

    FileEntryData missing = Entry(Child("missing"));
    EXPECT_FALSE(m_Local.Enumerate(missing, list, false, total, 0));
    FileEntryData empty = Entry("");
    EXPECT_FALSE(m_Local.Enumerate(empty, list, false, total, 0));
}

TEST_F(LocalFileSystemTest, EnumerateFilterBits)
{
    Write("plain.txt", "1");
    Write(".hidden", "1");
    Write("CVS", "1");
    Write("backup~", "1");
    Write("scratch.TMP", "1");
    std::filesystem::create_directory(Child("folder"));
    std::filesystem::create_directory(Child(".git"));
    std::filesystem::create_directory(Child("dir.tmp"));

    struct Case
    {
        uint32_t filter;
        std::set<std::string> listed;
    };
    const Case cases[] = {
        {0, {"plain.txt", ".hidden", "CVS", "backup~", "scratch.TMP", "folder", ".git", "dir.tmp"}},
        {kEnumerationSkipHiddenFiles, {"plain.txt", "CVS", "backup~", "scratch.TMP", "folder", ".git", "dir.tmp"}},
        {kEnumerationSkipHiddenDirectories, {"plain.txt", ".hidden", "CVS", "backup~", "scratch.TMP", "folder", "dir.tmp"}},
        {kEnumerationSkipFiles, {".hidden", "folder", ".git", "dir.tmp"}},
        {kEnumerationSkipDirectories, {"plain.txt", ".hidden", "CVS", "backup~", "scratch.TMP", ".git"}},
        {kEnumerationSkipIgnoredNames, {"plain.txt", "scratch.TMP", "folder", "dir.tmp"}},
        {kEnumerationSkipTemporaryFiles, {"plain.txt", ".hidden", "CVS", "backup~", "folder", ".git", "dir.tmp"}},
    };
    FileEntryData folder = Entry(m_Folder.Path());
    for (const Case& c : cases)
    {
        FileEntryList list;
        uint64_t total = 0;
        ASSERT_TRUE(m_Local.Enumerate(folder, list, false, total, c.filter));
        std::set<std::string> listed;
        for (size_t i = 0; i < list.size(); ++i)
            listed.insert(std::filesystem::path(list[i].path).filename().string());
        EXPECT_EQ(c.listed, listed) << "filter 0x" << std::hex << c.filter;
    }
}

TEST_F(LocalFileSystemTest, EnumerateCountingBytesListsNothing)
{
    Write("count/ten.bin", std::string(10, 'a'));
    Write("count/twenty.bin", std::string(20, 'b'));
    Write("count/deeper/five.bin", std::string(5, 'c'));
    FileEntryData folder = Entry(Child("count"));
    FileEntryList list;
    uint64_t total = 0;
    ASSERT_TRUE(m_Local.Enumerate(folder, list, false, total, kEnumerationCountBytesOnly));
    EXPECT_EQ(30u, total);
    EXPECT_TRUE(list.empty());
    total = 0;
    ASSERT_TRUE(m_Local.Enumerate(folder, list, true, total, kEnumerationCountBytesOnly));
    EXPECT_EQ(35u, total) << "recursive counting descends";
    EXPECT_TRUE(list.empty());
}

TEST_F(LocalFileSystemTest, RecursiveEnumerateListsALinkBackToAnOuterFolderWithoutEnteringIt)
{
    // Each case is its own folder holding one link that leads back into the
    // listing; the link is listed once and the listing finishes.
    struct Case
    {
        const char* what;
        const char* linkPath;
        const char* linkTarget;
        std::set<std::string> listed; // relative to the case's folder
    };
    const Case cases[] = {
        {"a link to its own folder", "loop", ".", {"file.bin", "loop", "sub", "sub/inner.bin"}},
        {"a link to the parent", "sub/up", "..", {"file.bin", "sub", "sub/inner.bin", "sub/up"}},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string root = "case" + std::to_string(index++);
        Write(root + "/file.bin", std::string(3, 'a'));
        Write(root + "/sub/inner.bin", std::string(4, 'b'));
        std::filesystem::create_directory_symlink(c.linkTarget, Child(root + "/" + c.linkPath));

        FileEntryData folder = Entry(Child(root));
        FileEntryList list;
        uint64_t total = 0;
        ASSERT_TRUE(m_Local.Enumerate(folder, list, true, total, 0)) << c.what;
        std::set<std::string> listed;
        for (size_t i = 0; i < list.size(); ++i)
            listed.insert(std::string(list[i].path).substr(Child(root).size() + 1));
        EXPECT_EQ(c.listed, listed) << c.what;
        EXPECT_EQ(c.listed.size(), list.size()) << c.what << ": nothing is listed twice";

        list.clear();
        ASSERT_TRUE(m_Local.Enumerate(folder, list, true, total, kEnumerationCountBytesOnly)) << c.what;
        EXPECT_EQ(7u, total) << c.what << ": counting does not enter the link either";
    }
}

TEST_F(LocalFileSystemTest, EntryListKeepsRecordsInPlaceWhileItGrows)
{
    FileEntryList list;
    FileEntryInfo& first = list.push_back();
    snprintf(first.path, sizeof(first.path), "first");
    for (int i = 1; i < 100; ++i)
        snprintf(list.push_back().path, kFilePathBufferSize, "%d", i);
    EXPECT_EQ(100u, list.size());
    EXPECT_EQ(&first, &list[0]) << "blocks never move";
    EXPECT_STREQ(list[0].path, "first");
    EXPECT_STREQ(list[99].path, "99");
    EXPECT_STREQ(list[32].path, "32");
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST_F(LocalFileSystemTest, DeleteFilesFoldersAndLinksWithoutFollowingLinks)
{
    const std::string target = Child("target");
    Write("target/keep.txt", "keep");
    Write("tree/a/b/c.txt", "c");
    Write("tree/d.txt", "d");
    std::filesystem::create_directory_symlink(target, Child("tree/linkToTarget"));
    std::filesystem::create_directory_symlink(target, Child("link"));
    std::filesystem::create_symlink(Child("gone"), Child("tree/dangling"));

    FileEntryData link = Entry(Child("link"));
    EXPECT_TRUE(m_Local.Delete(link, true));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Child("link"))));
    EXPECT_EQ(LocalReadWholeFile(Child("target/keep.txt")), "keep") << "the link's target stays";

    FileEntryData tree = Entry(Child("tree"));
    EXPECT_FALSE(m_Local.Delete(tree, false)) << "a folder with contents needs recursion";
    EXPECT_TRUE(m_Local.Delete(tree, true));
    EXPECT_FALSE(std::filesystem::exists(Child("tree")));
    EXPECT_EQ(LocalReadWholeFile(Child("target/keep.txt")), "keep") << "links inside are removed, not followed";

    FileEntryData file = Entry(Child("target/keep.txt"));
    EXPECT_TRUE(m_Local.Delete(file, false));
    EXPECT_FALSE(m_Local.Delete(file, false)) << "already gone";
    EXPECT_TRUE(m_Local.DeleteRecursive(file)) << "answers true whatever Delete did";
}

TEST_F(LocalFileSystemTest, CreateEmptyFileAndDirectory)
{
    FileEntryData fresh = Entry(Child("empty.dat"));
    EXPECT_TRUE(m_Local.CreateEmptyFile(fresh));
    EXPECT_EQ(0u, std::filesystem::file_size(Child("empty.dat")));
    EXPECT_FALSE(m_Local.CreateEmptyFile(fresh)) << "it exists now";

    FileEntryData folder = Entry(Child("made"));
    EXPECT_TRUE(m_Local.CreateDirectory(folder));
    EXPECT_EQ(kFileSystemErrorNone, folder.GetError());
    const mode_t creationMask = ::umask(0);
    ::umask(creationMask);
    EXPECT_EQ(0755u & ~creationMask, LocalPermissionBits(Child("made"))) << "0755 before the creation mask";
    EXPECT_FALSE(m_Local.CreateDirectory(folder));
    EXPECT_EQ(kFileSystemErrorAlreadyExists, folder.GetError());
    FileEntryData deep = Entry(Child("x/y"));
    EXPECT_FALSE(m_Local.CreateDirectory(deep));
    EXPECT_EQ(kFileSystemErrorNotFound, deep.GetError());
}

TEST_F(LocalFileSystemTest, CopyKeepsThePermissionBits)
{
    const std::string source = Write("source.bin", std::string(200000, 's'));
    ASSERT_EQ(0, ::chmod(source.c_str(), 0640));
    FileEntryData from = Entry(source);
    FileEntryData to = Entry(Child("copy.bin"));
    ASSERT_TRUE(m_Local.Copy(from, to));
    EXPECT_EQ(LocalReadWholeFile(source), LocalReadWholeFile(Child("copy.bin")));
    EXPECT_EQ(0640u, LocalPermissionBits(Child("copy.bin")));

    const std::string empty = Write("empty.bin", "");
    ASSERT_EQ(0, ::chmod(empty.c_str(), 0604));
    FileEntryData emptyFrom = Entry(empty);
    FileEntryData emptyTo = Entry(Child("emptycopy.bin"));
    ASSERT_TRUE(m_Local.Copy(emptyFrom, emptyTo));
    EXPECT_EQ(0u, std::filesystem::file_size(Child("emptycopy.bin")));
    EXPECT_EQ(0604u, LocalPermissionBits(Child("emptycopy.bin")));

    FileEntryData missing = Entry(Child("missing"));
    EXPECT_FALSE(m_Local.Copy(missing, to));
    EXPECT_EQ(kFileSystemErrorNotFound, missing.GetError());
    FileEntryData badTarget = Entry(Child("nofolder/copy"));
    EXPECT_FALSE(m_Local.Copy(from, badTarget));
}

TEST_F(LocalFileSystemTest, MoveRenamesTheAbsolutePaths)
{
    Write("old.txt", "moved");
    FileSystem::SetCurrentDirectory(m_Folder.Path().c_str());
    FileEntryData from = Entry("old.txt");
    FileEntryData to = Entry("new.txt");
    ASSERT_TRUE(m_Local.Move(from, to));
    EXPECT_EQ(LocalReadWholeFile(Child("new.txt")), "moved");
    EXPECT_FALSE(m_Local.Move(from, to));
    EXPECT_EQ(kFileSystemErrorNotFound, from.GetError());
}

TEST_F(LocalFileSystemTest, LocksNeverBlockAndIsLockedSeesThem)
{
    const std::string path = Write("locked/save.dat", "data");
    FileEntryData holder = Entry(path);
    FileEntryData other = Entry(path);
    FileEntryData folder = Entry(Child("locked"));

    EXPECT_FALSE(m_Local.IsLocked(holder));
    EXPECT_FALSE(m_Local.IsLocked(folder));
    ASSERT_TRUE(m_Local.Lock(holder, kFileLockExclusive));
    EXPECT_NE(holder.GetOpenState(), nullptr) << "locking opens the file";
    EXPECT_TRUE(m_Local.IsLocked(other));
    EXPECT_TRUE(m_Local.IsLocked(folder)) << "a folder is locked while a file in it is";
    EXPECT_FALSE(m_Local.Lock(other, kFileLockShared)) << "refused at once, not waited for";
    EXPECT_EQ(other.GetOpenState(), nullptr) << "a refused lock closes what it opened";

    ASSERT_TRUE(m_Local.Lock(holder, kFileLockRelease));
    EXPECT_EQ(holder.GetOpenState(), nullptr) << "release closes the entry";
    EXPECT_FALSE(m_Local.IsLocked(other));
    EXPECT_FALSE(m_Local.Lock(holder, kFileLockRelease)) << "nothing open to release";

    // Shared locks go together.
    ASSERT_TRUE(m_Local.Lock(holder, kFileLockShared));
    ASSERT_TRUE(m_Local.Lock(other, kFileLockShared));
    m_Local.Lock(holder, kFileLockRelease);
    m_Local.Lock(other, kFileLockRelease);

    FileEntryData missing = Entry(Child("missing"));
    EXPECT_FALSE(m_Local.IsLocked(missing));
}

TEST_F(LocalFileSystemTest, AFileThatCannotBeOpenedCountsAsLocked)
{
    // A socket exists in the folder but cannot be opened like a file.
    const std::string path = Child("socket");
    const int socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketDescriptor, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(0, ::bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    FileEntryData entry = Entry(path);
    EXPECT_TRUE(m_Local.IsLocked(entry));
    ::close(socketDescriptor);
}

TEST_F(LocalFileSystemTest, UserConfigFolderIsCreatedPrivateOnce)
{
    const char* previousHome = ::getenv("HOME");
    const std::string savedHome = previousHome != nullptr ? previousHome : "";
    ::setenv("HOME", m_Folder.Path().c_str(), 1);
    const std::string expected = Child(".config/nuvex3d");
    {
        ScopedConsoleCapture console;
        EXPECT_EQ(std::string(m_Local.GetUserConfigFolder().c_str()), expected);
        EXPECT_EQ(std::string(m_Local.GetUserDataFolder().c_str()), expected);
        const std::vector<std::string> lines = console.Get();
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(lines[0], "Creating user config folder: " + expected + "\n");
    }
    EXPECT_EQ(0700u, LocalPermissionBits(expected));
    EXPECT_EQ(std::string(m_Local.GetCachesFolder().c_str()), expected + "/Caches");
    EXPECT_TRUE(std::filesystem::is_directory(expected + "/Caches"));

    ::setenv("HOME", "", 1);
    EXPECT_TRUE(m_Local.GetUserConfigFolder().empty());
    EXPECT_TRUE(m_Local.GetCachesFolder().empty());
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(LocalFileSystemTest, ApplicationFoldersAndErrorsOfThePosixVariant)
{
    EXPECT_TRUE(m_Local.GetApplicationFolder().empty());
    EXPECT_TRUE(m_Local.GetApplicationRootFolder().empty());
    EXPECT_TRUE(m_Local.GetApplicationFolderAlias().empty());
    EXPECT_STREQ(m_Local.GetDataFolder().c_str(), "Data");
    EXPECT_STREQ(m_Local.GetManagedFolder().c_str(), "Data/Managed");
    EXPECT_TRUE(m_Local.GetLastErrorText().empty());
    EXPECT_EQ(0, m_Local.GetLastErrorNumber());
    FileEntryData entry = Entry(Child("x"));
    EXPECT_TRUE(m_Local.SetFileFlags(entry, 0xFF, 0xFF));
}

TEST_F(LocalFileSystemTest, FreeSpaceOrTheStatvfsMessage)
{
    uint64_t bytes = 0;
    EXPECT_TRUE(m_Local.GetFreeSpace(m_Folder.Path().c_str(), bytes));
    EXPECT_GT(bytes, 0u);

    ScopedConsoleCapture console;
    const std::string missing = Child("missing/folder");
    EXPECT_FALSE(m_Local.GetFreeSpace(missing.c_str(), bytes));
    ASSERT_EQ(1u, console.Get().size());
    EXPECT_EQ(console.Get()[0], "statvfs failed with errno=2; path was " + missing + "\n");
}

namespace
{
class LocalFileSystemDeviceTest : public LocalFileSystemTest
{
protected:
    void SetUp() override
    {
        LocalFileSystemTest::SetUp();
        m_Shell.contentsPath = "/bundle/App";
        m_Shell.cachesDirectory = "/user/Library/Caches";
        m_Shell.libraryDirectory = "/user/Library";
    }

    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_InstalledShell{m_Shell};
    LocalFileSystemiPhone m_Device;
};
}

TEST_F(LocalFileSystemDeviceTest, FoldersComeFromThePlatformShell)
{
    EXPECT_STREQ(m_Device.GetApplicationFolder().c_str(), "/bundle/App");
    EXPECT_STREQ(m_Device.GetApplicationRootFolder().c_str(), "/bundle/App");
    EXPECT_STREQ(m_Device.GetApplicationFolderAlias().c_str(), "/bundle/App");
    EXPECT_STREQ(m_Device.GetDataFolder().c_str(), "/bundle/App/Data");
    EXPECT_STREQ(m_Device.GetManagedFolder().c_str(), "/bundle/App/Data/Managed");
    EXPECT_STREQ(m_Device.GetCachesFolder().c_str(), "/user/Library/Caches");
    EXPECT_STREQ(m_Device.GetUserDataFolder().c_str(), "/user/Library");
    m_Shell.libraryDirectory.reset();
    EXPECT_TRUE(m_Device.GetUserDataFolder().empty());
}

TEST_F(LocalFileSystemDeviceTest, FileFlagsSetOrRemoveTheBackupExclusion)
{
    FileEntryData entry = Entry(Child("save.dat"));
    struct Case
    {
        uint32_t mask;
        uint32_t values;
        const char* expectedCall; // null: the shell is not asked
    };
    const Case cases[] = {
        {0x1, 0x1, "exclude"},
        {0x8, 0x8, "exclude"},
        {0xB, 0x3, "exclude"}, // a move's backup
        {0x8, 0x0, "include"}, // bit 8 in the mask removes when the values clear it
        {0x1, 0x0, nullptr},   // bit 1 alone with clear values changes nothing
        {0x2, 0x2, nullptr},
        {0x0, 0xF, nullptr},
    };
    for (const Case& c : cases)
    {
        m_Shell.backupExclusions.clear();
        m_Shell.backupExclusionAnswer = true;
        EXPECT_TRUE(m_Device.SetFileFlags(entry, c.mask, c.values)) << std::hex << c.mask << "/" << c.values;
        if (c.expectedCall == nullptr)
        {
            EXPECT_TRUE(m_Shell.backupExclusions.empty()) << std::hex << c.mask << "/" << c.values;
            continue;
        }
        ASSERT_EQ(1u, m_Shell.backupExclusions.size());
        EXPECT_EQ(m_Shell.backupExclusions[0], std::string(c.expectedCall) + " " + Child("save.dat"));
    }
    m_Shell.backupExclusionAnswer = false;
    EXPECT_FALSE(m_Device.SetFileFlags(entry, 0x1, 0x1)) << "the platform's answer is passed on";
}
