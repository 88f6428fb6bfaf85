#include "Game/Data/KindLinkRow.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void KindLinkRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kValueCount);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::KindLinkRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KindLinkRow");
NUVEX_SCRIPT_FIELD(Game::KindLinkRow, m_Link);
NUVEX_SCRIPT_FIELD(Game::KindLinkRow, m_KindCode);
NUVEX_SCRIPT_FIELD(Game::KindLinkRow, m_Values);
NUVEX_SCRIPT_METHOD(Game::KindLinkRow, get_KindCode);
NUVEX_SCRIPT_METHOD(Game::KindLinkRow, IsKindRange10);
NUVEX_SCRIPT_METHOD(Game::KindLinkRow, IsKindRange20);
NUVEX_SCRIPT_METHOD(Game::KindLinkRow, get_HasLink);
