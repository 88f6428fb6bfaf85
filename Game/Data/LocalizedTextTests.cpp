#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/TextTables.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using DataTableTesting::Utf8;
using Game::LocalizedText;

int32_t g_LocalizedTextTestLanguage = 0;
int32_t g_LocalizedTextTestExtraSet = 0;
int32_t LocalizedTextTestLanguage()
{
    return g_LocalizedTextTestLanguage;
}
int32_t LocalizedTextTestExtraSet()
{
    return g_LocalizedTextTestExtraSet;
}

// Game texts 1 to 3 (2 with an empty text), base texts 2 to 4, extra texts
// 3 and 5 (5 with an empty text).
class LocalizedTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        m_Assets.Set("GameText", "1\tgame one\n2\t\n");
        m_Assets.Set("GameText2", "3\tgame three {0}\n");
        m_Assets.Set("ExtraText", "3\textra three\n5\t\n");
        m_Assets.Set("Texts/BaseText", "2\tbase two\n3\tbase three\n4\tbase four\n-7\tbase minus seven\n");
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
        ASSERT_TRUE(Game::ExtraTextTable::get_Instance()->Load());
        ASSERT_TRUE(Game::BaseTextTable::get_Instance()->Load());
        g_LocalizedTextTestLanguage = 0;
        g_LocalizedTextTestExtraSet = 0;
        Game::SetLocalizedTextSlotQueries(&LocalizedTextTestLanguage, &LocalizedTextTestExtraSet);
    }
    void TearDown() override
    {
        Game::SetLocalizedTextSlotQueries(nullptr, nullptr);
        Unload();
    }
    static void Unload()
    {
        Game::GameTextTable::get_Instance()->Unload();
        Game::ExtraTextTable::get_Instance()->Unload();
        Game::BaseTextTable::get_Instance()->Clear();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(LocalizedTextTest, TheGameTableFirstThenTheBaseTableThenTheDigits)
{
    EXPECT_EQ("game one", Utf8(LocalizedText::Get(1)));
    EXPECT_EQ("base two", Utf8(LocalizedText::Get(2))) << "an empty game text falls back";
    EXPECT_EQ("game three {0}", Utf8(LocalizedText::Get(3))) << "the game table wins";
    EXPECT_EQ("base four", Utf8(LocalizedText::Get(4))) << "only in the base table";
    EXPECT_EQ("930018", Utf8(LocalizedText::Get(930018)));
    EXPECT_EQ("base minus seven", Utf8(LocalizedText::Get(-7)));
    EXPECT_EQ("-8", Utf8(LocalizedText::Get(-8))) << "a negative id keeps its sign";

    Game::GameTextTable::get_Instance()->Unload();
    EXPECT_EQ("base three", Utf8(LocalizedText::Get(3))) << "before the data tables load, the base texts serve";
    Game::BaseTextTable::get_Instance()->Clear();
    EXPECT_EQ("3", Utf8(LocalizedText::Get(3)));
}

TEST_F(LocalizedTextTest, TheLanguageSettingIsTheSlotAndOtherSlotsShowTheDigits)
{
    g_LocalizedTextTestLanguage = 1;
    EXPECT_EQ("1", Utf8(LocalizedText::Get(1))) << "the files fill slot 0 only";
    EXPECT_EQ("4", Utf8(LocalizedText::Get(4)));
    for (int32_t slot : {5, -1, 99})
    {
        g_LocalizedTextTestLanguage = slot;
        EXPECT_EQ("1", Utf8(LocalizedText::Get(1))) << "a slot outside 0..4: " << slot;
    }
    EXPECT_EQ("game one", Utf8(LocalizedText::Lookup(1, 0)));
    Game::SetLocalizedTextSlotQueries(nullptr, nullptr);
    EXPECT_EQ("game one", Utf8(LocalizedText::Get(1))) << "slot 0 without a setting";
}

TEST_F(LocalizedTextTest, FormatFillsTheTextAndAMissingTextDropsTheArguments)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptingStringNew("x");
    EXPECT_EQ("game three x", Utf8(LocalizedText::Format(3, args)));
    EXPECT_EQ("12345", Utf8(LocalizedText::Format(12345, args)));
}

TEST_F(LocalizedTextTest, TheSecondSetHasNoFallbackTable)
{
    EXPECT_EQ("extra three", Utf8(LocalizedText::GetExtra(3)));
    EXPECT_EQ("5", Utf8(LocalizedText::GetExtra(5))) << "an entry without text shows the digits";
    EXPECT_EQ("", Utf8(LocalizedText::GetExtra(4))) << "an id the set lacks is its empty text, never the base table's";
    g_LocalizedTextTestExtraSet = 2;
    EXPECT_EQ("3", Utf8(LocalizedText::GetExtra(3)));
    g_LocalizedTextTestExtraSet = 5;
    EXPECT_EQ("3", Utf8(LocalizedText::GetExtra(3)));
    g_LocalizedTextTestLanguage = 3;
    g_LocalizedTextTestExtraSet = 0;
    EXPECT_EQ("extra three", Utf8(LocalizedText::GetExtra(3))) << "the language setting is not the second set's";
}
TEST(LocalizedTextSampleData, TheShippedTextsResolveThroughTheChain)
{
    char pattern[] = "/tmp/nuvex-texts-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    ASSERT_TRUE(DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", folder).ok);
    // The fallback texts ship as a resource beside the tables.
    const DataBuilder::PackResult resources = DataBuilder::PackResources(std::string(NUVEX_DATA_DIR) + "/Resources", folder);
    ASSERT_TRUE(resources.ok) << resources.error;
    EXPECT_LE(2, resources.tables) << "the fallback texts and the app configuration, in their sub-folders";

    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    ASSERT_TRUE(Game::BaseTextTable::get_Instance()->Load());
    EXPECT_EQ("Checking for updates...", Utf8(LocalizedText::Get(999029))) << "before the data tables load";
    EXPECT_EQ("Something went wrong.", Utf8(LocalizedText::Get(999999)));
    Game::GameBootstrap::UnloadTables();
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    EXPECT_EQ("An unexpected error occurred.\nPlease try again.", Utf8(LocalizedText::Get(999999))) << "the game table wins";
    EXPECT_EQ("Options", Utf8(LocalizedText::Get(910001))) << "from the second game asset";
    EXPECT_EQ("Name\tNumber", Utf8(LocalizedText::Get(950518)));
    EXPECT_EQ("Could not reach the server.\nCheck your connection.", Utf8(LocalizedText::Get(999035)));
    EXPECT_EQ("930018", Utf8(LocalizedText::Get(930018)));
    EXPECT_EQ("Postseason", Utf8(LocalizedText::GetExtra(3)));
    EXPECT_EQ("4", Utf8(LocalizedText::GetExtra(4)));

    Game::GameBootstrap::UnloadTables();
    Game::BaseTextTable::get_Instance()->Clear();
    Game::SetTextAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}
}  // namespace

namespace
{
TEST(LocalizedTextRounding, RoundToIntRoundsHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int32_t expected;
    };
    const Case cases[] = {{0.0, 0}, {0.4, 0}, {0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, -1}, {-1.5, -2}, {-2.4, -2},
        {17.875, 18}, {2147483647.0, INT32_MAX}, {2147483648.0, INT32_MIN}, {-2147483648.0, INT32_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Game::LocalizedText::RoundToInt(c.value)) << c.value;
    EXPECT_EQ(INT32_MIN, Game::LocalizedText::RoundToInt(std::nan("")));
}
}  // namespace
