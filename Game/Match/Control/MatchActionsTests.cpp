#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/BroadcastCamera.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace PitchTesting
{
void EventListener::OnEvent(ScriptingArrayOf<ScriptingObject*>* arguments)
{
    s_Last = arguments;
    Note("event:" + ScriptingStringToUtf8(m_Name) + "(" + std::to_string(arguments != nullptr ? arguments->Length() : -1) + ")");
}
}  // namespace PitchTesting

NUVEX_SCRIPT_CLASS(PitchTesting::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Abilities");
NUVEX_SCRIPT_CLASS(PitchTesting::Player, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Player");
NUVEX_SCRIPT_CLASS(PitchTesting::Team, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Team");
NUVEX_SCRIPT_CLASS(PitchTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Ball");
NUVEX_SCRIPT_CLASS(PitchTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Defense");
NUVEX_SCRIPT_CLASS(PitchTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Running");
NUVEX_SCRIPT_CLASS(PitchTesting::Fielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Fielders");
NUVEX_SCRIPT_CLASS(PitchTesting::Audio, Game::MatchAudio, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Audio");
NUVEX_SCRIPT_CLASS(PitchTesting::Stage, Game::StageEffects, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Stage");
NUVEX_SCRIPT_CLASS(PitchTesting::Camera, Game::MatchCameraDirector, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Camera");
NUVEX_SCRIPT_CLASS(PitchTesting::Decider, Game::PlayDecider, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Decider");
NUVEX_SCRIPT_CLASS(PitchTesting::Relay, Game::MatchNetRelay, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Relay");
NUVEX_SCRIPT_CLASS(PitchTesting::Steps, Game::MatchSceneSteps, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Steps");
NUVEX_SCRIPT_CLASS(PitchTesting::Animator, Game::PlayerAnimator, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Animator");
NUVEX_SCRIPT_CLASS(PitchTesting::Mover, Game::FieldMover, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Mover");
NUVEX_SCRIPT_CLASS(PitchTesting::Decider2, Game::RunDecider, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Decider2");
NUVEX_SCRIPT_CLASS(PitchTesting::Arrivals, Game::RunnerList, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Arrivals");
NUVEX_SCRIPT_CLASS(PitchTesting::Director, Game::MatchEventDirector, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Director");
NUVEX_SCRIPT_CLASS(PitchTesting::Announcer, Game::MatchAnnouncer, NUVEX_GAME_ASSEMBLY, "PitchTesting", "Announcer");
NUVEX_SCRIPT_CLASS(PitchTesting::EventListener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "PitchTesting", "EventListener");
NUVEX_SCRIPT_METHOD(PitchTesting::EventListener, OnEvent);

namespace
{
using ControlTesting::Log;

class MatchActionsFixture : public PitchTesting::PitchFixture
{
};

TEST_F(MatchActionsFixture, PitchFillsThePitchPreparesItAndGoesToTheViewOrTheReleaseState)
{
    m_State->m_PitchKind = 0;
    m_Actions->Pitch(2, 3, true, 0.25f, -0.5f, 0.75f, 0.125f);
    EXPECT_EQ(m_State->m_PitchSlot, 2);
    EXPECT_EQ(m_State->m_PitchAimInput.x, 0.25f);
    EXPECT_EQ(m_State->m_PitchAimInput.y, -0.5f);
    EXPECT_EQ(m_State->m_PitchKind, 12) << "the kind of the pitcher's slot 2";
    EXPECT_EQ(m_State->m_PitchIntent, 3);
    EXPECT_EQ(m_State->m_PitchPower, 0.75f);
    EXPECT_EQ(m_State->m_PitchSpeedRoll, 0.125f);
    EXPECT_EQ(m_Machine->m_Current, 18);
    EXPECT_EQ(Log().rfind("decider.prepare(0) ", 0), 0u) << Log();

    m_Actions->Pitch(1, 0, false, 0.0f, 0.0f, 1.5f, 0.0f);
    EXPECT_EQ(m_State->m_PitchPower, 0.0f) << "power outside 0 to 1";
    EXPECT_EQ(m_Machine->m_Current, 19);
}

TEST_F(MatchActionsFixture, PitcherActionOfflinePicksOffThenGoesTo25AndFiveChangesNothing)
{
    m_State->m_PickoffBase = 0;
    m_State->m_PitchIntent = 2;
    m_Actions->PitcherAction(5);
    EXPECT_EQ(m_State->m_PickoffBase, 0);
    EXPECT_EQ(m_State->m_PitchIntent, 2);
    EXPECT_EQ(m_Machine->m_Current, 17);

    m_Actions->PitcherAction(2);
    EXPECT_EQ(m_State->m_PickoffBase, 2);
    EXPECT_EQ(m_State->m_PitchIntent, 4);
    EXPECT_EQ(m_Machine->m_Current, 25);
    EXPECT_EQ(Log().rfind("fielders.pickoff(2) ", 0), 0u) << Log();

    Log().clear();
    m_Actions->PitcherAction(4);
    EXPECT_EQ(Log().find("pickoff"), std::string::npos) << "no pickoff throw to base 4";
    EXPECT_EQ(m_Machine->m_Current, 25);
}

TEST_F(MatchActionsFixture, PitcherActionOnlineUsesAPickoffAndGoesTo19)
{
    SetKind(4);
    m_State->m_PickoffsLeft = 2;
    m_Actions->PitcherAction(1);
    EXPECT_EQ(m_State->m_PickoffsLeft, 1);
    EXPECT_EQ(m_Machine->m_Current, 19);
    EXPECT_EQ(Log().find("fielders.pickoff"), std::string::npos);
}

TEST_F(MatchActionsFixture, IntentionalWalkCountsOnePitchPerMissingBallAndRefusesLaterSwingsAndBunts)
{
    struct Case
    {
        int32_t balls;
        const char* pitches;
    };
    for (const Case& c : {Case{2, "p1.pitches(1) "}, Case{3, ""}, Case{0, "p1.pitches(1) p1.pitches(1) p1.pitches(1) "}})
    {
        Log().clear();
        m_Machine->m_Current = 17;
        m_State->SetBalls(c.balls);
        m_Actions->IntentionalWalk();
        EXPECT_EQ(Log().substr(0, Log().find("decider")), c.pitches) << c.balls;
        EXPECT_EQ(m_State->m_Balls, 3);
        EXPECT_EQ(m_State->m_SituationCode, 4);
        EXPECT_EQ(m_State->m_PitchIntent, 1);
        EXPECT_EQ(m_State->m_PitchKind, 7) << "the pitcher's default kind";
        EXPECT_EQ(m_Machine->m_Current, 19);
    }
    EXPECT_EQ(m_State->PitchTarget.x, 1.47f);
    m_Batter->m_Hand = 1;
    m_Actions->IntentionalWalk();
    EXPECT_EQ(m_State->PitchTarget.x, -1.63f);
    EXPECT_EQ(m_State->PitchTarget.y, 1.37f);

    Log().clear();
    m_Actions->SwingToPoint(true);
    m_Actions->SquareToBunt(2);
    EXPECT_FALSE(m_State->m_BuntStance);
    EXPECT_EQ(Log(), "") << "no swing and no bunt at an intentional ball";
}

TEST_F(MatchActionsFixture, IntentionalWalkOnlineSendsTheStartPitchMessage)
{
    SetKind(5);
    m_Actions->IntentionalWalk();
    EXPECT_NE(Log().find("relay.10035(0) "), std::string::npos) << Log();
}

TEST_F(MatchActionsFixture, SwingWithoutAPointInItsStepOrder)
{
    m_Ball->m_Flight = 0.5f;
    m_Defense->m_Contact = true;
    m_Actions->Swing(false);
    EXPECT_EQ(Log(), "rnd(0,100) rnd(0,100) rnd(0,0) rndi(5,30) rnd(0,0) defense.contact defense.after running.evaluate(1) running.decide(2,0) ");
    EXPECT_EQ(m_State->m_SwingDelay, 0.5f);
    EXPECT_EQ(m_State->m_HitKind, 3);
    EXPECT_EQ(m_State->m_HitDetail, 31);
}

TEST_F(MatchActionsFixture, SwingGuards)
{
    m_Ball->m_Phase = 2;
    m_Actions->Swing(true);
    EXPECT_EQ(Log(), "") << "ball not in phase 0";

    m_Ball->m_Phase = 0;
    m_State->m_Swung = true;
    m_Actions->Swing(false);
    EXPECT_EQ(Log(), "") << "already swung";
    m_Actions->Swing(true);
    EXPECT_NE(Log().find("defense.contact"), std::string::npos) << "a forced swing swings again";

    Log().clear();
    m_State->m_Swung = false;
    m_Defense->m_HitByPitch = true;
    m_Actions->Swing(false);
    EXPECT_EQ(Log().find("running"), std::string::npos) << "a hit batter stops after the contact step: " << Log();
}

TEST_F(MatchActionsFixture, SwingAtPointOnlyInState21AndOtherwiseKeepsTheStoredPoint)
{
    m_State->m_SwingPoint = NuvexEngine::Vector2(9.0f, 9.0f);
    m_Machine->m_Current = 20;
    m_Actions->SwingAtPoint(false, 0.1f, 0.2f);
    EXPECT_EQ(m_State->m_SwingPoint.x, 9.0f);
    EXPECT_EQ(Log(), "");

    m_Machine->m_Current = 21;
    m_Actions->SwingAtPoint(false, 0.25f, 0.5f);
    EXPECT_EQ(m_State->m_SwingPoint.x, 0.25f);
    EXPECT_EQ(Log(), "rnd(0,100) rnd(0,100) rnd(0,0) rndi(5,30) rnd(0,0) defense.contactAt(0.25,0.5) running.evaluate(0) audio.cue(25) defense.after running.decide(2,0) ");
}

TEST_F(MatchActionsFixture, SwingToPointPlaysTheMissCueOnlyForASwingAndMiss)
{
    struct Case
    {
        bool contact;
        bool foul;
        bool hitByPitch;
        bool cue;
    };
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false}, Case{true, true, false, false}, Case{false, false, true, false}})
    {
        Log().clear();
        m_State->m_Swung = false;
        m_Defense->m_Contact = c.contact;
        m_Defense->m_Foul = c.foul;
        m_Defense->m_HitByPitch = c.hitByPitch;
        m_Actions->SwingToPoint(false);
        EXPECT_EQ(Log().find("audio.cue(25)") != std::string::npos, c.cue) << Log();
    }
}

TEST_F(MatchActionsFixture, OnlineSwingsSendTheBattedBallBeforeTheRunnersDecide)
{
    SetKind(4);
    m_Actions->SwingToPoint(false);
    EXPECT_NE(Log().find("relay.10045 running.decide(2,0) "), std::string::npos) << Log();
}

TEST_F(MatchActionsFixture, DrawPlayRollsDrawsInItsOrder)
{
    Game::PlayConstTable* table = Game::PlayConstTable::get_Instance();
    table->Set(73, 3.0f);
    table->Set(74, 1.0f);
    table->Set(75, 2.0f);
    table->Set(76, 40.0f);
    PitchTesting::Randoms().floats = {11.0f, 22.0f, 2.5f, 39.9f};
    PitchTesting::Randoms().ints = {17};
    m_Actions->DrawPlayRolls();
    EXPECT_EQ(Log(), "rnd(0,100) rnd(0,100) rnd(1,3) rndi(5,30) rnd(2,40) ");
    EXPECT_EQ(m_State->m_PlayRoll2, 11.0f);
    EXPECT_EQ(m_State->m_PlayRoll1, 22.0f);
    EXPECT_EQ(m_State->m_PlayRoll3, 2.5f);
    EXPECT_EQ(m_State->m_PlayRoll4, 17);
    EXPECT_EQ(m_State->m_PlayRoll5, 39) << "truncated toward zero";
    for (int32_t i = 73; i <= 76; ++i)
        table->Set(i, 0.0f);
}

TEST_F(MatchActionsFixture, BuntStanceAndItsCancel)
{
    m_Actions->SquareToBunt(2);
    EXPECT_TRUE(m_State->m_BuntStance);
    EXPECT_EQ(m_State->m_BuntKind, 2);
    m_Actions->CancelBunt();
    EXPECT_FALSE(m_State->m_BuntStance);
    EXPECT_EQ(Log(), "running.bunt(1) running.bunt(0) ");

    Log().clear();
    m_State->m_BuntStance = true;
    m_State->m_Swung = true;
    m_Actions->CancelBunt();
    EXPECT_TRUE(m_State->m_BuntStance) << "no cancel once swung";

    Log().clear();
    SetKind(4);
    m_State->m_Swung = false;
    m_Away->m_IsUser = true;
    m_Away->m_AutoPlay = 0;
    m_Actions->SquareToBunt(1);
    EXPECT_EQ(Log(), "running.bunt(1) relay.10043 ");
}

TEST_F(MatchActionsFixture, RunnerOrdersAreRefusedIn28WhileSettledAndInCodes11And12)
{
    m_Machine->m_Current = 28;
    m_Actions->OrderRunner(1, true);
    m_Machine->m_Current = 22;
    m_Defense->m_Settled = true;
    m_Actions->OrderRunner(1, true);
    m_Defense->m_Settled = false;
    for (int32_t code : {11, 12})
    {
        m_State->m_SituationCode = code;
        m_Actions->OrderRunner(1, true);
    }
    EXPECT_EQ(Log(), "");
    m_State->m_SituationCode = 10;
    m_Actions->OrderAllRunners(false);
    EXPECT_EQ(Log(), "running.order(4,0) running.order(3,0) running.order(2,0) running.order(1,0) ");
}

TEST_F(MatchActionsFixture, ThrowsAskOnlyForTargetsOneToFiveAndTheLeadStealer)
{
    for (int32_t target : {0, 1, 5, 6})
        m_Actions->ThrowToBase(target);
    EXPECT_EQ(Log(), "fielders.throw(1) fielders.throw(5) ");

    Log().clear();
    m_Actions->ThrowOnSteal();
    EXPECT_EQ(Log(), "") << "no runner";
    m_Defense->m_AtPosition[11] = NewPlayer(60, 11);
    m_Defense->m_AtPosition[13] = NewPlayer(62, 13);
    m_State->m_Steals->SetGo(1, true);
    m_State->m_Steals->SetGo(3, true);
    m_Actions->ThrowOnSteal();
    EXPECT_EQ(Log(), "fielders.throw(4) ") << "home only";

    Log().clear();
    m_State->m_Steals->SetGo(3, false);
    m_Actions->ThrowOnSteal();
    EXPECT_EQ(Log(), "fielders.throw(2) ");
}

TEST_F(MatchActionsFixture, PauseAndResumeOffline)
{
    m_Actions->SetPaused(true);
    EXPECT_TRUE(m_State->m_Paused);
    EXPECT_EQ(Log(), "audio.pause team0.pause team1.pause stage.pause ");
    Log().clear();
    m_Actions->SetPaused(false);
    EXPECT_FALSE(m_State->m_Paused);
    EXPECT_EQ(Log(), "timescale(1.5) audio.resume team0.resume team1.resume stage.resume ");
}

TEST_F(MatchActionsFixture, PauseMenuOfflineOpensIn34AndClosesBackTo17)
{
    m_Actions->OpenPauseMenu();
    EXPECT_TRUE(m_State->m_Paused);
    EXPECT_TRUE(m_State->m_OnlineFlagA);
    EXPECT_EQ(m_Machine->m_Current, 34);
    m_Actions->ClosePauseMenu();
    EXPECT_FALSE(m_State->m_Paused);
    EXPECT_FALSE(m_State->m_OnlineFlagA);
    EXPECT_EQ(m_Machine->m_Pending, 17) << "requested, applied at the next fixed step";
    m_Actions->RequestPause();
    EXPECT_EQ(Log().find("relay"), std::string::npos);
}

TEST_F(MatchActionsFixture, PauseMenuOnlineSendsItsMessages)
{
    SetKind(4);
    m_Away->m_IsUser = true;
    m_Actions->OpenPauseMenu();
    EXPECT_TRUE(m_State->m_Paused);
    m_Actions->ClosePauseMenu();
    m_Actions->RequestPause();
    EXPECT_EQ(Log(), "relay.10069(1,1,1) audio.cue(16) relay.10069(0,0,1) relay.10069(0,1,1) ");
    EXPECT_EQ(m_Machine->m_Current, 17);
}

TEST_F(MatchActionsFixture, ApplySubstitutionsOfflineCollectsTheRunnersAndGoesTo33)
{
    m_Defense->m_AtPosition[12] = NewPlayer(61, 12);
    m_State->m_OnlineFlagA = true;
    m_State->m_Paused = true;
    m_Actions->ApplySubstitutions(ScriptListNew<ScriptingObject*>(2));
    EXPECT_FALSE(m_State->m_OnlineFlagA);
    EXPECT_FALSE(m_State->m_Paused);
    EXPECT_EQ(m_Machine->m_Current, 33);

    Log().clear();
    SetKind(5);
    m_Actions->ApplySubstitutions(ScriptListNew<ScriptingObject*>(2));
    EXPECT_EQ(Log(), "relay.10071(0) ");
}

// The control-mode table: the kind after each switch from each kind, and
// whether the switch was a request (slot's requested kind only).
TEST_F(MatchActionsFixture, ControlModeSwitchesFollowTheTable)
{
    struct Case
    {
        int32_t from;
        int32_t action;  // 0 batting only, 1 full, 2 pitching only
        int32_t kind;
        int32_t requested;
    };
    const Case cases[] = {
        {1, 0, 2, 2}, {1, 1, 1, 1}, {1, 2, 1, 3},
        {2, 0, 2, 2}, {2, 1, 1, 1}, {2, 2, 2, 2},
        {3, 0, 3, 3}, {3, 1, 1, 1}, {3, 2, 3, 3},
        {4, 0, 5, 5}, {4, 1, 4, 4}, {4, 2, 4, 6},
        {5, 0, 5, 5}, {5, 1, 4, 4}, {5, 2, 5, 5},
        {6, 0, 6, 6}, {6, 1, 4, 4}, {6, 2, 6, 6},
        {7, 0, 7, 7}, {7, 1, 7, 7}, {7, 2, 7, 7},
    };
    for (const Case& c : cases)
    {
        Install(c.from, 1);
        SetKind(c.from);
        m_Machine->m_Current = 20;
        Game::MatchContext::s_RunGate = nullptr;
        if (c.action == 0)
            m_Actions->UseBattingOnlyControl();
        else if (c.action == 1)
            m_Actions->UseFullControl();
        else
            m_Actions->UsePitchingOnlyControl();
        EXPECT_EQ(m_Controller->m_ModeSlot->m_Kind, c.kind) << c.from << " " << c.action;
        EXPECT_EQ(m_Controller->m_ModeSlot->m_RequestedKind, c.requested) << c.from << " " << c.action;
    }
}

TEST_F(MatchActionsFixture, PitchingOnlyControlInstallsAStartedRunGateFirst)
{
    m_Actions->UsePitchingOnlyControl();
    ASSERT_NE(Game::MatchContext::GetRunGate(), nullptr);
    EXPECT_EQ(Game::MatchContext::GetRunGate()->m_Kind, 1);
    EXPECT_TRUE(Game::MatchContext::GetRunGate()->m_Started);
    Game::MatchRunGate* gate = Game::MatchContext::GetRunGate();
    m_Actions->UsePitchingOnlyControl();
    EXPECT_EQ(Game::MatchContext::GetRunGate(), gate) << "an existing gate stays";
}

TEST_F(MatchActionsFixture, KeepControlModeCancelsAPendingSwitch)
{
    m_Controller->m_ModeSlot->m_RequestedKind = 3;
    m_Actions->KeepControlMode();
    EXPECT_EQ(m_Controller->m_ModeSlot->m_Kind, 1);
    EXPECT_EQ(m_Controller->m_ModeSlot->m_RequestedKind, 1);
}

TEST_F(MatchActionsFixture, CameraViewCycles)
{
    Listen(Game::MatchActions::kCameraSwitchedEvent);
    SetKind(2);
    m_Camera->m_ViewA = 107;
    m_Actions->SwitchCameraView();
    EXPECT_EQ(m_Camera->m_ViewA, 97);
    m_Actions->SwitchCameraView();
    EXPECT_EQ(m_Camera->m_ViewA, 98);
    EXPECT_EQ(Log(), "camera.view(97,0) camera.view(98,0) ") << "no event in the batting-only kinds";

    Log().clear();
    SetKind(1);
    m_Away->m_IsUser = true;
    m_Batter->m_Hand = 1;
    m_Camera->m_ViewB = 21;
    m_Actions->SwitchCameraView();
    EXPECT_EQ(m_Camera->m_ViewB, 19);
    EXPECT_EQ(Log(), "camera.view(19,1) event:CameraSwitched(0) ");

    Log().clear();
    m_Away->m_IsUser = false;
    m_Camera->m_ViewC = 24;
    m_Actions->SwitchCameraView();
    m_Actions->SwitchCameraView();
    EXPECT_EQ(Log(), "camera.view(25,0) event:CameraSwitched(0) camera.view(22,0) event:CameraSwitched(0) ");
}

TEST_F(MatchActionsFixture, AlignmentOfflineRaisesItsEventAndOnlineSendsIt)
{
    Listen(Game::MatchActions::kAlignmentChangedEvent);
    m_Actions->SetDefenseAlignment(3);
    EXPECT_EQ(Log(), "fielders.alignment(3) event:AlignmentChanged(0) ");
    Log().clear();
    SetKind(4);
    m_Actions->SetDefenseAlignment(2);
    EXPECT_EQ(Log(), "fielders.alignment(2) relay.10067(2) ");
}

TEST_F(MatchActionsFixture, NotificationsBuildTheirArgumentArrays)
{
    Listen(Game::MatchActions::kCallEvent);
    Listen(Game::MatchActions::kPlayerActionEvent);
    Listen(Game::MatchActions::kPlayModeEvent);
    m_Actions->NotifyCall(9, m_Batter);
    auto* arguments = PitchTesting::EventListener::s_Last;
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[0])), 9);
    EXPECT_EQ((*arguments)[1], m_Batter);

    m_Actions->NotifyPlayerAction(m_Pitcher, true);
    arguments = PitchTesting::EventListener::s_Last;
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[1])), 0);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[2])), 0);
    m_Actions->NotifyPlayerActionAlt(m_Pitcher, false);
    arguments = PitchTesting::EventListener::s_Last;
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[1])), 1);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[2])), 1);

    m_Actions->NotifyPlayMode(3, 11, 4);
    EXPECT_EQ(Log(), "event:Call(2) event:PlayerAction(3) event:PlayerAction(3) event:PlayMode(3) ");
    m_Actions->ClearListeners();
    m_Actions->NotifyOut();
    m_Actions->NotifyCall(1, nullptr);
    EXPECT_EQ(Log(), "event:Call(2) event:PlayerAction(3) event:PlayerAction(3) event:PlayMode(3) ");
}

TEST_F(MatchActionsFixture, RefreshPitchPlanRaisesItsEventAndRePreparesOnlyIn17)
{
    Listen(Game::MatchActions::kPlanRefreshEvent);
    m_Actions->RefreshPitchPlan();
    m_Machine->m_Current = 18;
    m_Actions->RefreshPitchPlan();
    EXPECT_EQ(Log(), "event:PlanRefresh(0) decider.prepare(0) event:PlanRefresh(0) ");
}
}  // namespace

namespace
{
class MatchActionsSmallFixture : public PitchTesting::PitchFixture
{
};

int32_t g_MatchActionsOptionWritten = -1;
void MatchActionsWriteOption(int32_t key, int32_t value)
{
    g_MatchActionsOptionWritten = key * 10 + value;
}

TEST_F(MatchActionsSmallFixture, StartPitchStealOrderDecisionAndOptionTwo)
{
    m_Away->m_IsUser = true;
    m_Actions->StartPitch();
    EXPECT_EQ(m_Machine->m_Current, 19);

    m_Actions->SetStealOrder(11, false);
    EXPECT_FALSE(m_State->m_Steals->GetGo(1));
    m_Actions->MarkDecisionMade();
    EXPECT_TRUE(m_State->m_DecisionMade);

    ControlTesting::InstallOptions(nullptr, &MatchActionsWriteOption);
    m_Actions->ToggleOptionTwo();
    ControlTesting::RemoveOptions();
    EXPECT_EQ(g_MatchActionsOptionWritten, 21) << "option 2 flips from 0 to 1";
}

TEST_F(MatchActionsSmallFixture, TheUnraisedNotificationsSendTheirArguments)
{
    for (const char* name : {Game::MatchActions::kSpareEventA, Game::MatchActions::kSpareEventB, Game::MatchActions::kSpareEventD, Game::MatchActions::kSpareEventG,
                             Game::MatchActions::kRelayNoticeEvent, Game::MatchActions::kScreenObjectEvent, Game::MatchActions::kModeViewEvent})
        Listen(name);
    m_Actions->NotifySpareA();
    m_Actions->NotifySpareB(3);
    m_Actions->NotifySpareD(true, false, true);
    m_Actions->NotifySpareG(1, 2, 3, 4);
    m_Actions->NotifyRelayNotice(5, true);
    m_Actions->NotifyScreenObject(m_Batter);
    m_Actions->NotifyModeView();
    EXPECT_EQ(Log(), "event:SpareA(0) event:SpareB(1) event:SpareD(3) event:SpareG(4) event:RelayNotice(2) event:ScreenObject(1) event:ModeView(0) ");
}
}  // namespace

namespace
{
class MatchContextShortcutFixture : public PitchTesting::PitchFixture
{
};

TEST_F(MatchContextShortcutFixture, PickoffLeadRunnerThrowsToTheMostAdvancedOccupiedBase)
{
    struct Case
    {
        bool first, second, third;
        int32_t base;  // 0: no throw
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 1}, {true, true, false, 2}, {false, true, false, 2}, {true, false, true, 3}, {true, true, true, 3},
    };
    for (const Case& c : cases)
    {
        ControlTesting::Log().clear();
        m_Machine->m_Current = 17;
        m_State->m_PickoffBase = 5;
        m_State->m_PitchIntent = 2;
        m_Defense->m_AtPosition[11] = c.first ? ScriptNew<Game::MatchPlayer>() : nullptr;
        m_Defense->m_AtPosition[12] = c.second ? ScriptNew<Game::MatchPlayer>() : nullptr;
        m_Defense->m_AtPosition[13] = c.third ? ScriptNew<Game::MatchPlayer>() : nullptr;
        Game::MatchContext::PickoffLeadRunner();
        if (c.base == 0)
        {
            EXPECT_EQ(m_State->m_PickoffBase, 5) << "empty bases: nothing";
            EXPECT_EQ(m_State->m_PitchIntent, 2);
            EXPECT_EQ(m_Machine->m_Current, 17);
            continue;
        }
        EXPECT_EQ(m_State->m_PickoffBase, c.base);
        EXPECT_EQ(m_State->m_PitchIntent, 4);
        EXPECT_EQ(m_Machine->m_Current, 25);
        EXPECT_EQ(ControlTesting::Log().rfind("fielders.pickoff(" + std::to_string(c.base) + ") ", 0), 0u) << ControlTesting::Log();
    }
}

TEST_F(MatchContextShortcutFixture, TheKindActionIsTheOnlineOneOnlyInKindsFourAndFive)
{
    Listen(Game::MatchActions::kKindActionOnline);
    Listen(Game::MatchActions::kKindActionOffline);
    for (int32_t kind : {1, 4, 5, 9})
    {
        SetKind(kind);
        ControlTesting::Log().clear();
        Game::MatchContext::InvokeKindAction();
        const std::string expected = kind == 4 || kind == 5 ? "event:KindActionOnline(0) " : "event:KindActionOffline(0) ";
        EXPECT_EQ(ControlTesting::Log(), expected) << kind;
    }
}

TEST_F(MatchContextShortcutFixture, StealBallCameraAndViewShortcutsReadTheRunningMatch)
{
    using Game::MatchContext;
    m_State->m_Steals->Clear();
    EXPECT_FALSE(MatchContext::AnyStealOrdered());
    m_State->m_Steals->SetGo(2, true);
    EXPECT_TRUE(MatchContext::AnyStealOrdered());
    EXPECT_FALSE(MatchContext::StealOrderedFirst());
    EXPECT_TRUE(MatchContext::StealOrderedSecond());
    EXPECT_FALSE(MatchContext::StealOrderedThird());
    m_State->m_Steals->SetGo(0, true);
    m_State->m_Steals->SetGo(2, false);
    EXPECT_FALSE(MatchContext::AnyStealOrdered()) << "the batter's slot is no runner";

    m_Ball->m_State = 3;
    m_Ball->m_PitchLocation = NuvexEngine::Vector2(0.25f, 0.75f);
    EXPECT_EQ(MatchContext::GetBallState(), 3);
    const NuvexEngine::Vector3 location = MatchContext::GetPitchLocation();
    EXPECT_EQ(location.x, 0.25f);
    EXPECT_EQ(location.y, 0.75f);
    EXPECT_EQ(location.z, 0.0f);
    m_Ball->m_PitchPath = nullptr;
    EXPECT_THROW(MatchContext::GetPitchPathPoint(0.5f), ScriptingManagedException) << "no pitch path";

    EXPECT_FALSE(MatchContext::GetViewToggle());
    MatchContext::SetViewToggle(true);
    EXPECT_TRUE(m_Controller->m_ViewToggle);
    EXPECT_TRUE(MatchContext::GetViewToggle());
    m_Camera->m_ViewId = 21;
    EXPECT_EQ(MatchContext::GetViewId(), 21);
    EXPECT_FALSE(MatchContext::IsCameraShotHeld()) << "no current shot";
    EXPECT_EQ(MatchContext::GetPlayLog(), m_Controller->m_Plays);

    EXPECT_FALSE(MatchContext::HasBroadcastCamera());
    EXPECT_THROW(MatchContext::GetBroadcastCameraRig(), ScriptingManagedException);
    Game::BroadcastCamera* broadcast = ScriptNew<Game::BroadcastCamera>();
    broadcast->m_Rig = ScriptNew<ScriptingObject>();
    broadcast->m_Target = ScriptNew<ScriptingObject>();
    m_Controller->m_Broadcast = broadcast;
    EXPECT_TRUE(MatchContext::HasBroadcastCamera());
    EXPECT_EQ(MatchContext::GetBroadcastCameraRig(), broadcast->m_Rig);
    EXPECT_EQ(MatchContext::GetBroadcastCameraTarget(), broadcast->m_Target);
}

TEST(MatchContextShortcutsWithoutAMatch, RaiseTheRuntimesNullReference)
{
    using Game::MatchContext;
    ASSERT_EQ(MatchContext::get_Controller(), nullptr);
    EXPECT_THROW(MatchContext::AnyStealOrdered(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetBallState(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetViewToggle(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::InvokeKindAction(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::PickoffLeadRunner(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::HasBroadcastCamera(), ScriptingManagedException);
}
}  // namespace
