#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/Scoreboard.h"

namespace MatchStateTest
{
std::string g_ResetOrder;

class RecordingSwingAid : public Game::SwingAid
{
public:
    void Reset() override { g_ResetOrder += "swing "; }
};
class RecordingPitchAid : public Game::PitchAid
{
public:
    void Reset() override { g_ResetOrder += "pitch "; }
};
class RecordingAidC : public Game::AidC
{
public:
    void Reset() override { g_ResetOrder += "c "; }
};
}  // namespace MatchStateTest

NUVEX_SCRIPT_CLASS(MatchStateTest::RecordingSwingAid, Game::SwingAid, NUVEX_GAME_ASSEMBLY, "MatchStateTest", "RecordingSwingAid");
NUVEX_SCRIPT_CLASS(MatchStateTest::RecordingPitchAid, Game::PitchAid, NUVEX_GAME_ASSEMBLY, "MatchStateTest", "RecordingPitchAid");
NUVEX_SCRIPT_CLASS(MatchStateTest::RecordingAidC, Game::AidC, NUVEX_GAME_ASSEMBLY, "MatchStateTest", "RecordingAidC");

namespace
{
using Game::MatchRules;
using Game::MatchState;

MatchRules* MatchStateRules(int32_t countRule)
{
    MatchRules* rules = ScriptNew<MatchRules>();
    rules->m_FirstValue = 91;
    rules->m_SecondValue = 92;
    rules->m_ThirdValue = 93;
    rules->m_CountRule = countRule;
    rules->m_RuleValue2 = 12;
    rules->m_RuleValue3 = 13;
    rules->m_StadiumId = 94;
    rules->m_RuleValue4 = 14;
    rules->m_RuleValue5 = 15;
    rules->m_RuleRate = 9.5f;
    rules->m_StartInning = 2;
    rules->m_InningCount = 9;
    rules->m_SpareValue = 95;
    rules->m_RuleFlag1 = false;
    rules->m_RuleFlag2 = true;
    rules->m_RuleFlag3 = true;
    return rules;
}

MatchState* MatchStateMade(int32_t countRule = 0)
{
    MatchState* state = ScriptNew<MatchState>();
    state->Setup(MatchStateRules(countRule));
    return state;
}

TEST(MatchState, SetupCopiesExactlyItsEightRuleFieldsAndStartsTheScoreboard)
{
    MatchState* state = MatchStateMade();
    EXPECT_EQ(0, state->m_CountRule);
    EXPECT_EQ(12, state->m_RuleValue2);
    EXPECT_EQ(13, state->m_RuleValue3);
    EXPECT_EQ(14, state->m_RuleValue4);
    EXPECT_EQ(15, state->m_RuleValue5);
    EXPECT_FALSE(state->m_RuleFlag1);
    EXPECT_TRUE(state->m_RuleFlag2);
    EXPECT_TRUE(state->m_RuleFlag3);
    EXPECT_FALSE(state->m_ExtraFlag);
    EXPECT_EQ(2, state->get_Inning());
    EXPECT_EQ(9, state->get_MaxInnings());
    EXPECT_EQ(0, state->get_HalfFlag());
    EXPECT_EQ(0, state->m_SpareValue1) << "nothing of the rules lands in the other fields";
    EXPECT_EQ(0, state->m_PickoffsLeft);
    EXPECT_EQ(0.0f, state->m_SpareFloat1);
}

TEST(MatchState, SetupGivesTheStartValues)
{
    MatchState* state = MatchStateMade();
    EXPECT_EQ(0, state->m_Outs);
    EXPECT_EQ(0, state->m_Balls);
    EXPECT_EQ(0, state->m_Strikes);
    EXPECT_EQ(4, state->m_PitchIntent);
    EXPECT_EQ(3, state->m_PitchAim);
    EXPECT_EQ(5, state->m_PickoffBase);
    EXPECT_EQ(15, state->m_CallCode);
    EXPECT_EQ(28, state->m_OnlineCounter);
    EXPECT_EQ(-1, state->m_HitKind);
    ASSERT_NE(nullptr, state->m_Steals);
    EXPECT_FALSE(state->AnyStealOrdered());
    ASSERT_NE(nullptr, state->m_PitchChart);
    EXPECT_EQ(0, state->m_PitchChart->m_Size);
}

TEST(MatchState, TheQuickCountGivesThreeBallsAndTwoStrikesOnEveryResetAndSet)
{
    MatchState* state = MatchStateMade(1);
    EXPECT_EQ(3, state->m_Balls);
    EXPECT_EQ(2, state->m_Strikes);
    state->SetBalls(0);
    state->SetStrikes(0);
    EXPECT_EQ(3, state->m_Balls);
    EXPECT_EQ(2, state->m_Strikes);
    state->m_Outs = 2;
    state->m_Balls = 4;
    state->NextHalfInning();
    EXPECT_EQ(0, state->m_Outs);
    EXPECT_EQ(3, state->m_Balls);
    EXPECT_EQ(2, state->m_Strikes);
    state->m_Strikes = 3;
    state->m_SituationCode = 5;
    state->ResetCountIfAtBatOver();
    EXPECT_EQ(2, state->m_Strikes);

    MatchState* plain = MatchStateMade(2);
    plain->SetBalls(1);
    plain->SetStrikes(2);
    EXPECT_EQ(1, plain->m_Balls);
    EXPECT_EQ(2, plain->m_Strikes);
}

TEST(MatchState, ResetForPitchClearsThePitchAndKeepsTheCountOutsAndChart)
{
    MatchState* state = MatchStateMade();
    state->m_Outs = 2;
    state->m_Balls = 3;
    state->m_Strikes = 1;
    state->m_SituationCode = 2;
    state->AddPitchChartEntry(0.5f, -0.25f);
    state->m_BattedBallReady = true;
    state->m_PitchKind = 3;
    state->m_PitchIntent = 1;
    state->m_PitchAim = 2;
    state->m_PitchPower = 0.5f;
    state->m_PitchSpeed = 140.0f;
    state->m_PickoffBase = 2;
    state->m_DecisionMade = true;
    state->m_FullSwing = true;
    state->m_ExitSpeed = 40.0f;
    state->m_Contact = true;
    state->m_Foul = true;
    state->m_CallCode = 3;
    state->m_HitKind = 2;
    state->m_Steals->SetGo(2, true);
    state->m_Steals->SetJump(2, 1.5f);
    state->m_LaunchA = 7.0f;
    state->m_PitchExtra = 3.0f;
    state->m_OnlineCounter = 5;
    state->m_SwingTiming = 0.1f;

    state->ResetForPitch();
    EXPECT_FALSE(state->m_BattedBallReady);
    EXPECT_EQ(0, state->m_PitchKind);
    EXPECT_EQ(4, state->m_PitchIntent);
    EXPECT_EQ(3, state->m_PitchAim);
    EXPECT_EQ(0.0f, state->m_PitchPower);
    EXPECT_EQ(0.0f, state->m_PitchSpeed);
    EXPECT_EQ(5, state->m_PickoffBase);
    EXPECT_FALSE(state->m_DecisionMade);
    EXPECT_FALSE(state->m_FullSwing);
    EXPECT_EQ(0.0f, state->m_ExitSpeed);
    EXPECT_EQ(0, state->m_SituationCode);
    EXPECT_FALSE(state->m_Contact);
    EXPECT_FALSE(state->m_Foul);
    EXPECT_EQ(15, state->m_CallCode);
    EXPECT_EQ(-1, state->m_HitKind);
    EXPECT_FALSE(state->AnyStealOrdered());
    EXPECT_EQ(0.0f, state->m_Steals->GetJump(2));

    EXPECT_EQ(2, state->m_Outs);
    EXPECT_EQ(3, state->m_Balls);
    EXPECT_EQ(1, state->m_Strikes);
    EXPECT_EQ(1, state->m_PitchChart->m_Size);
    EXPECT_EQ(7.0f, state->m_LaunchA) << "the launch values stay";
    EXPECT_EQ(3.0f, state->m_PitchExtra);
    EXPECT_EQ(5, state->m_OnlineCounter);
    EXPECT_EQ(0.1f, state->m_SwingTiming);
}

TEST(MatchState, TheCountStepsStopAtTheirLimits)
{
    MatchState* state = MatchStateMade();
    for (int i = 0; i < 6; ++i)
    {
        state->AddOut();
        state->AddBall();
        state->AddStrike();
    }
    EXPECT_EQ(3, state->m_Outs);
    EXPECT_EQ(4, state->m_Balls);
    EXPECT_EQ(3, state->m_Strikes);
    for (int i = 0; i < 6; ++i)
    {
        state->RemoveOut();
        state->RemoveBall();
        state->RemoveStrike();
    }
    EXPECT_EQ(0, state->m_Outs);
    EXPECT_EQ(0, state->m_Balls);
    EXPECT_EQ(0, state->m_Strikes);
    state->set_Outs(7);
    EXPECT_EQ(7, state->m_Outs) << "the plain setter takes any value";
}

TEST(MatchState, AtBatOverAndCountResetFollowTheSituationCode)
{
    struct Case
    {
        int32_t code;
        bool over;
        bool resets;
    };
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, false}, {13, false, false}, {3, true, true},
        {4, true, true}, {7, true, true}, {12, true, true}, {14, true, false}, {99, true, false}, {-1, true, false}};
    for (const Case& c : cases)
    {
        MatchState* state = MatchStateMade();
        state->m_SituationCode = c.code;
        state->m_Balls = 2;
        state->m_Strikes = 1;
        EXPECT_EQ(c.over, state->IsAtBatOver()) << c.code;
        state->ResetCountIfAtBatOver();
        EXPECT_EQ(c.resets ? 0 : 2, state->m_Balls) << c.code;
        EXPECT_EQ(c.resets ? 0 : 1, state->m_Strikes) << c.code;
    }
}

TEST(MatchState, NextHalfInningResetsTheCountThenStepsTheScoreboard)
{
    MatchState* state = MatchStateMade();
    state->m_Outs = 3;
    state->m_Balls = 2;
    state->m_Strikes = 2;
    state->NextHalfInning();
    EXPECT_EQ(0, state->m_Outs);
    EXPECT_EQ(0, state->m_Balls);
    EXPECT_EQ(0, state->m_Strikes);
    EXPECT_EQ(2, state->get_Inning());
    EXPECT_EQ(1, state->get_HalfFlag());
    state->NextHalfInning();
    EXPECT_EQ(3, state->get_Inning());
    EXPECT_EQ(0, state->get_HalfFlag());
}

TEST(MatchState, IsContactKindTable)
{
    struct Case
    {
        int32_t kind;
        bool foul, contact;
    };
    const Case cases[] = {{-1, false, false}, {-1, true, false}, {0, false, true}, {3, false, true}, {4, false, false},
        {4, true, true}, {5, true, true}, {5, false, false}, {6, false, true}, {7, true, false}, {100, false, true},
        {101, false, true}, {102, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.contact, MatchState::IsContactKind(c.kind, c.foul)) << c.kind << " foul " << c.foul;
}

TEST(MatchState, SetPitchPowerTurnsOutOfRangeAndNotANumberIntoZero)
{
    MatchState* state = MatchStateMade();
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0001f, 0.0f}, {-0.5f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const auto& [value, stored] : cases)
    {
        state->m_PitchPower = 0.75f;
        state->SetPitchPower(value);
        EXPECT_EQ(stored, state->m_PitchPower) << value;
    }
}

TEST(MatchState, AddRunsCreditsTheGivenSideOrTheSideBatting)
{
    MatchState* state = MatchStateMade();
    state->AddRuns(1, 0);
    state->AddRuns(2, 1);
    EXPECT_EQ(1, state->get_AwayScore());
    EXPECT_EQ(2, state->get_HomeScore());
    state->AddRuns(3, 2);
    EXPECT_EQ(4, state->get_AwayScore()) << "top half: the away side bats";
    EXPECT_EQ(4, state->GetRunsThisHalf());
    state->SetHalf(1);
    state->AddRuns(5, 2);
    EXPECT_EQ(7, state->get_HomeScore()) << "bottom half: the home side bats";
    EXPECT_EQ(7, state->GetRunsThisHalf());
}

TEST(MatchState, InningAndHalfSettersForwardToTheScoreboardChecks)
{
    MatchState* state = MatchStateMade();
    state->SetInning(10);
    EXPECT_EQ(2, state->get_Inning());
    state->SetInning(9);
    EXPECT_EQ(9, state->get_Inning());
    state->SetHalf(2);
    EXPECT_EQ(0, state->get_HalfFlag());
    state->AddRuns(1, 1);
    state->m_Outs = 2;
    EXPECT_FALSE(state->IsGameOver()) << "the end test takes the state's outs";
    state->m_Outs = 3;
    EXPECT_TRUE(state->IsGameOver()) << "home ahead after the top of the ninth";
}

TEST(MatchState, PickoffsComeFromTheTuningTruncatedAndNeverGoBelowZero)
{
    MatchTesting::FillMatchTuning(2.9f);
    MatchState* state = MatchStateMade();
    state->ResetPickoffs();
    EXPECT_EQ(2, state->m_PickoffsLeft);
    EXPECT_TRUE(state->HasPickoffs());
    state->UsePickoff();
    state->UsePickoff();
    EXPECT_FALSE(state->HasPickoffs());
    state->UsePickoff();
    EXPECT_EQ(0, state->m_PickoffsLeft);
    state->m_PickoffsLeft = -3;
    state->UsePickoff();
    EXPECT_EQ(0, state->m_PickoffsLeft);
    MatchTesting::FillMatchTuning(-1.5f);
    EXPECT_EQ(-1, MatchState::PickoffBudget()) << "truncated toward zero";
}

TEST(MatchState, ThePitchChartRecordsTheCodeOfEachPitchUntilCleared)
{
    MatchState* state = MatchStateMade();
    state->m_SituationCode = 1;
    state->AddPitchChartEntry(0.1f, 0.2f);
    state->m_SituationCode = 2;
    state->AddPitchChartEntry(-0.3f, 0.4f);
    ASSERT_EQ(2, state->m_PitchChart->m_Size);
    Game::PitchChartEntry* second = ScriptListGet(state->m_PitchChart, 1);
    EXPECT_EQ(2, second->m_Code);
    EXPECT_EQ(-0.3f, second->m_X);
    EXPECT_EQ(0.4f, second->m_Y);
    state->ClearPitchChart();
    EXPECT_EQ(0, state->m_PitchChart->m_Size);
}

TEST(MatchState, AnyStealOrderedLooksAtTheThreeRunners)
{
    MatchState* state = MatchStateMade();
    state->m_Steals->SetGo(0, true);
    state->m_Steals->SetGo(4, true);
    EXPECT_FALSE(state->AnyStealOrdered()) << "the batter and index 4 are no runners";
    state->m_Steals->SetGo(3, true);
    EXPECT_TRUE(state->AnyStealOrdered());
}

TEST(MatchState, PlayHelpersResetClearsTheFlagThenResetsThreeHelpersInOrder)
{
    Game::PlayHelpers* helpers = ScriptNew<Game::PlayHelpers>();
    EXPECT_FALSE(helpers->m_Active);
    ASSERT_NE(nullptr, helpers->m_AidD);
    ASSERT_NE(nullptr, helpers->m_AidE);
    EXPECT_EQ(4, helpers->m_PitchAid->m_Intent);
    helpers->m_SwingAid = ScriptNew<MatchStateTest::RecordingSwingAid>();
    helpers->m_PitchAid = ScriptNew<MatchStateTest::RecordingPitchAid>();
    helpers->m_AidC = ScriptNew<MatchStateTest::RecordingAidC>();
    helpers->Activate();
    MatchStateTest::g_ResetOrder.clear();
    helpers->Reset();
    EXPECT_FALSE(helpers->m_Active);
    EXPECT_EQ("swing pitch c ", MatchStateTest::g_ResetOrder);
    helpers->Activate();
    EXPECT_TRUE(helpers->get_Active());
    helpers->Deactivate();
    EXPECT_FALSE(helpers->get_Active());
}
}  // namespace
