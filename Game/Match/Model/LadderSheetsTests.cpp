#include <gtest/gtest.h>
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/LadderSheets.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
class LadderSheetsTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::LeagueGroupData::s_Sheets = Game::LadderSheets::Access(); }
    void TearDown() override { Game::LeagueGroupData::s_Sheets = Game::LeagueSheetAccess{}; }
};
}  // namespace

TEST_F(LadderSheetsTest, TheFirstLineMakesTheSheetWithItsKeysAndLaterLinesReuseIt)
{
    Game::LeagueGroupData* data = ScriptNew<Game::LeagueGroupData>();
    EXPECT_EQ(nullptr, data->get_Stats());
    Game::BatterStatLine* batter = data->GetOrAddBatter(7, 100, 2);
    Game::TeamStatSheet* sheet = data->get_Stats();
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(7, sheet->m_SheetKey);
    EXPECT_EQ(2, sheet->m_TeamKey);
    EXPECT_EQ(nullptr, sheet->m_Extras) << "no third list";
    EXPECT_EQ(batter, data->GetOrAddBatter(7, 100, 2)) << "found, not added again";
    data->GetOrAddBatter(8, 100, 2);
    data->GetOrAddPitcher(9, 101, 2);
    EXPECT_EQ(sheet, data->get_Stats());
    EXPECT_EQ(2, ScriptListCount(sheet->m_Batters));
    EXPECT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(nullptr, data->get_SummaryStats()) << "the summary sheet is apart";

    data->m_Wins = 3;
    ScriptListGet(data->m_Slots, 0)->m_Row = ScriptNew<Game::StandingRow>();
    data->ClearStats();
    data->Clear();
    EXPECT_EQ(0, ScriptListCount(sheet->m_Batters));
    EXPECT_EQ(0, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(sheet, data->get_Stats()) << "the clear keeps the sheet";
    EXPECT_EQ(3, data->m_Wins) << "the data's clear keeps the result counts";
    EXPECT_NE(nullptr, ScriptListGet(data->m_Slots, 0)->m_Row) << "and the slot rows";
}
