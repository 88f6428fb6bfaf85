#include "Game/Match/Actors/TeamPlayMark.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TeamPlayMark::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void TeamPlayMark::Reset()
{
    m_Code = kDefaultCode;
    m_Point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Flag = false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamPlayMark, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamPlayMark");
NUVEX_SCRIPT_FIELD(Game::TeamPlayMark, m_Code);
NUVEX_SCRIPT_FIELD(Game::TeamPlayMark, m_Point);
NUVEX_SCRIPT_FIELD(Game::TeamPlayMark, m_Flag);
NUVEX_SCRIPT_METHOD(Game::TeamPlayMark, Reset);
