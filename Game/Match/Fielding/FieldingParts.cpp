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

void RunnerWatch::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingPhase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingPhase");
NUVEX_SCRIPT_FIELD(Game::FieldingPhase, m_Owner);
NUVEX_SCRIPT_CLASS(Game::RunnerWatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerWatch");
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Owner);
