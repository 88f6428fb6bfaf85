#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void FieldingPhase::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void FieldingPhase::Reset()
{
    m_Active = false;
    m_Done = false;
}

void CatchPlan::Reset()
{
    FieldingPhase::Reset();
    m_Caught = false;
    m_HasCatchWindow = false;
    m_CatchPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_IsSet = false;
}

void CatchPlan::Set(int32_t activeCode, int32_t ballId, int32_t code1, int32_t code2, int32_t code3, int32_t code4, bool flag1,
                    const float* values, bool flag2, int32_t fielderKey)
{
    m_ActiveCode = activeCode;
    m_BallId = ballId;
    m_Code1 = code1;
    m_Code2 = code2;
    m_Code3 = code3;
    m_Code4 = code4;
    m_Flag1 = flag1;
    for (int32_t i = 0; i < 8; ++i)
        m_Values[i] = values[i];
    m_Flag2 = flag2;
    m_FielderKey = fielderKey;
    m_IsSet = true;
}

void ThrowReception::Reset()
{
    FieldingPhase::Reset();
    m_TargetBase = 0;
}

void RunnerWatch::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void FieldingCoverage::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void ThrowPlanner::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void FielderMotionPlanner::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingPhase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingPhase");
NUVEX_SCRIPT_FIELD(Game::FieldingPhase, m_Owner);
NUVEX_SCRIPT_CLASS(Game::CatchPlan, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchPlan");
NUVEX_SCRIPT_CLASS(Game::ThrowFlight, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowFlight");
NUVEX_SCRIPT_CLASS(Game::ThrowReception, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowReception");
NUVEX_SCRIPT_CLASS(Game::BaseStepExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseStepExecution");
NUVEX_SCRIPT_CLASS(Game::BallCarryExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallCarryExecution");
NUVEX_SCRIPT_CLASS(Game::BallPickupExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallPickupExecution");
NUVEX_SCRIPT_CLASS(Game::RunnerWatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerWatch");
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Owner);
NUVEX_SCRIPT_CLASS(Game::FieldingCoverage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingCoverage");
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Owner);
NUVEX_SCRIPT_CLASS(Game::ThrowPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowPlanner");
NUVEX_SCRIPT_FIELD(Game::ThrowPlanner, m_Owner);
NUVEX_SCRIPT_CLASS(Game::FielderMotionPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderMotionPlanner");
NUVEX_SCRIPT_FIELD(Game::FielderMotionPlanner, m_Owner);
