#include "Game/Core/JsonReader.h"
#include "Game/Core/JsonTestSupport.h"

NUVEX_SCRIPT_CLASS(JsonTest::SaveSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, "JsonTest", "SaveSlot", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, level);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, title);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, volume);

namespace
{
using JsonTest::SaveSlot;

class JsonReaderTest : public JsonTest::JsonFixture
{
};

TEST_F(JsonReaderTest, ReadsTheFieldsIntoANewObject)
{
    SaveSlot* slot = Game::JsonReader::Parse<SaveSlot>(ScriptingStringNew(R"({"level":12,"title":"Opening day","volume":0.25})"));
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ(12, slot->level);
    EXPECT_EQ("Opening day", ScriptingStringToUtf8(slot->title));
    EXPECT_FLOAT_EQ(0.25f, slot->volume);
}

TEST_F(JsonReaderTest, TextWithoutAnObjectRaisesTheFixedMessage)
{
    const std::string expected = std::string("Exception: ") + Game::JsonReader::kNoObjectMessage;
    EXPECT_EQ(expected, Raised([] { Game::JsonReader::Parse<SaveSlot>(nullptr); }));
    EXPECT_EQ(expected, Raised([] { Game::JsonReader::Parse<SaveSlot>(ScriptingStringNew("")); }));
}

TEST_F(JsonReaderTest, TextThatDoesNotParseRaisesTheReadersError)
{
    for (const char* text : {"{\"level\":", "[1,2]", "null"})
        EXPECT_EQ(0u, Raised([text] { Game::JsonReader::Parse<SaveSlot>(ScriptingStringNew(text)); }).rfind("ArgumentException: ", 0)) << text;
}
}  // namespace
