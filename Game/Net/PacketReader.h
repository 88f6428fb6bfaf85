#pragma once
// PacketReader: the typed fields of one received message's payload, read in
// wire order: numbers little-endian; texts as a 16-bit byte count followed
// by UTF-16LE (ReadString) or ASCII (ReadAsciiString) bytes. A read that
// needs more bytes than are left raises EndOfStreamException before it
// allocates anything. A reader made from no event has no stream: every read
// raises NullReferenceException. A UTF-16 text whose byte count is odd
// decodes its last byte as U+FFFD.
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptGuid.h"

class ScriptingBinaryReader;
class ScriptingMemoryStream;

namespace Game
{
class NetEvent;

class PacketReader : public ScriptingObject
{
public:
    uint16_t m_Opcode;
    int32_t m_Slot;
    ScriptingMemoryStream* m_Stream;
    ScriptingBinaryReader* m_Reader;

    static constexpr const char* kNoPayload = "The packet reader has no payload.";

    // Opcode, slot and payload of the event; with no event slot -1 and no
    // stream.
    void Construct(NetEvent* message);
    // As from no event.
    void Construct() { Construct(static_cast<NetEvent*>(nullptr)); }
    // Opcode 0, slot -1, over the array (ArgumentNullException for null).
    void ConstructOverBytes(ScriptingArrayOf<uint8_t>* payload);

    uint16_t get_Opcode() const { return m_Opcode; }
    int32_t get_Slot() const { return m_Slot; }
    int64_t get_Position();
    int64_t get_Length();
    bool get_IsAtEnd();

    bool ReadBoolean();
    uint8_t ReadByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // Shorter when the payload ends first.
    ScriptingArrayOf<uint8_t>* ReadBytes(int32_t count);
    ScriptingStringPtr ReadString();
    ScriptingStringPtr ReadAsciiString();
    // count bytes of UTF-16LE, cut at the first NUL, then trimmed of white
    // space at both ends.
    ScriptingStringPtr ReadFixedString(int32_t count);
    ScriptingGuid ReadGuid();

private:
    ScriptingBinaryReader* Reader();
    // EndOfStreamException unless count bytes are left.
    void Need(int64_t count);
};
}  // namespace Game
