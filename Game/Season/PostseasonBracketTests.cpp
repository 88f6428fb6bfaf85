#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/PostseasonBracket.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/testing/SeasonTestSupport.h"

using Game::MatchNew;
using Game::PostseasonBracket;
using Game::PostseasonSeries;
using Game::ScheduledGame;

namespace PostseasonBracketTest
{
struct SeriesDef
{
    int32_t round, index, nextIndex, nextSlot, winsNeeded, seedA, seedB, advantageA;
};

// A season mode whose bracket comes from the test's definitions: each
// series gets MaxGames games on consecutive days from day 10 x round, side
// A away; extension adds one game per draw.
class FakeMode : public ScriptingObject, public Game::ISeasonMode
{
public:
    const std::vector<SeriesDef>* defs = nullptr;
    bool refuseSchedule = false;
    bool refuseExtension = false;
    int32_t lastDraws = -1;

    int32_t get_AwayTeamId() override { return 0; }
    int32_t get_HomeTeamId() override { return 0; }
    bool FillSchedule(Game::SeasonState*, Game::GameSchedule*, bool&) override { return false; }
    bool FillBracket(Game::SeasonState*, ScriptingListOf<PostseasonSeries*>* series) override
    {
        for (const SeriesDef& d : *defs)
        {
            PostseasonSeries* s = ScriptNew<PostseasonSeries>();
            s->Init(d.round, static_cast<uint8_t>(d.index), static_cast<uint8_t>(d.nextIndex), static_cast<uint8_t>(d.nextSlot),
                    static_cast<uint8_t>(d.winsNeeded), d.seedA, d.seedB, d.advantageA);
            ScriptListAdd(series, s);
        }
        return !defs->empty();
    }
    bool FillSeriesSchedule(Game::SeasonState*, PostseasonSeries* series, Game::GameSchedule* schedule) override
    {
        if (refuseSchedule)
            return false;
        for (int32_t i = 0; i < series->MaxGames(); ++i)
            schedule->Add(MatchNew<ScheduledGame>(series->m_Round * 10 + i, series->m_Index + 1, series->m_SideA->m_TeamId,
                                                  series->m_SideB->m_TeamId, series->HasUserTeam(), 0, 0, 0));
        return true;
    }
    bool ExtendSeriesSchedule(PostseasonSeries* series, Game::GameSchedule* schedule, int32_t draws) override
    {
        lastDraws = draws;
        if (refuseExtension)
            return false;
        for (int32_t i = 0; i < draws; ++i)
            schedule->Add(MatchNew<ScheduledGame>(90 + i, series->m_Index + 1, series->m_SideA->m_TeamId, series->m_SideB->m_TeamId, false,
                                                  0, 0, 0));
        return true;
    }
};
}  // namespace PostseasonBracketTest

NUVEX_SCRIPT_CLASS(PostseasonBracketTest::FakeMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, "PostseasonBracketTest", "FakeMode");
NUVEX_SCRIPT_IMPLEMENTS(PostseasonBracketTest::FakeMode, Game::ISeasonMode);

namespace
{
constexpr int32_t kPostseasonUser = 301;

class PostseasonBracketFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Mode = ScriptNew<PostseasonBracketTest::FakeMode>();
        // Round 3: seed 1 (head start 1) against 4 and 2 against 3, best of
        // three; the winners meet in round 4, the first on side A.
        m_Defs = {{3, 0, 0, 1, 2, 1, 4, 1}, {3, 1, 0, 2, 2, 2, 3, 0}, {4, 0, 0, 0, 2, 0, 0, 0}};
        m_Mode->defs = &m_Defs;
        m_State = ScriptNew<Game::SeasonState>();
        m_State->m_Settings->SetSeason(kPostseasonUser, 9);
        m_State->m_Settings->m_Phase = 3;
        m_State->m_Settings->m_Day = 30;
        m_State->m_Mode = m_Mode;
        m_State->m_NextMatch = MatchNew<Game::MatchInfo>(6);
        m_State->m_Clubs = SeasonTesting::Clubs({301, 302, 303, 304}, kPostseasonUser);
        for (int32_t i = 0; i < 4; ++i)
            ScriptListGet(m_State->m_Clubs->m_List, i)->m_Seed = i + 1;
        m_Bracket = ScriptNew<PostseasonBracket>();
    }

    // Init, the mode's series, every series prepared.
    void Build()
    {
        ASSERT_TRUE(m_Bracket->Init());
        ASSERT_TRUE(m_Bracket->FillSeries(m_State));
        ASSERT_TRUE(m_Bracket->PrepareAllSeries(m_State));
    }

    // The game of the series on that day played with that score.
    static void Play(PostseasonSeries* series, int32_t day, int32_t awayScore, int32_t homeScore)
    {
        ScheduledGame* game = series->FindGame(day, series->m_SideA->m_TeamId, series->m_SideB->m_TeamId);
        ASSERT_NE(nullptr, game);
        game->SetScore(awayScore, homeScore);
    }

    std::vector<PostseasonBracketTest::SeriesDef> m_Defs;
    PostseasonBracketTest::FakeMode* m_Mode = nullptr;
    Game::SeasonState* m_State = nullptr;
    PostseasonBracket* m_Bracket = nullptr;
};
}  // namespace

TEST_F(PostseasonBracketFixture, InitAndDispose)
{
    ASSERT_TRUE(m_Bracket->Init());
    EXPECT_TRUE(m_Bracket->m_Initialised);
    EXPECT_EQ(10, ScriptListCapacity(m_Bracket->m_Series));
    ASSERT_NE(nullptr, m_Bracket->m_Matchday);
    EXPECT_EQ(4, ScriptListCapacity(m_Bracket->m_Matchday->m_Slots));
    EXPECT_EQ(0, m_Bracket->GetLastDay());
    ASSERT_TRUE(m_Bracket->FillSeries(m_State));
    ASSERT_TRUE(m_Bracket->PrepareAllSeries(m_State));
    PostseasonSeries* first = m_Bracket->FindSeries(3, 0);
    ASSERT_NE(nullptr, first);
    Game::GameSchedule* games = first->m_Games;

    m_Bracket->Dispose();
    EXPECT_FALSE(m_Bracket->m_Initialised);
    EXPECT_EQ(nullptr, m_Bracket->m_Series);
    EXPECT_EQ(nullptr, m_Bracket->m_Matchday);
    EXPECT_EQ(nullptr, first->m_Games);
    EXPECT_EQ(nullptr, games->m_Games) << "the schedule was released";
    EXPECT_EQ(0, m_Bracket->GetSeriesTeam(3, 0, true)) << "not initialised";

    ASSERT_TRUE(m_Bracket->Init());
    Game::SeasonState* noMode = ScriptNew<Game::SeasonState>();
    EXPECT_FALSE(m_Bracket->FillSeries(noMode));
    m_Defs.clear();
    EXPECT_FALSE(m_Bracket->FillSeries(m_State)) << "the mode refuses";
}

// Prepare gives the seeded sides their clubs (placeholders 1 and 2 before)
// and the mode's games; a seed without a club fails.
TEST_F(PostseasonBracketFixture, PrepareReplacesPlaceholdersBySeededClubs)
{
    ASSERT_TRUE(m_Bracket->Init());
    ASSERT_TRUE(m_Bracket->FillSeries(m_State));
    PostseasonSeries* first = m_Bracket->FindSeries(3, 0);
    EXPECT_EQ(1, first->GetTeamA());
    EXPECT_EQ(2, first->m_SideB->m_TeamId);
    EXPECT_EQ(1, first->m_SideA->m_AdvantageWins);
    EXPECT_EQ(0, first->m_SideB->m_AdvantageWins);
    EXPECT_EQ(3, first->MaxGames());
    ScriptListGet(m_State->m_Clubs->m_List, 0)->m_StageGames = 7;

    ASSERT_TRUE(m_Bracket->PrepareAllSeries(m_State));
    EXPECT_EQ(301, first->GetTeamA());
    EXPECT_EQ(304, first->m_SideB->m_TeamId);
    EXPECT_TRUE(first->m_SideA->m_UserTeam);
    EXPECT_TRUE(first->HasUserTeam());
    EXPECT_EQ(0, ScriptListGet(m_State->m_Clubs->m_List, 0)->m_StageGames) << "the club's stage games restart";
    EXPECT_EQ(3, first->m_Games->get_Count());
    EXPECT_TRUE(first->IsScheduled());
    PostseasonSeries* final = m_Bracket->FindSeries(4, 0);
    EXPECT_EQ(1, final->GetTeamA()) << "unseeded sides keep their placeholders";
    EXPECT_FALSE(final->IsScheduled());
    EXPECT_FALSE(m_Bracket->IsRoundScheduled(4));
    EXPECT_TRUE(m_Bracket->IsRoundScheduled(3));

    GameLogTesting::Recorder log;
    m_Defs = {{3, 0, 0, 1, 2, 1, 9, 0}};
    PostseasonBracket* other = ScriptNew<PostseasonBracket>();
    other->Init();
    ASSERT_TRUE(other->FillSeries(m_State));
    EXPECT_FALSE(other->PrepareAllSeries(m_State)) << "no club holds seed 9";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::WarningFormat));

    m_Mode->refuseSchedule = true;
    EXPECT_FALSE(m_Bracket->FindSeries(3, 1)->Prepare(m_State));
    Game::SeasonState* noMode = ScriptNew<Game::SeasonState>();
    EXPECT_FALSE(m_Bracket->FindSeries(3, 1)->Prepare(noMode));
}

// A side already seeded refuses a new seed; a filled side rewrites only
// the games naming its own placeholder.
TEST_F(PostseasonBracketFixture, AssignSideFillsOnlyItsOwnPlaceholder)
{
    Build();
    PostseasonSeries* final = m_Bracket->FindSeries(4, 0);
    final->m_Games = MatchNew<Game::GameSchedule>(0);
    final->m_Games->Add(MatchNew<ScheduledGame>(40, 1, 1, 2, false, 0, 0, 0));
    final->m_Games->Add(MatchNew<ScheduledGame>(41, 1, 2, 1, false, 0, 0, 0));

    ASSERT_TRUE(final->AssignB(3, m_State));
    EXPECT_EQ(303, final->m_SideB->m_TeamId);
    EXPECT_EQ(3, final->GetSeedB());
    ScheduledGame* g0 = final->m_Games->GetAt(0);
    ScheduledGame* g1 = final->m_Games->GetAt(1);
    EXPECT_EQ(1, g0->m_AwayTeamId) << "placeholder 1 untouched";
    EXPECT_EQ(303, g0->m_HomeTeamId);
    EXPECT_EQ(303, g1->m_AwayTeamId);
    EXPECT_EQ(1, g1->m_HomeTeamId);
    EXPECT_FALSE(g0->m_IsUserGame);

    GameLogTesting::Recorder log;
    EXPECT_FALSE(final->AssignB(2, m_State)) << "side B is taken";
    EXPECT_EQ(3, final->GetSeedB());
    EXPECT_EQ(303, final->m_SideB->m_TeamId);

    ASSERT_TRUE(final->AssignA(1, m_State));
    EXPECT_EQ(301, g0->m_AwayTeamId);
    EXPECT_TRUE(g0->m_IsUserGame) << "the user's series";

    PostseasonSeries* spare = ScriptNew<PostseasonSeries>();
    spare->Init(5, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_FALSE(spare->AssignA(8, m_State)) << "no club holds seed 8";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::WarningFormat));
}

// Judging a series: head starts count, draws count for nobody, side B is
// judged last and prevails, an undecided series asks for games for its
// draws; both clubs' stage games become the played games.
TEST_F(PostseasonBracketFixture, UpdateResultJudgesTheSeries)
{
    Build();
    PostseasonSeries* first = m_Bracket->FindSeries(3, 0);  // 301 (head start 1) v 304, 2 wins
    Play(first, 30, 4, 2);
    ASSERT_TRUE(first->UpdateResult(m_State));
    ASSERT_TRUE(first->IsDecided()) << "one win and the head start";
    EXPECT_EQ(301, first->GetWinnerTeam());
    EXPECT_EQ(304, first->GetLoserTeam());
    EXPECT_EQ(1, first->GetWinnerSeed());
    EXPECT_EQ(4, first->GetLoserSeed());
    EXPECT_EQ(1, first->WinsOf(301));
    EXPECT_EQ(1, first->LossesOf(304));
    EXPECT_EQ(0, first->WinsOf(999));
    EXPECT_EQ(1, m_State->m_Clubs->FindById(301)->m_StageGames);
    EXPECT_EQ(1, m_State->m_Clubs->FindById(304)->m_StageGames);

    PostseasonSeries* second = m_Bracket->FindSeries(3, 1);  // 302 v 303, 2 wins
    Play(second, 30, 3, 3);
    Play(second, 31, 1, 5);
    ASSERT_TRUE(second->UpdateResult(m_State));
    EXPECT_FALSE(second->IsDecided());
    EXPECT_EQ(1, m_Mode->lastDraws) << "one drawn game";
    EXPECT_EQ(4, second->m_Games->get_Count()) << "a game added for the draw";
    EXPECT_EQ(1, second->DrawsOf(302));
    EXPECT_EQ(1, second->WinsOf(303));
    EXPECT_EQ(2, m_State->m_Clubs->FindById(303)->m_StageGames);

    m_Mode->refuseExtension = true;
    GameLogTesting::Recorder log;
    EXPECT_FALSE(second->UpdateResult(m_State));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));

    // Both reach the wins needed: B wins.
    PostseasonSeries* both = ScriptNew<PostseasonSeries>();
    both->Init(5, 0, 0, 0, 1, 0, 0, 1);
    both->m_SideA->m_TeamId = 301;
    both->m_SideB->m_TeamId = 302;
    both->m_Games->Add(MatchNew<ScheduledGame>(50, 1, 301, 302, false, 0, 0, 0));
    both->m_Games->GetAt(0)->SetScore(0, 2);
    ASSERT_TRUE(both->UpdateResult(m_State));
    EXPECT_EQ(both->m_SideB, both->m_Winner);
    EXPECT_EQ(both->m_SideA, both->m_Loser);
}

// Collected games: a decided series its played games; an undecided one up
// to 2 x wins - 1, one more per drawn game taken; each series of a round
// answers for its own games.
TEST_F(PostseasonBracketFixture, CollectGamesRaisesTheLimitPerDraw)
{
    Build();
    PostseasonSeries* second = m_Bracket->FindSeries(3, 1);
    for (int32_t day = 93; day < 96; ++day)
        second->m_Games->Add(MatchNew<ScheduledGame>(day, 2, 302, 303, false, 0, 0, 0));
    ScriptingListOf<ScheduledGame*>* list = nullptr;
    ASSERT_TRUE(second->CollectGames(list));
    EXPECT_EQ(3, ScriptListCount(list));
    Play(second, 30, 2, 2);
    Play(second, 31, 1, 1);
    list = nullptr;
    second->CollectGames(list);
    EXPECT_EQ(5, ScriptListCount(list)) << "two draws: two more games";

    PostseasonSeries* first = m_Bracket->FindSeries(3, 0);
    Play(first, 30, 4, 2);
    ASSERT_TRUE(first->UpdateResult(m_State));
    list = nullptr;
    ASSERT_TRUE(first->CollectGames(list));
    EXPECT_EQ(1, ScriptListCount(list)) << "decided: its played game";

    list = nullptr;
    ASSERT_TRUE(m_Bracket->CollectSeriesGames(3, list));
    EXPECT_EQ(6, ScriptListCount(list)) << "one of the first series, five of the second";

    ScriptingListOf<ScheduledGame*>* played = ScriptListNew<ScheduledGame*>(0);
    ASSERT_TRUE(m_Bracket->CollectPlayedGames(3, 31, played));
    EXPECT_EQ(1, ScriptListCount(played));
    ScriptingListOf<ScheduledGame*>* ofDay = ScriptListNew<ScheduledGame*>(0);
    ASSERT_TRUE(m_Bracket->CollectGamesOfDay(3, 32, ofDay));
    EXPECT_EQ(2, ScriptListCount(ofDay));
    EXPECT_FALSE(m_Bracket->CollectGamesOfDay(3, 60, ScriptListNew<ScheduledGame*>(0)));

    GameLogTesting::Recorder log;
    m_Bracket->FindSeries(4, 0)->m_Games = MatchNew<Game::GameSchedule>(0);
    list = nullptr;
    EXPECT_FALSE(m_Bracket->CollectSeriesGames(4, list)) << "a series without games";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
}

// Winners move on by next index and slot; an undecided series or a
// missing next series stops; past round 6 nothing is done.
TEST_F(PostseasonBracketFixture, AdvanceWinnersFillsTheNextRound)
{
    Build();
    EXPECT_TRUE(m_Bracket->AdvanceWinners(m_State, 7));
    EXPECT_FALSE(m_Bracket->IsRoundComplete(3));
    EXPECT_TRUE(m_Bracket->IsRoundComplete(5)) << "a round without series";
    EXPECT_FALSE(m_Bracket->AdvanceWinners(m_State, 4)) << "undecided";

    Play(m_Bracket->FindSeries(3, 0), 30, 4, 2);
    PostseasonSeries* second = m_Bracket->FindSeries(3, 1);
    Play(second, 30, 1, 3);
    Play(second, 31, 0, 3);
    ASSERT_TRUE(m_Bracket->FindSeries(3, 0)->UpdateResult(m_State));
    ASSERT_TRUE(second->UpdateResult(m_State));
    EXPECT_TRUE(m_Bracket->IsRoundComplete(3));
    EXPECT_EQ(303, m_Bracket->GetSeriesTeam(3, 1, true));
    EXPECT_EQ(302, m_Bracket->GetSeriesTeam(3, 1, false));
    EXPECT_EQ(0, m_Bracket->GetSeriesTeam(3, 7, true));
    EXPECT_EQ(0, m_Bracket->GetSeriesTeam(4, 0, true)) << "undecided";

    PostseasonSeries* final = m_Bracket->FindSeries(4, 0);
    final->m_Games = MatchNew<Game::GameSchedule>(0);
    final->m_Games->Add(MatchNew<ScheduledGame>(42, 1, 1, 2, false, 0, 0, 0));
    ASSERT_TRUE(m_Bracket->AdvanceWinners(m_State, 4));
    EXPECT_EQ(301, final->GetTeamA());
    EXPECT_EQ(303, final->m_SideB->m_TeamId);
    EXPECT_EQ(3, final->GetSeedB());
    EXPECT_EQ(42, m_Bracket->m_LastDay);
    EXPECT_EQ(42, m_Bracket->GetLastDay());
    EXPECT_EQ(301, final->m_Games->GetAt(0)->m_AwayTeamId);
    EXPECT_EQ(303, final->m_Games->GetAt(0)->m_HomeTeamId);

    // Side A reads the series; side B alone does not.
    EXPECT_EQ(final, m_Bracket->FindSeriesOfTeams(4, 301, 999));
    EXPECT_EQ(final, m_Bracket->FindSeriesOfTeams(4, 999, 301));
    EXPECT_EQ(nullptr, m_Bracket->FindSeriesOfTeams(4, 303, 999));
    EXPECT_EQ(final, m_Bracket->FirstUserSeries(4));
    EXPECT_EQ(nullptr, m_Bracket->FirstUserSeries(5));

    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Bracket->AdvanceWinners(m_State, 4)) << "the sides are taken now";
    m_Bracket->FindSeries(3, 0)->m_NextIndex = 5;
    EXPECT_FALSE(m_Bracket->AdvanceWinners(m_State, 4)) << "no series 5 in round 4";
}

// A postseason day: the phase's undecided series' games of the day into
// the matchday, the matches prepared and taken back, then the results
// judged once every game is played.
TEST_F(PostseasonBracketFixture, ADayIsPreparedPlayedAndJudged)
{
    Build();
    SeasonTesting::LoaderRecorder loader;
    ASSERT_TRUE(m_Bracket->PrepareRound(m_State));
    EXPECT_EQ(30, m_Bracket->get_CurrentDay());
    EXPECT_EQ(ScriptListCount(m_Bracket->m_Matchday->m_Slots), 2);
    EXPECT_EQ(3001, m_Bracket->GetNextGameCode(301));
    EXPECT_EQ(3002, m_Bracket->GetNextGameCode(303));
    EXPECT_EQ(0, m_Bracket->GetNextGameCode(305));

    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Bracket->UpdateRound(m_State)) << "nothing played yet";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));

    for (int32_t i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(m_Bracket->SetupNextGame(m_State));
        Game::MatchInfo* info = m_State->m_NextMatch;
        SeasonTesting::Played(info->get_Side0TeamId(), 5, info->get_Side1TeamId(), 1)->CopyTo(info->m_Result);
        ASSERT_TRUE(m_Bracket->RecordGame(m_State));
    }
    EXPECT_FALSE(m_Bracket->SetupNextGame(m_State)) << "every game is played";
    EXPECT_FALSE(m_Bracket->RecordGame(m_State)) << "no finished match";

    ASSERT_TRUE(m_Bracket->UpdateRound(m_State));
    EXPECT_TRUE(m_Bracket->FindSeries(3, 0)->IsDecided()) << "a win and the head start";
    EXPECT_FALSE(m_Bracket->FindSeries(3, 1)->IsDecided());
    EXPECT_EQ(1, m_Bracket->FindSeries(3, 1)->WinsOf(302));

    m_State->m_Settings->m_Day = 31;
    ASSERT_TRUE(m_Bracket->PrepareRound(m_State));
    EXPECT_EQ(1, ScriptListCount(m_Bracket->m_Matchday->m_Slots)) << "the decided series plays no more";

    m_State->m_Settings->m_Day = 35;
    log.Clear();
    EXPECT_FALSE(m_Bracket->PrepareRound(m_State)) << "the series has no game that day";
    m_State->m_Settings->m_Phase = 5;
    EXPECT_FALSE(m_Bracket->PrepareRound(m_State)) << "a round without series is complete";
}
