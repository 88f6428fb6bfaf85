#include <gtest/gtest.h>
#include "Game/Data/MatchConditionTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MissionCondition.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamStatSheet.h"

namespace MissionTesting
{
// Base running whose occupancy code and scoring count the test sets.
class ScriptedRunning : public Game::BaseRunningLogic
{
public:
    int32_t m_Occupancy;
    int32_t m_Scoring;
    int32_t GetBaseState() override { return m_Occupancy; }
    int32_t CountRunners(int32_t kind) override { return kind == 3 ? m_Scoring : 0; }
};
}  // namespace MissionTesting

NUVEX_SCRIPT_CLASS(MissionTesting::ScriptedRunning, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "MissionTesting", "ScriptedRunning");

namespace
{
using Game::MatchCondition;
using Game::MissionCondition;

constexpr int32_t kMissionTestUserTeam = 501;
int32_t MissionTestMyTeamId()
{
    return kMissionTestUserTeam;
}

// A running match of handler kind 1 in which the away side (the user's)
// bats in the top half, in a counting match (sub type 10, match type 0).
class MissionConditionTest : public ControlTesting::ControlFixture
{
protected:
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    MissionTesting::ScriptedRunning* m_Running = nullptr;
    Game::MatchInfo* m_ModeMatch = nullptr;

    void SetUp() override
    {
        MakeMatch(6);
        Install(1, 1);
        m_Away = NewTeam(true);
        m_Home = NewTeam(false);
        m_Controller->m_AwayTeam = m_Away;
        m_Controller->m_HomeTeam = m_Home;
        m_Running = ScriptNew<MissionTesting::ScriptedRunning>();
        m_Controller->m_Running = m_Running;
        m_ModeMatch = Game::MatchContext::s_Info;
        m_ModeMatch->m_MatchType = 0;
        Game::GameModeState::SetWithMatchInfo(m_ModeMatch, 2, 10);
        MissionCondition::s_MyTeamId = &MissionTestMyTeamId;
    }
    void TearDown() override
    {
        Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
        MissionCondition::s_MyTeamId = nullptr;
        Game::MatchConditionTable::get_Instance()->Unload();
        ControlFixture::TearDown();
    }
    Game::MatchTeam* NewTeam(bool user)
    {
        Game::MatchTeam* team = Game::MatchNew<Game::MatchTeam>(m_Controller);
        team->m_IsUser = user;
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
        return team;
    }
    // A batter in the batting order at an index, stored batting order as given.
    Game::MatchPlayer* Batter(Game::MatchTeam* team, int32_t index, int32_t storedOrder)
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        player->m_PlayerId = 100 + index;
        player->m_Record = Game::PlayerRecord::New(100 + index, 100 + index);
        player->m_Record->m_BattingOrder = storedOrder;
        player->m_Stats = ScriptNew<Game::PlayerMatchStats>();
        player->m_Stats->Construct(100 + index, 100 + index, 1, 1);
        (*team->m_BattingOrder)[index] = player;
        return player;
    }
    static void SetBatting(Game::MatchPlayer* player, int32_t counter, int32_t value) { player->m_Stats->m_Batting->SetStat(counter, value); }
    static Game::MatchConditionRow* AddRow(int32_t id, int32_t conditionId, int32_t target)
    {
        Game::MatchConditionRow* row = Game::MatchConditionRow::New(id, 0, 0, 1, 0);
        row->m_ConditionId = conditionId;
        row->m_Target = target;
        Game::MatchConditionTable::get_Instance()->AddRow(row);
        return row;
    }
    static MatchCondition* Mission(int32_t conditionId, int32_t target, int32_t progress = 0)
    {
        AddRow(conditionId, conditionId, target);
        return MatchCondition::New(conditionId, progress);
    }
    static MissionCondition* ConditionOf(MatchCondition* task) { return static_cast<MissionCondition*>(task->m_Rule); }
    void SetResult(int32_t awayRuns, int32_t homeRuns)
    {
        Game::MatchResult* result = ScriptNew<Game::MatchResult>();
        Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
        board->Init(1, 9);
        board->AddRuns(awayRuns, false);
        board->AddRuns(homeRuns, true);
        result->m_Scoreboard = board;
        result->m_AwaySheet = Game::MatchNew<Game::TeamStatSheet>(1, kMissionTestUserTeam, false);
        result->m_HomeSheet = Game::MatchNew<Game::TeamStatSheet>(2, 777, false);
        result->m_PlayLog = ScriptNew<Game::PlayLog>();
        m_ModeMatch->m_Result = result;
    }
};

TEST_F(MissionConditionTest, ARowGivesConditionAndTargetAndTheStoredProgressSetsTheFirstState)
{
    Game::MatchConditionRow* row = AddRow(31, 8003, 2);
    MatchCondition* reached = MatchCondition::New(31, 2);
    MatchCondition* running = MatchCondition::New(31, 1);
    EXPECT_EQ(row, reached->m_Row);
    EXPECT_EQ(8003, ConditionOf(reached)->m_ConditionId);
    EXPECT_EQ(2, ConditionOf(reached)->m_Target);
    EXPECT_EQ(-1, ConditionOf(reached)->m_Armed);
    EXPECT_EQ(MatchCondition::kSucceeded, reached->m_State) << "stored progress at the target starts achieved";
    EXPECT_EQ(MatchCondition::kOpen, running->m_State);
    MatchCondition* missing = MatchCondition::New(32, 5);
    EXPECT_EQ(-1, ConditionOf(missing)->m_ConditionId);
    EXPECT_EQ(-1, ConditionOf(missing)->m_Target);
    EXPECT_EQ(-1, ConditionOf(missing)->GetValue());
    EXPECT_EQ(MatchCondition::kGivenUp, missing->m_State) << "a missing row fails";
}

TEST_F(MissionConditionTest, StatusGroupsSettleAsTabled)
{
    const struct
    {
        int32_t id;
        int32_t progress;
        bool over;
        int32_t status;
    } cases[] = {
        {9063, 3, false, 1}, {9063, 3, true, 2}, {9063, 4, false, 3}, {9064, 0, true, 2}, {9065, 4, true, 3},
        {9060, 1, false, 1}, {9060, 1, true, 2}, {9060, 0, true, 4},  {9100, 0, true, 4}, {9102, 1, true, 2},
        {8001, 3, false, 2}, {8001, 2, true, 4},
    };
    for (const auto& c : cases)
    {
        MissionCondition* condition = MissionCondition::New(AddRow(c.id * 10 + c.progress + (c.over ? 5 : 0), c.id, 3), c.progress);
        if (c.id == 9060 || c.id == 9100 || c.id == 9102 || c.id == 9064)
            condition->m_Target = 1;
        if (c.id == 9064)
            condition->m_Target = 3;
        EXPECT_EQ(c.status, condition->GetStatus(c.over)) << c.id << " progress " << c.progress << " over " << c.over;
    }
}

TEST_F(MissionConditionTest, AStepOutsideTheCountingHandlerKindsChangesNothing)
{
    MatchCondition* task = Mission(8001, 1);
    SetBatting(Batter(m_Away, 0, 0), 3, 4);
    Install(2, 1);
    task->Evaluate(0);
    EXPECT_EQ(MatchCondition::kOpen, task->m_State);
    EXPECT_EQ(0, task->GetValue()) << "nothing counted under handler kind 2";
    Install(11, 1);
    task->Evaluate(0);
    EXPECT_EQ(MatchCondition::kSucceeded, task->m_State) << "kind 11 counts";
}

TEST_F(MissionConditionTest, CountingNeedsACountingMatchButTheStatusIsStillComputed)
{
    MatchCondition* task = Mission(8002, 2, 0);
    SetBatting(Batter(m_Away, 0, 0), 3, 2);
    const struct
    {
        int32_t subType;
        int32_t matchType;
        bool counts;
    } cases[] = {{12, 0, false}, {11, 1, false}, {11, 0, true}, {10, 0, true}};
    for (const auto& c : cases)
    {
        m_ModeMatch->m_MatchType = c.matchType;
        Game::GameModeState::set_SubType(c.subType);
        EXPECT_EQ(c.counts, MissionCondition::IsCountingMatch()) << c.subType << "/" << c.matchType;
    }
    Game::GameModeState::set_SubType(12);
    ConditionOf(task)->m_Value = 2;
    task->Evaluate(0);
    EXPECT_EQ(MatchCondition::kSucceeded, task->m_State) << "the stored progress settles it without counting";
}

TEST_F(MissionConditionTest, BattingOrderSumsCountOnlyWhileTheUserBats)
{
    Game::MatchPlayer* a = Batter(m_Away, 0, 0);
    Game::MatchPlayer* b = Batter(m_Away, 3, 3);
    SetBatting(a, 3, 1);
    SetBatting(a, 6, 2);
    SetBatting(b, 4, 1);
    SetBatting(b, 10, 2);
    const struct
    {
        int32_t id;
        int32_t expected;
    } cases[] = {{8001, 4}, {8002, 1}, {8003, 1}, {8004, 0}, {8010, 2}, {8030, 2}, {8050, 0}};
    for (const auto& c : cases)
    {
        MatchCondition* task = Mission(c.id, 99);
        task->Evaluate(0);
        EXPECT_EQ(c.expected, task->GetValue()) << c.id;
    }
    m_Controller->m_State->SetHalf(1);
    MatchCondition* fielding = Mission(8010 + 90000, 99);
    ConditionOf(fielding)->m_ConditionId = 8010;
    fielding->Evaluate(0);
    EXPECT_EQ(0, fielding->GetValue()) << "the user's side is in the field";
}

TEST_F(MissionConditionTest, AnAtMostConditionSettlesOnlyAtTheEnd)
{
    for (const auto& [runs, state] : {std::pair<int32_t, int32_t>{3, 2}, {4, 3}})
    {
        Game::MatchConditionTable::get_Instance()->Unload();
        MatchCondition* task = Mission(9063, 3);
        SetResult(5, runs);
        task->Evaluate(0);
        EXPECT_EQ(MatchCondition::kOpen, task->m_State) << "during the match the step changes nothing";
        task->Evaluate(1);
        EXPECT_EQ(runs, task->GetValue());
        EXPECT_EQ(state, task->m_State) << runs << " runs against";
    }
}

TEST_F(MissionConditionTest, AWinCountsOnlyWithTheResultStep)
{
    MatchCondition* task = Mission(9100, 1);
    SetResult(4, 2);
    task->Evaluate(0);
    EXPECT_EQ(MatchCondition::kOpen, task->m_State);
    task->Evaluate(1);
    EXPECT_EQ(MatchCondition::kSucceeded, task->m_State);
    MatchCondition* lost = Mission(9102, 1);
    m_ModeMatch->m_Result->m_ExtraValue = 0;
    lost->Evaluate(1);
    EXPECT_EQ(MatchCondition::kOpen, lost->m_State) << "a win without the extra value";
}

TEST_F(MissionConditionTest, ResultLogEntriesCountByTheUsersSideFlag)
{
    MatchCondition* task = Mission(9064, 5);
    SetResult(1, 1);
    Game::PlayLog* log = m_ModeMatch->m_Result->m_PlayLog;
    for (const auto& [type, half] : {std::pair<int32_t, int32_t>{4, 1}, {4, 1}, {4, 0}, {3, 1}})
    {
        Game::PlayLogEvent* entry = ScriptNew<Game::PlayLogEvent>();
        entry->m_Type = type;
        entry->m_Half = half;
        log->Add(entry);
    }
    task->Evaluate(1);
    EXPECT_EQ(2, task->GetValue()) << "the user's sheet is the first: side flag 1";
}

TEST_F(MissionConditionTest, BasesLoadedArmsAndALaterCleanThirdOutCounts)
{
    m_Controller->m_State->SetHalf(1);
    MatchCondition* task = Mission(9050, 1);
    task->Evaluate(0);
    EXPECT_EQ(-1, ConditionOf(task)->m_Armed);
    m_Running->m_Occupancy = 7;
    task->Evaluate(0);
    EXPECT_EQ(1, ConditionOf(task)->m_Armed);
    EXPECT_EQ(0, task->GetValue());
    m_Running->m_Occupancy = 0;
    m_Controller->m_State->m_Outs = 3;
    task->Evaluate(0);
    EXPECT_EQ(1, task->GetValue());
    EXPECT_EQ(MatchCondition::kSucceeded, task->m_State);
}

TEST_F(MissionConditionTest, EveryStarterNeedsAHitAndSubstitutesAreIgnored)
{
    Game::MatchPlayer* first = Batter(m_Away, 0, 0);
    Game::MatchPlayer* second = Batter(m_Away, 1, 1);
    Game::MatchPlayer* sub = Batter(m_Away, 9, 9);
    SetBatting(first, 3, 1);
    MatchCondition* task = Mission(8102, 1);
    task->Evaluate(0);
    EXPECT_EQ(0, task->GetValue()) << "one starter without a hit";
    SetBatting(second, 4, 1);
    task->Evaluate(0);
    EXPECT_EQ(1, task->GetValue()) << "the hitless substitute (stored order 9) is not considered";
    EXPECT_EQ(0, sub->m_Stats->m_Batting->GetHits());
}

TEST_F(MissionConditionTest, SituationRulesAddOnePerStepWhileTheirTestHolds)
{
    Game::MatchState* state = m_Controller->m_State;
    MatchCondition* grand = Mission(8014, 9);
    MatchCondition* scoring = Mission(8074, 9);
    state->m_SituationCode = 12;
    state->m_CallCode = 13;
    m_Running->m_Occupancy = 7;
    m_Running->m_Scoring = 1;
    grand->Evaluate(0);
    grand->Evaluate(0);
    scoring->Evaluate(0);
    EXPECT_EQ(2, grand->GetValue());
    EXPECT_EQ(1, scoring->GetValue());
    state->m_CallCode = 12;
    grand->Evaluate(0);
    EXPECT_EQ(2, grand->GetValue());
}

TEST_F(MissionConditionTest, TheCurrentBattersRunsBattedInCountAboveEachThreshold)
{
    SetBatting(Batter(m_Away, 0, 0), 7, 2);
    const struct
    {
        int32_t id;
        int32_t expected;
    } cases[] = {{8061, 1}, {8062, 1}, {8063, 0}};
    for (const auto& c : cases)
    {
        MatchCondition* task = Mission(c.id, 9);
        task->Evaluate(0);
        EXPECT_EQ(c.expected, task->GetValue()) << c.id;
    }
}

TEST_F(MissionConditionTest, TheBestInningIsReadFromTheUsersLine)
{
    Game::Scoreboard* board = m_Controller->m_State->m_Scoreboard;
    m_Controller->m_State->SetInning(3);
    board->SetInningRuns(1, 0, 2);
    board->SetInningRuns(2, 0, 4);
    board->SetInningRuns(2, 1, 6);
    board->SetInningRuns(4, 0, 9);
    MatchCondition* task = Mission(8071, 9);
    task->Evaluate(0);
    EXPECT_EQ(4, task->GetValue()) << "innings 1 to the current one of the away (user's) line";
}

TEST_F(MissionConditionTest, FieldingRulesReadTheCountTheResultFlagAndThePlayCode)
{
    Game::MatchState* state = m_Controller->m_State;
    state->SetHalf(1);
    Game::MatchPlayer* batter = Batter(m_Home, 0, 0);
    batter->m_Mover = ScriptNew<Game::FieldMover>();
    batter->m_Mover->m_Out = true;
    state->m_SituationCode = 5;
    state->m_Swung = true;
    state->m_Strikes = 2;
    state->m_Balls = 3;
    m_Running->m_PlayCode = 5;
    const struct
    {
        int32_t id;
        int32_t expected;
    } cases[] = {{9002, 0}, {9003, 1}, {9004, 1}, {9010, 1}, {9011, 0}, {9012, 1}, {9020, 0}};
    for (const auto& c : cases)
    {
        MatchCondition* task = Mission(c.id, 9);
        task->Evaluate(0);
        EXPECT_EQ(c.expected, task->GetValue()) << c.id;
    }
    m_Running->m_PlayCode = 7;
    auto* runner = ScriptNew<Game::FieldMover>();
    runner->m_Out = true;
    m_Running->m_RunnerSlots[1] = runner;
    m_Running->m_RunnerSlots[2] = runner;
    MatchCondition* doublePlay = Mission(9020 + 10000, 9);
    ConditionOf(doublePlay)->m_ConditionId = 9020;
    doublePlay->Evaluate(0);
    EXPECT_EQ(1, doublePlay->GetValue()) << "one per step, however many runners are out";
}

TEST_F(MissionConditionTest, LoadedBasesArmWithTheirOutCount)
{
    m_Controller->m_State->SetHalf(1);
    m_Running->m_Occupancy = 7;
    MatchCondition* noOuts = Mission(9051, 1);
    MatchCondition* twoOuts = Mission(9052, 1);
    noOuts->Evaluate(0);
    twoOuts->Evaluate(0);
    EXPECT_EQ(1, ConditionOf(noOuts)->m_Armed);
    EXPECT_EQ(-1, ConditionOf(twoOuts)->m_Armed);
    m_Controller->m_State->m_Outs = 2;
    twoOuts->Evaluate(0);
    EXPECT_EQ(1, ConditionOf(twoOuts)->m_Armed);
}

TEST_F(MissionConditionTest, ResultPitchingAndBattingLinesOfTheUsersSheet)
{
    SetResult(3, 0);
    Game::TeamStatSheet* user = m_ModeMatch->m_Result->m_AwaySheet;
    Game::PitcherStatLine* starter = user->AddPitcher(1, 1, kMissionTestUserTeam);
    starter->m_Counters->Begin()[14] = 1;
    starter->m_Counters->Begin()[15] = 1;
    Game::BatterStatLine* hitter = user->AddBatter(2, 2, kMissionTestUserTeam);
    hitter->m_Counters->Begin()[16] = 1;
    user->AddBatter(3, 3, kMissionTestUserTeam);
    MatchCondition* complete = Mission(9061, 1);
    MatchCondition* shutout = Mission(9062, 1);
    MatchCondition* batters = Mission(9101, 1);
    MatchCondition* against = Mission(9065, 0);
    for (MatchCondition* task : {complete, shutout, batters, against})
        task->Evaluate(1);
    EXPECT_EQ(MatchCondition::kSucceeded, complete->m_State);
    EXPECT_EQ(MatchCondition::kSucceeded, shutout->m_State);
    EXPECT_EQ(1, batters->GetValue());
    EXPECT_EQ(MatchCondition::kSucceeded, against->m_State) << "no runs against, at most 0";
    user->AddPitcher(4, 4, kMissionTestUserTeam);
    MatchCondition* relieved = Mission(9061 + 10000, 1);
    ConditionOf(relieved)->m_ConditionId = 9061;
    ConditionOf(relieved)->m_Value = 5;
    relieved->Evaluate(1);
    EXPECT_EQ(0, relieved->GetValue()) << "two pitchers: the progress goes back to 0";
}

TEST_F(MissionConditionTest, IdsWithoutARuleCountNothing)
{
    Game::MatchState* state = m_Controller->m_State;
    state->m_SituationCode = 12;
    state->m_CallCode = 10;
    for (int32_t id : {8015, 8101, 9005, 9009, 9032, 9040})
    {
        MatchCondition* task = Mission(id, 1);
        task->Evaluate(0);
        task->Evaluate(1);
        EXPECT_EQ(0, task->GetValue()) << id;
        EXPECT_EQ(MatchCondition::kOpen, task->m_State) << id;
    }
}
}  // namespace
