#include "Game/Net/PacketReader.h"
#include <cstring>
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptTextEncoding.h"

namespace Game
{
namespace
{
bool ReaderIsWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
}  // namespace

void PacketReader::Construct(NetEvent* message)
{
    ScriptingObject::Construct();
    m_Slot = -1;
    if (message == nullptr)
        return;
    m_Opcode = message->m_Opcode;
    m_Slot = message->m_Slot;
    if (message->m_Payload == nullptr)
        return;
    m_Stream = ScriptNew<ScriptingMemoryStream>();
    m_Stream->Construct(message->m_Payload);
    m_Reader = ScriptNew<ScriptingBinaryReader>();
    m_Reader->Construct(m_Stream);
}

void PacketReader::ConstructOverBytes(ScriptingArrayOf<uint8_t>* payload)
{
    ScriptingObject::Construct();
    m_Opcode = 0;
    m_Slot = -1;
    m_Stream = ScriptNew<ScriptingMemoryStream>();
    m_Stream->Construct(payload);
    m_Reader = ScriptNew<ScriptingBinaryReader>();
    m_Reader->Construct(m_Stream);
}

ScriptingBinaryReader* PacketReader::Reader()
{
    if (m_Reader == nullptr)
        ScriptingRaiseNullReferenceException("%s", kNoPayload);
    return m_Reader;
}

void PacketReader::Need(int64_t count)
{
    if (Reader()->Remaining() < count)
    {
        m_Stream->set_Position(m_Stream->get_Length());
        ScriptingRaiseCorlibException("System.IO", "EndOfStreamException", "Unable to read beyond the end of the stream.");
    }
}

int64_t PacketReader::get_Position()
{
    Reader();
    return m_Stream->get_Position();
}

int64_t PacketReader::get_Length()
{
    Reader();
    return m_Stream->get_Length();
}

bool PacketReader::get_IsAtEnd()
{
    return get_Position() == get_Length();
}

bool PacketReader::ReadBoolean() { return Reader()->ReadBoolean(); }
uint8_t PacketReader::ReadByte() { return Reader()->ReadByte(); }
int16_t PacketReader::ReadInt16() { return Reader()->ReadInt16(); }
uint16_t PacketReader::ReadUInt16() { return Reader()->ReadUInt16(); }
int32_t PacketReader::ReadInt32() { return Reader()->ReadInt32(); }
uint32_t PacketReader::ReadUInt32() { return Reader()->ReadUInt32(); }
int64_t PacketReader::ReadInt64() { return Reader()->ReadInt64(); }
float PacketReader::ReadSingle() { return Reader()->ReadSingle(); }
double PacketReader::ReadDouble() { return Reader()->ReadDouble(); }
ScriptingArrayOf<uint8_t>* PacketReader::ReadBytes(int32_t count) { return Reader()->ReadBytes(count); }

ScriptingStringPtr PacketReader::ReadString()
{
    const uint16_t count = Reader()->ReadUInt16();
    if (count == 0)
        return ScriptingStringNew("");
    Need(count);
    const uint8_t* at = m_Stream->m_Buffer->Begin() + m_Stream->get_Position();
    ScriptingStringPtr text = ScriptUnicodeGetString(at, count);
    m_Stream->set_Position(m_Stream->get_Position() + count);
    return text;
}

ScriptingStringPtr PacketReader::ReadAsciiString()
{
    const uint16_t count = Reader()->ReadUInt16();
    Need(count);
    const uint8_t* at = m_Stream->m_Buffer->Begin() + m_Stream->get_Position();
    ScriptingStringPtr text = ScriptAsciiGetString(at, count);
    m_Stream->set_Position(m_Stream->get_Position() + count);
    return text;
}

ScriptingStringPtr PacketReader::ReadFixedString(int32_t count)
{
    if (count < 0)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Non-negative number required.");
    Need(count);
    const uint8_t* at = m_Stream->m_Buffer->Begin() + m_Stream->get_Position();
    ScriptingStringPtr decoded = ScriptUnicodeGetString(at, static_cast<size_t>(count));
    m_Stream->set_Position(m_Stream->get_Position() + count);
    const char16_t* units = ScriptingStringChars(decoded);
    int32_t end = ScriptingStringLength(decoded);
    for (int32_t i = 0; i < end; ++i)
    {
        if (units[i] == u'\0')
        {
            end = i;
            break;
        }
    }
    int32_t begin = 0;
    while (begin < end && ReaderIsWhiteSpace(units[begin]))
        ++begin;
    while (end > begin && ReaderIsWhiteSpace(units[end - 1]))
        --end;
    return ScriptingStringNewUTF16(units + begin, end - begin);
}

ScriptingGuid PacketReader::ReadGuid()
{
    Need(16);
    uint8_t bytes[16];
    Reader()->ReadExact(bytes, sizeof(bytes));
    ScriptingGuid id{};
    id.a = static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
    id.b = static_cast<int16_t>(bytes[4] | (bytes[5] << 8));
    id.c = static_cast<int16_t>(bytes[6] | (bytes[7] << 8));
    std::memcpy(id.d, bytes + 8, 8);
    return id;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PacketReader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketReader");
NUVEX_SCRIPT_FIELD(Game::PacketReader, m_Opcode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketReader, m_Slot, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketReader, m_Stream, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketReader, m_Reader, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PacketReader, static_cast<void (Game::PacketReader::*)(Game::NetEvent*)>(&Game::PacketReader::Construct));
NUVEX_SCRIPT_METHOD(Game::PacketReader, get_Opcode);
NUVEX_SCRIPT_METHOD(Game::PacketReader, get_Slot);
NUVEX_SCRIPT_METHOD(Game::PacketReader, get_Position);
NUVEX_SCRIPT_METHOD(Game::PacketReader, get_Length);
NUVEX_SCRIPT_METHOD(Game::PacketReader, get_IsAtEnd);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadBoolean);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadByte);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadInt16);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadUInt16);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadInt32);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadUInt32);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadInt64);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadSingle);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadDouble);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadBytes);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadString);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadAsciiString);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadFixedString);
NUVEX_SCRIPT_METHOD(Game::PacketReader, ReadGuid);
