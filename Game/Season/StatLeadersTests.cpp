#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatTitleBoard.h"
#include "Game/Season/TitleCategory.h"
#include "Game/Season/testing/LeadersTestSupport.h"

using namespace LeadersTesting;
using Game::BatterStatLine;
using Game::PitcherStatLine;
using Game::StatLeaders;
using Game::StatTitleBoard;
using Game::TitleRankEntry;

namespace
{
std::vector<int32_t> StatLeadersIds(ScriptingListOf<BatterStatLine*>* list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; list != nullptr && i < ScriptListCount(list); ++i)
        ids.push_back(ScriptListGet(list, i)->m_InstanceId);
    return ids;
}

std::vector<int32_t> StatLeadersIds(ScriptingListOf<PitcherStatLine*>* list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; list != nullptr && i < ScriptListCount(list); ++i)
        ids.push_back(ScriptListGet(list, i)->m_InstanceId);
    return ids;
}

std::vector<std::pair<int32_t, int32_t>> StatLeadersRanks(Game::TitleCategory<BatterStatLine>* category)
{
    std::vector<std::pair<int32_t, int32_t>> ranks;
    for (int32_t i = 0; i < category->get_Count(); ++i)
    {
        TitleRankEntry* entry = category->GetAt(i);
        ranks.emplace_back(entry->GetPlayerInstanceId(), entry->m_Rank);
    }
    return ranks;
}
}  // namespace

// Which lines show something for a code: games for every code, then the
// code's own counter (or at-bats, hits); 114 never.
TEST(StatLeadersTest, LinesCountForACodeByTheirCounters)
{
    BatterStatLine* batter = BatterStatLine::New(1, 2, 3);
    EXPECT_FALSE(StatLeaders::BatterQualifies(101, batter)) << "no game";
    batter->SetStat(kGames, 1);
    EXPECT_TRUE(StatLeaders::BatterQualifies(101, batter));
    EXPECT_FALSE(StatLeaders::BatterQualifies(102, batter)) << "no plate appearance";
    EXPECT_FALSE(StatLeaders::BatterQualifies(100, batter));
    EXPECT_FALSE(StatLeaders::BatterQualifies(122, batter));
    batter->SetStat(kPlateAppearances, 4);
    const int32_t byPlateAppearances[] = {102, 108, 118, 119, 120, 121};
    for (int32_t code : byPlateAppearances)
        EXPECT_TRUE(StatLeaders::BatterQualifies(code, batter)) << code;
    EXPECT_TRUE(StatLeaders::BatterQualifies(116, batter)) << "four at-bats";
    EXPECT_FALSE(StatLeaders::BatterQualifies(117, batter)) << "no hit";
    EXPECT_FALSE(StatLeaders::BatterQualifies(107, batter));
    batter->SetStat(kHomeRuns, 1);
    EXPECT_TRUE(StatLeaders::BatterQualifies(107, batter));
    EXPECT_TRUE(StatLeaders::BatterQualifies(117, batter)) << "a home run is a hit";
    EXPECT_FALSE(StatLeaders::BatterQualifies(109, batter)) << "runs are counter 8";
    batter->SetStat(8, 1);
    EXPECT_TRUE(StatLeaders::BatterQualifies(109, batter));
    batter->SetStat(13, 2);
    EXPECT_TRUE(StatLeaders::BatterQualifies(115, batter)) << "steals are counter 13";
    batter->SetStat(kErrors, 3);
    EXPECT_FALSE(StatLeaders::BatterQualifies(114, batter));

    PitcherStatLine* pitcher = PitcherStatLine::New(1, 2, 3);
    EXPECT_FALSE(StatLeaders::PitcherQualifies(201, pitcher));
    pitcher->SetStat(0, 1);
    EXPECT_TRUE(StatLeaders::PitcherQualifies(201, pitcher));
    EXPECT_FALSE(StatLeaders::PitcherQualifies(221, pitcher)) << "no out";
    pitcher->SetStat(kOuts, 3);
    EXPECT_TRUE(StatLeaders::PitcherQualifies(221, pitcher));
    EXPECT_FALSE(StatLeaders::PitcherQualifies(203, pitcher)) << "no win";
    EXPECT_FALSE(StatLeaders::PitcherQualifies(222, pitcher)) << "no hold";
    pitcher->SetStat(16, 1);
    EXPECT_TRUE(StatLeaders::PitcherQualifies(222, pitcher));
    EXPECT_FALSE(StatLeaders::PitcherQualifies(223, pitcher));
}

class StatLeadersFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Clubs = NewClubs();
        // Club 301 (user, 10 games) and 302 (20 games) in league 1, 303 (10
        // games) in league 2.
        m_User = AddClub(m_Clubs, 301, 1, 10, true);
        m_Other = AddClub(m_Clubs, 302, 1, 20);
        m_Third = AddClub(m_Clubs, 303, 2, 10);
        m_Leaders = Game::MatchNew<StatLeaders>(1);
        m_Leaders->Setup(m_Clubs, 5);
    }

    Game::SeasonClubList* m_Clubs = nullptr;
    Game::SeasonClub* m_User = nullptr;
    Game::SeasonClub* m_Other = nullptr;
    Game::SeasonClub* m_Third = nullptr;
    StatLeaders* m_Leaders = nullptr;
};

// The qualified walk takes a line only above games x 3.1 (strictly); each
// club's games come from its own standing.
TEST_F(StatLeadersFixture, QualifiedListsUseEachClubsGamesStrictly)
{
    AddBatter(m_User, 1, {{kPlateAppearances, 31}, {kHomeRuns, 5}});  // 10 x 3.1 = 31: not above
    AddBatter(m_User, 2, {{kPlateAppearances, 32}, {kHomeRuns, 1}});
    AddBatter(m_Other, 3, {{kPlateAppearances, 40}, {kHomeRuns, 9}});  // 20 games: needs 63
    AddBatter(m_Other, 4, {{kPlateAppearances, 63}, {kHomeRuns, 2}});
    AddBatter(m_Third, 5, {{kPlateAppearances, 35}, {kHomeRuns, 3}});
    m_Leaders->CollectBatterLines();

    EXPECT_EQ((std::vector<int32_t>{5, 4, 2}), StatLeadersIds(m_Leaders->GetBatterList(107, true, false)));
    EXPECT_EQ((std::vector<int32_t>{3, 1, 5, 4, 2}), StatLeadersIds(m_Leaders->GetBatterList(107, false, false)));

    AddPitcher(m_User, 11, {{kOuts, 30}, {kWins, 4}});  // 10 x 3.0 = 30: not above
    AddPitcher(m_User, 12, {{kOuts, 31}, {kWins, 1}});
    AddPitcher(m_Other, 13, {{kOuts, 61}, {kWins, 2}});
    m_Leaders->CollectPitcherLines();
    EXPECT_EQ((std::vector<int32_t>{13, 12}), StatLeadersIds(m_Leaders->GetPitcherList(203, true, false)));
    EXPECT_EQ((std::vector<int32_t>{11, 13, 12}), StatLeadersIds(m_Leaders->GetPitcherList(203, false, false)));
}

// A club missing from the list keeps the threshold of the club found
// before it (3.1 before any).
TEST_F(StatLeadersFixture, AMissingClubKeepsThePreviousThreshold)
{
    Game::SeasonClub* stray = Game::MatchNew<Game::SeasonClub>(399, 1, nullptr, 1, 0, false);
    BatterStatLine* early = AddBatter(stray, 7, {{kPlateAppearances, 4}});
    ScriptListAdd(m_Leaders->m_BatterLines, early);
    AddBatter(m_Other, 8, {{kPlateAppearances, 70}});
    ScriptListAdd(m_Leaders->m_BatterLines, ScriptListGet(m_Other->m_SeasonStats->m_Batters, 0));
    BatterStatLine* late = AddBatter(stray, 9, {{kPlateAppearances, 62}});
    ScriptListAdd(m_Leaders->m_BatterLines, late);
    ScriptingListOf<BatterStatLine*>* list = nullptr;
    ASSERT_TRUE(m_Leaders->BuildBatterList(122, true, true, list));
    EXPECT_EQ((std::vector<int32_t>{7, 8}), StatLeadersIds(list)) << "4 > 3.1; 62 is not above club 302's 62";
}

// Codes 101 to 121 but 114 sort; 114 and codes outside keep the collection
// order; 101 takes every line with a game and 114 none without includeAll.
TEST_F(StatLeadersFixture, OnlyKnownCodesSort)
{
    AddBatter(m_User, 1, {{kPlateAppearances, 3}, {kHomeRuns, 1}, {kRunsBattedIn, 1}});
    AddBatter(m_User, 2, {{kGames, 2}, {kPlateAppearances, 5}, {kHomeRuns, 4}, {kRunsBattedIn, 9}});
    BatterStatLine* idle = AddBatter(m_Other, 3, {});
    idle->SetStat(kGames, 0);
    m_Leaders->CollectBatterLines();
    std::vector<int32_t> collected = StatLeadersIds(m_Leaders->m_BatterLines);

    EXPECT_EQ((std::vector<int32_t>{2, 1}), StatLeadersIds(m_Leaders->GetBatterList(108, false, false)));
    EXPECT_EQ((std::vector<int32_t>{2, 1}), StatLeadersIds(m_Leaders->GetBatterList(101, false, false))) << "the line without a game left out";
    GameLogTesting::Recorder log;
    EXPECT_TRUE(StatLeadersIds(m_Leaders->GetBatterList(114, false, false)).empty());
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat)) << "an empty list is logged";
    EXPECT_EQ(collected, StatLeadersIds(m_Leaders->GetBatterList(114, false, true)));
    EXPECT_EQ(collected, StatLeadersIds(m_Leaders->GetBatterList(122, false, true)));
    EXPECT_EQ((std::vector<int32_t>{2, 1, 3}), StatLeadersIds(m_Leaders->GetBatterList(102, false, true)));
}

// Competition ranking: ties share a rank, the next rank skips, the walk
// stops past MaxRank but keeps a tie at the cut whole.
TEST(StatTitleBoardTest, RanksAreCompetitionRanksCutAtMaxRank)
{
    struct Case
    {
        std::vector<int32_t> homeRuns;
        std::vector<int32_t> ranks;
    };
    const Case cases[] = {
        {{30, 28, 28, 25, 25, 25}, {1, 2, 2, 4, 4, 4}},
        {{30, 29, 28, 27, 26, 26, 25}, {1, 2, 3, 4, 5, 5}},
        {{9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1}},
        {{}, {}},
    };
    Game::SeasonClub* club = Game::MatchNew<Game::SeasonClub>(301, 1, nullptr, 1, 0, false);
    for (const Case& c : cases)
    {
        StatTitleBoard* board = ScriptNew<StatTitleBoard>();
        board->Init(5);
        ScriptingListOf<BatterStatLine*>* sorted = ScriptListNew<BatterStatLine*>(0);
        for (size_t i = 0; i < c.homeRuns.size(); ++i)
            ScriptListAdd(sorted, AddBatter(club, static_cast<int32_t>(i), {{kPlateAppearances, 10}, {kHomeRuns, c.homeRuns[i]}}));
        Game::TitleCategory<BatterStatLine>* category = board->FindBatterCategory(107);
        board->RankBatters(category, sorted, 0);
        std::vector<int32_t> ranks;
        for (int32_t i = 0; i < category->get_Count(); ++i)
            ranks.push_back(category->GetAt(i)->m_Rank);
        EXPECT_EQ(c.ranks, ranks) << c.homeRuns.size() << " lines";
    }
}

// The board: fifteen categories in order with their qualified flags; the
// user's club first among equal ranks; top queries.
TEST_F(StatLeadersFixture, TheTitleBoardRanksEveryCategory)
{
    StatTitleBoard* board = m_Leaders->m_TitleBoard;
    ASSERT_EQ(8, ScriptListCount(board->m_BatterCategories));
    ASSERT_EQ(7, ScriptListCount(board->m_PitcherCategories));
    const int32_t batting[] = {118, 117, 107, 115, 108, 109, 119, 120};
    const bool battingQualified[] = {true, false, false, false, false, false, true, true};
    for (int32_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(batting[i], ScriptListGet(board->m_BatterCategories, i)->m_Code);
        EXPECT_EQ(battingQualified[i], ScriptListGet(board->m_BatterCategories, i)->m_QualifiedOnly);
    }
    const int32_t pitching[] = {203, 222, 205, 221, 217, 211, 219};
    const bool pitchingQualified[] = {false, false, false, true, false, false, true};
    for (int32_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(pitching[i], ScriptListGet(board->m_PitcherCategories, i)->m_Code);
        EXPECT_EQ(pitchingQualified[i], ScriptListGet(board->m_PitcherCategories, i)->m_QualifiedOnly);
    }

    AddBatter(m_Other, 1, {{kPlateAppearances, 10}, {kHomeRuns, 7}});
    AddBatter(m_Third, 2, {{kPlateAppearances, 10}, {kHomeRuns, 7}});
    AddBatter(m_User, 3, {{kPlateAppearances, 10}, {kHomeRuns, 7}});
    AddBatter(m_User, 4, {{kPlateAppearances, 10}, {kHomeRuns, 2}});
    EXPECT_FALSE(m_Leaders->IsTitleBoardUpdated());
    m_Leaders->Update(301, false);
    EXPECT_TRUE(m_Leaders->IsTitleBoardUpdated());

    Game::TitleCategory<BatterStatLine>* homeRuns = board->FindBatterCategory(107);
    ASSERT_EQ(4, homeRuns->get_Count());
    EXPECT_EQ(3, homeRuns->GetFirst()->GetPlayerInstanceId()) << "the user's line first among the tied";
    EXPECT_TRUE(homeRuns->GetFirst()->m_UserTeam);
    EXPECT_EQ(1, homeRuns->GetAt(2)->m_Rank);
    EXPECT_EQ(4, homeRuns->GetAt(3)->m_Rank);
    EXPECT_EQ(nullptr, homeRuns->GetAt(4));
    EXPECT_EQ(0, board->FindBatterCategory(118)->get_Count()) << "nobody qualified";

    EXPECT_EQ(homeRuns->GetFirst(), m_Leaders->GetTopEntry(107, true));
    ScriptingListOf<TitleRankEntry*>* top = m_Leaders->GetTopEntries(107, true, 10);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(4, ScriptListCount(top)) << "fewer entries than asked";
    EXPECT_EQ(2, ScriptListCount(m_Leaders->GetTopEntries(107, true, 2)));
    EXPECT_EQ(nullptr, m_Leaders->GetTopEntry(221, false)) << "an empty category";

    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, m_Leaders->GetTopEntry(102, true));
    EXPECT_EQ(nullptr, m_Leaders->GetTopEntries(107, false, 3)) << "107 is no pitching category";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::ErrorFormat));

    // 107, 117 (home runs are hits) and 108 (every line with a plate
    // appearance, none with a run batted in) hold both user lines; at rank 1
    // line 3 in all three and line 4 in 108 only.
    EXPECT_EQ(6, ScriptListCount(board->GetBatterEntriesOfTeam(301, 5)));
    EXPECT_EQ(4, ScriptListCount(board->GetBatterEntriesOfTeam(301, 1)));
    ScriptingListOf<TitleRankEntry*>* ofPlayer = board->GetBatterEntriesOfPlayer(3);
    EXPECT_GE(ScriptListCount(ofPlayer), 2) << "home runs and hits at least";
    EXPECT_EQ(0, ScriptListCount(board->GetPitcherEntriesOfPlayer(3)));
}

// Update rebuilds only a stale board unless forced; Refresh and Reset make
// it stale.
TEST_F(StatLeadersFixture, UpdateRebuildsOnlyAStaleBoard)
{
    AddBatter(m_Other, 1, {{kPlateAppearances, 10}, {kHomeRuns, 7}});
    m_Leaders->Update(0, false);
    EXPECT_EQ(1, m_Leaders->m_TitleBoard->FindBatterCategory(107)->get_Count());

    AddBatter(m_Other, 2, {{kPlateAppearances, 10}, {kHomeRuns, 9}});
    m_Leaders->Update(0, false);
    EXPECT_EQ(1, m_Leaders->m_TitleBoard->FindBatterCategory(107)->get_Count()) << "up to date: nothing rebuilt";
    m_Leaders->Update(0, true);
    EXPECT_EQ(2, m_Leaders->m_TitleBoard->FindBatterCategory(107)->get_Count());
    EXPECT_EQ(2, m_Leaders->m_TitleBoard->FindBatterCategory(107)->GetFirst()->GetPlayerInstanceId());

    m_Leaders->Refresh();
    EXPECT_FALSE(m_Leaders->IsTitleBoardUpdated());
    EXPECT_EQ(0, ScriptListCount(m_Leaders->m_BatterLines));
    EXPECT_EQ(0, m_Leaders->m_TitleBoard->FindBatterCategory(107)->get_Count());
    m_Leaders->Update(0, false);
    EXPECT_TRUE(m_Leaders->IsTitleBoardUpdated());

    m_Leaders->Reset();
    EXPECT_FALSE(m_Leaders->IsTitleBoardUpdated());
    EXPECT_EQ(nullptr, m_Leaders->m_Teams);
    EXPECT_EQ(nullptr, m_Leaders->m_TitleBoard->FindBatterCategory(107));
}

// One StatLeaders per league id, in club order, each over every club.
TEST_F(StatLeadersFixture, TheListKeepsOneLeadersPerLeague)
{
    Game::StatLeadersList* list = Game::MatchNew<Game::StatLeadersList>(0);
    EXPECT_EQ(1, ScriptListCapacity(list->m_List));
    AddClub(m_Clubs, 304, 2, 1);
    list->Build(m_Clubs, 5);
    ASSERT_EQ(2, list->Count());
    EXPECT_EQ(1, list->GetAt(0)->m_LeagueId);
    EXPECT_EQ(2, list->GetAt(1)->m_LeagueId);
    EXPECT_EQ(nullptr, list->GetAt(2));
    EXPECT_EQ(nullptr, list->GetAt(-1));
    EXPECT_EQ(list->GetAt(1), list->Find(2));
    EXPECT_EQ(nullptr, list->Find(3));
    EXPECT_EQ(m_Clubs, list->Find(2)->m_Teams);
    list->Build(m_Clubs, 5);
    EXPECT_EQ(2, list->Count()) << "no second leaders for a league";

    AddBatter(m_Third, 1, {{kPlateAppearances, 10}, {kHomeRuns, 7}});
    list->UpdateAll(0, false);
    EXPECT_EQ(1, list->Find(1)->m_TitleBoard->FindBatterCategory(107)->get_Count()) << "every club's lines, whatever the league";
    list->RefreshAll();
    EXPECT_FALSE(list->Find(1)->IsTitleBoardUpdated());
    list->ResetAll();
    EXPECT_EQ(0, list->Count());
}
