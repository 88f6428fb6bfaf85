#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/IdValueTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonGameSummary.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/testing/SeasonTestSupport.h"

namespace
{
using Game::SeasonGameSummary;
using Game::SummaryCounter;

std::vector<int32_t> SummaryValues(SummaryCounter* c)
{
    return {c->m_PreviousA, c->m_PreviousB, c->m_CurrentA, c->m_CurrentB};
}

ScriptingListOf<ScriptingObject*>* SummaryList(int32_t count)
{
    ScriptingListOf<ScriptingObject*>* list = ScriptListNew<ScriptingObject*>(count);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, ScriptNew<ScriptingObject>());
    return list;
}

// The roster lists of the test: kind k, index i holds 10 k + i entries.
ScriptingListOf<ScriptingObject*>* SummaryRosterQuery(Game::SeasonState*, int32_t kind, int32_t index)
{
    return SummaryList(10 * kind + index);
}

TEST(SeasonGameSummaryTest, ShiftKeepsThePreviousValuesAndShiftFromListCountsTheList)
{
    SummaryCounter* counter = ScriptNew<SummaryCounter>();
    counter->Shift(3, 4);
    counter->Shift(5, 6);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 6}), SummaryValues(counter));
    ScriptingListOf<ScriptingObject*>* list = SummaryList(7);
    counter->ShiftFromList(list, 2);
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 0}), SummaryValues(counter)) << "B is 0 for a list";
    EXPECT_EQ(list, counter->m_Source);
    counter->ShiftFromList(nullptr, 1);
    EXPECT_EQ((std::vector<int32_t>{7, 0, 0, 0}), SummaryValues(counter)) << "no list counts 0";
    EXPECT_EQ(nullptr, counter->m_Source);
    counter->Shift(1, 1);
    counter->Clear();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), SummaryValues(counter));
}

class SeasonGameSummaryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::IdValueTable::get_Instance()->Clear();
        m_Assets.Set("IdValueTable", "3\t250\n9\t1\n");
        ASSERT_TRUE(Game::IdValueTable::get_Instance()->Load());
        m_State = ScriptNew<Game::SeasonState>();
        m_State->m_Settings->SetSeason(303, 7);
        m_State->m_Settings->m_Phase = Game::SeasonSettings::kPhaseRegular;
        m_State->m_LeagueStage = ScriptNew<Game::LeagueStage>();
        m_State->m_LeagueStage->m_Today = Game::MatchNew<Game::Matchday>(4);
        m_Game = SeasonTesting::NewGame(1, 1, 303, 304, true);
        m_Game->m_RowValue = 3;
        ASSERT_TRUE(m_State->m_LeagueStage->m_Today->Setup(1, SeasonTesting::Games({m_Game})));
        SeasonGameSummary::s_RosterQuery = &SummaryRosterQuery;
    }
    void TearDown() override
    {
        SeasonGameSummary::s_RosterQuery = nullptr;
        Game::IdValueTable::get_Instance()->Clear();
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    Game::SeasonState* m_State = nullptr;
    Game::ScheduledGame* m_Game = nullptr;
};

TEST_F(SeasonGameSummaryFixture, RefreshShiftsTheGameValueAndTheRosterCounts)
{
    SeasonGameSummary* summary = ScriptNew<SeasonGameSummary>();
    summary->Refresh(m_State);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 3, 250}), SummaryValues(summary->m_Main)) << "the value and its table entry";
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 0}), SummaryValues(summary->m_Total));
    for (int32_t i = 0; i < SeasonGameSummary::kPerSideCount; ++i)
    {
        EXPECT_EQ(11 + i, (*summary->m_Firsts)[i]->m_CurrentA) << i;
        EXPECT_EQ(21 + i, (*summary->m_Seconds)[i]->m_CurrentA) << i;
    }
    EXPECT_EQ(250, summary->SumB(false)) << "only Main has a B value";
    EXPECT_EQ(0, summary->SumB(true));

    // The next game's value has no table entry: B 0; the previous values
    // are the last refresh's.
    m_Game->m_RowValue = 4;
    summary->Refresh(m_State);
    EXPECT_EQ((std::vector<int32_t>{3, 250, 4, 0}), SummaryValues(summary->m_Main));
    EXPECT_EQ(250, summary->SumB(true));
    EXPECT_EQ(0, summary->SumB(false));

    // No current game: value 0, no lookup.
    m_State->m_Settings->m_Phase = 9;
    summary->Refresh(m_State);
    EXPECT_EQ((std::vector<int32_t>{4, 0, 0, 0}), SummaryValues(summary->m_Main));
    summary->Clear();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), SummaryValues(summary->m_Main));
    EXPECT_EQ(0, (*summary->m_Seconds)[2]->m_CurrentA);
}

TEST_F(SeasonGameSummaryFixture, SumBAddsTheEightCountersInOrder)
{
    SeasonGameSummary* summary = ScriptNew<SeasonGameSummary>();
    summary->m_Main->Shift(0, 1);
    summary->m_Total->Shift(0, 2);
    for (int32_t i = 0; i < 3; ++i)
    {
        (*summary->m_Firsts)[i]->Shift(0, 10);
        (*summary->m_Seconds)[i]->Shift(0, 100);
    }
    EXPECT_EQ(333, summary->SumB(false));
    summary->Refresh(m_State);
    EXPECT_EQ(333, summary->SumB(true)) << "the values before the refresh";
    EXPECT_EQ(250, summary->SumB(false));
}

TEST(SummaryLineTest, ClearZeroesTheFirstThreeValuesAndEmptiesTheList)
{
    Game::SeasonSummaryHolder* holder = ScriptNew<Game::SeasonSummaryHolder>();
    ASSERT_NE(nullptr, holder->m_Summary);
    Game::SummaryLine* line = holder->m_Line;
    for (int32_t i = 0; i < Game::SummaryLine::kValueCount; ++i)
        (*line->m_Values)[i] = i + 1;
    ScriptListAdd(line->m_List, ScriptNew<ScriptingObject>());
    EXPECT_EQ("1 2 3 4 5 6 (1)", DataTableTesting::Utf8(line->Format()));
    line->Clear();
    EXPECT_EQ("0 0 0 4 5 6 (0)", DataTableTesting::Utf8(line->Format()));
}
}  // namespace
