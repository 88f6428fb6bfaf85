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

void FielderMotionPlanner::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingPhase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingPhase");
NUVEX_SCRIPT_FIELD(Game::FieldingPhase, m_Owner);
NUVEX_SCRIPT_CLASS(Game::CatchPlan, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchPlan");
NUVEX_SCRIPT_CLASS(Game::BallPickupExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallPickupExecution");
NUVEX_SCRIPT_CLASS(Game::RunnerWatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerWatch");
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Owner);
NUVEX_SCRIPT_CLASS(Game::FieldingCoverage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingCoverage");
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Owner);
NUVEX_SCRIPT_CLASS(Game::FielderMotionPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderMotionPlanner");
NUVEX_SCRIPT_FIELD(Game::FielderMotionPlanner, m_Owner);
