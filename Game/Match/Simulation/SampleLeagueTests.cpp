#include <gtest/gtest.h>
#include <map>
#include "Game/Core/AssetLoader.h"
#include "Game/Match/Simulation/SampleSeason.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"

namespace
{
class SampleLeagueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimulationTesting::InstallRandom();
        SimulationTesting::Random().stream = true;
        SimulationTesting::SetFlatTables();
        m_Previous = Game::GetTextAssetSource();
        Game::SetTextAssetSource(&m_Source);
        ScriptListClear(Game::SampleLeagueTable::get_Rows());
    }
    void TearDown() override
    {
        Game::MatchContext::EndMatch();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        Game::SampleLeagueTable::get_Instance()->Unload();
        SimulationTesting::ClearTables();
        Game::SetTextAssetSource(m_Previous);
    }
    Game::FolderTextAssetSource m_Source{NUVEX_DATA_DIR};
    Game::ITextAssetSource* m_Previous = nullptr;
};

TEST_F(SampleLeagueTest, TheSampleLeagueHasSixTeamsOfNineBattersAndFiveStarters)
{
    ASSERT_TRUE(Game::SampleLeagueTable::get_Instance()->Load());
    ScriptingListOf<Game::SampleLeagueRow*>* rows = Game::SampleLeagueTable::get_Rows();
    EXPECT_EQ(84, rows->m_Size);
    EXPECT_EQ(6, Game::SampleLeagueTable::GetTeamIds()->m_Size);
    std::map<int32_t, int32_t> batters;
    std::map<int32_t, int32_t> pitchers;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        Game::SampleLeagueRow* row = ScriptListGet(rows, i);
        ++(row->m_Kind == 1 ? batters : pitchers)[row->m_TeamId];
        for (int32_t a = 0; a < Game::SampleLeagueRow::kAbilityCount; ++a)
        {
            EXPECT_GE((*row->m_Abilities)[a], 30.0f) << row->m_PlayerId;
            EXPECT_LE((*row->m_Abilities)[a], 95.0f) << row->m_PlayerId;
        }
    }
    for (const auto& [team, count] : batters)
        EXPECT_EQ(9, count) << team;
    for (const auto& [team, count] : pitchers)
        EXPECT_EQ(5, count) << team;
}

TEST_F(SampleLeagueTest, AMissingTeamOrStarterIsRefusedAndEveryMatchOfAShortSeasonEnds)
{
    ASSERT_TRUE(Game::SampleLeagueTable::get_Instance()->Load());
    EXPECT_FALSE(Game::SampleLeague::StartMatch(1, 99, 1, 1)) << "no team 99";
    Game::MatchContext::EndMatch();
    EXPECT_FALSE(Game::SampleLeague::StartMatch(1, 2, 1, 6)) << "no sixth starter";
    Game::MatchContext::EndMatch();

    Game::LeagueTotals totals;
    ASSERT_TRUE(Game::SampleSeason::PlaySeason(5, totals));
    EXPECT_EQ(15, totals.games) << "three matches a day";
    EXPECT_EQ(0, totals.unfinished);
    EXPECT_EQ(totals.plateAppearances, totals.atBats + totals.walks + totals.sacrifices);
    EXPECT_GT(totals.BattingAverage(), 0.0);
    EXPECT_EQ(nullptr, Game::MatchContext::get_Controller()) << "every match was ended";
}
}  // namespace
