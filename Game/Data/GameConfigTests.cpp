#include "Game/Data/GameConfig.h"
#include <fstream>
#include <sstream>
#include "Game/Core/JsonTestSupport.h"
#include "Game/Data/DataTableTestSupport.h"

namespace
{
class GameConfigTest : public JsonTest::JsonFixture
{
protected:
    void SetUp() override
    {
        JsonFixture::SetUp();
        Game::GameConfig::ResetForTests();
    }
    void TearDown() override
    {
        Game::GameConfig::ResetForTests();
        JsonFixture::TearDown();
    }
    static std::string Host(Game::ServerList* list, int32_t index)
    {
        Game::ServerListEntry* entry = list->GetAt(index);
        return entry != nullptr && entry->host != nullptr ? ScriptingStringToUtf8(entry->host) : std::string("<none>");
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(GameConfigTest, BeforeConfigurationNoVariantHoldsAndTheInningCountIsAlreadyTwelve)
{
    using Game::GameConfig;
    EXPECT_EQ(0, GameConfig::get_Variant());
    EXPECT_FALSE(GameConfig::get_IsVariant1());
    EXPECT_FALSE(GameConfig::get_IsVariant2());
    EXPECT_FALSE(GameConfig::get_IsVariant3());
    EXPECT_FALSE(GameConfig::get_IsVariant4());
    EXPECT_EQ(12, GameConfig::get_InningCount());
    EXPECT_EQ(nullptr, GameConfig::get_ServerList());
}

TEST_F(GameConfigTest, EachVariantTestHoldsForItsOwnVariantOnly)
{
    using Game::GameConfig;
    for (int32_t variant = 0; variant <= 5; ++variant)
    {
        GameConfig::SetVariant(variant);
        EXPECT_EQ(variant, GameConfig::get_Variant());
        EXPECT_EQ(variant == 1, GameConfig::get_IsVariant1()) << variant;
        EXPECT_EQ(variant == 2, GameConfig::get_IsVariant2()) << variant;
        EXPECT_EQ(variant == 3, GameConfig::get_IsVariant3()) << variant;
        EXPECT_EQ(variant == 4, GameConfig::get_IsVariant4()) << variant;
    }
    GameConfig::SetInningCount(9);
    EXPECT_EQ(9, GameConfig::get_InningCount());
}

TEST_F(GameConfigTest, LoadServerListStoresAndReturnsTheParsedResource)
{
    m_Assets.Set(Game::GameConfig::kServerListResource,
                 "{\"servers\": [{\"host\": \"a.example\", \"port\": 7400}, {\"host\": \"10.0.0.2\", \"port\": 7401}]}");
    Game::ServerList* list = Game::GameConfig::LoadServerList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(list, Game::GameConfig::get_ServerList());
    ASSERT_EQ(2, list->get_Count());
    EXPECT_EQ("a.example", Host(list, 0));
    EXPECT_EQ(7400, list->GetAt(0)->port);
    EXPECT_EQ("10.0.0.2", Host(list, 1));
    EXPECT_EQ(7401, list->GetAt(1)->port);
    EXPECT_EQ(nullptr, list->GetAt(2));
    EXPECT_EQ(nullptr, list->GetAt(-1));
}

TEST_F(GameConfigTest, AMissingResourceLeavesTheStoredList)
{
    EXPECT_EQ(nullptr, Game::GameConfig::LoadServerList()) << "nothing stored, nothing read";
    Game::ServerList* stored = Game::GameConfig::SetServerListJson(ScriptingStringNew("{\"servers\": []}"));
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(0, stored->get_Count());
    EXPECT_EQ(stored, Game::GameConfig::LoadServerList());
    EXPECT_EQ(stored, Game::GameConfig::get_ServerList());
}

TEST_F(GameConfigTest, SetServerListJsonReplacesALoadedList)
{
    m_Assets.Set(Game::GameConfig::kServerListResource, "{\"servers\": [{\"host\": \"old.example\", \"port\": 1}]}");
    Game::ServerList* loaded = Game::GameConfig::LoadServerList();
    Game::ServerList* downloaded =
        Game::GameConfig::SetServerListJson(ScriptingStringNew("{\"servers\": [{\"host\": \"new.example\", \"port\": 2}]}"));
    ASSERT_NE(nullptr, downloaded);
    EXPECT_NE(loaded, downloaded);
    EXPECT_EQ(downloaded, Game::GameConfig::get_ServerList());
    EXPECT_EQ("new.example", Host(downloaded, 0));
}

TEST_F(GameConfigTest, TextThatDoesNotParseRaisesTheReadersErrorAndKeepsTheStoredList)
{
    Game::ServerList* stored =
        Game::GameConfig::SetServerListJson(ScriptingStringNew("{\"servers\": [{\"host\": \"kept.example\", \"port\": 3}]}"));
    for (const char* text : {"{\"servers\": [", "", "not json"})
    {
        EXPECT_NE("", Raised([&] { Game::GameConfig::SetServerListJson(ScriptingStringNew(text)); })) << text;
        EXPECT_EQ(stored, Game::GameConfig::get_ServerList()) << text;
    }
    m_Assets.Set(Game::GameConfig::kServerListResource, "{\"servers\": [{");
    EXPECT_NE("", Raised([] { Game::GameConfig::LoadServerList(); }));
    EXPECT_EQ(stored, Game::GameConfig::get_ServerList());
}

TEST_F(GameConfigTest, TheSampleServerListReads)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Resources/Config/ServerList.txt");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    m_Assets.Set(Game::GameConfig::kServerListResource, text.str());
    Game::ServerList* list = Game::GameConfig::LoadServerList();
    ASSERT_NE(nullptr, list);
    ASSERT_GE(list->get_Count(), 1);
    for (int32_t i = 0; i < list->get_Count(); ++i)
    {
        EXPECT_NE("<none>", Host(list, i));
        EXPECT_GT(list->GetAt(i)->port, 0);
    }
}
}  // namespace
