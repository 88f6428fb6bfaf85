#pragma once
// The session's callback types, each a multicast delegate: chained targets
// run in the order they were added and share the arguments (one packet
// reader for a whole chain, so each target reads on where the previous one
// stopped); an exception of a target stops the chain and reaches the
// caller. Only the main thread invokes them.
//
// ConnectionCallback: what a request that opens a connection hands to
// NetSession.Connect, and the runner calls with the slot's connection
// result. ConnectionCallback2 takes the same record; nothing calls it.
// PacketHandler: the messages of slot 1 (and of any slot other than 2-4);
// PacketHandler2/3/4: the messages of slots 2, 3 and 4.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class PacketReader;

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

class ConnectionCallback2 : public ScriptingDelegate
{
public:
    void Invoke(ConnectionResult result) { InvokeEntries(result); }
};

class PacketHandler : public ScriptingDelegate
{
public:
    void Invoke(uint16_t opcode, PacketReader* reader) { InvokeEntries(opcode, reader); }
};

class PacketHandler2 : public ScriptingDelegate
{
public:
    void Invoke(uint16_t opcode, PacketReader* reader) { InvokeEntries(opcode, reader); }
};

class PacketHandler3 : public ScriptingDelegate
{
public:
    void Invoke(uint16_t opcode, PacketReader* reader) { InvokeEntries(opcode, reader); }
};

class PacketHandler4 : public ScriptingDelegate
{
public:
    void Invoke(uint16_t opcode, PacketReader* reader) { InvokeEntries(opcode, reader); }
};
}  // namespace Game
