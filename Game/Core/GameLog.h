#pragma once
// GameLog: the game's log calls. In this build their bodies do nothing (the
// arguments are still evaluated by the callers); callers never depend on
// them. Tests observe the calls through SetGameLogObserver.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
class GameLog : public ScriptingObject
{
public:
    static void Error(ScriptingStringPtr text);
    static void ErrorFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void WarningFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void Break();
    static void InfoFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void Info(ScriptingStringPtr text);
    static void Warning(ScriptingStringPtr text);
};

enum class GameLogKind
{
    Error,
    ErrorFormat,
    WarningFormat,
    Break,
    InfoFormat,
    Info,
    Warning
};

// Test seam: called with every log call (text or format, and the arguments)
// when installed; null (the default) leaves the bodies empty.
using GameLogObserver = void (*)(GameLogKind kind, ScriptingStringPtr text, ScriptingObjectArray* args);
void SetGameLogObserver(GameLogObserver observer);
}  // namespace Game
