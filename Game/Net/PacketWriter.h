#pragma once
// PacketWriter: builds one outgoing message's payload and hands it to the
// session's send queues through a send variant, which names the connection
// slot. The encodings mirror PacketReader's.
//
// A text too long for its 16-bit count (32768 characters or more for
// WriteString, 65536 or more for WriteAsciiString) is refused: nothing is
// written, the writer is marked refused and its send variants answer false
// without queuing, so no later field is misread. So is a payload that
// would not fit a frame after its mode's transform.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptGuid.h"

class ScriptingBinaryWriter;
class ScriptingMemoryStream;

namespace Game
{
class NetSession;

class PacketWriter : public ScriptingObject
{
public:
    NetSession* m_Session;
    ScriptingBinaryWriter* m_Writer;
    ScriptingMemoryStream* m_Stream;
    uint16_t m_Length;
    uint16_t m_Opcode;
    int32_t m_Mode;
    bool m_Refused;

    static constexpr int32_t kMaxStringLength = 0x7FFF;
    static constexpr int32_t kMaxAsciiStringLength = 0xFFFF;

    // Mode 14, over the stream (no writer without one).
    void Construct(NetSession* session, ScriptingMemoryStream* stream);
    // Without session or stream: nothing can be written or sent.
    void Construct() { Construct(nullptr, nullptr); }
    // Mode 14, over a private expandable stream of that capacity.
    void ConstructWithCapacity(NetSession* session, int32_t capacity);

    void SetHeader(uint16_t opcode, int32_t mode);
    uint16_t get_Opcode() const { return m_Opcode; }
    void set_Opcode(uint16_t opcode) { m_Opcode = opcode; }
    int32_t get_Mode() const { return m_Mode; }
    void set_Mode(int32_t mode) { m_Mode = mode; }
    uint16_t get_Length() const { return m_Length; }
    ScriptingBinaryWriter* get_Writer() { return m_Writer; }
    bool get_Refused() const { return m_Refused; }

    void WriteBoolean(bool value);
    void WriteByte(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    // A null text is written as the empty text.
    void WriteString(ScriptingStringPtr text);
    void WriteAsciiString(ScriptingStringPtr text);
    void WriteGuid(ScriptingGuid id);

    bool SendSlot0(bool immediate) { return Send(0, immediate); }
    bool SendSlot1(bool immediate) { return Send(1, immediate); }
    bool SendSlot2(bool immediate) { return Send(2, immediate); }
    bool SendSlot3(bool immediate) { return Send(3, immediate); }
    bool SendSlot4(bool immediate) { return Send(4, immediate); }

private:
    ScriptingBinaryWriter* Writer();
    bool Send(int32_t slot, bool immediate);
    void Refuse(const char* what, int32_t length);
};
}  // namespace Game
