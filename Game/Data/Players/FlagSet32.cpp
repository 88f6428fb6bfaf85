#include "Game/Data/Players/FlagSet32.h"

namespace Game
{
FlagSet32::FlagSet32(ScriptingArrayOf<int32_t>* members)
{
    SetAll(members);
}

void FlagSet32::SetAll(ScriptingArrayOf<int32_t>* members)
{
    if (members == nullptr)
        return;
    for (int32_t i = 0; i < members->Length(); ++i)
        Set((*members)[i]);
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::FlagSet32, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlagSet32");
NUVEX_SCRIPT_FIELD(Game::FlagSet32, m_Bits, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, get_Bits);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, Set);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, SetAll);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, Clear);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, Reset);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, IsSet);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, get_Any);
NUVEX_SCRIPT_METHOD(Game::FlagSet32, Equals);
