#pragma once
// SendItem: one queued outgoing message before framing: its payload mode,
// opcode, raw payload (exactly the payload's length) and connection slot;
// the stream it is framed into is set when it is written out. Its sequence
// number is chosen only then.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
class SendItem : public ScriptingObject
{
public:
    int32_t m_Mode;
    uint16_t m_Opcode;
    ScriptingArrayOf<uint8_t>* m_Payload;
    int32_t m_Slot;
    ScriptingMemoryStream* m_Stream;

    // Mode 14, slot 5 (no slot).
    void Construct();
};

// NetEvent: one event the session hands out; a message event carries the
// opcode and the restored payload of one received frame.
enum class NetEventKind : int32_t
{
    ConnectResult = 0,
    Message = 1,
    Closed = 3
};

class NetEvent : public ScriptingObject
{
public:
    NetEventKind m_Kind;
    bool m_Success;
    int32_t m_Slot;
    uint16_t m_Opcode;
    ScriptingArrayOf<uint8_t>* m_Payload;

    void Construct();
};
}  // namespace Game
