#include <gtest/gtest.h>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Season/CandidatePoolList.h"
#include "Game/Season/PositionGroup.h"
#include "Game/Season/RankedCandidate.h"
#include "Game/Season/TeamCandidatePool.h"
#include "Game/Season/testing/CandidateTestSupport.h"
#include "Game/Season/testing/SeasonTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

NUVEX_SCRIPT_CLASS(CandidateTesting::FixedScorer, ScriptingObject, NUVEX_GAME_ASSEMBLY, "CandidateTesting", "FixedScorer");
NUVEX_SCRIPT_IMPLEMENTS(CandidateTesting::FixedScorer, Game::ICandidateScorer);

using CandidateTesting::FixedScorer;
using Game::MatchNew;
using Game::PositionGroup;
using Game::RankedCandidate;
using Game::TeamCandidatePool;

namespace
{
RankedCandidate* CandidatePoolTestCandidate(int32_t score, bool qualified, bool user, int32_t teamId, int32_t playerId = 1)
{
    RankedCandidate* candidate = ScriptNew<RankedCandidate>();
    candidate->m_Score = score;
    candidate->m_IsQualified = qualified;
    candidate->m_IsUserTeam = user;
    candidate->m_Line = Game::BatterStatLine::New(playerId, playerId, teamId);
    return candidate;
}

std::vector<int32_t> CandidatePoolTestKeys(TeamCandidatePool* pool)
{
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < ScriptListCount(pool->m_Groups); ++i)
        keys.push_back(ScriptListGet(pool->m_Groups, i)->m_Key);
    return keys;
}
}  // namespace

TEST(RankedCandidate, CompareOrdersByQualificationScoreUserTeamThenLowerTeamId)
{
    struct Case
    {
        const char* what;
        RankedCandidate* a;
        RankedCandidate* b;
        int32_t expected;
    };
    const Case cases[] = {
        {"a qualified candidate before a higher-scored unqualified one", CandidatePoolTestCandidate(1, true, false, 9),
         CandidatePoolTestCandidate(50, false, true, 1), -1},
        {"the higher score first", CandidatePoolTestCandidate(4, true, false, 9), CandidatePoolTestCandidate(5, true, true, 1), 1},
        {"on equal scores the user's club first", CandidatePoolTestCandidate(5, true, false, 1), CandidatePoolTestCandidate(5, true, true, 9), 1},
        {"then the lower team id", CandidatePoolTestCandidate(5, true, false, 3), CandidatePoolTestCandidate(5, true, false, 2), 1},
        {"otherwise equal", CandidatePoolTestCandidate(5, false, true, 3, 1), CandidatePoolTestCandidate(5, false, true, 3, 2), 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, RankedCandidate::Compare(c.a, c.b)) << c.what;
        EXPECT_EQ(-c.expected, RankedCandidate::Compare(c.b, c.a)) << c.what << " (swapped)";
    }
}

TEST(RankedCandidate, FactoriesScoreWithTheirOperationAndQualifyAgainstTheClubsGames)
{
    FixedScorer* scorer = ScriptNew<FixedScorer>();
    scorer->batterOffset = 1000;
    scorer->starterOffset = 2000;
    scorer->relieverOffset = 3000;
    scorer->matchBatterOffset = 4000;
    scorer->matchPitcherOffset = 5000;
    // 10 games: 31 plate appearances and 30 outs qualify.
    Game::BatterStatLine* batter = CandidateTesting::Batter(nullptr, 301, 7, 5, 31, 70);
    Game::BatterStatLine* shortBatter = CandidateTesting::Batter(nullptr, 301, 8, 5, 30);
    Game::PitcherStatLine* pitcher = CandidateTesting::Pitcher(nullptr, 302, 9, 6, 30);
    Game::PitcherStatLine* shortPitcher = CandidateTesting::Pitcher(nullptr, 302, 9, 6, 29);

    RankedCandidate* forBatter = RankedCandidate::ForBatter(scorer, batter, 10, true);
    EXPECT_EQ(1005, forBatter->m_Score);
    EXPECT_TRUE(forBatter->m_IsQualified);
    EXPECT_TRUE(forBatter->m_IsUserTeam);
    EXPECT_EQ(batter, forBatter->m_Line);
    EXPECT_EQ(301, forBatter->get_TeamId());
    EXPECT_EQ(7, forBatter->get_PlayerId());
    EXPECT_EQ(70, forBatter->get_InstanceId());
    EXPECT_FALSE(RankedCandidate::ForBatter(scorer, shortBatter, 10, false)->m_IsQualified) << "10 x 3.1 > 30";

    RankedCandidate* starter = RankedCandidate::ForStarter(scorer, pitcher, 10, false);
    EXPECT_EQ(2006, starter->m_Score);
    EXPECT_TRUE(starter->m_IsQualified);
    EXPECT_FALSE(starter->m_IsUserTeam);
    EXPECT_EQ(3006, RankedCandidate::ForReliever(scorer, pitcher, 10, false)->m_Score);
    EXPECT_FALSE(RankedCandidate::ForStarter(scorer, shortPitcher, 10, false)->m_IsQualified);
    EXPECT_FALSE(RankedCandidate::ForReliever(scorer, shortPitcher, 10, false)->m_IsQualified);

    RankedCandidate* matchBatter = RankedCandidate::ForMatchBatter(scorer, shortBatter, false);
    EXPECT_EQ(4005, matchBatter->m_Score);
    EXPECT_TRUE(matchBatter->m_IsQualified) << "single-match candidates always qualify";
    RankedCandidate* matchPitcher = RankedCandidate::ForMatchPitcher(scorer, shortPitcher, true);
    EXPECT_EQ(5006, matchPitcher->m_Score);
    EXPECT_TRUE(matchPitcher->m_IsQualified);

    RankedCandidate* empty = ScriptNew<RankedCandidate>();
    EXPECT_EQ(0, empty->get_TeamId());
    EXPECT_EQ(0, empty->get_PlayerId());
    EXPECT_EQ(0, empty->get_InstanceId());
    EXPECT_EQ(forBatter, RankedCandidate::Combine(forBatter, starter));
    EXPECT_EQ(3011, forBatter->m_Score);
}

TEST(RankedCandidate, PlaceholdersDrawANegativeScoreAndNeverQualify)
{
    DataTableTesting::ScriptedRandom random;
    random.SetNext(-37);
    RankedCandidate* batter = RankedCandidate::PlaceholderBatter(303, 44, true);
    EXPECT_EQ(-100, random.LastMin());
    EXPECT_EQ(-1, random.LastMax()) << "the upper bound is exclusive: -2 is the highest score";
    EXPECT_EQ(-37, batter->m_Score);
    EXPECT_FALSE(batter->m_IsQualified);
    EXPECT_TRUE(batter->m_IsUserTeam);
    ASSERT_NE(nullptr, dynamic_cast<Game::BatterStatLine*>(batter->m_Line));
    EXPECT_EQ(44, batter->get_InstanceId());
    EXPECT_EQ(44, batter->get_PlayerId());
    EXPECT_EQ(303, batter->get_TeamId());
    EXPECT_EQ(0, batter->m_Line->GetStat(1)) << "a fresh empty line";

    random.SetNext(-100);
    RankedCandidate* pitcher = RankedCandidate::PlaceholderPitcher(304, 45, false);
    EXPECT_EQ(2, random.Calls());
    EXPECT_EQ(-100, pitcher->m_Score);
    EXPECT_FALSE(pitcher->m_IsQualified);
    ASSERT_NE(nullptr, dynamic_cast<Game::PitcherStatLine*>(pitcher->m_Line));
    EXPECT_EQ(304, pitcher->get_TeamId());
}

TEST(PositionGroup, BestPrefersTheClubOnlyAmongTheCandidatesTiedAtTheTop)
{
    PositionGroup* group = MatchNew<PositionGroup>(6);
    EXPECT_EQ(nullptr, group->First());
    EXPECT_EQ(nullptr, group->Best(301));
    RankedCandidate* first = CandidatePoolTestCandidate(9, true, false, 302);
    RankedCandidate* second = CandidatePoolTestCandidate(9, true, false, 303);
    RankedCandidate* third = CandidatePoolTestCandidate(9, true, false, 304);
    RankedCandidate* below = CandidatePoolTestCandidate(8, true, false, 301);
    group->Add(below);
    group->Add(third);
    group->Add(first);
    group->Add(second);
    group->Sort();
    EXPECT_EQ(first, group->First()) << "lower team id first among equals";
    EXPECT_EQ(third, group->Best(304)) << "the club's candidate tied at the top, third in the list";
    EXPECT_EQ(first, group->Best(301)) << "the club's candidate below the top score is not taken";
    EXPECT_EQ(first, group->Best(0));
    EXPECT_EQ(first, group->Best(302));
}

namespace
{
// Player rows: batters 21 (catcher), 22 (shortstop), 23 (no row: code 13),
// a starter 31, a reliever 32, a closer 33, a plain pitcher 34 (code 1).
class CandidatePoolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Rows.Add(21, 2);
        m_Rows.Add(22, 6);
        m_Rows.Add(31, 10);
        m_Rows.Add(32, 11);
        m_Rows.Add(33, 12);
        m_Rows.Add(34, 1);
        m_Rows.Load();
        m_Scorer = ScriptNew<FixedScorer>();
        m_Clubs = ScriptNew<Game::SeasonClubList>();
        m_Clubs->Init();
        m_User = m_Clubs->AddUnique(CandidateTesting::Club(301, 1, true, 10));
        m_Other = m_Clubs->AddUnique(CandidateTesting::Club(302, 1, false, 10));
        m_Elsewhere = m_Clubs->AddUnique(CandidateTesting::Club(401, 2, false, 10));
    }

    Game::TeamStatSheet* Sheet(Game::SeasonClub* club) { return club->m_SeasonStats; }

    CandidateTesting::PlayerRows m_Rows;
    FixedScorer* m_Scorer = nullptr;
    Game::SeasonClubList* m_Clubs = nullptr;
    Game::SeasonClub* m_User = nullptr;
    Game::SeasonClub* m_Other = nullptr;
    Game::SeasonClub* m_Elsewhere = nullptr;
};
}  // namespace

TEST_F(CandidatePoolFixture, RebuildMakesTheGroupsInKeyOrderAndOnlyWhenForcedOrEmpty)
{
    TeamCandidatePool* pool = MatchNew<TeamCandidatePool>(m_Scorer, 1);
    EXPECT_FALSE(pool->HasGroups());
    pool->Attach(m_Clubs);
    EXPECT_TRUE(pool->m_HasUserTeam);
    pool->Rebuild(false, true);
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 10, 11, 12}), CandidatePoolTestKeys(pool));

    CandidateTesting::Batter(Sheet(m_Other), 302, 21, 5);
    pool->Rebuild(false, false);
    EXPECT_EQ(13u, CandidatePoolTestKeys(pool).size()) << "built groups stay as they are";
    EXPECT_EQ(nullptr, pool->BestInGroup(2, 0)) << "and are not refilled";

    pool->Rebuild(true, false);
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 0, 1}), CandidatePoolTestKeys(pool));
    EXPECT_EQ(nullptr, pool->GetGroup(10));
    EXPECT_EQ(nullptr, pool->BestInGroup(10, 0));
    ASSERT_NE(nullptr, pool->BestInGroup(2, 0));
    EXPECT_EQ(21, pool->BestInGroup(2, 0)->get_PlayerId());

    pool->Detach();
    EXPECT_FALSE(pool->HasGroups());
    EXPECT_FALSE(pool->m_HasUserTeam);
    EXPECT_EQ(nullptr, pool->m_Source);
}

TEST_F(CandidatePoolFixture, FillsPutLinesInTheGroupsOfTheirPlayersPositionsWithinTheLeague)
{
    Game::BatterStatLine* catcher = CandidateTesting::Batter(Sheet(m_Other), 302, 21, 5, 31);
    CandidateTesting::Batter(Sheet(m_User), 301, 22, 4, 30);
    CandidateTesting::Batter(Sheet(m_User), 301, 23, 9);  // no row: left out
    CandidateTesting::Batter(Sheet(m_Elsewhere), 401, 21, 50, 31);  // another league
    Game::BatterStatLine* starterBatting = CandidateTesting::Batter(Sheet(m_Other), 302, 31, 2);
    Game::PitcherStatLine* starter = CandidateTesting::Pitcher(Sheet(m_Other), 302, 31, 7, 30);
    CandidateTesting::Pitcher(Sheet(m_User), 301, 32, 6, 29);
    CandidateTesting::Pitcher(Sheet(m_User), 301, 33, 8, 30);
    CandidateTesting::Pitcher(Sheet(m_User), 301, 34, 99, 30);  // code 1: no pitcher group
    m_Scorer->relieverOffset = 100;

    TeamCandidatePool* pool = MatchNew<TeamCandidatePool>(m_Scorer, 1);
    pool->Attach(m_Clubs);
    pool->Rebuild(true, true);

    RankedCandidate* bestCatcher = pool->BestInGroup(2, 0);
    ASSERT_NE(nullptr, bestCatcher);
    EXPECT_EQ(catcher, bestCatcher->m_Line) << "the other league's higher score is not read";
    EXPECT_TRUE(bestCatcher->m_IsQualified) << "31 plate appearances in 10 games";
    EXPECT_EQ(1, ScriptListCount(pool->GetGroup(2)->m_Candidates));
    RankedCandidate* shortstop = pool->BestInGroup(6, 0);
    ASSERT_NE(nullptr, shortstop);
    EXPECT_FALSE(shortstop->m_IsQualified);
    EXPECT_TRUE(shortstop->m_IsUserTeam);

    PositionGroup* starters = pool->GetGroup(10);
    ASSERT_EQ(2, ScriptListCount(starters->m_Candidates)) << "the starter's pitching line and his batting line";
    EXPECT_EQ(starter, ScriptListGet(starters->m_Candidates, 0)->m_Line) << "qualified, score 7";
    EXPECT_EQ(starterBatting, ScriptListGet(starters->m_Candidates, 1)->m_Line) << "a pitcher's batter line joins his code's group";

    PositionGroup* all = pool->GetGroup(1);
    ASSERT_EQ(3, ScriptListCount(all->m_Candidates)) << "starter, reliever and closer; the code-1 pitcher is left out";
    EXPECT_EQ(108, ScriptListGet(all->m_Candidates, 0)->m_Score) << "the closer scores as a reliever";
    EXPECT_EQ(ScriptListGet(pool->GetGroup(12)->m_Candidates, 0), ScriptListGet(all->m_Candidates, 0)) << "one object in both groups";
    EXPECT_EQ(ScriptListGet(starters->m_Candidates, 0), ScriptListGet(all->m_Candidates, 1));
    EXPECT_FALSE(ScriptListGet(all->m_Candidates, 2)->m_IsQualified) << "29 outs in 10 games";
    EXPECT_EQ(1, ScriptListCount(pool->GetGroup(11)->m_Candidates));

    TeamCandidatePool* rolesless = MatchNew<TeamCandidatePool>(m_Scorer, 0);
    rolesless->Attach(m_Clubs);
    rolesless->Rebuild(true, false);
    EXPECT_EQ(50, rolesless->BestInGroup(2, 0)->m_Score) << "group id 0 reads every league";
    EXPECT_EQ(3, ScriptListCount(rolesless->GetGroup(1)->m_Candidates)) << "pitchers in group 1 without role groups";
}

TEST_F(CandidatePoolFixture, BestOverallByKindAndTheLeadersOfAClub)
{
    CandidateTesting::Batter(Sheet(m_Other), 302, 21, 7);
    CandidateTesting::Batter(Sheet(m_User), 301, 22, 7);
    CandidateTesting::Pitcher(Sheet(m_User), 301, 31, 9);
    TeamCandidatePool* pool = MatchNew<TeamCandidatePool>(m_Scorer, 1);
    pool->Attach(m_Clubs);
    pool->Rebuild(true, false);

    EXPECT_EQ(31, pool->BestOverall(0, 0)->get_PlayerId()) << "every group";
    EXPECT_EQ(31, pool->BestOverall(302, 1)->get_PlayerId()) << "kind 1: pitchers only";
    EXPECT_EQ(21, pool->BestOverall(302, 2)->get_PlayerId()) << "another kind: no pitchers; the club wins the tie";
    EXPECT_EQ(22, pool->BestOverall(301, 2)->get_PlayerId());
    EXPECT_EQ(21, pool->BestOverall(0, 2)->get_PlayerId()) << "without a club the first group's candidate stays";

    EXPECT_EQ(2, pool->CountLeadersOfTeam(301)) << "shortstop and pitchers";
    EXPECT_EQ(1, pool->CountLeadersOfTeam(302));
    EXPECT_EQ(0, pool->CountLeadersOfTeam(401));
}

TEST(TeamCandidatePool, MergeCandidateKeepsTheHigherScoredLineWithTheSumAndMovesItLast)
{
    auto* list = ScriptListNew<RankedCandidate*>(0);
    RankedCandidate* a = CandidatePoolTestCandidate(5, true, false, 301, 1);
    RankedCandidate* b = CandidatePoolTestCandidate(3, true, false, 301, 2);
    TeamCandidatePool::MergeCandidate(list, a);
    TeamCandidatePool::MergeCandidate(list, b);
    RankedCandidate* higher = CandidatePoolTestCandidate(6, true, false, 301, 1);
    TeamCandidatePool::MergeCandidate(list, higher);
    ASSERT_EQ(2, ScriptListCount(list));
    EXPECT_EQ(b, ScriptListGet(list, 0));
    EXPECT_EQ(higher, ScriptListGet(list, 1)) << "the higher score keeps its line and moves last";
    EXPECT_EQ(11, higher->m_Score);

    RankedCandidate* equal = CandidatePoolTestCandidate(3, true, false, 301, 2);
    TeamCandidatePool::MergeCandidate(list, equal);
    ASSERT_EQ(2, ScriptListCount(list));
    EXPECT_EQ(b, ScriptListGet(list, 1)) << "on equal scores the listed entry keeps its line";
    EXPECT_EQ(6, b->m_Score);
}

TEST(TeamCandidatePool, TheBestPerformerOfAMatchCountsAPlayerWhoBattedAndPitchedOnce)
{
    FixedScorer* scorer = ScriptNew<FixedScorer>();
    Game::TeamStatSheet* away = MatchNew<Game::TeamStatSheet>(301, 301, false);
    CandidateTesting::Batter(away, 301, 11, 5, 0, 110);
    Game::PitcherStatLine* twoWay = CandidateTesting::Pitcher(away, 301, 11, 7, 0, 110);
    CandidateTesting::Batter(away, 301, 12, 10);
    RankedCandidate* best = TeamCandidatePool::BestOfStatSheet(away, scorer);
    ASSERT_NE(nullptr, best);
    EXPECT_EQ(12, best->m_Score);
    EXPECT_EQ(twoWay, best->m_Line);
    EXPECT_EQ(nullptr, TeamCandidatePool::BestOfStatSheet(nullptr, scorer));
    EXPECT_EQ(nullptr, TeamCandidatePool::BestOfStatSheet(MatchNew<Game::TeamStatSheet>(1, 1, false), scorer));

    Game::TeamStatSheet* home = MatchNew<Game::TeamStatSheet>(302, 302, false);
    Game::BatterStatLine* homeBest = CandidateTesting::Batter(home, 302, 21, 12);
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    result->m_AwaySheet = away;
    EXPECT_EQ(twoWay, TeamCandidatePool::BestOfResult(result, scorer)->m_Line) << "only the away side";
    result->m_HomeSheet = home;
    EXPECT_EQ(homeBest, TeamCandidatePool::BestOfResult(result, scorer)->m_Line) << "an equal score goes to the home side";
    CandidateTesting::SetMark(homeBest, 11);
    EXPECT_EQ(twoWay, TeamCandidatePool::BestOfResult(result, scorer)->m_Line) << "the away side's higher score";
    result->m_AwaySheet = nullptr;
    EXPECT_EQ(homeBest, TeamCandidatePool::BestOfResult(result, scorer)->m_Line);
    result->m_HomeSheet = nullptr;
    EXPECT_EQ(nullptr, TeamCandidatePool::BestOfResult(result, scorer));
}

TEST_F(CandidatePoolFixture, ThePoolListKeepsOnePoolPerLeague)
{
    Game::CandidatePoolList* pools = MatchNew<Game::CandidatePoolList>(0);
    EXPECT_EQ(1, pools->m_Pools->m_Items->Length()) << "capacity at least 1";
    CandidateTesting::Pitcher(Sheet(m_Other), 302, 31, 7);
    pools->Build(m_Clubs, m_Scorer);
    pools->Build(m_Clubs, m_Scorer);
    ASSERT_EQ(2, ScriptListCount(pools->m_Pools));
    TeamCandidatePool* first = pools->Find(1);
    TeamCandidatePool* second = pools->Find(2);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, pools->Find(3));
    EXPECT_TRUE(first->m_HasUserTeam);
    EXPECT_EQ(m_Clubs, second->m_Source);
    EXPECT_EQ(m_Scorer, first->m_Scorer);

    pools->RebuildAll(false);
    EXPECT_EQ(nullptr, first->GetGroup(10)) << "no pitcher-role groups";
    ASSERT_NE(nullptr, first->BestInGroup(1, 0));
    EXPECT_EQ(nullptr, second->BestInGroup(1, 0)) << "the other league's pool reads its own clubs";
    pools->ClearAll();
    EXPECT_FALSE(first->HasGroups());
    EXPECT_EQ(m_Clubs, first->m_Source) << "cleared, still attached";
    pools->DetachAll();
    EXPECT_EQ(0, ScriptListCount(pools->m_Pools));
    EXPECT_EQ(nullptr, first->m_Source);
}
