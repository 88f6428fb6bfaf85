// The fielder unit's life cycle, positions, animator commands, actions,
// cue reactions, poses and frame step. Its speed and run geometry are in
// FielderMotionSpeeds.cpp.
#include <cfloat>
#include <cmath>
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Animation/Animator.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
// Ground snap: frame time gathered before the next snap.
constexpr float kFielderMotionSnapInterval = 0.016f;
// Seconds of pin (delayed release) and of ground snap the cues start.
constexpr float kFielderMotionPinSeconds = 5.0f;
constexpr float kFielderMotionSnapSeconds = 5.0f;
// The turn a steering re-aim asks for lasts this long.
constexpr float kFielderMotionSteerTurnSeconds = 0.1f;
// FieldingConstants entries: the start delay and length of the turn that
// follows a turn in place.
constexpr int32_t kFielderMotionFollowTurnDelayEntry = 18;
constexpr int32_t kFielderMotionFollowTurnEntry = 19;
// The ready poses' codes.
constexpr int32_t kFielderMotionPosePitcherA = 1;
constexpr int32_t kFielderMotionPosePitcherB = 2;
constexpr int32_t kFielderMotionPoseCatcher = 11;
constexpr int32_t kFielderMotionPoseInfield = 21;
constexpr int32_t kFielderMotionPoseThirdBase = 22;
constexpr int32_t kFielderMotionPoseOutfield = 23;

bool FielderMotionIs(ScriptingStringPtr name, const char* literal)
{
    return Game::DelayedCallScheduler::KeysEqual(name, ScriptingStringNew(literal));
}

Game::PlayerAnimator* FielderMotionAnimatorOf(Game::MatchPlayer* player)
{
    Game::PlayerView* view = player != nullptr ? player->get_View() : nullptr;
    return view != nullptr ? view->get_Animator() : nullptr;
}

template<class T>
T* FielderMotionAs(Game::MotionAction* action, int32_t kind)
{
    if (action == nullptr || action->m_Kind != kind)
        return nullptr;
    return dynamic_cast<T*>(action);
}
}  // namespace

namespace Game
{
void FielderMotion::Construct()
{
    CodeBehaviour::Construct();
    m_Actions = ScriptListNew<MotionAction*>(0);
    m_SavedPositions = ScriptNew<ScriptingDictionaryOf<int32_t, NuvexEngine::Vector3>>();
    m_SavedRotations = ScriptNew<ScriptingDictionaryOf<int32_t, NuvexEngine::Quaternion>>();
    m_ReachTimeA = FLT_MAX;
    m_ReachTimeB = FLT_MAX;
    m_SprintStartSpeed = 1.0f;
    m_SprintTopSpeed = 5.0f;
    m_RunStartSpeed = 1.5f;
    m_RunTopSpeed = 8.0f;
    m_ChargeStartSpeed = 1.75f;
    m_ChargeTopSpeed = 8.5f;
    m_AccelDistance = FieldingConstants::Get(67);
    m_RunValue1 = 1.0f;
    m_RunValue2 = 1.0f;
    m_PickupDelayMax = 0.0f;
    m_ThrowSpeedKmh = 150.0f;
    m_ThrowSpeed = 30.0f;
    m_ThrowLossPercent = 5.0f;
    m_ThrowFactorClass1 = 75.0f;
    m_ThrowFactorClass2 = 95.0f;
    m_ThrowFactorClass3 = 70.0f;
    m_ThrowFactorClass4 = 90.0f;
    m_LongThrowChance = 7.0f;
    m_WideThrowChance = 13.0f;
    m_ThrowValue8 = 10.0f;
    m_CatcherChance = 0.0f;
}

void FielderMotion::ClearActions(bool clearGroundSnap)
{
    m_TaskStartTime = 0.0f;
    m_Task = 0;
    m_TaskParam = 0;
    m_ReachTimeA = FLT_MAX;
    m_ReachTimeB = FLT_MAX;
    StopWatchWindows();
    if (clearGroundSnap)
    {
        m_GroundSnapOn = false;
        m_GroundSnapLeft = 0.0f;
        m_GroundSnapTick = 0.0f;
    }
    ScriptListClear(m_Actions);
    ReleaseHold();
    m_PinPosition = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
}

void FielderMotion::StartGroundSnap(float seconds)
{
    m_GroundSnapOn = true;
    m_GroundSnapLeft = seconds;
    m_GroundSnapTick = 0.0f;
}

void FielderMotion::SwitchRootMotion(bool on)
{
    if (NuvexEngine::Object::op_Implicit(m_Animator))
        EngineAnimatorCalls::get_Current()->SetApplyRootMotion(m_Animator, on);
}

void FielderMotion::ReleaseHold()
{
    m_PinOn = false;
    SwitchRootMotion(true);
}

void FielderMotion::set_ReachTimeA(float value)
{
    if (value < m_ReachTimeA)
        m_ReachTimeA = value;
}

void FielderMotion::set_ReachTimeB(float value)
{
    if (value < m_ReachTimeB)
        m_ReachTimeB = value;
}

int32_t FielderMotion::get_FieldPosition()
{
    return m_Player != nullptr ? m_Player->get_Position() : 0;
}

bool FielderMotion::get_Handedness()
{
    return m_Player != nullptr && m_Player->get_Hand() != 0;
}

// Positions and the unit's own transform.

bool FielderMotion::IsObjectLive()
{
    return NuvexEngine::Object::op_Implicit(this);
}

NuvexEngine::Transform* FielderMotion::GetBodyTransform()
{
    return IsObjectLive() ? get_transform() : nullptr;
}

NuvexEngine::Vector3 FielderMotion::GetBodyPosition()
{
    NuvexEngine::Transform* transform = GetBodyTransform();
    return transform != nullptr ? transform->get_position() : NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
}

void FielderMotion::SetBodyPosition(const NuvexEngine::Vector3& point)
{
    if (NuvexEngine::Transform* transform = GetBodyTransform())
        transform->set_position(point);
}

NuvexEngine::Quaternion FielderMotion::GetBodyRotation()
{
    NuvexEngine::Transform* transform = GetBodyTransform();
    return transform != nullptr ? transform->get_rotation() : NuvexEngine::Quaternion::get_identity();
}

void FielderMotion::SetRotation(const NuvexEngine::Quaternion& rotation)
{
    if (NuvexEngine::Transform* transform = GetBodyTransform())
        transform->set_rotation(rotation);
}

NuvexEngine::Vector3 FielderMotion::GetPosition()
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    return actor != nullptr ? actor->GetGroundPosition() : GetBodyPosition();
}

NuvexEngine::Vector3 FielderMotion::GetActorPosition()
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    return actor != nullptr ? actor->GetWorldPosition() : GetBodyPosition();
}

NuvexEngine::Vector3 FielderMotion::GetAnchorPosition()
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    NuvexEngine::GameObject* anchor = actor != nullptr ? actor->get_BallAnchor() : nullptr;
    if (NuvexEngine::Object::op_Implicit(anchor))
        return ScriptNotNull(anchor->get_transform())->get_position();
    return GetBodyPosition();
}

void FielderMotion::SetPosition(float x, float y, float z)
{
    if (!IsObjectLive())
        return;
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    if (actor != nullptr)
        actor->SetWorldPosition(NuvexEngine::Vector3(x, y, z), true);
    else
        SetBodyPosition(NuvexEngine::Vector3(x, y, z));
}

// Animator commands.

void FielderMotion::SetAnimInteger(ScriptingStringPtr name, int32_t value)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->SetInteger(name, value);
}

void FielderMotion::SetAnimBool(ScriptingStringPtr name, bool value)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->SetBool(name, value);
}

void FielderMotion::SetAnimFloat(ScriptingStringPtr name, float value)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->SetFloat(name, value);
}

void FielderMotion::SetAnimTrigger(ScriptingStringPtr name)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->SetTrigger(name, false, 0);
}

void FielderMotion::ResetAnimTrigger(ScriptingStringPtr name)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->ResetTrigger(name);
}

int32_t FielderMotion::GetAnimInteger(ScriptingStringPtr name)
{
    PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player);
    return animator != nullptr ? animator->GetInteger(name) : 0;
}

void FielderMotion::CrossFadeAnim(ScriptingStringPtr name, float duration, int32_t layer, float time)
{
    if (PlayerAnimator* animator = FielderMotionAnimatorOf(m_Player))
        animator->CrossFade(name, layer, duration, time);
}

// Adding actions.

void FielderMotion::AddCue(ScriptingStringPtr cueName, ScriptingStringPtr paramName1, int32_t value1, ScriptingStringPtr paramName2, int32_t value2,
                           float time)
{
    CueAction* cue = ScriptNew<CueAction>();
    cue->Init(this, time, cueName);
    cue->AddParameter(paramName1, value1);
    cue->AddParameter(paramName2, value2);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(cue));
}

void FielderMotion::AddRun(bool readStart, float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint)
{
    MoveAction* move = ScriptNew<MoveAction>();
    move->Init(this, readStart, true, startTime, endTime, startPoint, endPoint, m_AccelDistance);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(move));
}

void FielderMotion::AddMove(bool readStart, float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint)
{
    MoveAction* move = ScriptNew<MoveAction>();
    move->Init(this, readStart, false, startTime, endTime, startPoint, endPoint, 0.0f);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(move));
}

void FielderMotion::AddTurn(bool relative, bool sideFlag, bool flip, float startTime, float duration, const NuvexEngine::Vector3& fromPoint,
                            const NuvexEngine::Vector3& toPoint)
{
    const bool hand = get_Handedness();
    TurnAction* turn = ScriptNew<TurnAction>();
    const NuvexEngine::Vector3 from(fromPoint.x, 0.0f, fromPoint.z);
    const NuvexEngine::Vector3 to(toPoint.x, 0.0f, toPoint.z);
    if (relative)
        turn->Init(this, true, hand != flip, false, from, to, duration, startTime);
    else
        turn->Init(this, false, hand, sideFlag, from, to, duration, startTime);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(turn));
}

void FielderMotion::AddTurnToward(float startTime, float duration)
{
    TurnTowardAction* turn = ScriptNew<TurnTowardAction>();
    turn->Init(this, startTime, duration);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(turn));
}

void FielderMotion::StartTurnInPlace(float startTime)
{
    bool rearmed = false;
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        if (TurnInPlaceAction* turn = FielderMotionAs<TurnInPlaceAction>(ScriptListGet(m_Actions, i), MotionAction::kTurnInPlace))
        {
            turn->Init(this, startTime);
            rearmed = true;
        }
    }
    if (rearmed)
        return;
    TurnInPlaceAction* turn = ScriptNew<TurnInPlaceAction>();
    turn->Init(this, startTime);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(turn));
}

void FielderMotion::StopTurnInPlace()
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (FielderMotionAs<TurnInPlaceAction>(action, MotionAction::kTurnInPlace) != nullptr)
            action->m_Done = true;
    }
}

void FielderMotion::StopRunningTurnInPlace()
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (FielderMotionAs<TurnInPlaceAction>(action, MotionAction::kTurnInPlace) != nullptr && action->m_Started && !action->m_Done)
            action->m_Done = true;
    }
}

bool FielderMotion::IsTurnInPlaceRunning()
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (FielderMotionAs<TurnInPlaceAction>(action, MotionAction::kTurnInPlace) != nullptr && action->m_Started && !action->m_Done)
            return true;
    }
    return false;
}

void FielderMotion::AddWatchWindow(float startTime, float endTime, float rate)
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    if (actor == nullptr || !NuvexEngine::Object::op_Implicit(actor->get_WatchComponentA()))
        return;
    bool rearmed = false;
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        if (WatchWindowAction* window = FielderMotionAs<WatchWindowAction>(ScriptListGet(m_Actions, i), MotionAction::kWatchWindow))
        {
            window->Init(actor->get_WatchComponentA(), actor->get_WatchComponentB(), startTime, endTime, rate);
            window->m_PositionSource = this;
            rearmed = true;
        }
    }
    if (rearmed)
        return;
    WatchWindowAction* window = ScriptNew<WatchWindowAction>();
    window->Init(actor->get_WatchComponentA(), actor->get_WatchComponentB(), startTime, endTime, rate);
    window->m_PositionSource = this;
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(window));
}

void FielderMotion::StopWatchWindows()
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        if (WatchWindowAction* window = FielderMotionAs<WatchWindowAction>(ScriptListGet(m_Actions, i), MotionAction::kWatchWindow))
            window->Finish();
    }
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    if (actor == nullptr)
        return;
    if (NuvexEngine::Object::op_Implicit(actor->get_WatchComponentA()))
        actor->get_WatchComponentA()->set_enabled(false);
    if (NuvexEngine::Object::op_Implicit(actor->get_WatchComponentB()))
        actor->get_WatchComponentB()->set_enabled(false);
}

void FielderMotion::SetSteer(bool on, const NuvexEngine::Vector3& target, float startTime, float endTime)
{
    if (!on)
    {
        for (int32_t i = ScriptListCount(m_Actions) - 1; i >= 0; --i)
        {
            if (FielderMotionAs<SteerAction>(ScriptListGet(m_Actions, i), MotionAction::kSteer) != nullptr)
                ScriptListRemoveAt(m_Actions, i);
        }
        return;
    }
    bool rearmed = false;
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        if (SteerAction* steer = FielderMotionAs<SteerAction>(ScriptListGet(m_Actions, i), MotionAction::kSteer))
        {
            steer->Init(this, startTime, endTime, target);
            rearmed = true;
        }
    }
    if (rearmed)
        return;
    SteerAction* steer = ScriptNew<SteerAction>();
    steer->Init(this, startTime, endTime, target);
    ScriptListAdd(m_Actions, static_cast<MotionAction*>(steer));
}

void FielderMotion::ResetMoves()
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        if (MoveAction* move = FielderMotionAs<MoveAction>(ScriptListGet(m_Actions, i), MotionAction::kMove))
            move->Stop();
    }
}

void FielderMotion::ShiftActionTimes(float dt)
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (action == nullptr || action->m_Done)
            continue;
        if (CueAction* cue = FielderMotionAs<CueAction>(action, MotionAction::kCue))
            cue->m_FireTime -= dt;
        else if (MoveAction* move = FielderMotionAs<MoveAction>(action, MotionAction::kMove))
            move->ShiftTimes(dt);
        else if (TurnAction* turn = FielderMotionAs<TurnAction>(action, MotionAction::kTurn))
            turn->ShiftTimes(dt);
    }
}

void FielderMotion::CancelActions(int32_t kind, float time)
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (action == nullptr || (kind != 0 && action->m_Kind != kind))
            continue;
        switch (action->m_Kind)
        {
            case MotionAction::kCue:
                if (CueAction* cue = FielderMotionAs<CueAction>(action, MotionAction::kCue))
                {
                    if (!(cue->m_FireTime < time) && !cue->m_Started)
                        cue->m_Done = true;
                }
                break;
            case MotionAction::kTurn:
                if (TurnAction* turn = FielderMotionAs<TurnAction>(action, MotionAction::kTurn))
                {
                    if (time < turn->m_StartTime || time < turn->m_EndTime)
                        turn->m_Done = true;
                }
                break;
            case MotionAction::kTurnInPlace:
            case MotionAction::kReserved:
            case MotionAction::kSteer:
                action->m_Done = true;
                break;
            case MotionAction::kWatchWindow:
                if (WatchWindowAction* window = FielderMotionAs<WatchWindowAction>(action, MotionAction::kWatchWindow))
                {
                    if (!(window->m_StartTime < time) && !window->m_Started)
                        window->m_Done = true;
                }
                break;
            default:
                break;
        }
    }
}

void FielderMotion::CancelCues(ScriptingStringPtr cueName)
{
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        CueAction* cue = FielderMotionAs<CueAction>(ScriptListGet(m_Actions, i), MotionAction::kCue);
        if (cue != nullptr && !cue->m_Started && DelayedCallScheduler::KeysEqual(cue->m_CueName, cueName))
            cue->m_Done = true;
    }
}

// Cues, pose and snapshots.

void FielderMotion::OnCueFired(ScriptingStringPtr cueName)
{
    // Pin and ground snap.
    if (FielderMotionIs(cueName, MotionCues::CatchStartCue))
    {
        m_PinOn = true;
        m_PinPosition = GetPosition();
        ScriptingSystemAction* release = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), this, ScriptingFindMethod(ScriptingClassOf<FielderMotion>(), "ReleaseHold", 0)));
        DelayedCallScheduler::Schedule(ScriptingStringNew(MotionCues::PinReleaseKey), release, kFielderMotionPinSeconds);
    }
    else if (FielderMotionIs(cueName, MotionCues::PitcherLandCue) && get_FieldPosition() == 1)
        StartGroundSnap(kFielderMotionSnapSeconds);

    // Trigger housekeeping.
    if (FielderMotionIs(cueName, MotionCues::RecoverCue) || FielderMotionIs(cueName, MotionCues::ActionCue) ||
        FielderMotionIs(cueName, MotionCues::StopCue))
        ResetAnimTrigger(ScriptingStringNew(MotionCues::RunCue));
    else if (FielderMotionIs(cueName, MotionCues::RunCue))
        CancelCues(ScriptingStringNew(MotionCues::CatchTimeCue));
    else if (FielderMotionIs(cueName, MotionCues::AbortCue))
        CancelActions(MotionAction::kCue, -1.0f);
    else if (FielderMotionIs(cueName, MotionCues::CatchStartCue))
    {
        ResetAnimTrigger(ScriptingStringNew(MotionCues::RunCue));
        ResetAnimTrigger(ScriptingStringNew(MotionCues::ActionCue));
    }

    // Release.
    if (FielderMotionIs(cueName, MotionCues::ReleaseCue) && m_ReleaseCallback != nullptr)
    {
        PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
        m_ReleaseCallback->AttachBall(actor != nullptr ? actor->get_BallAnchor() : nullptr, GetBodyTransform());
    }
}

void FielderMotion::SetReadyPose(bool playNow, int32_t pose, float lateral, float angle)
{
    const int32_t position = get_FieldPosition();
    const bool hand = get_Handedness();
    const bool infielder = m_Player != nullptr && m_Player->IsInfielder();
    ScriptingStringPtr codeParam = ScriptingStringNew(MotionCues::CatchCodeParam);
    int32_t code;
    if (position == 2)
        code = kFielderMotionPoseCatcher;
    else if (position == 1)
    {
        // The pitcher's stance mirrors with his hand: the lateral test
        // flips between a target behind him (90 degrees or more) and ahead.
        const bool firstSide = angle >= 90.0f ? (hand ? lateral >= 0.0f : lateral <= 0.0f) : (hand ? lateral <= 0.0f : lateral >= 0.0f);
        code = firstSide ? kFielderMotionPosePitcherA : kFielderMotionPosePitcherB;
        SetAnimInteger(codeParam, code);
        StartGroundSnap(kFielderMotionSnapSeconds);
    }
    else
    {
        code = infielder ? (position == 5 ? kFielderMotionPoseThirdBase : kFielderMotionPoseInfield) : kFielderMotionPoseOutfield;
        SetAnimInteger(codeParam, code);
    }
    if (pose > 0)
    {
        SetAnimInteger(codeParam, pose);
        code = pose;
    }
    SetAnimBool(ScriptingStringNew(MotionCues::HandParam), hand);
    SetAnimBool(ScriptingStringNew(MotionCues::InfieldParam), infielder);
    if (!playNow)
    {
        SetAnimTrigger(ScriptingStringNew(MotionCues::CatchCue));
        ReleaseHold();
        return;
    }
    const char* state = nullptr;
    switch (code)
    {
        case kFielderMotionPosePitcherA: state = MotionCues::PoseStatePitcherA; break;
        case kFielderMotionPosePitcherB: state = MotionCues::PoseStatePitcherB; break;
        case kFielderMotionPoseCatcher: state = MotionCues::PoseStateCatcher; break;
        case kFielderMotionPoseInfield: state = MotionCues::PoseStateInfield; break;
        case kFielderMotionPoseThirdBase: state = MotionCues::PoseStateThirdBase; break;
        case kFielderMotionPoseOutfield: state = MotionCues::PoseStateOutfield; break;
        default: break;
    }
    PlayerView* view = m_Player != nullptr ? m_Player->get_View() : nullptr;
    ScriptingObject* engineAnimator = view != nullptr ? view->get_EngineAnimator() : nullptr;
    if (state != nullptr && engineAnimator != nullptr)
    {
        EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
        // The engine's Play (state name): the default layer, from the
        // state's current time.
        calls->Play(engineAnimator, calls->StringToHash(ScriptingStringNew(state)), -1, -INFINITY);
    }
    ReleaseHold();
}

void FielderMotion::SavePose(int32_t key)
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    if (!IsObjectLive() || actor == nullptr || !NuvexEngine::Object::op_Implicit(actor->get_GameObject()))
        return;
    m_SavedPositions->Set(key, GetPosition());
    m_SavedRotations->Set(key, GetBodyRotation());
}

NuvexEngine::Vector3 FielderMotion::GetSavedPosition(int32_t key)
{
    NuvexEngine::Vector3 position(0.0f, 0.0f, 0.0f);
    m_SavedPositions->TryGetValue(key, position);
    return position;
}

NuvexEngine::Quaternion FielderMotion::GetSavedRotation(int32_t key)
{
    NuvexEngine::Quaternion rotation = NuvexEngine::Quaternion::get_identity();
    if (!m_SavedRotations->TryGetValue(key, rotation))
        return NuvexEngine::Quaternion::get_identity();
    return rotation;
}

// The frame step.

void FielderMotion::UpdateActions(TrajectoryBuilder* ball, float clock)
{
    if (m_Player == nullptr)
        return;
    m_Player->UpdateActor();

    // The boundary pin: the animation may carry the player only while the
    // look-ahead point in his direction of travel stays inside the field.
    if (m_PinOn)
    {
        const NuvexEngine::Vector3 current = GetPosition();
        if (MatchRandom::IsBeyondBoundary(m_PinPosition, current))
        {
            SetPosition(m_PinPosition);
            SwitchRootMotion(false);
        }
        else
            m_PinPosition = GetPosition();
    }

    // The ground snap, throttled to once per 0.016 s of frame time.
    if (m_GroundSnapOn)
    {
        m_GroundSnapTick += NuvexEngine::Time::get_deltaTime();
        if (m_GroundSnapTick > kFielderMotionSnapInterval)
        {
            if (PlayerActor* actor = m_Player->get_Actor())
                actor->SnapToGround();
            m_GroundSnapLeft -= m_GroundSnapTick;
            m_GroundSnapTick = 0.0f;
        }
        if (m_GroundSnapLeft < 0.0f)
            m_GroundSnapOn = false;
    }

    const bool ballLive = NuvexEngine::Object::op_Implicit(ball);
    const NuvexEngine::Vector3 ballPoint = ballLive ? ball->PositionAt(ball->get_CurrentTime()) : NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    bool cueFired = false;
    // The count is read again before every entry: an action appended
    // during the walk is stepped in the same frame.
    for (int32_t i = 0; i < ScriptListCount(m_Actions); ++i)
    {
        MotionAction* action = ScriptListGet(m_Actions, i);
        if (action == nullptr || action->m_Done)
            continue;
        switch (action->m_Kind)
        {
            case MotionAction::kCue:
            {
                CueAction* cue = FielderMotionAs<CueAction>(action, MotionAction::kCue);
                if (cue == nullptr || cueFired)
                    break;
                if (cue->Step(clock, m_Trace))
                {
                    StopRunningTurnInPlace();
                    OnCueFired(cue->m_CueName);
                    cueFired = true;
                }
                break;
            }
            case MotionAction::kMove:
                if (MoveAction* move = FielderMotionAs<MoveAction>(action, MotionAction::kMove))
                {
                    if (move->Step(clock))
                        StopTurnInPlace();
                }
                break;
            case MotionAction::kTurn:
                if (TurnAction* turn = FielderMotionAs<TurnAction>(action, MotionAction::kTurn))
                    turn->Step(clock);
                break;
            case MotionAction::kTurnToward:
                if (TurnTowardAction* turn = FielderMotionAs<TurnTowardAction>(action, MotionAction::kTurnToward))
                {
                    if (ballLive)
                        turn->Step(clock, ballPoint);
                }
                break;
            case MotionAction::kTurnInPlace:
                if (TurnInPlaceAction* turn = FielderMotionAs<TurnInPlaceAction>(action, MotionAction::kTurnInPlace))
                {
                    // Without a focus point there is nothing to turn to.
                    if (m_TargetProvider == nullptr)
                        break;
                    const NuvexEngine::Vector3 focus = m_TargetProvider->GetFocusPoint();
                    if (turn->Step(get_Handedness(), clock, focus))
                        AddTurn(false, false, false, clock + FieldingConstants::Get(kFielderMotionFollowTurnDelayEntry),
                                FieldingConstants::Get(kFielderMotionFollowTurnEntry), GetPosition(), focus);
                }
                break;
            case MotionAction::kWatchWindow:
                if (WatchWindowAction* window = FielderMotionAs<WatchWindowAction>(action, MotionAction::kWatchWindow))
                    window->Step(clock, ballPoint);
                break;
            case MotionAction::kSteer:
                if (SteerAction* steer = FielderMotionAs<SteerAction>(action, MotionAction::kSteer))
                {
                    if (!steer->Step(clock))
                        break;
                    if (PlayerActor* actor = m_Player->get_Actor())
                        actor->SnapToGround();
                    if (steer->m_TurnRequest)
                    {
                        AddTurn(false, false, false, clock, kFielderMotionSteerTurnSeconds, GetPosition(), steer->m_TurnTarget);
                        steer->m_TurnRequest = false;
                    }
                }
                break;
            default:
                break;
        }
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FielderMotion, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderMotion");
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_TargetProvider, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_ReleaseCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_Task);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_TaskParam);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_TaskStartTime);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_TaskTime);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_Actions, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_SavedPositions, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_SavedRotations, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_Animator, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FielderMotion, ReleaseHold);
NUVEX_SCRIPT_METHOD(Game::FielderMotion, ClearActions);
NUVEX_SCRIPT_METHOD(Game::FielderMotion, UpdateActions);
NUVEX_SCRIPT_METHOD(Game::FielderMotion, OnCueFired);
NUVEX_SCRIPT_DICTIONARY(int32_t, NuvexEngine::Vector3);
NUVEX_SCRIPT_DICTIONARY(int32_t, NuvexEngine::Quaternion);
