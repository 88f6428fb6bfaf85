#pragma once
// The small records the session keeps per connection slot: the endpoint a
// slot connects to, and the resume ticket the server hands out for a slot.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// A host name or dotted address, and a port.
class ServerEndpoint : public ScriptingObject
{
public:
    ScriptingStringPtr m_Host;
    uint16_t m_Port;

    ScriptingStringPtr get_Host() const { return m_Host; }
    uint16_t get_Port() const { return m_Port; }
};

// Two values the server hands out per slot; the client sends them back
// when it resumes the slot after a reconnect.
class ResumeTicket : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;
};
}  // namespace Game
