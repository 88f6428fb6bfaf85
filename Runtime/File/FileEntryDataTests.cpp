#include "Runtime/File/FileEntryData.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
using shelltest::ScopedTemporaryFolder;

std::string EntryReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}

TEST(FileSystemError, CodesAndTheErrnoMapping)
{
    EXPECT_EQ(0, kFileSystemErrorNone);
    EXPECT_EQ(1, kFileSystemErrorNotFound);
    EXPECT_EQ(7, kFileSystemErrorAlreadyExists);
    EXPECT_EQ(9, kFileSystemErrorAccessDenied);
    EXPECT_EQ(10, kFileSystemErrorCrossDevice);
    EXPECT_EQ(14, kFileSystemErrorFailure);
    EXPECT_EQ(15, kFileSystemErrorNotSupported);

    struct Row { int errorNumber; FileSystemError expected; };
    const Row rows[] = {
        {0, kFileSystemErrorNone},          {EPERM, kFileSystemErrorAccessDenied},
        {EACCES, kFileSystemErrorAccessDenied}, {ENOENT, kFileSystemErrorNotFound},
        {EEXIST, kFileSystemErrorAlreadyExists}, {EXDEV, kFileSystemErrorCrossDevice},
        {EIO, kFileSystemErrorFailure},     {ENOSPC, kFileSystemErrorFailure},
        {EISDIR, kFileSystemErrorFailure},  {-1, kFileSystemErrorFailure},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, FileSystemErrorFromErrno(r.errorNumber)) << "errno " << r.errorNumber;
}

TEST(FileEntryData, PathsAreCutTo1039BytesAndUseSlashes)
{
    const std::string longPath(1100, 'p');
    FileEntryData entry(longPath.c_str());
    EXPECT_EQ(std::string(entry.GetPath()), longPath.substr(0, 1039));

    const std::string exact(1039, 'q');
    entry.SetPath(exact.c_str());
    EXPECT_EQ(std::string(entry.GetPath()), exact);
    EXPECT_EQ(kFileSystemErrorNone, entry.GetError());

    entry.SetPath("Data\\level0\\\\sharedassets0.assets");
    EXPECT_STREQ(entry.GetPath(), "Data/level0//sharedassets0.assets");
    entry.SetPath(nullptr);
    EXPECT_STREQ(entry.GetPath(), "");

    // Its own text is a valid source.
    entry.SetPath("a\\b");
    entry.SetPath(entry.GetPath() + 1);
    EXPECT_STREQ(entry.GetPath(), "/b");
}

TEST(FileEntryData, WithoutARegistryNothingIsBound)
{
    ASSERT_EQ(GetFileSystem(), nullptr);
    FileEntryData entry("/tmp");
    EXPECT_EQ(entry.GetFileSystemHandler(), nullptr);
    EXPECT_EQ(entry.GetAccessorHandler(), nullptr);
}

TEST(FileEntryData, BindsToTheHandlerTheRegistryFinds)
{
    ScopedFileSystem registry;
    ScriptedFileSystemHandler archive("Archive", "archive:/");
    ASSERT_TRUE(registry.Get().Mount(&archive));
    {
        FileEntryData local("/tmp/x");
        EXPECT_EQ(local.GetFileSystemHandler(), registry.Get().GetRootHandler());
        FileEntryData inArchive("archive:/CAB-1/file");
        EXPECT_EQ(inArchive.GetFileSystemHandler(), &archive);
        EXPECT_EQ(inArchive.GetAccessorHandler(), &archive);
        EXPECT_EQ(1, archive.attachCount);

        inArchive.SetPath("/tmp/y"); // detaches from the archive
        EXPECT_EQ(1, archive.detachCount);
        EXPECT_EQ(inArchive.GetFileSystemHandler(), registry.Get().GetRootHandler());
    }
    registry.Get().Unmount(&archive);
}

TEST(FileEntryData, AssignCopiesTheBindingAndClearsTheRest)
{
    ScriptedFileSystemHandler first("First");
    ScriptedFileSystemHandler second("Second");
    FileEntryData a;
    first.AttachEntry(a);
    FileEntryData b;
    second.AttachEntry(b);
    b.SetOpenState(&b);
    b.SetError(kFileSystemErrorFailure);

    a.Assign(b);
    EXPECT_EQ(1, first.detachCount) << "the old handler lets the entry go";
    EXPECT_EQ(2, second.attachCount) << "the new handler binds the copy";
    EXPECT_EQ(a.GetFileSystemHandler(), &second);
    EXPECT_EQ(a.GetOpenState(), nullptr);
    EXPECT_EQ(a.GetError(), kFileSystemErrorNone);

    // Assigning an entry to itself changes nothing and does not detach it.
    b.Assign(b);
    EXPECT_EQ(0, second.detachCount);
    EXPECT_EQ(b.GetOpenState(), &b);
    EXPECT_EQ(b.GetError(), kFileSystemErrorFailure);

    FileEntryData copy(b);
    EXPECT_EQ(3, second.attachCount);
    EXPECT_EQ(0, second.detachCount) << "copy construction has nothing to detach";
    EXPECT_EQ(copy.GetOpenState(), nullptr);

    b.Clear();
    EXPECT_EQ(1, second.detachCount);
    EXPECT_EQ(b.GetFileSystemHandler(), nullptr);
    EXPECT_STREQ(b.GetPath(), "");
    EXPECT_EQ(b.GetOpenState(), nullptr);
    a.Clear();
    copy.Clear();
}

// A path of 1100 bytes whose first 1039 name an existing file: the cut text
// names that other file, and no operation may reach it.
TEST(FileEntryData, AnOverlongPathTouchesNoFileAndFailsWithError14)
{
    ScopedFileSystem registry;
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    std::string folderPath = folder.Path();
    // Folders of 200-character names until the file name fits exactly.
    while (folderPath.size() + 1 + 200 + 1 + 10 < kMaxFilePathLength)
    {
        folderPath += "/" + std::string(200, 'd');
        std::filesystem::create_directory(folderPath);
    }
    const std::string victim = folderPath + "/" + std::string(kMaxFilePathLength - folderPath.size() - 1, 'f');
    ASSERT_EQ(victim.size(), kMaxFilePathLength);
    { std::ofstream(victim, std::ios::binary) << "keep me"; }
    const std::string overlong = victim + std::string(1100 - victim.size(), 'x');

    struct Operation
    {
        const char* name;
        std::function<bool(FileEntryData&)> run;
    };
    const Operation operations[] = {
        {"Exists", [](FileEntryData& e) { return e.GetFileSystemHandler()->Exists(e); }},
        {"IsDirectory", [](FileEntryData& e) { return e.GetFileSystemHandler()->IsDirectory(e); }},
        {"GetSize", [](FileEntryData& e) { return e.GetFileSystemHandler()->GetSize(e) != 0; }},
        {"Delete", [](FileEntryData& e) { return e.GetFileSystemHandler()->Delete(e, true); }},
        {"CreateDirectory", [](FileEntryData& e) { return e.GetFileSystemHandler()->CreateDirectory(e); }},
        {"SetLength", [](FileEntryData& e) { return e.GetFileSystemHandler()->SetLength(e, 0); }},
        {"Lock", [](FileEntryData& e) { return e.GetFileSystemHandler()->Lock(e, kFileLockExclusive); }},
        {"SetReadOnly", [](FileEntryData& e) { return e.GetFileSystemHandler()->SetReadOnly(e, true); }},
        {"Enumerate", [](FileEntryData& e) {
             FileEntryList list;
             uint64_t total = 0;
             return e.GetFileSystemHandler()->Enumerate(e, list, false, total, 0);
         }},
        {"Move", [&](FileEntryData& e) {
             FileEntryData target((folder.Path() + "/moved").c_str());
             return e.GetFileSystemHandler()->Move(e, target);
         }},
        {"Open for writing", [](FileEntryData& e) {
             FileAccessor accessor;
             const bool opened = accessor.Open(e, kFileOpenWrite);
             e.SetError(accessor.GetEntry().GetError());
             return opened;
         }},
        {"Write", [](FileEntryData& e) {
             uint64_t written = 0;
             return e.GetAccessorHandler()->Write(e, 3, "bad", written) || written != 0;
         }},
    };
    for (const Operation& op : operations)
    {
        FileEntryData entry(overlong.c_str());
        ASSERT_EQ(std::string(entry.GetPath()), victim) << "the cut text names the other file";
        EXPECT_FALSE(op.run(entry)) << op.name;
        EXPECT_EQ(kFileSystemErrorFailure, entry.GetError()) << op.name;
        EXPECT_EQ(EntryReadFile(victim), "keep me") << op.name << " touched the other file";
    }
    EXPECT_FALSE(registry.Get().DeletePath(overlong.c_str(), true));
    FileEntryList list;
    EXPECT_FALSE(registry.Get().Enumerate(overlong.c_str(), list, false, 0));
    EXPECT_EQ(EntryReadFile(victim), "keep me");

    // A copy of such an entry refuses too.
    FileEntryData original(overlong.c_str());
    FileEntryData copy;
    copy.Assign(original);
    EXPECT_FALSE(copy.GetFileSystemHandler()->Exists(copy));
    EXPECT_EQ(kFileSystemErrorFailure, copy.GetError());
}
