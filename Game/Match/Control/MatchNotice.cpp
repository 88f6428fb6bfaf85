#include "Game/Match/Control/MatchNotice.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
ResultCode MatchNotice::Start(int32_t value)
{
    return ModeSideRecords::InvokeStartHook(value);
}

void MatchNotice::Query()
{
    s_Set = s_Current != nullptr && s_Current->QueryMode();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchNotice");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchNotice, QueryMode);
NUVEX_SCRIPT_METHOD(Game::MatchNotice, Start);
NUVEX_SCRIPT_METHOD(Game::MatchNotice, Query);
NUVEX_SCRIPT_METHOD(Game::MatchNotice, IsSet);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchNotice, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchNotice, s_Set, kScriptingFieldPrivate);
