#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Season/AppSeasonServices.h"
#include "Game/Season/AwardTable.h"
#include "Game/Season/CandidatePoolList.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/MatchTeamBuilder.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/PostseasonBracket.h"
#include "Game/Season/SeasonLineup.h"
#include "Game/Season/SeasonLineupBuilder.h"
#include "Game/Season/SeasonRules.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatLineSelection.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/testing/CandidateTestSupport.h"
#include "Game/Season/testing/SeasonStateTestSupport.h"

namespace SeasonStateTest
{
// A match set-up whose first part throws: a managed fault or a C++ one.
class ThrowingFactory : public Game::MatchObjectFactory
{
public:
    static inline bool s_Managed = true;
    Game::MatchState* NewMatchState() override
    {
        if (s_Managed)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "the simulation stopped");
        throw std::runtime_error("not a script fault");
    }
};
}  // namespace SeasonStateTest

NUVEX_SCRIPT_CLASS(SeasonStateTest::ThrowingFactory, Game::MatchObjectFactory, NUVEX_GAME_ASSEMBLY, "SeasonStateTest", "ThrowingFactory");
NUVEX_SCRIPT_CLASS(SeasonStateTesting::Mode, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SeasonStateTest", "Mode");
NUVEX_SCRIPT_IMPLEMENTS(SeasonStateTesting::Mode, Game::ISeasonMode);

using Game::MatchNew;
using Game::SeasonState;
using SeasonStateTesting::RandomScript;

namespace
{
constexpr int32_t kSeasonStateUser = 301;

// A match between 301 (away) and 302 (home) with starters 3011 and 3021.
Game::MatchInfo* SeasonStateMatch()
{
    Game::MatchInfo* info = MatchNew<Game::MatchInfo>(6);
    SeasonStateTesting::StarterLoader::Load(info, 0, 0, 301, 0, true);
    SeasonStateTesting::StarterLoader::Load(info, 1, 0, 302, 0, false);
    return info;
}

class SeasonStateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomScript::Install(RandomScript::Rule::Lowest);
        Game::TeamTable::get_Instance()->Unload();
        m_Mode = ScriptNew<SeasonStateTesting::Mode>();
        m_Mode->userTeamId = kSeasonStateUser;
        m_Mode->schedule = &m_Schedule;
        m_State = ScriptNew<SeasonState>();
        m_State->Init(6, 0, m_Mode, nullptr);
    }
    void TearDown() override
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::SeasonRules::s_RandomRange = nullptr;
    }

    // Clubs 301 to 300 + count in league 1, the user's 301, loaded; a
    // round-robin of `days` days.
    void Season(int32_t count, int32_t days)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= count; ++i)
            ids.push_back(300 + i);
        m_Schedule = SeasonStateTesting::RoundRobin(ids, days);
        m_State->SetSeason(kSeasonStateUser, 9, true);
        for (int32_t id : ids)
            m_State->m_Clubs->AddUnique(MatchNew<Game::SeasonClub>(id, 0, nullptr, 1, 0, id == kSeasonStateUser))->m_Seed = id - 300;
        ASSERT_TRUE(m_State->LoadTeams());
    }

    std::vector<SeasonStateTesting::Fixture> m_Schedule;
    SeasonStateTesting::Mode* m_Mode = nullptr;
    SeasonState* m_State = nullptr;
};
}  // namespace

TEST(QuickMatchResult, LowestDrawsGiveThreeToFourInTheSecondInning)
{
    RandomScript::Install(RandomScript::Rule::Lowest);
    Game::MatchInfo* info = SeasonStateMatch();
    ASSERT_TRUE(Game::SeasonRules::ScenarioSetup(info, true));
    Game::MatchResult* result = info->m_Result;
    Game::Scoreboard* board = result->m_Scoreboard;
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(3, result->AwayRuns());
    EXPECT_EQ(4, result->HomeRuns());
    EXPECT_EQ(3, board->GetInningRuns(2, true)) << "away runs in the top of the second";
    EXPECT_EQ(4, board->GetInningRuns(2, false)) << "home runs one half later";
    EXPECT_EQ(9, board->m_Inning);
    EXPECT_EQ(0, board->m_Half);
    const std::vector<std::pair<int32_t, int32_t>> order = {{2, 6}, {0, 2}, {3, 5}, {0, 3}, {1, 4}};
    EXPECT_EQ(order, RandomScript::Get().calls) << "the draws in their order";
    ASSERT_NE(nullptr, result->m_AwaySheet);
    ASSERT_NE(nullptr, result->m_HomeSheet);
    EXPECT_EQ(301, result->m_AwaySheet->m_SheetKey);
    EXPECT_EQ(302, result->m_HomeSheet->m_SheetKey);
    EXPECT_EQ(3021, result->m_WinningPitcher) << "the home starter wins";
    EXPECT_EQ(3011, result->m_LosingPitcher);
}

TEST(QuickMatchResult, HighestDrawsPutTheHomeRunsIntoTheNextInning)
{
    RandomScript::Install(RandomScript::Rule::Highest);
    Game::MatchInfo* info = SeasonStateMatch();
    ASSERT_TRUE(Game::SeasonRules::ScenarioSetup(info, true));
    Game::Scoreboard* board = info->m_Result->m_Scoreboard;
    EXPECT_EQ(2, board->GetInningRuns(5, true)) << "4 - 2 in the bottom of the fifth";
    EXPECT_EQ(7, board->GetInningRuns(6, false)) << "4 + 3 after the half turned to the sixth";
    EXPECT_EQ(5, info->m_Result->HomeMargin());
    EXPECT_EQ(0, board->m_Half);
}

TEST(QuickMatchResult, EveryScriptedDrawEndsWithTheHomeSideAheadByOneToFive)
{
    for (int32_t b = 3; b <= 4; ++b)
        for (int32_t c = 0; c <= 2; ++c)
            for (int32_t d = 1; d <= 3; ++d)
            {
                RandomScript::Install(RandomScript::Rule::Scripted);
                RandomScript::Get().answers = {3, 1, b, c, d};
                Game::MatchInfo* info = SeasonStateMatch();
                Game::SeasonRules::ScenarioSetup(info, true);
                Game::MatchResult* result = info->m_Result;
                EXPECT_EQ(b - c, result->AwayRuns());
                EXPECT_EQ(b + d, result->HomeRuns());
                EXPECT_GE(result->HomeMargin(), 1);
                EXPECT_LE(result->HomeMargin(), 5);
                EXPECT_EQ(b - c, result->m_Scoreboard->GetInningRuns(3, true)) << "bottom of the third";
                EXPECT_EQ(b + d, result->m_Scoreboard->GetInningRuns(4, false)) << "top of the fourth";
            }
}

TEST(QuickMatchResult, WithoutAnInstalledSourceTheScriptApiDraws)
{
    Game::SeasonRules::s_RandomRange = nullptr;
    DataTableTesting::ScriptedRandom random;
    random.SetNext(1);
    Game::MatchInfo* info = SeasonStateMatch();
    ASSERT_TRUE(Game::SeasonRules::ScenarioSetup(info, true));
    EXPECT_EQ(5, random.Calls());
    EXPECT_EQ(1, random.LastMin());
    EXPECT_EQ(4, random.LastMax()) << "the last draw is the home side's extra runs";
}

TEST(QuickMatchResult, AMissingStarterIsANullReferenceFault)
{
    RandomScript::Install(RandomScript::Rule::Lowest);
    Game::MatchInfo* info = SeasonStateMatch();
    info->m_Teams->FindSide(0)->m_Roster = nullptr;
    EXPECT_THROW(Game::SeasonRules::ScenarioSetup(info, true), ScriptingManagedException);
    Game::SeasonRules::s_RandomRange = nullptr;
}

TEST(QuickMatchResult, TheFullRunLogsAScriptFaultAndLetsAnyOtherPass)
{
    Game::MatchObjectFactory::set_Current(ScriptNew<SeasonStateTest::ThrowingFactory>());
    {
        SeasonStateTest::ThrowingFactory::s_Managed = true;
        GameLogTesting::Recorder log;
        EXPECT_TRUE(Game::SeasonRules::ScenarioSetup(SeasonStateMatch(), false));
        ASSERT_EQ(1, log.Count(Game::GameLogKind::Error));
        EXPECT_EQ("the simulation stopped", log.Entries().back().text);
    }
    SeasonStateTest::ThrowingFactory::s_Managed = false;
    EXPECT_THROW(Game::SeasonRules::ScenarioSetup(SeasonStateMatch(), false), std::runtime_error);
    Game::MatchObjectFactory::set_Current(nullptr);
    Game::MatchContext::EndMatch();
}

TEST_F(SeasonStateFixture, InitBuildsEveryPart)
{
    EXPECT_EQ(1, m_State->m_LeagueId);
    EXPECT_EQ(m_Mode, m_State->m_Mode);
    for (ScriptingObject* part : std::initializer_list<ScriptingObject*>{m_State->m_Settings, m_State->m_Clubs, m_State->m_Standings,
                                                                        m_State->m_LeagueStage, m_State->m_Bracket, m_State->m_Leaders,
                                                                        m_State->m_CandidatePools, m_State->m_Awards, m_State->m_NextMatch})
        EXPECT_NE(nullptr, part);
    EXPECT_EQ(0, m_State->m_Clubs->Count()) << "the club list exists, empty";
    EXPECT_EQ(1, m_State->get_NextMatchType());
    EXPECT_EQ(1, m_State->get_NextEntryKey());
    EXPECT_EQ(0, m_State->get_NextRuleValue2());
    EXPECT_EQ(6, m_State->m_NextMatch->m_Mode);
    EXPECT_NE(nullptr, Game::AwardTable::s_SheetBestPicker) << "Init installs the team-best picker";

    m_State->SetMatchArgB(3);
    m_State->Init(6, 2, m_Mode, nullptr);
    EXPECT_EQ(0, m_State->m_MatchArgB) << "Init clears the value before handing it on";
    EXPECT_EQ(2, m_State->m_NextMatch->m_SubMode);
}

TEST_F(SeasonStateFixture, ChangeCounterStartsOnlyThroughSetSeason)
{
    m_State->SetPending(3, 4, true);
    EXPECT_EQ(0, m_State->m_ChangeCounter) << "SetPending does not start the counter";
    m_State->SetSeason(kSeasonStateUser, 9, true);
    m_State->SetPending(3, 4, true);
    m_State->SetPending(3, 4, false);
    EXPECT_EQ(2, m_State->m_ChangeCounter);
    EXPECT_EQ(3, m_State->get_PendingPhase());
}

TEST_F(SeasonStateFixture, ChangePhaseBuildsTheLeagueStageAndTheBracketOnce)
{
    Season(4, 6);
    EXPECT_TRUE(m_State->ChangePhase(1, 1, 0));
    EXPECT_TRUE(m_State->m_LeagueStage->m_IsReady);
    EXPECT_FALSE(m_State->m_Bracket->m_Initialised);

    m_State->m_LeagueStage->Dispose();
    EXPECT_TRUE(m_State->ChangePhase(1, 2, 1)) << "the same phase";
    EXPECT_EQ(nullptr, m_State->m_LeagueStage->m_Schedule) << "nothing built";
    EXPECT_EQ(2, m_State->get_CurrentDay());
    EXPECT_EQ(1, m_State->get_DayFlag());

    ASSERT_TRUE(m_State->ChangePhase(3, 30, 0));
    ASSERT_TRUE(m_State->m_Bracket->m_Initialised);
    ASSERT_TRUE(m_State->ValidateBracket());
    ASSERT_EQ(1, ScriptListCount(m_State->m_Bracket->m_Series));
    ASSERT_TRUE(m_State->ChangePhase(4, 40, 0));
    EXPECT_EQ(1, ScriptListCount(m_State->m_Bracket->m_Series)) << "the bracket is not built again";
    EXPECT_TRUE(m_State->ChangePhase(9, 0, 0));
}

TEST_F(SeasonStateFixture, LoadTeamsGroupsTheStandingsAndBuildsLeadersAndPools)
{
    EXPECT_FALSE(m_State->LoadTeams()) << "no clubs";
    Season(4, 6);
    ASSERT_EQ(1, ScriptListCount(m_State->m_Standings->m_Groups)) << "one group per league";
    EXPECT_EQ(4, ScriptListCount(ScriptListGet(m_State->m_Standings->m_Groups, 0)->m_Table));
    ASSERT_NE(nullptr, m_State->GetStatLeaders());
    EXPECT_NE(nullptr, m_State->GetCandidatePool());
    EXPECT_EQ(m_State->m_Clubs->FindById(kSeasonStateUser), m_State->GetCurrentGame());
    EXPECT_EQ(nullptr, m_State->GetUserTeamStore());
}

TEST_F(SeasonStateFixture, PlayOutMatchesPlaysTheWholeDayAndStopsAtAGameItCannotRecord)
{
    Season(4, 6);
    SeasonStateTesting::StarterLoader loader;
    m_State->ChangePhase(1, 1, 0);
    ASSERT_TRUE(m_State->PrepareStage());
    ASSERT_TRUE(m_State->PlayOutMatches(false, true));
    EXPECT_TRUE(m_State->GetStageMatchday()->AllPlayed());
    ASSERT_TRUE(m_State->UpdateStage());
    int32_t games = 0;
    for (int32_t i = 0; i < m_State->m_Clubs->Count(); ++i)
        games += ScriptListGet(m_State->m_Clubs->m_List, i)->m_Standing->GamesPlayed();
    EXPECT_EQ(4, games) << "two games, two clubs each";

    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_State->PlayOutMatches(true, true)) << "no finished match to record first";
    m_State->ChangePhase(1, 2, 0);
    ASSERT_TRUE(m_State->PrepareStage());
    // The day's first game is taken back against other teams: recording fails.
    Game::SeasonMatchSides::s_Loader = [](Game::MatchInfo* info, int32_t side, int32_t, int32_t teamId, int32_t, bool isUser) {
        return SeasonStateTesting::StarterLoader::Load(info, side, 0, teamId + 50, 0, isUser);
    };
    EXPECT_FALSE(m_State->PlayOutMatches(false, true));
    EXPECT_FALSE(m_State->GetStageMatchday()->AllPlayed());
}

TEST_F(SeasonStateFixture, StageStepsFollowThePhaseGroup)
{
    Season(4, 6);
    for (int32_t phase : {0, 2, 7, 8, 9})
    {
        m_State->m_Settings->m_Phase = phase;
        EXPECT_FALSE(m_State->PrepareStage()) << phase;
        EXPECT_FALSE(m_State->UpdateStage()) << phase;
        EXPECT_FALSE(m_State->SetupStageMatch()) << phase;
        EXPECT_FALSE(m_State->RecordStageMatch()) << phase;
        EXPECT_EQ(0, m_State->GetNextGameCode()) << phase;
        EXPECT_EQ(nullptr, m_State->GetStageGames(phase, 0)) << phase;
    }
    m_State->m_Settings->m_Phase = 9;
    m_State->ChangePhase(1, 1, 0);
    EXPECT_EQ(m_State->m_LeagueStage->m_Schedule, m_State->GetStageGamesOfPhase(0));
}

TEST_F(SeasonStateFixture, NextGameCodeAndFocusGameFollowTheFocusClub)
{
    Season(4, 6);
    SeasonStateTesting::StarterLoader loader;
    m_State->ChangePhase(1, 1, 0);
    ASSERT_TRUE(m_State->PrepareStage());
    Game::Matchday* day = m_State->GetStageMatchday();
    ASSERT_NE(nullptr, day);
    const int32_t userCode = day->FindSlotByTeam(kSeasonStateUser)->get_GameCode();
    EXPECT_EQ(userCode, m_State->GetNextGameCode());
    EXPECT_EQ(userCode, m_State->GetFocusGameCode());

    // The other game of the day.
    Game::GameSlot* other = ScriptListGet(day->m_Slots, 0)->get_GameCode() == userCode ? ScriptListGet(day->m_Slots, 1) : ScriptListGet(day->m_Slots, 0);
    const int32_t focus = other->get_AwayTeamId();
    m_State->m_FocusTeamId = focus;
    EXPECT_EQ(other->get_GameCode(), m_State->GetFocusGameCode());
    EXPECT_EQ(userCode, m_State->GetNextGameCode()) << "the matchday cannot be played (no second stage value): the user's game";
    ScriptListGet(day->m_Slots, 0)->m_Game->m_StageValueB = 3;
    ASSERT_TRUE(m_State->CanPlayMatchday());
    EXPECT_EQ(other->get_GameCode(), m_State->GetNextGameCode()) << "the matchday can be played: the focus club's game";
    m_State->m_Settings->m_DayFlag = 0;
    m_State->m_Settings->m_MatchdayLimit = 5;
    EXPECT_FALSE(m_State->CanPlayMatchday());
    EXPECT_EQ(userCode, m_State->GetNextGameCode()) << "not playable: the user's game";
    m_State->m_FocusTeamId = 999;
    EXPECT_EQ(userCode, m_State->GetFocusGameCode()) << "a focus club without a game falls back to the user's";
    EXPECT_TRUE(m_State->ClearLineupBuilder());
    EXPECT_EQ(0, m_State->m_FocusTeamId);
}

TEST_F(SeasonStateFixture, MatchdayQueriesCompareTheProgressCounters)
{
    EXPECT_FALSE(m_State->HasPendingMatchday()) << "no matchday";
    EXPECT_FALSE(m_State->CanPlayMatchday());
    EXPECT_EQ(nullptr, m_State->GetFocusGame());
    EXPECT_EQ(0, m_State->GetFocusGameValue());
    Season(4, 6);
    m_State->ChangePhase(1, 1, 0);
    SeasonStateTesting::StarterLoader loader;
    ASSERT_TRUE(m_State->PrepareStage());
    // Stage values 0: nothing pending, nothing playable.
    EXPECT_FALSE(m_State->HasPendingMatchday());
    EXPECT_FALSE(m_State->CanPlayMatchday());
    ScriptListGet(m_State->GetStageMatchday()->m_Slots, 0)->m_Game->m_StageValueA = 2;
    ScriptListGet(m_State->GetStageMatchday()->m_Slots, 0)->m_Game->m_StageValueB = 3;
    EXPECT_TRUE(m_State->HasPendingMatchday());
    m_State->m_Settings->m_DayFlag = 1;
    EXPECT_FALSE(m_State->HasPendingMatchday()) << "only while the day flag is 0";
    EXPECT_TRUE(m_State->CanPlayMatchday());
    m_State->m_Settings->m_MatchdayLimit = 3;
    EXPECT_FALSE(m_State->CanPlayMatchday());
    m_State->m_Settings->m_Phase = 2;
    EXPECT_NE(nullptr, m_State->GetStageMatchday()) << "phase 2 still has the league's matchday";
}

TEST_F(SeasonStateFixture, BatchCountAndMatchKind)
{
    m_State->SetGameCount(5);
    m_State->SetGameCount(-1);
    EXPECT_EQ(5, m_State->m_GameCount);
    EXPECT_EQ(0, m_State->GetBatchCount()) << "type 1";
    m_State->SetNextMatchKind(4, 3, 7);
    EXPECT_EQ(5, m_State->GetBatchCount());
    EXPECT_TRUE(m_State->IsMatchType3());
    EXPECT_EQ(4, m_State->get_NextEntryKey());
    EXPECT_EQ(7, m_State->get_NextRuleValue2());
}

struct SeasonStateAdvanceCase
{
    int32_t phase, pending;
    bool apply, extraFlag;
    int32_t result, phaseAfter;
};

TEST_F(SeasonStateFixture, AdvanceAnswersEveryCase)
{
    const SeasonStateAdvanceCase cases[] = {
        {7, 8, true, false, 2, 7},   // season over, before anything
        {2, 8, false, false, 1, 2},  // without apply in phase 2: the step only
        {1, 2, true, false, 1, 2},   // into phase 2: no stage prepared
        {2, 8, true, false, 2, 8},   // leaving phase 2
        {2, 3, true, true, 4, 3},    // leaving phase 2 with the extra flag
        {1, 7, true, false, 2, 7},   // to the final phase
        {0, 0, true, false, 0, 0},   // no stage to prepare
        {8, 9, true, false, 3, 9},   // logged; no bracket built, so no series of the user's
    };
    for (const SeasonStateAdvanceCase& c : cases)
    {
        SetUp();
        Season(4, 6);
        m_State->m_Settings->m_Phase = c.phase;
        m_State->m_Settings->SetPending(c.pending, 3);
        m_State->m_Settings->m_ExtraFlag = c.extraFlag;
        EXPECT_EQ(c.result, m_State->Advance(c.apply)) << c.phase << " -> " << c.pending;
        EXPECT_EQ(c.phaseAfter, m_State->get_Phase()) << c.phase << " -> " << c.pending;
    }
}

TEST_F(SeasonStateFixture, AdvanceInPhase7ComesBeforeTheAwardRefresh)
{
    Season(4, 6);
    m_State->m_Settings->m_Phase = 7;
    EXPECT_EQ(SeasonState::kAdvanceSeasonEnd, m_State->Advance(true));
    EXPECT_FALSE(m_State->m_Awards->HasEntries());
}

TEST_F(SeasonStateFixture, RefreshAwardsRebuildsOnlyWhenForcedOrEmpty)
{
    CandidateTesting::PlayerRows rows;
    rows.Add(3015, 4);
    rows.Load();
    m_State->Init(6, 0, m_Mode, MatchNew<CandidateTesting::FixedScorer>());
    Season(4, 6);
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_State->RefreshAwards(false)) << "no lines: nothing to award";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::InfoFormat));

    // The user's second baseman: the position award and the titles he
    // leads.
    Game::SeasonClub* user = m_State->GetCurrentGame();
    CandidateTesting::Batter(user->m_SeasonStats, kSeasonStateUser, 3015, 40, 30);
    m_State->UpdateLeaders();
    m_State->m_CandidatePools->ClearAll();  // as the end of a day does
    EXPECT_TRUE(m_State->RefreshAwards(false)) << "empty, so rebuilt";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::InfoFormat));
    Game::DataModelRecord* second = m_State->m_Awards->Find(4, 1);
    ASSERT_NE(nullptr, second) << "the pool's best at position 4 through the adapter";
    EXPECT_EQ(3015, second->get_PlayerId());
    EXPECT_EQ(40, second->m_Value) << "the candidate's score";

    EXPECT_TRUE(m_State->RefreshAwards(false));
    EXPECT_EQ(2, log.Count(Game::GameLogKind::InfoFormat)) << "kept while it has entries";
    EXPECT_TRUE(m_State->RefreshAwards(true));
    EXPECT_EQ(3, log.Count(Game::GameLogKind::InfoFormat)) << "forced";
}

TEST_F(SeasonStateFixture, KnockoutTeamsGoIntoTheNextMatchsSeasonLink)
{
    Game::BracketTable::SetRows(nullptr);
    EXPECT_FALSE(m_State->BuildMatchTeams()) << "no bracket rows";
    ScriptingListOf<Game::BracketGameRow*>* rows = ScriptListNew<Game::BracketGameRow*>(7);
    const int32_t seats[7][4] = {{1, 0, 1, 8}, {1, 1, 4, 5}, {1, 2, 2, 7}, {1, 3, 3, 6}, {2, 0, 0, 0}, {2, 1, 0, 0}, {3, 0, 0, 0}};
    for (const auto& s : seats)
        ScriptListAdd(rows, MatchNew<Game::BracketGameRow>(s[0], s[1], s[2], s[3]));
    Game::BracketTable::SetRows(rows);
    ASSERT_TRUE(m_State->BuildMatchTeams());
    ASSERT_TRUE(m_State->HasTeamBuilder());
    EXPECT_EQ(m_State->m_TeamBuilder->m_Bracket, m_State->m_NextMatch->m_SeasonLink);
    EXPECT_TRUE(m_State->ClearMatchTeams());
    EXPECT_EQ(nullptr, m_State->m_NextMatch->m_SeasonLink);
    EXPECT_FALSE(m_State->HasTeamBuilder());
    EXPECT_EQ(nullptr, m_State->m_StatSelection);
    Game::BracketTable::SetRows(nullptr);
}

TEST_F(SeasonStateFixture, PrepareLineupBuilderCreatesOrResetsTheBuilder)
{
    Season(4, 6);
    m_State->PrepareLineupBuilder();
    ASSERT_NE(nullptr, m_State->m_LineupBuilder) << "created";
    EXPECT_TRUE(m_State->m_LineupRebuilt);
    Game::SeasonLineupBuilder* builder = m_State->m_LineupBuilder;
    m_State->m_LineupRebuilt = false;
    m_State->PrepareLineupBuilder();
    EXPECT_EQ(builder, m_State->m_LineupBuilder) << "an invalid builder is reset, not replaced";
    EXPECT_TRUE(m_State->m_LineupRebuilt);

    // Two line-ups without user players and an active club: valid, kept.
    ScriptListClear(builder->m_Lineups);
    ScriptListAdd(builder->m_Lineups, MatchNew<Game::SeasonLineup>(302));
    ScriptListAdd(builder->m_Lineups, MatchNew<Game::SeasonLineup>(303));
    builder->m_ActiveTeamId = 302;
    EXPECT_TRUE(m_State->PrepareLineupBuilder());
    EXPECT_FALSE(m_State->m_LineupRebuilt);
    EXPECT_EQ(2, ScriptListCount(builder->m_Lineups)) << "nothing rebuilt";
}

TEST_F(SeasonStateFixture, ResetEmptiesInPlaceAndReleaseDropsThePartsButKeepsTheValues)
{
    Season(4, 6);
    m_State->ChangePhase(1, 1, 0);
    m_State->SetMatchArgA(5);
    m_State->m_FlowFlagA = true;
    Game::SeasonClubList* clubs = m_State->m_Clubs;
    m_State->Reset();
    EXPECT_EQ(clubs, m_State->m_Clubs);
    EXPECT_EQ(0, clubs->Count());
    EXPECT_EQ(9, m_State->get_Phase());
    EXPECT_EQ(9, m_State->get_PendingPhase());
    EXPECT_EQ(0, ScriptListCount(m_State->m_Standings->m_Groups));
    EXPECT_EQ(nullptr, m_State->m_LeagueStage->m_Schedule);
    EXPECT_EQ(0, m_State->m_Leaders->Count());

    m_State->Release();
    EXPECT_EQ(nullptr, m_State->m_Settings);
    EXPECT_EQ(nullptr, m_State->m_Clubs);
    EXPECT_EQ(nullptr, m_State->m_NextMatch);
    EXPECT_EQ(nullptr, m_State->m_Mode);
    EXPECT_EQ(nullptr, m_State->m_Awards);
    EXPECT_EQ(nullptr, m_State->m_LineupBuilder);
    EXPECT_EQ(1, m_State->m_LeagueId);
    EXPECT_EQ(5, m_State->m_MatchArgA);
    EXPECT_EQ(1, m_State->m_ChangeCounter);
    EXPECT_TRUE(m_State->m_FlowFlagA);
}

TEST_F(SeasonStateFixture, ATwelveClubSeasonRunsIntoThePostseason)
{
    Season(12, 22);
    SeasonStateTesting::StarterLoader loader;
    RandomScript::Install(RandomScript::Rule::Scripted);
    // A varied but fixed sequence of draws.
    for (int32_t i = 0; i < 4000; ++i)
        RandomScript::Get().answers.push_back(i % 7 == 0 ? 4 : (i % 3));
    m_State->ChangePhase(1, 1, 0);
    for (int32_t day = 1; day <= 22; ++day)
    {
        m_State->SetPending(1, day, false);
        m_State->ChangePhase(1, day, 0);
        ASSERT_TRUE(m_State->PrepareStage()) << day;
        ASSERT_TRUE(m_State->PlayOutMatches(false, true)) << day;
        ASSERT_TRUE(m_State->UpdateStage()) << day;
    }
    // Standings agree with the stored results.
    Game::GameSchedule* schedule = m_State->m_LeagueStage->m_Schedule;
    ASSERT_EQ(132, schedule->get_Count());
    std::map<int32_t, std::pair<int32_t, int32_t>> record;
    for (int32_t i = 0; i < schedule->get_Count(); ++i)
    {
        Game::ScheduledGame* game = schedule->GetAt(i);
        ASSERT_TRUE(game->m_IsPlayed);
        ASSERT_GT(game->m_HomeScore, game->m_AwayScore);
        record[game->m_HomeTeamId].first++;
        record[game->m_AwayTeamId].second++;
    }
    for (int32_t i = 0; i < 12; ++i)
    {
        Game::SeasonClub* club = ScriptListGet(m_State->m_Clubs->m_List, i);
        EXPECT_EQ(record[club->m_TeamId].first, club->m_Standing->m_Wins) << club->m_TeamId;
        EXPECT_EQ(record[club->m_TeamId].second, club->m_Standing->m_Losses) << club->m_TeamId;
    }
    // Quick results carry no player lines: no leaders, no awards.
    m_State->UpdateLeaders();
    Game::StatLeaders* leaders = m_State->GetStatLeaders();
    ASSERT_NE(nullptr, leaders);
    EXPECT_EQ(0, ScriptListCount(leaders->m_BatterLines));
    EXPECT_EQ(0, ScriptListCount(leaders->m_PitcherLines));
    EXPECT_FALSE(m_State->RefreshAwards(true));

    // Into phase 2, then the postseason's first round: seeds 1 and 2.
    m_State->SetPending(2, 23, true);
    EXPECT_EQ(SeasonState::kAdvanced, m_State->Advance(true));
    EXPECT_EQ(2, m_State->get_Phase());
    m_State->ChangePhase(3, 300, 0);
    ASSERT_TRUE(m_State->ValidateBracket());
    for (int32_t day = 300; day < 303 && !m_State->m_Bracket->IsRoundComplete(3); ++day)
    {
        m_State->ChangePhase(3, day, 0);
        ASSERT_TRUE(m_State->PrepareStage()) << day;
        ASSERT_TRUE(m_State->PlayOutMatches(false, true)) << day;
        ASSERT_TRUE(m_State->UpdateStage()) << day;
    }
    EXPECT_TRUE(m_State->m_Bracket->IsRoundComplete(3));
    const int32_t winner = m_State->m_Bracket->GetSeriesTeam(3, 0, true);
    EXPECT_TRUE(winner == 301 || winner == 302) << winner;

    // On to round 4, which this format does not have: no series of the
    // user's, the round stays open.
    m_State->SetPending(4, 400, true);
    EXPECT_EQ(SeasonState::kAdvanceRoundOpen, m_State->Advance(true));
    EXPECT_EQ(4, m_State->get_Phase());
    EXPECT_EQ(3, m_State->m_ChangeCounter) << "SetSeason, then two counted SetPending";
}
