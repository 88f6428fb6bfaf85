#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "Game/Data/ColorSetTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/UI/Style/ThemeTable.h"
#include "Game/UI/Style/UiStyleTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::ColorSetTable;
using Game::UiStyleTable;
using ScriptApiTestSupport::RaisedBy;

// Themes 1 -> set 5, 2 -> set 9 (missing), 3 -> set 0.
Game::ThemeRow* UiStyleTestTheme(int32_t id)
{
    static std::map<int32_t, int32_t> sets = {{1, 5}, {2, 9}, {3, 0}};
    auto found = sets.find(id);
    if (found == sets.end())
        return nullptr;
    Game::ThemeRow* row = ScriptNew<Game::ThemeRow>();
    row->m_Id = id;
    row->m_ColorSetId = found->second;
    return row;
}

// Set 0: ids 1 and 2; set 5: ids 2 and 3.
class UiStyleTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiStyleTable::Release();
        ColorSetTable::get_Instance()->Unload();
        m_Assets.Set("ColorSetTable",
                     "1\t0\tred\t1\t0\t0\n"
                     "2\t0\tgrey\t0.5\t0.5\t0.5\n"
                     "2\t5\tblue\t0\t0\t1\n"
                     "3\t5\tgreen\t0\t1\t0\n");
        ASSERT_TRUE(ColorSetTable::get_Instance()->Load());
        Game::SetThemeRowLookup(&UiStyleTestTheme);
    }
    void TearDown() override
    {
        Game::SetThemeRowLookup(nullptr);
        UiStyleTable::Release();
        ColorSetTable::get_Instance()->Unload();
    }
    static std::vector<int32_t> ColorIds()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < UiStyleTable::get_ColorCount(); ++i)
            ids.push_back(UiStyleTable::GetColorAt(i)->m_Id);
        return ids;
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(UiStyleTableTest, InitLoadsTheThemesSetAfterTheSharedColoursAndMakesItCurrent)
{
    UiStyleTable::Init(1);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 2, 3}), ColorIds());
    EXPECT_EQ(ColorSetTable::GetSet(5), ColorSetTable::GetCurrentSet());
    EXPECT_EQ(NuvexEngine::Color(0.5f, 0.5f, 0.5f, 1.0f), UiStyleTable::GetColor(2)) << "the shared colour comes first";
    EXPECT_EQ(NuvexEngine::Color(0, 1, 0, 1), UiStyleTable::GetColor(3));
    EXPECT_EQ(NuvexEngine::Color(1, 1, 1, 1), UiStyleTable::GetColor(4)) << "a missing id is white";
    const NuvexEngine::Color32 bytes = UiStyleTable::GetColorAt(1)->ToByteColor();
    EXPECT_EQ((std::vector<int>{127, 127, 127, 255}), (std::vector<int>{bytes.r, bytes.g, bytes.b, bytes.a}));
    EXPECT_EQ(nullptr, UiStyleTable::GetColorAt(4)) << "the index equal to the count";
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              RaisedBy([] { UiStyleTable::GetColorAt(-1); }));
    EXPECT_EQ(0, UiStyleTable::get_TextStyleCount());
    EXPECT_EQ(0, UiStyleTable::get_FontCount());
}

TEST_F(UiStyleTableTest, ThemesWithoutAUsableSetLeaveThePaletteAsTheRuleSays)
{
    const struct
    {
        int32_t key;
        std::vector<int32_t> ids;
    } cases[] = {
        {7, {}},       // no theme row
        {3, {}},       // set 0: nothing, not even the shared colours
        {2, {1, 2}},   // a missing set keeps the shared colours
    };
    for (const auto& c : cases)
    {
        UiStyleTable::Init(c.key);
        EXPECT_EQ(c.ids, ColorIds()) << c.key;
        EXPECT_EQ(nullptr, ColorSetTable::GetCurrentSet()) << c.key;
    }
    Game::SetThemeRowLookup(nullptr);
    UiStyleTable::Init(1);
    EXPECT_EQ(0, UiStyleTable::get_ColorCount()) << "no theme table: an empty palette";
}

TEST_F(UiStyleTableTest, ASecondLoadAppendsCopiesAndTheFirstKeepsWinning)
{
    UiStyleTable::Init(1);
    UiStyleTable::AddColor(3, 0.25f, 0, 0, 0.5f);
    UiStyleTable::LoadColorSet(5);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 2, 3, 3, 1, 2, 2, 3}), ColorIds());
    EXPECT_EQ(NuvexEngine::Color(0, 1, 0, 1), UiStyleTable::GetColor(3));
    UiStyleTable::LoadColorSet(-1);
    EXPECT_EQ(9, UiStyleTable::get_ColorCount());
}

TEST_F(UiStyleTableTest, TextStylesAndFontsReadOnlyWhatTheListsHold)
{
    UiStyleTable::Init(1);
    UiStyleTable::AddTextStyle(4, Game::UiTextStyleRow::kOutline, true, 0, 0, 0, 1, 1.5f, -1.5f);
    UiStyleTable::AddTextStyle(4, Game::UiTextStyleRow::kShadow, false, 1, 1, 1, 1, 0, 0);
    ASSERT_NE(nullptr, UiStyleTable::FindTextStyle(4));
    EXPECT_EQ(Game::UiTextStyleRow::kOutline, UiStyleTable::FindTextStyle(4)->m_Kind) << "the first with the id";
    EXPECT_EQ(-1.5f, UiStyleTable::FindTextStyle(4)->m_Distance.y);
    EXPECT_TRUE(UiStyleTable::FindTextStyle(4)->m_UseGraphicAlpha);
    EXPECT_EQ(nullptr, UiStyleTable::FindTextStyle(5));
    EXPECT_EQ(2, UiStyleTable::get_TextStyleCount());
    UiStyleTable::ResetTextStyles(0);
    EXPECT_EQ(2, UiStyleTable::get_TextStyleCount()) << "0 keeps the list";
    UiStyleTable::ResetTextStyles(3);
    EXPECT_EQ(0, UiStyleTable::get_TextStyleCount());

    // Nothing in the game fills the fonts: the test puts three in.
    ScriptingListOf<ScriptingObject*>* fonts = UiStyleTable::get_Instance()->m_Fonts;
    ScriptingObject* first = ScriptNew<Game::ThemeRow>();
    ScriptListAdd(fonts, first);
    ScriptListAdd(fonts, static_cast<ScriptingObject*>(ScriptNew<Game::ThemeRow>()));
    ScriptListAdd(fonts, static_cast<ScriptingObject*>(ScriptNew<Game::ThemeRow>()));
    EXPECT_EQ(3, UiStyleTable::get_FontCount());
    EXPECT_EQ(first, UiStyleTable::GetFont(0));
    EXPECT_NE(nullptr, UiStyleTable::GetFont(1));
    EXPECT_EQ(nullptr, UiStyleTable::GetFont(2)) << "only slots 0 and 1";
    EXPECT_EQ(nullptr, UiStyleTable::GetFont(-1));
}

TEST_F(UiStyleTableTest, AfterReleaseEveryReadAnswersItsNeutralValue)
{
    UiStyleTable::Init(1);
    UiStyleTable::AddTextStyle(4, 1, false, 0, 0, 0, 1, 1, 1);
    UiStyleTable::Release();
    EXPECT_EQ(0, UiStyleTable::get_ColorCount());
    EXPECT_EQ(0, UiStyleTable::get_TextStyleCount());
    EXPECT_EQ(0, UiStyleTable::get_FontCount());
    EXPECT_EQ(nullptr, UiStyleTable::FindTextStyle(4));
    EXPECT_EQ(nullptr, UiStyleTable::FindColor(1));
    EXPECT_EQ(nullptr, UiStyleTable::GetColorAt(0));
    EXPECT_EQ(nullptr, UiStyleTable::GetFont(0));
    EXPECT_EQ(NuvexEngine::Color(1, 1, 1, 1), UiStyleTable::GetColor(1));
    // Adding without lists does nothing; a load has nowhere to go.
    UiStyleTable::AddColor(1, 0, 0, 0, 1);
    UiStyleTable::AddTextStyle(4, 1, false, 0, 0, 0, 1, 1, 1);
    UiStyleTable::LoadColorSet(5);
    EXPECT_EQ(0, UiStyleTable::get_ColorCount());
    EXPECT_EQ(0, UiStyleTable::get_TextStyleCount());
}
}  // namespace
