#pragma once
// The connection callback of the session: what a request that opens a
// connection hands to NetSession.Connect, and the runner calls with the
// slot's connection result.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
// One connection result, passed by value: the success flag, a reference the
// runner leaves empty, the slot and a value the runner sets to 0.
struct ConnectionResult
{
    bool m_Success;
    ScriptingObject* m_Reference;
    int32_t m_Slot;
    int32_t m_Value;
};

class ConnectionCallback : public ScriptingDelegate
{
public:
    void Invoke(ConnectionResult result) { InvokeEntries(result); }
};
}  // namespace Game
