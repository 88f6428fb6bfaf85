#include "Game/Core/JsonReader.h"
#include "Game/Core/JsonTestSupport.h"

NUVEX_SCRIPT_CLASS(JsonTest::SaveSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, "JsonTest", "SaveSlot", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, level);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, title);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlot, volume);

namespace JsonTest
{
class SaveSlots : public ScriptingObject
{
public:
    ScriptingArrayOf<SaveSlot*>* slots;
};
}  // namespace JsonTest
NUVEX_SCRIPT_CLASS(JsonTest::SaveSlots, ScriptingObject, NUVEX_GAME_ASSEMBLY, "JsonTest", "SaveSlots", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JsonTest::SaveSlots, slots);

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

TEST_F(JsonReaderTest, AnArrayDocumentIsReadIntoItsHoldersMember)
{
    auto* holder = static_cast<JsonTest::SaveSlots*>(Game::JsonReader::ParseArrayObject(
        ScriptingStringNew(" [{\"level\": 2, \"title\": \"A\"}, {\"level\": 5}]\n"), ScriptingClassOf<JsonTest::SaveSlots>(), "slots"));
    ASSERT_NE(nullptr, holder);
    ASSERT_EQ(2, holder->slots->Length());
    EXPECT_EQ(5, holder->slots->Begin()[1]->level);
    const std::string notAnArray = std::string("ArgumentException: ") + Game::JsonReader::kNotAnArrayMessage;
    for (const char* text : {"", "{\"slots\": []}", "[], \"slots\": [{}]", "[{}] [{}]"})
        EXPECT_EQ(notAnArray, Raised([text] {
            Game::JsonReader::ParseArrayObject(ScriptingStringNew(text), ScriptingClassOf<JsonTest::SaveSlots>(), "slots");
        })) << text;
    EXPECT_EQ(0u, Raised([] {
        Game::JsonReader::ParseArrayObject(ScriptingStringNew("[{\"level\": }]"), ScriptingClassOf<JsonTest::SaveSlots>(), "slots");
    }).rfind("ArgumentException: ", 0));
}

TEST(JsonReaderArrays, SingleArrayTextIsOneBalancedArrayAndWhiteSpace)
{
    for (const char* text : {"[]", " [1, [2], {\"a\": \"]\"}] \n", "[\"\\\"]\"]"})
        EXPECT_TRUE(Game::JsonReader::IsSingleArrayText(text)) << text;
    for (const char* text : {"", "{}", "[", "[]]", "[] x", "[\"]", " 1", "[], []"})
        EXPECT_FALSE(Game::JsonReader::IsSingleArrayText(text)) << text;
}
}  // namespace
