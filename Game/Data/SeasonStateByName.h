#pragma once
// The season state (SeasonState) as the stores below the season library
// hold it: made by its registered class name and set up for a mode, its
// registered operations called by name. The season library stands above
// the data and hub libraries, so they reach it only through the script
// runtime; without the season library in the program there is no state and
// every call does nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonStateByName
{
public:
    // A new season state set up with the mode and sub-mode (no mode object
    // or data source: the server feeds it); null without the class.
    static ScriptingObject* Create(int32_t mode, int32_t subMode);
    // Calls the state's registered method of that name with the arguments
    // (value types by address, references as they are); false when there is
    // no state or method, or the call raised.
    static bool Invoke(ScriptingObject* season, const char* name, void** args);
    // The state's integer setter of that name with the value.
    static bool SetInt(ScriptingObject* season, const char* name, int32_t value);
    // The result of the state's registered method of that name called with
    // the arguments: the object it returns, null when it returns none, or
    // there is no state or method, or the call raised.
    static ScriptingObject* Call(ScriptingObject* season, const char* name, void** args);
    // The state's object field of that name; null without state or field.
    static ScriptingObject* Field(ScriptingObject* season, const char* name);
};
}  // namespace Game
