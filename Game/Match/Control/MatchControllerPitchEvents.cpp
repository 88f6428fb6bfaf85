// The controller's pitch, runner and fielding operations: the pitcher's
// preparation, the defensive alignment, steal orders, the runners' decision
// after a swing, the throw values, placing runners and the extra-inning
// runners.
#include <bit>
#include <cmath>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
constexpr int32_t kPitchEventsDefaultAlignmentIndex = 51;
constexpr int32_t kPitchEventsStealJumpTuning = 22;
constexpr int32_t kPitchEventsStealJumpAbility = 19;
constexpr int32_t kPitchEventsBattingOrderSize = 9;
// The catcher's animator parameter that reacts to a called pitch.
constexpr int32_t kPitchEventsCatcherCallParameter = 5;
constexpr float kPitchEventsClipFade = 1.0f;
constexpr int32_t kPitchEventsNoPickoff = 5;
constexpr int32_t kPitchEventsHoldPlanCode = 13;
constexpr int32_t kPitchEventsHoldAction = 4;
constexpr int32_t kPitchEventsNoDecisionPosition = 20;

bool PitchEventsAnyStealGo(StealOrders* steals)
{
    for (int32_t i = 0; i < StealOrders::kSlots; ++i)
    {
        if (steals->GetGo(i))
            return true;
    }
    return false;
}
}  // namespace

// The catcher reacts to a called strike or ball under a shot that shows it.
static void PitchEventsCatcherReacts(MatchController* controller)
{
    MatchPlayer* catcher = ScriptNotNull(controller->m_Defense)->GetPlayerAtPosition(2);
    if (catcher == nullptr)
        return;
    CameraClipSet* clips = ScriptNotNull(controller->m_CameraDirector)->m_ClipSet;
    if (clips == nullptr || !clips->m_ShotFlagB)
        return;
    ScriptNotNull(catcher->get_PlayerAnimator())->SetBool(kPitchEventsCatcherCallParameter, true);
}

int32_t MatchController::OnPitchOutcome()
{
    MatchState* state = ScriptNotNull(m_State);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    MatchAudio* audio = ScriptNotNull(m_Audio);
    MatchEventDirector* director = ScriptNotNull(m_Director);
    MatchActions* actions = ScriptNotNull(m_Actions);
    if (ScriptNotNull(m_Fielders)->m_PlanCode != kPitchEventsHoldPlanCode)
    {
        for (int32_t base = 1; base <= 3; ++base)
        {
            MatchPlayer* runner = defense->GetPlayerAtPosition(10 + base);
            if (runner != nullptr && !steals->GetGo(base))
                ScriptNotNull(runner->get_Mover())->SetAction(kPitchEventsHoldAction);
        }
    }
    switch (state->m_SituationCode)
    {
        case 1:
            if (state->m_HitKind == -1)
                ScriptNotNull(m_Running)->Decide(4, false);
            if (state->m_Strikes != 3)
                state->AddStrike();
            state->m_CallCode = 0;
            actions->NotifyCall(0, nullptr);
            director->Trigger(state->m_Swung ? 27 : 9, 0, 0);
            audio->PlayCue(17);
            audio->PlayCue(state->m_Strikes == 1 ? 13 : 14);
            PitchEventsCatcherReacts(this);
            break;
        case 2:
        {
            if (state->m_HitKind == -1)
                ScriptNotNull(m_Running)->Decide(4, false);
            director->Trigger(8, 0, 0);
            audio->PlayCue(17);
            audio->PlayCue(state->m_Balls + 1);
            if (state->m_Balls != 4)
                state->AddBall();
            state->m_CallCode = 5;
            actions->NotifyCall(5, nullptr);
            PitchEventsCatcherReacts(this);
            break;
        }
        case 3:
            director->Trigger(12, 0, 0);
            audio->StopClips(kPitchEventsClipFade);
            audio->PlayCue(36);
            audio->PlayCue(7);
            ScriptNotNull(m_Running)->get_Decider()->AwardBases(true);
            state->m_CallCode = 7;
            actions->NotifyCall(7, nullptr);
            ScriptNotNull(m_Announcer)->Play(28, 10);
            MatchOptions::VibrateIfEnabled();
            break;
        case 4:
            audio->PlayCue(17);
            if (state->m_PlayFlagCE)
                state->m_CallCode = 9;
            else
            {
                director->Trigger(11, 0, 0);
                state->m_CallCode = 6;
                audio->PlayCue(4);
            }
            ScriptNotNull(m_Running)->get_Decider()->AwardBases(false);
            actions->NotifyCall(state->m_CallCode, nullptr);
            ScriptNotNull(m_Announcer)->Play(29, 10);
            break;
        case 5:
        {
            director->Trigger(state->m_Swung ? 10 : 28, 0, 0);
            audio->PlayCue(17);
            audio->PlayCue(15);
            DecideRunner(10, true);
            state->m_CallCode = 1;
            MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
            actions->NotifyCall(1, fielding->get_IsUser() ? fielding->GetPitcher() : nullptr);
            break;
        }
        default:
            break;
    }
    StageEffects* stage = ScriptNotNull(m_Stage);
    if (stage->HasCallBoard())
        stage->PlayCallAnimation(state->m_CallCode);
    actions->NotifyOut();
    return 0;
}

void MatchController::DecideRunner(int32_t position, bool out)
{
    FieldMover* mover = ScriptNotNull(m_Running)->GetRunner(position);
    if (mover == nullptr)
        return;
    MatchState* state = ScriptNotNull(m_State);
    MatchActions* actions = ScriptNotNull(m_Actions);
    MatchAudio* audio = ScriptNotNull(m_Audio);
    MatchEventDirector* director = ScriptNotNull(m_Director);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    mover->SetOut(out);
    const bool home = mover->m_TargetBase == 4;
    if (out)
    {
        audio->StopClips(kPitchEventsClipFade);
        if (state->m_Outs != 3)
            state->AddOut();
        actions->NotifyOut();
        state->m_CallCode = 2;
        actions->NotifyCall(2, nullptr);
        audio->PlayCue(home ? 10 : 9);
        const int32_t runnersOut = ScriptNotNull(m_Running)->CountRunners(2);
        if (runnersOut == 2)
            director->Trigger(26, 0, 0);
        else if (runnersOut == 1)
        {
            if (PitchEventsAnyStealGo(steals))
                director->Trigger(34, 0, 0);
            else if (state->m_PickoffBase != kPitchEventsNoPickoff)
                director->Trigger(31, 0, 0);
            else if (state->m_SituationCode == 6 && state->m_Foul)
                director->Trigger(30, 0, 0);
            else if (state->m_SituationCode == 10)
                director->Trigger(25, 0, 0);
        }
    }
    else
    {
        state->m_CallCode = 3;
        MatchPlayer* raised = nullptr;
        if (ScriptNotNull(m_Running)->CountRunners(2) == 0)
        {
            const bool anyGo = PitchEventsAnyStealGo(steals);
            if (anyGo && position >= 11 && position <= 13 && steals->GetGo(position - 10))
            {
                director->Trigger(33, 0, 0);
                raised = mover->get_Player();
            }
            else if (!anyGo && state->m_PickoffBase != kPitchEventsNoPickoff)
                director->Trigger(31, 0, 0);
        }
        actions->NotifyCall(3, raised);
        audio->PlayCue(home ? 12 : 11);
    }
    ScriptNotNull(m_Stage)->RunnerReaction(out, mover->m_TargetBase);
    ScriptNotNull(m_Fielders)->OnDecision(out);
}

void MatchController::OnBallEvent(int32_t code)
{
    MatchBall* ball = ScriptNotNull(m_Ball);
    if (ball->get_Phase() != 2)
        return;
    MatchState* state = ScriptNotNull(m_State);
    switch (code)
    {
        case 2:
        {
            if (state->m_SituationCode == 12)
                ChangeState(29, true);
            else if (state->m_SituationCode == 11)
            {
                state->m_CallCode = 8;
                ScriptNotNull(m_Actions)->NotifyCall(8, nullptr);
                ScriptNotNull(m_Running)->get_Decider()->AdvanceRunners();
            }
            ball->Park();
            MatchCameraDirector* camera = ScriptNotNull(m_CameraDirector);
            camera->m_Target = nullptr;
            camera->SetMode(false);
            camera->m_SmoothLook = false;
            break;
        }
        case 1:
            if (state->m_SituationCode == 11)
                ScriptNotNull(m_Running)->get_Decider()->AdvanceRunners();
            break;
        case 0:
        {
            ScriptNotNull(m_CameraDirector)->SetMode(false);
            if (state->m_SituationCode == 7)
                DecideRunner(10, true);
            else if (state->m_SituationCode == 10)
            {
                bool outOfPlay = false;
                if (ball->QueryLanding(outOfPlay) && !outOfPlay)
                    ScriptNotNull(m_Audio)->PlayCue(24);
                else if ((state->m_LaunchB < -40.0f || state->m_LaunchB > 40.0f) && ball->DistanceFromOrigin() > 30.0f)
                    ScriptNotNull(m_Audio)->PlayCue(5);
            }
            break;
        }
        default:
            break;
    }
}

void MatchController::OnFieldingEvent(int32_t event, MatchPlayer* player, int32_t index)
{
    MatchState* state = ScriptNotNull(m_State);
    const int32_t code = state->m_SituationCode;
    if (state->IsGameOver() || state->m_Outs == 3 || (state->m_Foul && code != 6 && code != 7) || code == 11 || code == 12)
        return;
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    const bool fieldingActs = fielding->IsUserControlled() || fielding->IsAutoPlay();
    switch (event)
    {
        case 1:
            DecideRunner(10, true);
            break;
        case 2:
        case 4:
        {
            FieldMover* mover = ScriptNotNull(m_Fielders)->FindRunnerMover(index, true);
            if (!fieldingActs)
                return;
            if (mover != nullptr && !mover->m_Out && (mover->m_Arrived || mover->m_Tagged))
            {
                const int32_t position = ScriptNotNull(mover->get_Player())->get_Position();
                const bool out = !mover->m_Safe;
                DecideRunner(position, out);
                if (IsOnlineKind())
                    ScriptNotNull(get_Relay())->SendForceOut(position, 0, out, 0);
                return;
            }
            if (IsOnlineKind())
                ScriptNotNull(get_Relay())->SendForceOut(kPitchEventsNoDecisionPosition, 0, false, 0);
            break;
        }
        case 3:
        {
            ScriptNotNull(m_Running)->get_Arrivals()->Add(ScriptNotNull(player)->get_Mover());
            if (!fieldingActs)
                return;
            if (IsOnlineKind())
            {
                ScriptNotNull(get_Relay())->SendArrival(player);
                return;
            }
            if (state->get_Inning() >= 9 && state->get_HalfFlag() == 1
                && state->get_HomeScore() + ScriptNotNull(m_Running)->CountRunners(3) > state->get_AwayScore())
            {
                MatchPlayer* batter = ScriptNotNull(GetBattingTeam())->GetCurrentBatter();
                FieldMover* batterMover = batter != nullptr ? batter->get_Mover() : nullptr;
                if (batterMover != nullptr && batterMover->m_Base == 0)
                    batterMover->m_Base = 1;
                ChangeState(30, true);
            }
            break;
        }
        case 5:
        {
            if (player == nullptr || player->get_Mover() == nullptr || !fieldingActs)
                return;
            FieldMover* mover = player->get_Mover();
            if (!mover->m_Out)
            {
                const bool out = !mover->m_Safe;
                DecideRunner(player->get_Position(), out);
                if (IsOnlineKind())
                    ScriptNotNull(get_Relay())->SendTagOut(player->get_Position(), 0, out, 0);
                return;
            }
            if (IsOnlineKind())
                ScriptNotNull(get_Relay())->SendTagOut(kPitchEventsNoDecisionPosition, 0, false, 0);
            break;
        }
        default:
            break;
    }
}

void MatchController::ResetForNextPitch()
{
    ScriptNotNull(m_PhaseTimer)->Start(false);
    m_TimerMark = 0.0f;
    ScriptNotNull(m_Fielders)->ResetForPitch();
    ScriptNotNull(m_Running)->Reset(true);
    ScriptNotNull(m_Ball)->Reset();
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    for (int32_t position = 1; position <= 13; ++position)
    {
        if (MatchPlayer* player = defense->GetPlayerAtPosition(position))
            defense->ResetPlayer(player);
    }
    RefreshAlignment();
    ScriptNotNull(m_Stage)->Reset();
}

void MatchController::PlayTwoStrikeCheer()
{
    MatchAudio* audio = ScriptNotNull(m_Audio);
    if (audio->IsClipPlaying() || ScriptNotNull(m_State)->m_Strikes != 2)
        return;
    audio->PlayClip(GetFieldingTeam() == m_HomeTeam ? 3 : 6);
}

bool MatchController::RollCatcherSkill()
{
    FielderGroup* fielders = ScriptNotNull(m_Fielders);
    if (!fielders->HasFielder(2))
        return false;
    return NuvexEngine::Random::Range(0.0f, 1.0f) < fielders->GetCatchValue(2);
}

void MatchController::PreparePitcher()
{
    MatchState* state = ScriptNotNull(m_State);
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    if (state->m_PitchKind < 1)
        state->m_PitchKind = ScriptNotNull(ScriptNotNull(fielding->GetPitcher())->get_Abilities())->FirstPitchKind();
    ScriptNotNull(m_Decider)->PreparePitch(fielding->IsAutoPlay());
    if (fielding->IsAutoPlay())
        ComputeAimPoint();
}

NuvexEngine::Vector3 MatchController::ComputeAimPoint()
{
    MatchState* state = ScriptNotNull(m_State);
    PitchLocationRecord* first = ScriptNotNull(PitchLocationTable::Get(state->m_PitchKind, 1));
    PitchLocationRecord* second = ScriptNotNull(PitchLocationTable::Get(state->m_PitchKind, 0));
    // The last recorded point of each: where the pitch arrives.
    const int32_t i = first->m_Count - 1;
    const NuvexEngine::Vector3 firstEnd = (*ScriptNotNull(first->m_PointsA))[i];
    const NuvexEngine::Vector3 secondEnd = (*ScriptNotNull(second->m_PointsA))[i];
    const float firstX = firstEnd.x;
    const float firstY = firstEnd.y;
    const float secondX = secondEnd.x;
    const float secondY = secondEnd.y;
    const NuvexEngine::Vector2 target = state->PitchTarget;
    state->m_PitchAimInput = NuvexEngine::Vector2(target.x - firstX + secondX, target.y + firstY - secondY);
    return NuvexEngine::Vector3(state->m_PitchAimInput.x, state->m_PitchAimInput.y, target.y + firstY);
}

void MatchController::LaunchBattedBall()
{
    MatchState* state = ScriptNotNull(m_State);
    MatchBall* ball = ScriptNotNull(m_Ball);
    ball->SetContactPoint(state->m_BatContactPoint);
    ball->Launch(state->m_LaunchFlag, state->m_BatContactPoint, state->m_LaunchA, state->m_LaunchB, state->m_LaunchC, state->m_LaunchD, state->m_LaunchE);
    ScriptNotNull(m_Fielders)->SetState(2);
    ScriptNotNull(m_Running)->StartPlay();
}

void MatchController::ClearBallTrail()
{
    if (m_Ball != nullptr)
        m_Ball->ClearTrail();
}

void MatchController::PrepareHalfInning(int32_t /*ignored*/, bool quick)
{
    ScriptNotNull(m_AwayTeam)->m_HalfCounter = 0;
    ScriptNotNull(m_HomeTeam)->m_HalfCounter = 0;
    if (quick)
        return;
    ScriptNotNull(m_Stadium)->ApplyInning(ScriptNotNull(m_State)->get_Inning() - 1);
    ScriptNotNull(m_Defense)->TakeHalfPositions();
}

void MatchController::FastForwardCount()
{
    MatchState* state = ScriptNotNull(m_State);
    MatchBall* ball = ScriptNotNull(m_Ball);
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    PlayDecider* decider = ScriptNotNull(m_Decider);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    for (;;)
    {
        state->ResetForPitch();
        state->m_SwingPoint = MatchGeometry::s_ZoneCentre;
        ScriptNotNull(m_Running)->get_Decider()->Reset();
        MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(GetFieldingTeam())->GetPitcher());
        state->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->PickPitchType();
        decider->PreparePitch(true);
        state->m_SwingTiming = decider->PlanSwing(state->m_PitchIntent);
        ball->BuildPitchPath(true);
        state->m_HitByPitch = defense->HitByPitchTest();
        if (state->m_HitByPitch)
            return;
        defense->ResetPlanner();
        state->m_FullSwing = false;
        state->m_BuntSwing = false;
        state->m_BuntKind = decider->GetBuntKind();
        state->m_FullSwing = decider->DecideSwing();
        if (!state->m_FullSwing)
        {
            if (MatchGeometry::IsInZone(ball->GetPlatePosition()))
            {
                if (state->m_Strikes >= 2)
                    return;
                state->AddStrike();
            }
            else
            {
                if (state->m_Balls >= 3)
                    return;
                state->AddBall();
            }
            if (PitchEventsAnyStealGo(steals))
                return;
        }
        else
        {
            // The swing time: the first moment whose depth gap reaches the timing.
            float t = 0.8f;
            const float ballDepth = ball->GetPathDepth();
            for (int32_t n = 0; t < 1.0f && n < 40; ++n)
            {
                if (std::fabs(ball->PathDepthAt(t) - (ballDepth - 1.0f)) >= state->m_SwingTiming)
                {
                    if (n == 0)
                    {
                        t = 0.7f;
                        break;
                    }
                    t -= 0.005f;
                    for (int32_t k = 0; k < 4; ++k)
                    {
                        if (std::fabs(ball->PathDepthAt(t) - (ballDepth - 1.0f)) >= state->m_SwingTiming)
                            break;
                        t += 0.001f;
                    }
                    break;
                }
                t += 0.005f;
            }
            if (t >= 1.0f)
                t = 0.7f;
            state->m_SwingDelay = t - PitchCycleTuning::s_FirstTimingOffset / state->m_PitchSpeed;
            defense->ResolveContactAt(state->m_SwingPoint.x, state->m_SwingPoint.y);
            if (!state->m_Foul)
            {
                if (state->m_Contact || state->m_Strikes >= 2 || PitchEventsAnyStealGo(steals))
                    return;
                state->AddStrike();
            }
            else if (state->m_Strikes < 2)
                state->AddStrike();
        }
        pitcher->AddPitches(1);
    }
}

void MatchController::ConfirmPitchSelection()
{
    if (!ScriptNotNull(GetBattingTeam())->get_IsUser())
        return;
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    if (fielding->IsAutoPlay())
    {
        ScriptNotNull(m_State)->m_PitchKind = ScriptNotNull(ScriptNotNull(fielding->GetPitcher())->get_Abilities())->PickPitchType();
        PreparePitcher();
    }
    ChangeState(19, true);
}

void MatchController::RefreshAlignment()
{
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    TeamAlignment* alignment = fielding->get_Alignment();
    FielderGroup* fielders = ScriptNotNull(m_Fielders);
    if (alignment->m_RequestedId > 0 && !fielding->IsAutoPlay())
    {
        fielders->ApplyAlignment(alignment->m_RequestedId, false);
        return;
    }
    alignment->m_RequestedId = 0;
    alignment->m_CurrentId = static_cast<int32_t>(PlayConstTable::Get(kPitchEventsDefaultAlignmentIndex));
    fielders->ApplyAlignment(alignment->m_CurrentId, false);
}

int32_t MatchController::SetStealOrder(int32_t position, bool on)
{
    float jump = 0.0f;
    if (on)
    {
        if (MatchPlayer* runner = ScriptNotNull(m_Defense)->GetPlayerAtPosition(position))
        {
            const float d = BallTuning::Get(kPitchEventsStealJumpTuning) + ScriptNotNull(runner->get_Abilities())->GetValue(kPitchEventsStealJumpAbility);
            jump = NuvexEngine::Random::Range(d - 0.3f * d, d + 0.3f * d);
        }
    }
    StealOrders* steals = ScriptNotNull(ScriptNotNull(m_State)->m_Steals);
    const int32_t index = position - 10;
    steals->SetGo(index, on);
    steals->SetJump(index, jump);
    return std::bit_cast<int32_t>(jump);
}

int32_t MatchController::DecideRunnerAdvance()
{
    ScriptNotNull(m_Running)->Decide(2, false);
    return 0;
}

void MatchController::DrawThrowValues()
{
    MatchState* state = ScriptNotNull(m_State);
    state->m_ThrowValueB = NuvexEngine::Random::Range(MatchTuning::Get(50), MatchTuning::Get(49));
    state->m_ThrowValueA = NuvexEngine::Random::Range(MatchTuning::Get(51), MatchTuning::Get(52));
    state->m_ThrowValueC = NuvexEngine::Random::Range(MatchTuning::Get(54), MatchTuning::Get(53));
    const NuvexEngine::Vector2 at = ScriptNotNull(m_Ball)->GetPlatePosition();
    state->m_ThrowTarget = NuvexEngine::Vector3(at.x, at.y, 0.0f);
}

void MatchController::PlaceRunner(int32_t position, int32_t playerId)
{
    if (position < 11 || position > 13)
        return;
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    MatchPlayer* current = defense->GetPlayerAtPosition(position);
    if (current == nullptr || current->get_PlayerId() == playerId)
        return;
    ScriptNotNull(m_Running)->RemoveRunner(position);
    defense->PlaceRunner(position, playerId);
}

void MatchController::PlaceRunners(int32_t first, int32_t second, int32_t third)
{
    const int32_t ids[3] = {first, second, third};
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    for (int32_t base = 1; base <= 3; ++base)
    {
        MatchPlayer* current = defense->GetPlayerAtPosition(10 + base);
        const int32_t currentId = current != nullptr ? current->get_PlayerId() : 0;
        if (currentId == ids[base - 1])
            continue;
        // The three are placed again for every base that differs.
        ScriptNotNull(m_Running)->ClearRunners();
        for (int32_t place = 0; place < 3; ++place)
            defense->PlaceRunner(11 + place, ids[place]);
    }
}

void MatchController::PlaceTiebreakRunners()
{
    MatchTeam* batting = ScriptNotNull(GetBattingTeam());
    if (ScriptNotNull(m_State)->get_Inning() == 10)
        batting->SetBatterIndex(2);
    ScriptNotNull(m_Running)->ClearRunners();
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(batting->get_BattingOrder());
    // The two batters before the current one, wrapping over the nine places
    // of the batting order: index 0 puts the players at 7 and 8 on base.
    const int32_t second = (batting->get_BatterIndex() - 2 + kPitchEventsBattingOrderSize) % kPitchEventsBattingOrderSize;
    const int32_t first = second == 8 ? 0 : second + 1;
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    defense->PlaceRunner(12, ScriptNotNull((*order)[second])->get_PlayerId());
    defense->PlaceRunner(11, ScriptNotNull((*order)[first])->get_PlayerId());
}

bool MatchController::IsAtInningMark()
{
    MatchState* state = ScriptNotNull(m_State);
    const int32_t inning = state->get_Inning();
    if (inning != state->m_SpareValue1)
        return inning > state->m_SpareValue1;
    return state->get_HalfFlag() == state->m_SpareValue2;
}
}  // namespace Game
