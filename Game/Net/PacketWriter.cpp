#include "Game/Net/PacketWriter.h"
#include "Game/Core/GameLog.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
void PacketWriter::Construct(NetSession* session, ScriptingMemoryStream* stream)
{
    ScriptingObject::Construct();
    m_Session = session;
    m_Stream = stream;
    m_Mode = 14;
    if (stream != nullptr)
    {
        m_Writer = ScriptNew<ScriptingBinaryWriter>();
        m_Writer->Construct(stream);
    }
}

void PacketWriter::ConstructWithCapacity(NetSession* session, int32_t capacity)
{
    ScriptingMemoryStream* stream = ScriptNew<ScriptingMemoryStream>();
    stream->ConstructWithCapacity(capacity);
    Construct(session, stream);
}

void PacketWriter::SetHeader(uint16_t opcode, int32_t mode)
{
    m_Opcode = opcode;
    m_Mode = mode;
}

ScriptingBinaryWriter* PacketWriter::Writer()
{
    return ScriptNotNull(m_Writer);
}

void PacketWriter::Refuse(const char* what, int32_t length)
{
    m_Refused = true;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    (*args)[0] = ScriptingStringNew(what);
    (*args)[1] = ScriptBox(length);
    (*args)[2] = ScriptBox(static_cast<int32_t>(m_Opcode));
    GameLog::ErrorFormat(ScriptingStringNew("Packet refused: {0} of {1} is too long (opcode {2})"), args);
}

void PacketWriter::WriteBoolean(bool value) { Writer()->WriteBoolean(value); }
void PacketWriter::WriteByte(uint8_t value) { Writer()->WriteByte(value); }
void PacketWriter::WriteInt16(int16_t value) { Writer()->WriteInt16(value); }
void PacketWriter::WriteUInt16(uint16_t value) { Writer()->WriteUInt16(value); }
void PacketWriter::WriteInt32(int32_t value) { Writer()->WriteInt32(value); }
void PacketWriter::WriteUInt32(uint32_t value) { Writer()->WriteUInt32(value); }
void PacketWriter::WriteInt64(int64_t value) { Writer()->WriteInt64(value); }
void PacketWriter::WriteSingle(float value) { Writer()->WriteSingle(value); }
void PacketWriter::WriteDouble(double value) { Writer()->WriteDouble(value); }

void PacketWriter::WriteString(ScriptingStringPtr text)
{
    ScriptingBinaryWriter* writer = Writer();
    const int32_t length = text != nullptr ? ScriptingStringLength(text) : 0;
    if (length > kMaxStringLength)
    {
        Refuse("a text", length);
        return;
    }
    writer->WriteUInt16(static_cast<uint16_t>(2 * length));
    const char16_t* units = length > 0 ? ScriptingStringChars(text) : nullptr;
    for (int32_t i = 0; i < length; ++i)
        writer->WriteUInt16(static_cast<uint16_t>(units[i]));
}

void PacketWriter::WriteAsciiString(ScriptingStringPtr text)
{
    ScriptingBinaryWriter* writer = Writer();
    const int32_t length = text != nullptr ? ScriptingStringLength(text) : 0;
    if (length > kMaxAsciiStringLength)
    {
        Refuse("an ASCII text", length);
        return;
    }
    writer->WriteUInt16(static_cast<uint16_t>(length));
    const char16_t* units = length > 0 ? ScriptingStringChars(text) : nullptr;
    for (int32_t i = 0; i < length; ++i)
        writer->WriteByte(units[i] < 0x80 ? static_cast<uint8_t>(units[i]) : static_cast<uint8_t>('?'));
}

void PacketWriter::WriteGuid(ScriptingGuid id)
{
    ScriptingBinaryWriter* writer = Writer();
    writer->WriteInt32(id.a);
    writer->WriteInt16(id.b);
    writer->WriteInt16(id.c);
    writer->WriteRaw(id.d, sizeof(id.d));
}

bool PacketWriter::Send(int32_t slot, bool immediate)
{
    if (m_Session == nullptr || m_Stream == nullptr || m_Refused)
        return false;
    const int64_t position = m_Stream->get_Position();
    if (position > NetConnection::kMaxPayloadLength ||
        NetConnection::TransformedLength(m_Mode, static_cast<int32_t>(position)) > NetConnection::kMaxPayloadLength)
    {
        Refuse("a payload", static_cast<int32_t>(position));
        return false;
    }
    m_Length = static_cast<uint16_t>(position);
    return m_Session->Send(m_Opcode, m_Mode, m_Stream, m_Length, immediate, slot);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PacketWriter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketWriter");
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Session, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Writer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Stream, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Length, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Opcode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketWriter, m_Refused, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PacketWriter, static_cast<void (Game::PacketWriter::*)(Game::NetSession*, ScriptingMemoryStream*)>(&Game::PacketWriter::Construct));
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SetHeader);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, get_Opcode);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, set_Opcode);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, get_Mode);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, set_Mode);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, get_Length);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, get_Writer);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteBoolean);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteByte);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteInt16);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteUInt16);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteInt32);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteUInt32);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteInt64);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteSingle);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteDouble);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteString);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteAsciiString);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, WriteGuid);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SendSlot0);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SendSlot1);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SendSlot2);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SendSlot3);
NUVEX_SCRIPT_METHOD(Game::PacketWriter, SendSlot4);
