#include "Runtime/File/HandlerChain.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
// A chain of (local, archive): the archive, added last, is asked first.
class HandlerChainTest : public ::testing::Test
{
protected:
    HandlerChainTest() : m_Local("Local"), m_Archive("Archive")
    {
        m_Local.calls = &m_Calls;
        m_Archive.calls = &m_Calls;
        m_Chain.Add(&m_Local);
        m_Chain.Add(&m_Archive);
    }

    FileEntryData Entry(const char* path)
    {
        FileEntryData entry;
        entry.SetPath(path);
        m_Chain.AttachEntry(entry);
        return entry;
    }

    std::vector<std::string> m_Calls;
    ScriptedFileSystemHandler m_Local;
    ScriptedFileSystemHandler m_Archive;
    HandlerChain m_Chain;
};
}

TEST_F(HandlerChainTest, EntriesBindToTheChainItself)
{
    FileEntryData entry = Entry("/data/level0");
    EXPECT_EQ(entry.GetFileSystemHandler(), &m_Chain);
    EXPECT_EQ(entry.GetAccessorHandler(), &m_Chain);
    EXPECT_STREQ(m_Chain.GetName(), "Chain");
    EXPECT_EQ(2u, m_Chain.GetMemberCount());
    m_Chain.Add(nullptr);
    EXPECT_EQ(2u, m_Chain.GetMemberCount());
}

TEST_F(HandlerChainTest, OwnerAnswersComeFromTheFirstMemberThatHasThePath)
{
    m_Archive.directories.insert("/data/onlyInArchive");
    m_Local.files["/data/both"] = 10;
    m_Archive.files["/data/both"] = 20;
    m_Local.files["/data/onlyLocal"] = 30;

    FileEntryData archiveDir = Entry("/data/onlyInArchive");
    EXPECT_TRUE(m_Chain.IsDirectory(archiveDir));
    FileEntryData nowhere = Entry("/data/nowhere");
    EXPECT_FALSE(m_Chain.IsDirectory(nowhere));
    EXPECT_EQ(0u, m_Chain.GetSize(nowhere));
    EXPECT_EQ(0, m_Chain.GetModificationTime(nowhere));
    EXPECT_FALSE(m_Chain.IsSymbolicLink(nowhere));

    FileEntryData both = Entry("/data/both");
    EXPECT_EQ(20u, m_Chain.GetSize(both)) << "the newest member that has it answers";
    FileEntryData onlyLocal = Entry("/data/onlyLocal");
    m_Calls.clear();
    EXPECT_EQ(30u, m_Chain.GetSize(onlyLocal));
    EXPECT_EQ((std::vector<std::string>{"Archive Exists", "Local Exists", "Local GetSize"}), m_Calls);
    EXPECT_EQ(42, m_Chain.GetModificationTime(onlyLocal));
}

TEST_F(HandlerChainTest, FirstYesStopsAtTheNewestMemberThatAgrees)
{
    m_Local.files["/f"] = 1;
    m_Archive.files["/f"] = 2;
    FileEntryData entry = Entry("/f");

    m_Calls.clear();
    EXPECT_TRUE(m_Chain.Exists(entry));
    EXPECT_EQ((std::vector<std::string>{"Archive Exists"}), m_Calls) << "the older member is not asked";

    // Nobody agrees: every member is asked, newest first.
    m_Calls.clear();
    EXPECT_FALSE(m_Chain.Delete(entry, true));
    EXPECT_EQ((std::vector<std::string>{"Archive Delete recursive", "Local Delete recursive"}), m_Calls);

    m_Local.answerYes = true;
    m_Calls.clear();
    EXPECT_TRUE(m_Chain.Lock(entry, kFileLockExclusive));
    EXPECT_TRUE(m_Chain.IsLocked(entry));
    EXPECT_TRUE(m_Chain.CreateDirectory(entry));
    FileEntryData other = Entry("/g");
    EXPECT_TRUE(m_Chain.Copy(entry, other));
    EXPECT_TRUE(m_Chain.Move(entry, other));
    EXPECT_EQ((std::vector<std::string>{"Archive Lock", "Local Lock", "Archive IsLocked", "Local IsLocked",
                                        "Archive CreateDirectory", "Local CreateDirectory", "Archive Copy", "Local Copy",
                                        "Archive Move", "Local Move"}),
              m_Calls);

    m_Calls.clear();
    EXPECT_TRUE(m_Chain.DeleteRecursive(entry));
    EXPECT_FALSE(m_Chain.TouchModificationTime(entry)) << "answered without asking the members";
    EXPECT_EQ((std::vector<std::string>{"Archive Delete recursive", "Local Delete recursive"}), m_Calls);
}

TEST_F(HandlerChainTest, OpenBindsTheEntryToTheMemberThatOpened)
{
    m_Local.files["/loose.txt"] = 3;
    FileEntryData entry = Entry("/loose.txt");
    ASSERT_TRUE(m_Chain.Open(entry, kFileOpenRead, 0));
    EXPECT_EQ(entry.GetAccessorHandler(), &m_Local);
    EXPECT_EQ(entry.GetFileSystemHandler(), &m_Local);

    // Content calls that still reach the chain do nothing.
    FileEntryData chained = Entry("/loose.txt");
    char buffer[4];
    uint64_t count = 7;
    EXPECT_FALSE(m_Chain.Read(chained, 4, buffer, count));
    EXPECT_EQ(0u, count);
    EXPECT_FALSE(m_Chain.Seek(chained, 0, kFileSeekBegin));
    EXPECT_EQ(0, m_Chain.GetPosition(chained));
    EXPECT_TRUE(m_Chain.Close(chained));
}

TEST_F(HandlerChainTest, PathTextAnswers)
{
    // ToAbsolutePath: the first answer that differs from the input.
    EXPECT_STREQ(m_Chain.ToAbsolutePath("rel").c_str(), "rel");
    m_Local.absolutePrefix = "/local/";
    EXPECT_STREQ(m_Chain.ToAbsolutePath("rel").c_str(), "/local/rel");
    m_Archive.absolutePrefix = "archive:/";
    EXPECT_STREQ(m_Chain.ToAbsolutePath("rel").c_str(), "archive:/rel");

    EXPECT_EQ(m_Chain.GetFileName("/a/b"), nullptr);
    m_Local.answerYes = true;
    const char* path = "/a/b";
    EXPECT_EQ(m_Chain.GetFileName(path), path);

    EXPECT_FALSE(m_Chain.IsAbsolutePath("x"));
    m_Local.answerAbsolute = true;
    EXPECT_TRUE(m_Chain.IsAbsolutePath("x"));
}

TEST_F(HandlerChainTest, ReservedPairQueryRules)
{
    struct Case
    {
        FileReservedPair local;
        FileReservedPair archive;
        uint64_t first;
        uint64_t second;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 0, 0},
        {{5, 6}, {0, 0}, 5, 6},
        {{5, 6}, {7, 8}, 7, 8},  // a non-zero first word is answered unchanged
        {{5, 6}, {0, 9}, 0, 9},  // a zero first word with a second word ends the walk
    };
    for (const Case& c : cases)
    {
        m_Local.pair = c.local;
        m_Archive.pair = c.archive;
        const FileReservedPair answer = m_Chain.ReservedPairQuery("/p");
        EXPECT_EQ(c.first, answer.first);
        EXPECT_EQ(c.second, answer.second);
    }
    HandlerChain empty;
    EXPECT_EQ(0u, empty.ReservedPairQuery("/p").first);
}

TEST_F(HandlerChainTest, EnumerateMergesEveryMembersListing)
{
    m_Local.directories.insert("/data");
    m_Local.files["/data/loose.bin"] = 1;
    m_Archive.directories.insert("/data");
    m_Archive.files["/data/packed.bin"] = 1;
    m_Archive.files["/other/x"] = 1;

    FileEntryData entry = Entry("/data");
    FileEntryList list;
    uint64_t total = 0;
    EXPECT_TRUE(m_Chain.Enumerate(entry, list, false, total, 0));
    std::set<std::string> listed;
    for (size_t i = 0; i < list.size(); ++i)
        listed.insert(list[i].path);
    EXPECT_EQ((std::set<std::string>{"/data/loose.bin", "/data/packed.bin"}), listed);

    m_Archive.directories.clear();
    list.clear();
    EXPECT_TRUE(m_Chain.Enumerate(entry, list, false, total, 0)) << "one member succeeding is enough";
    EXPECT_EQ(1u, list.size());
    m_Local.directories.clear();
    EXPECT_FALSE(m_Chain.Enumerate(entry, list, false, total, 0));
}

TEST(HandlerChainWithLocalFiles, AnArchiveMemberAnswersForItsPathsAndLocalFilesForTheRest)
{
    shelltest::ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string loose = folder.WriteFile("loose.txt", "12345");
    LocalFileSystemPosix local;
    ScriptedFileSystemHandler archive("Archive");
    const std::string packedFolder = folder.Path() + "/packed";
    archive.directories.insert(packedFolder);
    HandlerChain chain;
    chain.Add(&local);
    chain.Add(&archive);

    FileEntryData packed;
    packed.SetPath(packedFolder.c_str());
    chain.AttachEntry(packed);
    EXPECT_TRUE(chain.IsDirectory(packed)) << "only the archive has it";
    FileEntryData looseEntry;
    looseEntry.SetPath(loose.c_str());
    chain.AttachEntry(looseEntry);
    EXPECT_FALSE(chain.IsDirectory(looseEntry));
    EXPECT_EQ(5u, chain.GetSize(looseEntry));
    FileEntryData missing;
    missing.SetPath((folder.Path() + "/missing").c_str());
    chain.AttachEntry(missing);
    EXPECT_FALSE(chain.IsDirectory(missing));
    EXPECT_FALSE(chain.Exists(missing));
}
