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

}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingPhase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingPhase");
NUVEX_SCRIPT_FIELD(Game::FieldingPhase, m_Owner);
