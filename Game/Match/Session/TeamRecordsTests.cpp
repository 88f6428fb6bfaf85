#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Players/StatValueByCode.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::BatterStatLine;
using Game::MatchSessionState;
using Game::PitcherStatLine;
using Game::TeamRecord;
using Game::TeamRecordList;

TeamRecord* TeamRecordsMake(int32_t teamId, int32_t wins, int32_t b, int32_t c)
{
    TeamRecord* record = ScriptNew<TeamRecord>();
    record->m_TeamId = teamId;
    record->m_Wins = wins;
    record->m_ResultB = b;
    record->m_ResultC = c;
    return record;
}

// A record whose pitching line has an earned run average: earned runs x 27
// over outs.
TeamRecord* TeamRecordsWithEra(int32_t teamId, int32_t earnedRuns, int32_t outs)
{
    TeamRecord* record = TeamRecordsMake(teamId, 1, 0, 0);
    record->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::Games), 1);
    record->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::EarnedRuns), earnedRuns);
    record->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::Outs), outs);
    return record;
}

TeamRecordList* TeamRecordsList(std::vector<TeamRecord*> records)
{
    TeamRecordList* list = Game::MatchNew<TeamRecordList>(static_cast<int32_t>(records.size()));
    for (TeamRecord* record : records)
        list->Add(record);
    return list;
}

TEST(TeamRecord, AReplyRecordKeepsFourIntsEighteenPitcherCountersAndFifteenBatterCounters)
{
    std::vector<int32_t> wire = {2101, 5, 3, 1};
    for (int32_t i = 0; i < 18; ++i)
        wire.push_back(i == 4 ? -1 : 100 + i);
    for (int32_t i = 0; i < 18; ++i)
        wire.push_back(i == 2 ? 0 : 200 + i);
    TeamRecord* record = ScriptNew<TeamRecord>();
    EXPECT_FALSE(record->Read(wire.data(), static_cast<int32_t>(wire.size()) - 1)) << "one int short";
    EXPECT_EQ(0, record->m_TeamId);
    ASSERT_TRUE(record->Read(wire.data(), static_cast<int32_t>(wire.size())));
    EXPECT_EQ(2101, record->m_TeamId);
    EXPECT_EQ(9, record->Games());
    EXPECT_EQ(2101, record->m_PitcherTotals->m_PlayerId);
    EXPECT_EQ(2101, record->m_BatterTotals->m_PlayerId);
    EXPECT_EQ(117, record->m_PitcherTotals->GetStat(17));
    EXPECT_EQ(0, record->m_PitcherTotals->GetStat(4)) << "a negative pitcher counter is not taken";
    EXPECT_EQ(0, record->m_BatterTotals->GetStat(2)) << "a batter counter of 0 is not taken";
    EXPECT_EQ(214, record->m_BatterTotals->GetStat(14));
    EXPECT_EQ(0, record->m_BatterTotals->GetStat(15)) << "the last three are dropped";
    EXPECT_EQ(0, record->m_BatterTotals->GetStat(17));
}

TEST(TeamRecord, WinRateIsWinsOverGamesAsAPercentage)
{
    EXPECT_EQ(75.0f, TeamRecordsMake(1, 3, 1, 0)->WinRate());
    EXPECT_EQ(50.0f, TeamRecordsMake(1, 2, 1, 1)->WinRate());
    EXPECT_EQ(0.0f, TeamRecordsMake(1, 0, 4, 0)->WinRate());
}

TEST(TeamRecord, BatterCodesReadTheBattingTotalsAndEveryOtherCodeThePitchingTotals)
{
    TeamRecord* record = ScriptNew<TeamRecord>();
    for (int32_t i = 0; i < 15; ++i)
        record->m_BatterTotals->SetStat(i, i + 1);
    for (int32_t i = 0; i < 18; ++i)
        record->m_PitcherTotals->SetStat(i, 50 + i);
    for (int32_t code = 101; code <= 113; ++code)
        EXPECT_EQ(static_cast<float>(code - 100), record->StatValue(code)) << code;
    EXPECT_EQ(0.0f, record->StatValue(114)) << "114 is no batter code and no pitcher code";
    EXPECT_EQ(14.0f, record->StatValue(115));
    EXPECT_EQ(15.0f, record->StatValue(116));
    EXPECT_EQ(static_cast<float>(record->m_BatterTotals->GetHits()), record->StatValue(117));
    EXPECT_EQ(record->m_BatterTotals->GetOps(), record->StatValue(121));
    EXPECT_EQ(52.0f, record->StatValue(203));
    EXPECT_EQ(record->m_PitcherTotals->GetEra(), record->StatValue(219));
    EXPECT_EQ(0.0f, record->StatValue(300));
    EXPECT_TRUE(Game::StatValueByCode::IsBatterCode(121));
    EXPECT_FALSE(Game::StatValueByCode::IsBatterCode(114));
    EXPECT_FALSE(Game::StatValueByCode::IsBatterCode(201));
}

TEST(TeamRecordList, LeadersKeepTheEarlierRecordAndNeedAPositiveValue)
{
    TeamRecordList* none = TeamRecordsList({TeamRecordsMake(1, 0, 0, 0), TeamRecordsMake(2, 0, 0, 0)});
    int32_t games = -1;
    EXPECT_EQ(0, none->MostGames(games));
    EXPECT_EQ(0, games);
    float rate = -1.0f;
    EXPECT_EQ(0, none->BestWinRate(rate));
    EXPECT_EQ(0.0f, rate);

    // 2 games at 50, 4 games at 50, 4 games at 25.
    TeamRecordList* list = TeamRecordsList({TeamRecordsMake(1, 1, 1, 0), TeamRecordsMake(2, 2, 2, 0), TeamRecordsMake(3, 1, 3, 0)});
    EXPECT_EQ(2, list->MostGames(games)) << "team 3's equal count does not take the lead";
    EXPECT_EQ(4, games);
    EXPECT_EQ(1, list->BestWinRate(rate)) << "the earlier of the equal rates";
    EXPECT_EQ(50.0f, rate);
}

TEST(TeamRecordList, TheLowestEarnedRunAverageLeadsAndZeroNeverCounts)
{
    // 0, 3.5, 2.0, 2.0.
    TeamRecordList* list = TeamRecordsList({TeamRecordsWithEra(1, 0, 27), TeamRecordsWithEra(2, 7, 54), TeamRecordsWithEra(3, 2, 27),
                                            TeamRecordsWithEra(4, 2, 27)});
    float value = 0.0f;
    EXPECT_EQ(3, list->BestStat(219, value)) << "the first 2.0";
    EXPECT_FLOAT_EQ(2.0f, value);
    list->GetAt(1)->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::Wins), 4);
    EXPECT_EQ(2, list->BestStat(203, value)) << "other codes: the largest";
    EXPECT_EQ(4.0f, value);
    EXPECT_EQ(nullptr, list->GetAt(4));
    EXPECT_EQ(4, list->FindByTeam(4)->m_TeamId);
    EXPECT_EQ(0, TeamRecordList::CountOf(nullptr));
}

TEST(TeamRecordSummary, ComputeFillsTheThreeLeaders)
{
    Game::TeamRecordSummary* summary = ScriptNew<Game::TeamRecordSummary>();
    summary->m_Records->Add(TeamRecordsWithEra(5, 3, 27));
    TeamRecord* busy = TeamRecordsWithEra(6, 9, 27);
    busy->m_Wins = 4;
    busy->m_ResultB = 4;
    summary->m_Records->Add(busy);
    summary->Compute();
    EXPECT_EQ(6, summary->get_MostGamesTeam());
    EXPECT_EQ(8, summary->get_MostGames());
    EXPECT_EQ(5, summary->get_BestRateTeam()) << "1 of 1 beats 4 of 8";
    EXPECT_EQ(100.0f, summary->get_BestRate());
    EXPECT_EQ(5, summary->get_BestStatTeam());
    EXPECT_FLOAT_EQ(3.0f, summary->get_BestStatValue());
}

class TeamRecordsStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MatchSessionState::s_Instance = ScriptNew<MatchSessionState>();
        m_State = MatchSessionState::s_Instance;
        m_State->Init();
    }
    void TearDown() override { MatchSessionState::s_Instance = nullptr; }
    // Twelve season batters whose counter 6 (home runs) is given.
    void Batters(std::vector<int32_t> homeRuns)
    {
        for (size_t i = 0; i < homeRuns.size(); ++i)
        {
            ScriptingArrayOf<int32_t>* counters = ScriptNewArray<int32_t>(18);
            (*counters)[0] = 1;
            (*counters)[1] = 4;
            (*counters)[3] = static_cast<int32_t>(i % 3);
            (*counters)[6] = homeRuns[i];
            m_State->AddSeasonBatter(static_cast<int32_t>(100 + i), counters);
        }
    }
    std::vector<int32_t> SeasonOrder()
    {
        std::vector<int32_t> ids;
        ScriptingListOf<BatterStatLine*>* lines = m_State->m_Records->m_SeasonBatters;
        for (int32_t i = 0; i < lines->m_Size; ++i)
            ids.push_back(ScriptListGet(lines, i)->m_PlayerId);
        return ids;
    }
    MatchSessionState* m_State = nullptr;
};

TEST_F(TeamRecordsStateTest, FloatKindsAreOneFourAndEverythingOutsideTheIntKinds)
{
    struct Case
    {
        int32_t kind;
        bool isFloat;
    };
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, false},
                         Case{6, true}, Case{40, true}})
        EXPECT_EQ(c.isFloat, MatchSessionState::IsFloatKind(c.kind)) << c.kind;
}

TEST_F(TeamRecordsStateTest, RecordLeadersByKindReadTheChosenList)
{
    int32_t value = -1;
    int32_t team = -1;
    m_State->GetRecordLeader(false, 0, value, team);
    EXPECT_EQ(0, value) << "no list";
    EXPECT_EQ(0, team);
    TeamRecord* a = TeamRecordsWithEra(11, 2, 27);
    a->m_BatterTotals->SetStat(static_cast<int32_t>(Game::BatterStat::Singles), 7);
    a->m_BatterTotals->SetStat(static_cast<int32_t>(Game::BatterStat::HomeRuns), 1);
    a->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::Strikeouts), 3);
    TeamRecord* b = TeamRecordsWithEra(12, 4, 27);
    b->m_Wins = 5;
    b->m_BatterTotals->SetStat(static_cast<int32_t>(Game::BatterStat::HomeRuns), 4);
    b->m_PitcherTotals->SetStat(static_cast<int32_t>(Game::PitcherStat::Strikeouts), 9);
    m_State->SetTeamRecordLists(TeamRecordsList({TeamRecordsMake(13, 1, 0, 0)}), TeamRecordsList({a, b}));
    struct Case
    {
        int32_t kind;
        int32_t value;
        int32_t team;
    };
    for (const Case c : {Case{0, 5, 12}, Case{2, 8, 11}, Case{3, 4, 12}, Case{5, 9, 12}, Case{1, 0, 0}, Case{4, 0, 0}})
    {
        m_State->GetRecordLeader(true, c.kind, value, team);
        EXPECT_EQ(c.value, value) << c.kind;
        EXPECT_EQ(c.team, team) << c.kind;
    }
    float rate = -1.0f;
    m_State->GetRecordLeaderRate(true, 4, rate, team);
    EXPECT_EQ(11, team);
    EXPECT_FLOAT_EQ(2.0f, rate);
    m_State->GetRecordLeaderRate(true, 1, rate, team);
    EXPECT_EQ(11, team) << "1 of 1 against 5 of 5: the earlier";
    EXPECT_EQ(100.0f, rate);
    m_State->GetRecordLeaderRate(false, 1, rate, team);
    EXPECT_EQ(13, team) << "the unranked list";
    m_State->GetRecordLeaderRate(true, 2, rate, team);
    EXPECT_EQ(0, team);
    EXPECT_EQ(0.0f, rate);
}

TEST_F(TeamRecordsStateTest, RankingsStopAtAZeroCounterKeepZeroRatesAndSkipUnrankedCodes)
{
    Batters({0, 5, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    ScriptingListOf<Game::RankEntry*>* list = nullptr;
    m_State->BuildRanking(204, list);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, list->m_Size) << "204 is no ranked code";
    EXPECT_EQ((std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}), SeasonOrder()) << "left unsorted";

    m_State->BuildRanking(107, list);
    ASSERT_EQ(2, list->m_Size) << "5, 4, then the first 0 stops the walk";
    EXPECT_EQ(101, ScriptListGet(list, 0)->m_Id);
    EXPECT_EQ(5.0f, ScriptListGet(list, 0)->m_Value);
    EXPECT_EQ(104, ScriptListGet(list, 1)->m_Id);
    EXPECT_EQ(101, SeasonOrder()[0]) << "the season list itself is sorted";

    m_State->BuildRanking(118, list);
    EXPECT_EQ(10, list->m_Size) << "averages of 0 still rank; at most ten";

    ScriptingListOf<Game::RankEntry*>* stored = ScriptListNew<Game::RankEntry*>(0);
    m_State->GetRankings()->Set(107, stored);
    EXPECT_EQ(stored, m_State->GetRanking(107)) << "the map's list first";
    ScriptingListOf<Game::RankEntry*>* built = m_State->GetRanking(108);
    EXPECT_EQ(0, built->m_Size);
    EXPECT_FALSE(m_State->GetRankings()->ContainsKey(108)) << "a built list is not stored";
}
}  // namespace
