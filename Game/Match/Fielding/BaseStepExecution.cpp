#include "Game/Match/Fielding/BaseStepExecution.h"
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
bool BaseStepIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

// The runner heading for a base, as the group finds him.
FieldMover* BaseStepRunnerAt(FielderGroup* group, int32_t base)
{
    return group != nullptr ? group->FindRunnerMover(base, false) : nullptr;
}
}  // namespace

void BaseStepData::Reset()
{
    m_StartTime = -1.0f;
    m_EndTime = -1.0f;
    m_Unit = nullptr;
    m_StartPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_TargetPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Base = 0;
    m_Runner = nullptr;
}

void BaseStepExecution::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Data = ScriptNew<BaseStepData>();
    Reset();
}

BaseStepExecution* BaseStepExecution::New(FielderGroup* group)
{
    BaseStepExecution* step = ScriptNew<BaseStepExecution>();
    step->m_Owner = group;
    return step;
}

void BaseStepExecution::Reset()
{
    FieldingPhase::Reset();
    m_Data->Reset();
}

bool BaseStepExecution::Start(PlayAction* action, float clock)
{
    Deactivate();
    if (action == nullptr || !BaseStepIsLive(action->m_Holder))
        return false;
    FieldMover* runner = BaseStepRunnerAt(m_Owner, action->m_Target);
    // A forced runner is out at the base without a tag: no step against him.
    if (runner == nullptr || runner->m_Forced || runner->get_Player() == nullptr)
    {
        Deactivate();
        return false;
    }
    BaseStepData* data = m_Data;
    data->m_Unit = action->m_Holder;
    data->m_StartPoint = action->m_Holder->GetPosition();
    data->m_StartTime = action->m_ReleaseTime;
    data->m_EndTime = action->GetEndTime(clock);
    data->m_Base = action->m_Target;
    data->m_Runner = runner->get_Player();
    data->m_TargetPoint = MatchRandom::GetBasePosition(action->m_Target);
    m_Active = true;
    return true;
}

void BaseStepExecution::StartFor(FielderMotion* unit, int32_t base, int32_t runnerPosition, float startTime, float endTime)
{
    Deactivate();
    // A peer's values: a base or runner the field does not have, or times
    // that are not numbers, leave the phase reset.
    if (!BaseStepIsLive(unit) || base < 0 || base > 4 || runnerPosition < 10 || runnerPosition > 13 || !std::isfinite(startTime) ||
        !std::isfinite(endTime))
    {
        Reset();
        return;
    }
    MatchController* controller = m_Owner != nullptr ? m_Owner->get_Controller() : nullptr;
    BaseRunningLogic* running = controller != nullptr ? controller->get_BaseRunning() : nullptr;
    FieldMover* runner = running != nullptr ? running->GetRunner(runnerPosition) : nullptr;
    if (runner == nullptr)
    {
        Reset();
        return;
    }
    BaseStepData* data = m_Data;
    data->m_Unit = unit;
    data->m_StartPoint = unit->GetPosition();
    data->m_StartTime = startTime;
    data->m_EndTime = endTime;
    data->m_Base = base;
    data->m_Runner = runner->get_Player();
    data->m_TargetPoint = MatchRandom::GetBasePosition(base);
    m_Active = true;
}

bool BaseStepExecution::IsSameRunner()
{
    FieldMover* runner = BaseStepRunnerAt(m_Owner, m_Data->m_Base);
    return runner != nullptr && runner->get_Player() == m_Data->m_Runner;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BaseStepData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseStepData");
NUVEX_SCRIPT_FIELD(Game::BaseStepData, m_Unit);
NUVEX_SCRIPT_FIELD(Game::BaseStepData, m_Runner);
NUVEX_SCRIPT_CLASS(Game::BaseStepExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseStepExecution");
NUVEX_SCRIPT_FIELD(Game::BaseStepExecution, m_Data);
