#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemForTests.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
// A registry whose memory file system is the real one, mounted for the test.
class MemoryFileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Previous = GetFileSystemPluginServices();
        InstallMemoryFileSystemServices();
        m_Registry = new ScopedFileSystem();
        m_Memory = static_cast<MemoryFileSystem*>(m_Registry->Get().AcquireMemoryFileSystem());
        ASSERT_NE(m_Memory, nullptr);
    }
    void TearDown() override
    {
        m_Registry->Get().ReleaseMemoryFileSystem();
        delete m_Registry;
        SetFileSystemPluginServices(m_Previous);
    }

    static bool WriteFile(const char* path, const std::string& text)
    {
        FileAccessor file;
        uint64_t n = 0;
        return file.Open(path, kFileOpenWrite) && file.Write(text.size(), text.data(), n) && n == text.size();
    }
    static std::string ReadFile(const char* path)
    {
        FileAccessor file;
        if (!file.Open(path, kFileOpenRead))
            return "<missing>";
        std::string text(static_cast<size_t>(file.GetSize()), '\0');
        uint64_t n = 0;
        file.Read(text.size(), text.data(), n);
        return text;
    }
    std::set<std::string> List(const char* path, bool recursive, uint32_t filter = 0)
    {
        FileEntryList list;
        std::set<std::string> names;
        if (!m_Registry->Get().Enumerate(path, list, recursive, filter))
            names.insert("<failed>");
        for (size_t i = 0; i < list.size(); ++i)
            names.insert(std::string(list[i].path) + (list[i].isDirectory ? "/" : ""));
        return names;
    }

    FileSystemPluginServices m_Previous;
    ScopedFileSystem* m_Registry = nullptr;
    MemoryFileSystem* m_Memory = nullptr;
};
}

TEST_F(MemoryFileSystemTest, TheRegistryOwnsItUnderMemRoot)
{
    EXPECT_EQ(m_Registry->Get().GetMemoryFileSystem(), m_Memory);
    EXPECT_STREQ(m_Memory->GetName(), "Memory");
    EXPECT_STREQ(m_Memory->GetRoot().c_str(), "mem:");
    EXPECT_EQ(m_Registry->Get().FindHandler("mem:/bundle/CAB-1"), m_Memory);
    EXPECT_TRUE(m_Memory->HandlesPath("cache/mem:/x")) << "the root anywhere in the path";
    EXPECT_FALSE(m_Memory->IsAbsolutePath("cache/mem:/x"));
    EXPECT_TRUE(m_Memory->IsAbsolutePath("mem:/x"));
    EXPECT_STREQ(m_Memory->ToAbsolutePath("a/b").c_str(), "mem:/a/b");
    EXPECT_STREQ(m_Memory->GetFileName("mem:/a/b.txt"), "b.txt");
    EXPECT_STREQ(m_Memory->GetFileName("a\\c"), "c");
    EXPECT_STREQ(m_Memory->GetFileName("plain"), "plain");
}

TEST_F(MemoryFileSystemTest, KeysAreLowerCasedAndListingsKeepTheCaseAsGiven)
{
    EXPECT_STREQ(m_Memory->NormalizePath("mem:/Bundle/CAB-X/").c_str(), "bundle/cab-x");
    EXPECT_STREQ(m_Memory->NormalizePath("other/mem://A").c_str(), "a");
    EXPECT_STREQ(m_Memory->NormalizePath("NoRoot").c_str(), "noroot");

    ASSERT_TRUE(WriteFile("mem:/Bundle/Data.bin", "abc"));
    EXPECT_EQ(ReadFile("mem:/bundle/data.BIN"), "abc") << "letter case does not matter";
    FileEntryData upper("mem:/BUNDLE/DATA.BIN");
    EXPECT_TRUE(m_Memory->Exists(upper));
    EXPECT_EQ(m_Memory->GetSize(upper), 3u);
    EXPECT_EQ(List("mem:/", true), (std::set<std::string>{"mem:/Bundle/Data.bin"}))
        << "shown as created, the root in front for an absolute path";
    FileEntryList relative;
    FileEntryData rootEntry("");
    uint64_t total = 0;
    ASSERT_TRUE(m_Memory->Enumerate(rootEntry, relative, true, total, 0));
    ASSERT_EQ(relative.size(), 1u);
    EXPECT_STREQ(relative[0].path, "Bundle/Data.bin") << "relative for a relative path";
}

TEST_F(MemoryFileSystemTest, OpenStatesDecideWhoMayOpen)
{
    FileAccessor missing;
    EXPECT_FALSE(missing.Open("mem:/none", kFileOpenRead)) << "a read open of a missing path fails";
    EXPECT_EQ(missing.GetEntry().GetError(), kFileSystemErrorNone);

    FileAccessor writer;
    ASSERT_TRUE(writer.Open("mem:/f", kFileOpenWrite)) << "a write open creates the file";
    FileEntryData f("mem:/f");
    EXPECT_TRUE(m_Memory->IsLocked(f));
    FileAccessor second;
    EXPECT_FALSE(second.Open("mem:/f", kFileOpenReadWrite)) << "one writer at a time";
    FileAccessor readerWhileWriting;
    EXPECT_FALSE(readerWhileWriting.Open("mem:/f", kFileOpenRead));
    uint64_t n = 0;
    ASSERT_TRUE(writer.Write(4, "data", n));
    ASSERT_TRUE(writer.Close());
    EXPECT_FALSE(m_Memory->IsLocked(f));

    FileAccessor reader;
    ASSERT_TRUE(reader.Open("mem:/f", kFileOpenRead));
    FileAccessor another;
    ASSERT_TRUE(another.Open("mem:/f", kFileOpenAppend)) << "read opens are not counted";
    ASSERT_TRUE(another.Write(1, "!", n));
    EXPECT_EQ(another.GetPosition(), 5) << "append starts at the end";
    another.Close();
    reader.Close();
    EXPECT_EQ(ReadFile("mem:/f"), "data!");

    FileAccessor truncating;
    ASSERT_TRUE(truncating.Open("mem:/f", kFileOpenWrite));
    EXPECT_EQ(truncating.GetSize(), 0u) << "write truncates";
    truncating.Close();

    ASSERT_TRUE(m_Registry->Get().FindHandler("mem:/dir")->CreateDirectory(*new (&f) FileEntryData("mem:/dir")));
    FileAccessor onFolder;
    EXPECT_FALSE(onFolder.Open("mem:/dir", kFileOpenWrite)) << "a folder cannot be written";
    EXPECT_EQ(onFolder.GetEntry().GetError(), kFileSystemErrorNone);
    FileAccessor folderRead;
    ASSERT_TRUE(folderRead.Open("mem:/dir", kFileOpenRead));
    EXPECT_EQ(folderRead.GetSize(), 0u);
}

TEST_F(MemoryFileSystemTest, CopySharesTheDataUntilOneSideWrites)
{
    ASSERT_TRUE(WriteFile("mem:/a", "original"));
    FileEntryData a("mem:/a");
    FileEntryData b("mem:/b");
    ASSERT_TRUE(m_Memory->Copy(a, b));
    EXPECT_EQ(ReadFile("mem:/b"), "original");
    ASSERT_TRUE(WriteFile("mem:/b", "changed"));
    EXPECT_EQ(ReadFile("mem:/a"), "original") << "writing the copy leaves the source";
    ASSERT_TRUE(WriteFile("mem:/a", "source changed"));
    EXPECT_EQ(ReadFile("mem:/b"), "changed") << "and the other way round";

    FileEntryData folder("mem:/folder");
    ASSERT_TRUE(m_Memory->CreateDirectory(folder));
    EXPECT_FALSE(m_Memory->Copy(folder, b)) << "a folder has no data to copy";
    FileAccessor open;
    ASSERT_TRUE(open.Open("mem:/a", kFileOpenReadWrite));
    EXPECT_FALSE(m_Memory->Copy(a, b)) << "a source open for writing";
    open.Close();
    EXPECT_TRUE(m_Memory->Copy(a, a)) << "onto itself changes nothing";
    EXPECT_EQ(ReadFile("mem:/a"), "source changed");
}

TEST_F(MemoryFileSystemTest, MoveCarriesFilesAndFoldersWithEverythingBeneath)
{
    FileEntryData top("mem:/Top");
    ASSERT_TRUE(m_Memory->CreateDirectory(top));
    ASSERT_TRUE(WriteFile("mem:/Top/One.txt", "1"));
    ASSERT_TRUE(WriteFile("mem:/Top/Sub/Two.txt", "2"));
    FileEntryData flags("mem:/Top/One.txt");
    ASSERT_TRUE(m_Memory->SetFileFlags(flags, 4, 4));

    FileEntryData moved("mem:/Moved");
    ASSERT_TRUE(m_Memory->Move(top, moved));
    EXPECT_FALSE(m_Memory->Exists(top));
    EXPECT_EQ(ReadFile("mem:/moved/one.txt"), "1");
    EXPECT_EQ(ReadFile("mem:/Moved/Sub/Two.txt"), "2");
    FileEntryData movedOne("mem:/Moved/One.txt");
    EXPECT_TRUE(m_Memory->TestFileFlag4(movedOne)) << "flags move along";
    EXPECT_EQ(List("mem:/Moved", true), (std::set<std::string>{"mem:/Moved/One.txt", "mem:/Moved/Sub/Two.txt"}))
        << "writing a file makes no folders above it";

    // Refusals: a missing source, an existing folder as destination, the
    // source itself, a destination open for writing, a file open beneath.
    FileEntryData none("mem:/none");
    EXPECT_FALSE(m_Memory->Move(none, top));
    FileEntryData other("mem:/Other");
    ASSERT_TRUE(m_Memory->CreateDirectory(other));
    EXPECT_FALSE(m_Memory->Move(movedOne, other));
    EXPECT_FALSE(m_Memory->Move(movedOne, movedOne));
    ASSERT_TRUE(WriteFile("mem:/busy", "b"));
    FileAccessor busy;
    ASSERT_TRUE(busy.Open("mem:/busy", kFileOpenReadWrite));
    FileEntryData busyEntry("mem:/busy");
    EXPECT_FALSE(m_Memory->Move(movedOne, busyEntry));
    FileAccessor inside;
    ASSERT_TRUE(inside.Open("mem:/Moved/Sub/Two.txt", kFileOpenReadWrite));
    FileEntryData again("mem:/Again");
    EXPECT_FALSE(m_Memory->Move(moved, again));

    // A file onto an existing file replaces its data.
    busy.Close();
    ASSERT_TRUE(m_Memory->Move(movedOne, busyEntry));
    EXPECT_EQ(ReadFile("mem:/busy"), "1");
}

TEST_F(MemoryFileSystemTest, DeletingAFolderIgnoresSiblingsThatExtendItsName)
{
    FileEntryData folder("mem:/data");
    ASSERT_TRUE(m_Memory->CreateDirectory(folder));
    ASSERT_TRUE(WriteFile("mem:/data.txt", "sibling"));
    ASSERT_TRUE(WriteFile("mem:/data-2", "sibling"));
    EXPECT_TRUE(m_Memory->Delete(folder, false)) << "only siblings, nothing inside";
    EXPECT_FALSE(m_Memory->Exists(folder));
    EXPECT_EQ(ReadFile("mem:/data.txt"), "sibling");

    ASSERT_TRUE(m_Memory->CreateDirectory(folder));
    ASSERT_TRUE(WriteFile("mem:/data/inner", "x"));
    EXPECT_FALSE(m_Memory->Delete(folder, false)) << "the folder holds an entry";
    EXPECT_TRUE(m_Memory->Delete(folder, true));
    FileEntryData inner("mem:/data/inner");
    EXPECT_FALSE(m_Memory->Exists(inner));
    EXPECT_EQ(ReadFile("mem:/data-2"), "sibling");
    FileEntryData root("mem:/");
    EXPECT_FALSE(m_Memory->Delete(root, true)) << "the root stays";
    EXPECT_FALSE(m_Memory->Delete(folder, true)) << "missing";
    FileEntryData file("mem:/data.txt");
    EXPECT_TRUE(m_Memory->Delete(file, false));
}

TEST_F(MemoryFileSystemTest, EnumerateListsAFolderFlatOrRecursively)
{
    FileEntryData a("mem:/a");
    ASSERT_TRUE(m_Memory->CreateDirectory(a));
    ASSERT_TRUE(WriteFile("mem:/a/x.txt", "1"));
    FileEntryData b("mem:/a/b");
    ASSERT_TRUE(m_Memory->CreateDirectory(b));
    ASSERT_TRUE(WriteFile("mem:/a/b/y.tmp", "2"));
    ASSERT_TRUE(WriteFile("mem:/a.txt", "3"));
    ASSERT_TRUE(WriteFile("mem:/a0", "4"));
    EXPECT_EQ(List("mem:/a", false), (std::set<std::string>{"mem:/a/b/", "mem:/a/x.txt"}));
    EXPECT_EQ(List("mem:/a", true), (std::set<std::string>{"mem:/a/b/", "mem:/a/b/y.tmp", "mem:/a/x.txt"}));
    EXPECT_EQ(List("mem:/a", true, kEnumerationSkipDirectories | kEnumerationSkipTemporaryFiles),
              (std::set<std::string>{"mem:/a/x.txt"}));
    EXPECT_EQ(List("mem:/", false), (std::set<std::string>{"mem:/a/", "mem:/a.txt", "mem:/a0"}));
    EXPECT_EQ(List("mem:/missing", false), (std::set<std::string>{"<failed>"}));

    FileEntryData created("mem:/a");
    EXPECT_FALSE(m_Memory->CreateDirectory(created));
    EXPECT_EQ(created.GetError(), kFileSystemErrorAlreadyExists);
    FileEntryData nested("mem:/p/q/r");
    EXPECT_TRUE(m_Memory->CreateDirectory(nested)) << "parents are not required";
    EXPECT_TRUE(m_Memory->IsDirectory(nested));
    core::string parent;
    EXPECT_FALSE(m_Memory->GetParentDirectory("mem:/p/q/r", parent)) << "mem:/p/q was never made";
    EXPECT_STREQ(parent.c_str(), "mem:/p/q");
    EXPECT_TRUE(m_Memory->GetParentDirectory("mem:/a/x.txt", parent));

    FileEntryData empty("mem:/e");
    EXPECT_TRUE(m_Memory->CreateEmptyFile(empty));
    EXPECT_FALSE(m_Memory->CreateEmptyFile(empty));
    EXPECT_FALSE(m_Memory->IsDirectory(empty));
    EXPECT_FALSE(m_Memory->Lock(empty, kFileLockExclusive));
    EXPECT_EQ(m_Memory->GetModificationTime(empty), 0);
}

TEST(IsInsideFolder, KeysAgainstFolderKeys)
{
    struct InsideCase
    {
        const char* key;
        const char* folder;
        bool inside;
    };
    const InsideCase cases[] = {
        {"a/b", "a", true},   {"a", "a", true},       {"a/", "a", true},   {"a/b", "a/", true},
        {"A/b", "a", true},   {"a.txt", "a", false},  {"ab", "a", false},  {"", "a", false},
        {"x", "", true},      {"a\\b", "a", true},    {"b/a", "a", false}, {"a/b/c", "a/b", true},
    };
    for (const InsideCase& c : cases)
        EXPECT_EQ(IsInsideFolder(c.key, c.folder), c.inside) << c.key << " in " << c.folder;
}
