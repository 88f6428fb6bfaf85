#include "Game/Match/Fielding/ThrowReception.h"
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ReceiveMotionChoice.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
bool ThrowReceptionIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}
}  // namespace

void ThrowReception::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Info = ScriptNew<ReceptionInfo>();
    Reset();
}

ThrowReception* ThrowReception::New(FielderGroup* group)
{
    ThrowReception* reception = ScriptNew<ThrowReception>();
    reception->m_Owner = group;
    return reception;
}

void ThrowReception::Reset()
{
    FieldingPhase::Reset();
    ReceptionInfo* info = m_Info;
    info->m_CatchTime = -1.0f;
    info->m_PlannedCatchTime = -1.0f;
    info->m_MotionStartTime = 0.0f;
    info->m_Receiver = nullptr;
    info->m_Thrower = nullptr;
    info->m_Target = 0;
    info->m_AtBase = false;
    info->m_TimedToCover = false;
    info->m_WideThrow = false;
    info->m_Distance = 0.0f;
    info->m_TurnClass = 0;
    // CatchHeight stays: the previous throw's until the release writes it.
    info->m_Motion = nullptr;
    info->m_Flag = false;
}

void ThrowReception::SetTurnClass()
{
    ReceptionInfo* info = m_Info;
    const NuvexEngine::Vector3 at = info->m_Receiver->GetPosition();
    const NuvexEngine::Vector3 base = MatchRandom::GetBasePosition(info->m_Target);
    float angle = 0.0f;
    info->m_TurnClass = FielderMotion::DirectionClass4(info->m_Receiver->get_Handedness(), base - at, info->m_Thrower->GetPosition() - at, angle);
}

void ThrowReception::Begin(PlayAction* action, bool atBase, bool wide, float now)
{
    Reset();
    if (action == nullptr || !ThrowReceptionIsLive(action->m_Holder) || !ThrowReceptionIsLive(action->m_Receiver))
        return;
    ReceptionInfo* info = m_Info;
    info->m_Receiver = action->m_Receiver;
    info->m_Thrower = action->m_Holder;
    info->m_CatchTime = action->GetEndTime(now);
    info->m_PlannedCatchTime = info->m_CatchTime;
    info->m_Target = action->m_Target;
    info->m_Distance = NuvexEngine::Vector3::Distance(info->m_Receiver->GetPosition(), info->m_Thrower->GetPosition());
    info->m_AtBase = atBase;
    info->m_WideThrow = wide;
    info->m_TimedToCover = action->m_TimedToCover;
    if (info->m_TimedToCover)
        SetTurnClass();
    ChooseCatchMotion();
    ApplyCatchMotion();
    m_Active = true;
}

void ThrowReception::SetupDirect(int32_t throwerPosition, int32_t receiverPosition, int32_t target, bool wide, bool atBase, bool timed,
                                 int32_t motionId, float catchTime)
{
    Reset();
    FielderGroup* group = m_Owner;
    FielderMotion* receiver = group != nullptr ? group->GetFielder(receiverPosition) : nullptr;
    FielderMotion* thrower = group != nullptr ? group->GetFielder(throwerPosition) : nullptr;
    if (!ThrowReceptionIsLive(receiver) || !ThrowReceptionIsLive(thrower))
        return;
    // A peer's catch time that is not a number would time the receiver's
    // motion and the arrival on it.
    if (!std::isfinite(catchTime))
        return;
    ReceptionInfo* info = m_Info;
    info->m_Receiver = receiver;
    info->m_Thrower = thrower;
    info->m_CatchTime = catchTime;
    info->m_PlannedCatchTime = catchTime;
    info->m_Target = target;
    info->m_Distance = NuvexEngine::Vector3::Distance(receiver->GetPosition(), thrower->GetPosition());
    info->m_AtBase = atBase;
    info->m_WideThrow = wide;
    info->m_TimedToCover = timed;
    if (timed)
        SetTurnClass();
    ReceiveMotionRow* row = ReceiveMotionTable::GetRow(motionId);
    info->m_Motion = row != nullptr ? row : ReceiveMotionTable::GetRow(1);
    ApplyCatchMotion();
    m_Active = true;
}

void ThrowReception::ChooseCatchMotion()
{
    m_Info->m_Motion = ReceiveMotionChoice::Choose(m_Info);
}

void ThrowReception::ApplyCatchMotion()
{
    ReceptionInfo* info = m_Info;
    FielderMotion* receiver = info->m_Receiver;
    if (receiver == nullptr)
        return;
    int32_t code = 0;
    if (info->m_Motion != nullptr)
    {
        receiver->m_TaskParam = info->m_Motion->m_Id;
        receiver->m_TaskStartTime = info->m_CatchTime + info->m_Motion->m_ReadyDelay;
        code = info->m_Motion->m_Id;
    }
    receiver->SetAnimInteger(ScriptingStringNew(MotionCues::ReceiveMotionParam), code);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ReceptionInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReceptionInfo");
NUVEX_SCRIPT_FIELD(Game::ReceptionInfo, m_Receiver);
NUVEX_SCRIPT_FIELD(Game::ReceptionInfo, m_Thrower);
NUVEX_SCRIPT_FIELD(Game::ReceptionInfo, m_Motion);
NUVEX_SCRIPT_CLASS(Game::ThrowReception, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowReception");
NUVEX_SCRIPT_FIELD(Game::ThrowReception, m_Info);
