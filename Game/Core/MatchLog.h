#pragma once
// MatchLog: the match code's log calls, forwarded to the game log's three
// levels. The text goes over as the format with an empty argument array.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchLog : public ScriptingObject
{
public:
    static void Info(ScriptingStringPtr text);
    static void Warning(ScriptingStringPtr text);
    static void Error(ScriptingStringPtr text);
};
}  // namespace Game
