#include "Game/Core/MatchLog.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingObjectArray* MatchLogNoArgs()
{
    return ScriptNewArray<ScriptingObject*>(0);
}
}  // namespace

namespace Game
{
void MatchLog::Info(ScriptingStringPtr text)
{
    GameLog::InfoFormat(text, MatchLogNoArgs());
}

void MatchLog::Warning(ScriptingStringPtr text)
{
    GameLog::WarningFormat(text, MatchLogNoArgs());
}

void MatchLog::Error(ScriptingStringPtr text)
{
    GameLog::Error(text);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchLog", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchLog, Info);
NUVEX_SCRIPT_METHOD(Game::MatchLog, Warning);
NUVEX_SCRIPT_METHOD(Game::MatchLog, Error);
