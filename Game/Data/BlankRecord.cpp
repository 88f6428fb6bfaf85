#include "Game/Data/BlankRecord.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void BlankRecord::Construct()
{
    ScriptingObject::Construct();
    m_A = 0;
    m_B = 0;
    m_C = 0;
    m_D = 0;
    m_E = 0;
    m_Code = -1;
    m_Value = 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BlankRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BlankRecord");
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_A);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_B);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_C);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_D);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_E);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_Code);
NUVEX_SCRIPT_FIELD(Game::BlankRecord, m_Value);
