#include "Game/Data/IntPair.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ScriptingStringPtr IntPair::ToText() const
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(m_First);
    args->Begin()[1] = ScriptBox(m_Second);
    return ScriptStringFormat("({0}, {1})", args);
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::IntPair, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntPair");
NUVEX_SCRIPT_FIELD(Game::IntPair, m_First);
NUVEX_SCRIPT_FIELD(Game::IntPair, m_Second);
NUVEX_SCRIPT_METHOD(Game::IntPair, get_First);
NUVEX_SCRIPT_METHOD(Game::IntPair, get_Second);
NUVEX_SCRIPT_METHOD(Game::IntPair, ToText);
NUVEX_SCRIPT_LIST(Game::IntPair);
