#include "Game/Match/Control/PitchCycleStates.h"
#include <cmath>
#include "Game/Core/GameOptions.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "ScriptApi/Core/Random.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
constexpr int32_t kPitchCyclePickoffTuning = 30;
constexpr int32_t kPitchCycleLineValue = 21;
constexpr float kPitchCycleDecisionTime = 5.0f;
constexpr float kPitchCycleMinimumFlight = 0.05f;
constexpr int32_t kPitchCycleScatterTuning = 20;
constexpr int32_t kPitchCycleContactOption = 56;
constexpr int32_t kPitchCycleGuideOption = 2;
constexpr int32_t kPitchCycleChosenPitchOption = 3;
// The animator parameters of the batter's hand and the pitcher's pitch.
constexpr int32_t kPitchCycleHandParameter = 0;
constexpr int32_t kPitchCyclePitchParameter = 0;

MatchController* PitchCycleController()
{
    return ScriptNotNull(PlayState::get_Controller());
}

MatchState* PitchCycleState()
{
    return ScriptNotNull(PitchCycleController()->m_State);
}

void PitchCycleLine(int32_t line)
{
    ScriptNotNull(PitchCycleController()->m_Announcer)->Play(line, kPitchCycleLineValue);
}

void PitchCycleEvent(int32_t id, int32_t argument = 0)
{
    ScriptNotNull(PitchCycleController()->m_Director)->Trigger(id, argument, 0);
}

void PitchCycleCue(int32_t cue)
{
    ScriptNotNull(PitchCycleController()->m_Audio)->PlayCue(cue);
}

bool PitchCycleBattingActs(MatchController* controller)
{
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    return batting->IsUserControlled() || batting->IsAutoPlay();
}

bool PitchCycleShotFlagB(MatchController* controller)
{
    CameraClipSet* clips = ScriptNotNull(controller->m_CameraDirector)->m_ClipSet;
    return clips != nullptr && clips->m_ShotFlagB;
}
}  // namespace

void PitchCycleSteps::LinkRecords(MatchPlayer* batter, MatchPlayer* pitcher)
{
    PitchingDecisions::LinkRecords(batter, pitcher);
}

PitchCycleSteps* PitchCycleSteps::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<PitchCycleSteps>();
    return s_Current;
}

bool PitchCycleSteps::RunCpuSubstitutions(MatchController* controller) { return ScriptNotNull(controller)->RunCpuSubstitutions(); }
void PitchCycleSteps::RebindStatLines(MatchController* controller) { ScriptNotNull(controller)->RebindStatLines(); }
void PitchCycleSteps::ApplyModifiers(MatchController* controller) { ScriptNotNull(MatchContext::get_Info())->ApplyModifiers(controller, 0); }
void PitchCycleSteps::PresentStealStart(MatchController* controller) { ScriptNotNull(controller)->PresentStealStart(); }
void PitchCycleSteps::PresentStrikeout(MatchController* controller) { ScriptNotNull(controller)->PresentStrikeout(); }
void PitchCycleSteps::FollowBall(MatchController* controller) { ScriptNotNull(controller)->FollowBall(); }

void PitchCycleSteps::BeginFovPulse(MatchController* controller)
{
    MatchCameraDirector* camera = ScriptNotNull(controller)->m_CameraDirector;
    if (camera != nullptr)
        camera->BeginFovPulse();
}

void PitchCycleStates::Enter16(PlayTimer* timer)
{
    MatchController* controller = PitchCycleController();
    PitchCycleSteps* steps = PitchCycleSteps::get_Current();
    if (steps->RunCpuSubstitutions(controller))
    {
        ScriptNotNull(timer)->m_Running = false;
        return;
    }
    MatchState* state = PitchCycleState();
    MatchPlayer* batter = ScriptNotNull(ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter());
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher());
    state->m_SpareFlag2 = true;
    state->ClearPitchChart();
    ScriptNotNull(controller->m_Defense)->ResetPitchPlan();
    steps->LinkRecords(batter, pitcher);
    controller->ResetForNextPitch();
    steps->RebindStatLines(controller);
    state->m_PickoffsLeft = static_cast<int32_t>(std::trunc(MatchTuning::Get(kPitchCyclePickoffTuning)));
    if (PlayerAnimator* animator = batter->get_PlayerAnimator())
        animator->SetInteger(kPitchCycleHandParameter, batter->get_Hand());
    PitchCycleLine(batter->get_Hand() == 0 ? 10 : 11);
    MatchAudio* audio = ScriptNotNull(controller->m_Audio);
    audio->StopClips(0.0f);
    controller->PlayTwoStrikeCheer();
    audio->StopCue(30);
    audio->PlayCue(29);
    PitchCycleEvent(4, batter->get_PlayerId());
    TeamAlignment* alignment = ScriptNotNull(controller->GetFieldingTeam())->get_Alignment();
    alignment->m_RequestedId = 0;
    alignment->m_CurrentId = 0;
    controller->RefreshAlignment();
    MatchGeometry::s_PitcherRating = pitcher->m_Rating;
    MatchGeometry::s_BatterRating = batter->m_Rating;
    steps->ApplyModifiers(controller);
}

void PitchCycleStates::Enter17()
{
    MatchController* controller = PitchCycleController();
    PitchCycleSteps* steps = PitchCycleSteps::get_Current();
    MatchState* state = PitchCycleState();
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
    MatchPlayer* pitcher = ScriptNotNull(fielding->GetPitcher());
    DefenseGroup* defense = ScriptNotNull(controller->m_Defense);
    if (batter->get_PlayerAnimator() == nullptr)
        defense->ResetPitchPlan();
    controller->ResetForNextPitch();
    steps->RebindStatLines(controller);
    controller->PlayTwoStrikeCheer();
    MatchAudio* audio = ScriptNotNull(controller->m_Audio);
    if (state->m_Strikes == 2 && state->m_Balls == 3)
    {
        audio->StopCue(29);
        audio->PlayCue(30);
    }
    else
    {
        audio->StopCue(30);
        audio->PlayCue(29);
    }
    MatchCameraDirector* camera = ScriptNotNull(controller->m_CameraDirector);
    if (batting->get_IsUser())
        camera->ApplyViewB(batter->get_Hand() != 0);
    else
        camera->SelectBatterView(pitcher->get_Hand() != 0, state->m_SpareFlag2, 17);
    state->m_SpareFlag2 = false;
    PlayDecider* decider = ScriptNotNull(controller->m_Decider);
    decider->Reset();
    ScriptNotNull(controller->m_Running)->get_Decider()->Reset();
    ScriptNotNull(controller->m_Ball)->AttachToHand(pitcher);
    PlayHelpers* helpers = controller->m_Helpers;
    if (helpers == nullptr || !helpers->m_Active)
    {
        if (batting->IsAutoPlay())
            decider->PlanSwing(state->m_PitchIntent);
        if (fielding->IsAutoPlay())
            state->m_PickoffBase = decider->ChoosePitcherAction();
    }
    fielding->BuildZones();
    state->m_PitchAnchor = decider->GetAnchor();
    if (fielding->IsUserControlled() && MatchOptions::GetBool(kPitchCycleChosenPitchOption))
    {
        state->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->PickPitchType();
        const NuvexEngine::Vector2 aim = fielding->GetChosenAim();
        state->PitchTarget = aim;
        state->m_PitchAimInput = aim;
    }
    state->m_DecisionTimeLeft = kPitchCycleDecisionTime;
    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    if (defense->GetPlayerAtPosition(11) != nullptr)
        fielders->HoldRunnerOnFirst();
    fielders->CatcherSetTrigger();
}

void PitchCycleStates::Fixed17()
{
    MatchState* state = PitchCycleState();
    state->m_DecisionTimeLeft -= NuvexEngine::Time::get_fixedDeltaTime();
}

void PitchCycleStates::Enter18()
{
    MatchController* controller = PitchCycleController();
    if (ScriptNotNull(controller->GetBattingTeam())->get_IsUser())
        return;
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher());
    ScriptNotNull(controller->m_CameraDirector)->SelectBatterView(pitcher->get_Hand() != 0, false, 18);
}

void PitchCycleStates::Enter19()
{
    ScriptNotNull(PitchCycleController()->m_Fielders)->OnPitcherSet();
}

void PitchCycleStates::Enter20()
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    // The scatter of the release: one random point of the unit circle.
    MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
    const float scatter = MatchGeometry::Scatter(ScriptNotNull(batter->get_Abilities())->GetValue(5), PitchCycleTuning::s_ScatterFirst, PitchCycleTuning::s_ScatterSecond)
        + PlayTuning::Get(kPitchCycleScatterTuning);
    const NuvexEngine::Vector2 circle = NuvexEngine::Random::get_unitCirclePoint();
    state->m_SwingCursor = MatchGeometry::ClampToZone(NuvexEngine::Vector2(state->PitchTarget.x + circle.x * scatter, state->PitchTarget.y + circle.y * scatter));
    ScriptNotNull(controller->m_PhaseTimer)->Start(true);
    ScriptNotNull(controller->m_Ball)->PreparePitch();
    state->m_ThrowPending = false;
    if (state->m_SituationCode == 4)
    {
        state->m_PlayFlagCE = true;
        ScriptNotNull(state->m_Steals)->Clear();
        controller->ChangeState(23, false);
        return;
    }
    MatchPlayer* pitcher = fielding->GetPitcher();
    if (pitcher != nullptr)
    {
        if (PlayerAnimator* animator = pitcher->get_PlayerAnimator())
            animator->SetBool(kPitchCyclePitchParameter, true);
        if (!controller->IsPitchingOnlyKind())
            pitcher->ShowEquipment(state->m_PitchAim);
    }
    PlayDecider* decider = ScriptNotNull(controller->m_Decider);
    if (batting->IsAutoPlay())
    {
        state->m_SwingPoint = MatchGeometry::s_SwingPoint;
        state->m_SwingTiming = decider->PlanSwing(state->m_PitchIntent);
        state->m_FullSwing = false;
        state->m_BuntSwing = decider->ChooseBunt();
        state->m_BuntKind = decider->GetBuntKind();
        if (!state->m_BuntSwing)
            state->m_FullSwing = decider->DecideSwing();
    }
    ScriptNotNull(controller->m_Running)->get_Decider()->ResetChoice();
    PitchCycleEvent(7);
    if (state->m_PitchIntent == 0 && pitcher != nullptr)
        ScriptNotNull(controller->m_Actions)->NotifyPlayerAction(pitcher, true);
    ScriptNotNull(controller->m_Fielders)->ReadyMotion();

    // The alternative contact rule: a touch close enough to the target.
    state->m_AltContactRule = false;
    const int32_t option = GameOptions::GetInt(kPitchCycleContactOption);
    const bool user = batting->IsUserControlled();
    if ((option == 1 && user) || (option == 0 && user && !MatchOptions::GetBool(kPitchCycleGuideOption)))
    {
        const float dx = state->m_TouchPoint.x - state->PitchTarget.x;
        const float dy = state->m_TouchPoint.y - state->PitchTarget.y;
        if (std::sqrt(dx * dx + dy * dy) <= state->m_PitchAnchor * 0.5f)
            state->m_AltContactRule = true;
    }
}

void PitchCycleStates::Enter21()
{
    MatchController* controller = PitchCycleController();
    PitchCycleSteps* steps = PitchCycleSteps::get_Current();
    MatchState* state = PitchCycleState();
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* pitcher = ScriptNotNull(fielding->GetPitcher());
    MatchBall* ball = ScriptNotNull(controller->m_Ball);
    steps->SetHandItem(pitcher, true, true);
    steps->SetBallInPlay(controller, false);
    ball->ClearTrail();
    ball->BuildPitchPath(fielding->IsAutoPlay());
    state->m_HitByPitch = ScriptNotNull(controller->m_Defense)->HitByPitchTest();
    pitcher->AddPitches(1);
    pitcher->ShowEquipment(3);
    ScriptNotNull(controller->m_Running)->PrepareBatter(1);
    pitcher->HideHeldBall();
    if (state->m_BuntSwing)
        ScriptNotNull(controller->m_Actions)->SquareToBunt(state->m_BuntKind);
    if (batting->IsAutoPlay() || (batting->get_IsUser() && MatchOptions::GetBool(kPitchCycleGuideOption)))
        state->m_SwingPoint = MatchGeometry::s_SwingPoint;
    if (batting->IsUserControlled())
        PitchCycleCue(35);
    if (ScriptNotNull(state->m_Steals)->AnyRunnerGoing())
        PitchCycleEvent(32);
    // The break of the pitch moves the plate point.
    int32_t direction = 0;
    int32_t level = 0;
    ScriptNotNull(pitcher->get_Abilities())->GetBreak(state->m_PitchSlot, direction, level);
    NuvexEngine::Vector2 point = MatchGeometry::s_PlateReference;
    if (direction != 0 || level != 0)
    {
        const float angle = 225.0f - 45.0f * static_cast<float>(direction);
        const float radians = angle * 3.14159265358979f / 180.0f;
        const float reach = 0.2f * static_cast<float>(level + 1);
        point.x += reach * std::sin(radians);
        if (std::fabs(angle) != 90.0f)
            point.y += reach * std::cos(radians);
    }
    state->m_BallPlatePoint = point;
    state->m_ThrowPending = false;
}

void PitchCycleStates::Fixed21(PlayTimer* timer)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    MatchBall* ball = ScriptNotNull(controller->m_Ball);
    PlayTimer* clock = ScriptNotNull(timer);
    if (ball->HasPitchPath() && ball->GetFlightValue() < 1.0f && !(ball->GetPathDepth() < -1.0f))
    {
        if (clock->m_Elapsed < kPitchCycleMinimumFlight)
            clock->m_Elapsed = kPitchCycleMinimumFlight;
        ball->MoveAlongPath(clock->m_Elapsed, state->m_PitchSpeed);
    }
    else
    {
        if (state->m_Contact)
            return;
        if (ball->get_Phase() == 0)
        {
            if (PitchCycleShotFlagB(controller))
                ball->Hide();
            else
                ball->MoveOn();
        }
        if (!PitchCycleBattingActs(controller) && !state->m_BattedBallReady)
            return;
        // The end of the pitch: a throw follows unless one of the rules forbids it.
        state->m_ThrowPending = false;
        if (state->m_PitchAim == 2)
            state->m_ThrowPending = !controller->RollCatcherSkill();
        if (state->m_Balls > 2)
            state->m_ThrowPending = false;
        if (state->m_Strikes > 1 && (state->m_Swung || state->m_FullSwing || state->m_BuntStance || state->m_BuntSwing))
            state->m_ThrowPending = false;
        if (state->m_ThrowPending)
        {
            controller->DrawThrowValues();
            ScriptNotNull(controller->m_Fielders)->SetOrder(13);
            controller->ChangeState(23, true);
            controller->ChangeState(24, false);
        }
        else
            controller->ChangeState(23, false);
        return;
    }

    // The swing moments.
    if (state->m_SituationCode == 4)
        return;
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchActions* actions = ScriptNotNull(controller->m_Actions);
    const float speed = state->m_PitchSpeed;
    if (batting->IsUserControlled())
    {
        if (!state->m_BuntStance)
            return;
        const float moment = (clock->m_Elapsed + PitchCycleTuning::s_BuntTiming) / speed;
        if (ball->PathDistanceAt(moment) >= 0.1f && ball->GetFlightValue() < 1.0f)
            return;
        actions->Swing(false);
        return;
    }
    if (!batting->IsAutoPlay())
        return;
    float moment = 0.0f;
    if (state->m_FullSwing)
        moment = (clock->m_Elapsed + PitchCycleTuning::s_SwingTiming) / speed;
    else if (state->m_BuntSwing)
        moment = (clock->m_Elapsed + PitchCycleTuning::s_BuntTiming) / speed;
    if (ball->PathDistanceAt(moment) > state->m_SwingTiming && ball->GetFlightValue() < 1.0f)
        return;
    if (state->m_FullSwing)
    {
        state->m_FullSwing = false;
        actions->SwingAtPoint(true, state->m_SwingCursor.x, state->m_SwingCursor.y);
    }
    else if (state->m_BuntSwing)
    {
        state->m_BuntSwing = false;
        actions->Swing(true);
    }
}

void PitchCycleStates::Enter22()
{
    MatchController* controller = PitchCycleController();
    PitchCycleSteps* steps = PitchCycleSteps::get_Current();
    MatchState* state = PitchCycleState();
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
    steps->SetHandItem(batter, true, false);
    controller->m_TimerMark = ScriptNotNull(controller->m_PhaseTimer)->m_Elapsed;
    const float exitSpeed = state->m_ExitSpeed;
    if (state->m_BuntStance)
    {
        PitchCycleEvent(16);
        PitchCycleCue(23);
    }
    else
        PitchCycleCue(exitSpeed > PitchCycleTuning::s_HardHit ? 22 : exitSpeed > PitchCycleTuning::s_MediumHit ? 21 : 20);
    if (!state->m_Foul)
    {
        if (batting->IsUserControlled() && exitSpeed > PitchCycleTuning::s_Highlight)
            steps->BeginFovPulse(controller);
        if (steps->LandingDistance(controller) < steps->CloseLandingLimit())
            MatchOptions::VibrateIfEnabled();
        if (state->m_SituationCode == 12)
        {
            PitchCycleEvent(21);
            if (exitSpeed > PitchCycleTuning::s_LongHit)
                PitchCycleLine(batter->get_Hand() == 0 ? 20 : 21);
        }
        else
            PitchCycleEvent(exitSpeed > PitchCycleTuning::s_HardHit ? 18 : 17);
    }
    if (state->m_SituationCode != 13)
    {
        MatchAudio* audio = ScriptNotNull(controller->m_Audio);
        audio->StopClips(1.0f);
        audio->PlayCue(batting == controller->m_HomeTeam ? 27 : 40);
    }
}

void PitchCycleStates::Fixed22(PlayTimer* timer, float duration)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    PlayTimer* clock = ScriptNotNull(timer);
    const bool longHit = state->m_ExitSpeed > PitchCycleTuning::s_LongHit;
    float wait = duration;
    if (state->m_SituationCode == 12)
        wait = longHit ? ScriptNotNull(controller->m_Announcer)->m_Interval : 1.0f;
    if (clock->m_Elapsed < wait)
        return;
    if (clock->m_Running)
    {
        if (!state->m_Foul)
            controller->LaunchBattedBall();
        PitchCycleSteps::get_Current()->SetBallInPlay(controller, true);
        clock->m_Running = false;
    }
    const int32_t code = state->m_SituationCode;
    const bool plainFoul = state->m_Foul && code != 6 && code != 7;
    if (plainFoul)
    {
        MatchActions* actions = ScriptNotNull(controller->m_Actions);
        state->m_CallCode = 4;
        actions->NotifyCall(4, nullptr);
        PitchCycleEvent(29);
        PitchCycleCue(6);
        if (state->m_Strikes <= 1)
        {
            state->AddStrike();
            actions->NotifyOut();
        }
    }
    else
    {
        if (!(code == 12 && longHit))
        {
            FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
            if (fielders->m_CatchPlanKind == 2 && (state->m_LaunchA > 90.0f || std::fabs(state->m_LaunchB) > 90.0f))
                PitchCycleLine(66);
            else
            {
                MatchCameraDirector* camera = ScriptNotNull(controller->m_CameraDirector);
                camera->SetView(53, false);
                camera->m_Target = controller->m_Ball;
                camera->SetMode(false);
                camera->m_SmoothLook = false;
            }
        }
        if (state->m_Foul)
            PitchCycleEvent(15);
    }
    controller->ChangeState(plainFoul ? 28 : 26, false);
}

int32_t PitchCycleStates::CallPitch(int32_t strikeLimit, int32_t ballLimit)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    if (!PitchCycleBattingActs(controller))
        return state->m_SituationCode;
    if (state->m_HitByPitch)
        state->m_SituationCode = 3;
    else if (state->m_Swung || MatchGeometry::IsInZone(state->m_BallPlatePoint))
        state->m_SituationCode = state->m_Strikes > strikeLimit ? 5 : 1;
    else
        state->m_SituationCode = state->m_Balls > ballLimit ? 4 : 2;
    return state->m_SituationCode;
}

void PitchCycleStates::Enter23(bool& runnerPlayPending)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    MatchBall* ball = ScriptNotNull(controller->m_Ball);
    if (ball->get_Phase() == 0)
    {
        if (PitchCycleShotFlagB(controller))
            ball->AttachToGlove();
        else
            ball->MoveOn();
    }
    CallPitch(1, 2);
    controller->OnPitchOutcome();
    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    if (ScriptNotNull(state->m_Steals)->AnyRunnerGoing() && state->m_Outs <= 2)
    {
        runnerPlayPending = true;
        fielders->StartRunnerPlay();
        PitchCycleSteps::get_Current()->PresentStealStart(controller);
        controller->ChangeState(26, false);
        return;
    }
    if (state->m_SituationCode == 5)
    {
        PitchCycleSteps::get_Current()->PresentStrikeout(controller);
        fielders->RecordStrikeout();
    }
}

void PitchCycleStates::Enter24(bool& runnerPlayPending)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    MatchBall* ball = ScriptNotNull(controller->m_Ball);
    if (ball->get_Phase() == 0)
        ball->MoveOn();
    CallPitch(2, 3);
    controller->OnPitchOutcome();
    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    if (state->m_Outs >= 3)
    {
        if (state->m_SituationCode == 5)
            PitchCycleSteps::get_Current()->PresentStrikeout(controller);
    }
    else
    {
        runnerPlayPending = true;
        fielders->StartThrowPlay();
        PitchCycleSteps::get_Current()->FollowBall(controller);
        controller->ChangeState(26, false);
    }
    ScriptNotNull(controller->m_Running)->TellFoul(state->m_Foul, fielders->m_PlanCode);
}

void PitchCycleStates::Enter25(bool& runnerPlayPending)
{
    MatchController* controller = PitchCycleController();
    MatchState* state = PitchCycleState();
    PitchCycleEvent(14);
    PitchCycleCue(controller->GetFieldingTeam() == controller->m_HomeTeam ? 31 : 42);
    if (state->m_PickoffBase == 1)
        PitchCycleLine(42);
    else if (state->m_PickoffBase == 2)
        PitchCycleLine(ScriptNotNull(controller->GetBattingTeam())->get_IsUser() ? 43 : 44);
    else
        PitchCycleLine(45);
    if (ScriptNotNull(state->m_Steals)->AnyRunnerGoing())
    {
        runnerPlayPending = true;
        ScriptNotNull(controller->m_Running)->get_Decider()->ResetChoice();
        controller->ChangeState(26, false);
    }
}

void PitchCycleStates::Fixed25(PlayTimer* timer, float duration)
{
    MatchController* controller = PitchCycleController();
    PlayTimer* clock = ScriptNotNull(timer);
    if (!(clock->m_Elapsed > duration))
        return;
    if (!ScriptNotNull(controller->m_Defense)->IsPlaySettled() || ScriptNotNull(PitchCycleState()->m_Steals)->AnyRunnerGoing())
        return;
    clock->m_Running = false;
    controller->ChangeState(28, false);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchCycleSteps, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchCycleSteps");
NUVEX_SCRIPT_STATIC_FIELD(Game::PitchCycleSteps, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PitchCycleTuning, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchCycleTuning");
NUVEX_SCRIPT_CLASS(Game::PitchCycleStates, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchCycleStates");
