#include "Game/Match/Fielding/BallCarryExecution.h"
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
bool BallCarryIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}
}  // namespace

void BallCarryData::Reset()
{
    m_StartTime = -1.0f;
    m_EndTime = -1.0f;
    m_Unit = nullptr;
    m_StartPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_TargetPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Base = 0;
    m_RunToBase = 0;
}

void BallCarryExecution::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Data = ScriptNew<BallCarryData>();
    Reset();
}

BallCarryExecution* BallCarryExecution::New(FielderGroup* group)
{
    BallCarryExecution* carry = ScriptNew<BallCarryExecution>();
    carry->m_Owner = group;
    return carry;
}

void BallCarryExecution::Reset()
{
    FieldingPhase::Reset();
    m_Data->Reset();
}

void BallCarryExecution::Start(PlayAction* action, float clock)
{
    Reset();
    if (action == nullptr || !BallCarryIsLive(action->m_Holder))
        return;
    BallCarryData* data = m_Data;
    data->m_Unit = action->m_Holder;
    data->m_StartPoint = action->m_Holder->GetPosition();
    data->m_StartTime = action->m_ReleaseTime;
    data->m_EndTime = action->GetEndTime(clock);
    data->m_Base = action->m_Target;
    data->m_TargetPoint = MatchRandom::GetBasePosition(action->m_Target);
    data->m_RunToBase = action->m_RunToBase ? 1 : 0;
    m_Active = true;
}

void BallCarryExecution::StartAt(int32_t position, int32_t base, int32_t runToBase, float startTime, float endTime, float startX, float startY,
                                 float startZ, float targetX, float targetY, float targetZ)
{
    Reset();
    FielderMotion* unit = m_Owner != nullptr ? m_Owner->GetFielder(position) : nullptr;
    if (!BallCarryIsLive(unit))
        return;
    // A peer's values: a base the field does not have, or times and points
    // that are not numbers, would send the carrier nowhere.
    if (base < 0 || base > 4 || !std::isfinite(startTime) || !std::isfinite(endTime) || !std::isfinite(startX) || !std::isfinite(startY) ||
        !std::isfinite(startZ) || !std::isfinite(targetX) || !std::isfinite(targetY) || !std::isfinite(targetZ))
        return;
    BallCarryData* data = m_Data;
    data->m_Unit = unit;
    data->m_StartPoint = NuvexEngine::Vector3(startX, startY, startZ);
    data->m_StartTime = startTime;
    data->m_EndTime = endTime;
    data->m_Base = base;
    data->m_TargetPoint = NuvexEngine::Vector3(targetX, targetY, targetZ);
    data->m_RunToBase = runToBase;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallCarryData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallCarryData");
NUVEX_SCRIPT_FIELD(Game::BallCarryData, m_Unit);
NUVEX_SCRIPT_CLASS(Game::BallCarryExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallCarryExecution");
NUVEX_SCRIPT_FIELD(Game::BallCarryExecution, m_Data);
