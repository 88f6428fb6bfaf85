#pragma once
// ChoiceCallback: what a two-choice popup calls with the user's choice (0
// or 1; a popup closed otherwise may pass another value).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class ChoiceCallback : public ScriptingDelegate
{
public:
    void Invoke(int32_t choice) { InvokeEntries(choice); }
};
}  // namespace Game
