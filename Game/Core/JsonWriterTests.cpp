#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include "Game/Core/JsonReader.h"
#include "Game/Core/JsonTestSupport.h"
#include "Game/Core/JsonWriter.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace
{
using JsonTest::SaveSlot;

class JsonWriterTest : public JsonTest::JsonFixture
{
protected:
    void SetUp() override
    {
        JsonFixture::SetUp();
        char pattern[] = "/tmp/nuvex-json-writer-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_Root = pattern;
    }
    void TearDown() override
    {
        DeleteFileOrDirectory(m_Root.c_str());
        JsonFixture::TearDown();
    }

    std::string Read(const std::string& path)
    {
        core::string text;
        return ReadFileToString(text, path.c_str()) ? std::string(text.c_str(), text.size()) : std::string("<missing>");
    }
    bool Write(SaveSlot* slot, const std::string& folder, const char* name)
    {
        return Game::JsonWriter::WriteFile(slot, ScriptingStringNew(folder.c_str()), ScriptingStringNew(name));
    }

    ScopedFileSystem m_Files;
    std::string m_Root;
};

TEST_F(JsonWriterTest, CreatesTheFolderAndWritesTheObjectsText)
{
    const std::string folder = m_Root + "/saves/slot1";
    ASSERT_TRUE(Write(MakeSlot(3, "Spring"), folder, "save.json"));
    const std::string text = Read(folder + "/save.json");
    SaveSlot* back = Game::JsonReader::Parse<SaveSlot>(ScriptingStringNew(text.c_str()));
    EXPECT_EQ(3, back->level);
    EXPECT_EQ("Spring", ScriptingStringToUtf8(back->title));
    EXPECT_FALSE(IsFileCreated((folder + "/save.json.partial").c_str())) << "no temporary file is left";
}

TEST_F(JsonWriterTest, ReplacesAnExistingFile)
{
    ASSERT_TRUE(Write(MakeSlot(1, "Old"), m_Root, "save.json"));
    ASSERT_TRUE(Write(MakeSlot(2, "New"), m_Root, "save.json"));
    EXPECT_NE(std::string::npos, Read(m_Root + "/save.json").find("\"New\""));
}

TEST_F(JsonWriterTest, AnIOErrorAnswersFalse)
{
    // A folder that cannot be made: its parent is a file.
    ASSERT_TRUE(WriteBytesToFile("x", 1, (m_Root + "/file").c_str()));
    EXPECT_FALSE(Write(MakeSlot(1, "A"), m_Root + "/file/sub", "save.json"));
    // A target that cannot be replaced: it is a folder.
    ASSERT_TRUE(CreateDirectoryAtPath((m_Root + "/taken.json").c_str()));
    EXPECT_FALSE(Write(MakeSlot(1, "A"), m_Root, "taken.json"));
    EXPECT_TRUE(IsDirectoryCreated((m_Root + "/taken.json").c_str()));
    EXPECT_FALSE(IsFileCreated((m_Root + "/taken.json.partial").c_str())) << "the temporary file is removed";
}

TEST_F(JsonWriterTest, AWriteThatFailsPartWayLeavesThePreviousFileWhole)
{
    ASSERT_TRUE(Write(MakeSlot(1, "Kept"), m_Root, "save.json"));
    const std::string before = Read(m_Root + "/save.json");
    // Files may grow to 16 bytes only: the next write stops part way.
    std::string longTitle(400, 'x');
    struct rlimit old = {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool written = Write(MakeSlot(2, longTitle.c_str()), m_Root, "save.json");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(before, Read(m_Root + "/save.json"));
    EXPECT_FALSE(IsFileCreated((m_Root + "/save.json.partial").c_str()));
}

TEST_F(JsonWriterTest, NamesThatLeaveTheFolderAreRefused)
{
    const std::string folder = m_Root + "/inner";
    for (const char* name : {"", ".", "..", "../escape.json", "sub/save.json", "sub\\save.json", "/tmp/abs.json"})
    {
        EXPECT_FALSE(Write(MakeSlot(1, "A"), folder, name)) << name;
    }
    EXPECT_FALSE(IsFileCreated((m_Root + "/escape.json").c_str()));
    EXPECT_TRUE(Write(MakeSlot(1, "A"), folder, "..save.json")) << "dots inside a plain name are fine";
}

TEST_F(JsonWriterTest, OtherErrorsPropagate)
{
    EXPECT_EQ("ArgumentNullException: Value cannot be null.",
              Raised([&] { Game::JsonWriter::WriteFile<SaveSlot>(nullptr, ScriptingStringNew(m_Root.c_str()), ScriptingStringNew("a.json")); }));
    EXPECT_EQ("ArgumentNullException: Value cannot be null.",
              Raised([&] { Game::JsonWriter::WriteFile(MakeSlot(1, "A"), nullptr, ScriptingStringNew("a.json")); }));
}
}  // namespace
