// Fuzz target: any bytes as what a connection received: frames taken off
// the front one after another by NetConnection.ParseFrame (every payload
// mode, the fixed key of the set-up), until one is incomplete; then every
// packet reader read over each restored payload, one kind at a time to the
// end and in an order the payload's own bytes choose. Reads may only fail
// with the end-of-data error, and never move past the payload's end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "Game/Net/NetConnection.h"
#include "Game/Net/PacketReader.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "fuzz/frame_reader/FrameReaderFuzzSetup.h"

namespace
{
constexpr int kFrameReaderReadKinds = 16;

void FrameReaderOneRead(Game::PacketReader* reader, int kind, uint8_t argument)
{
    switch (kind)
    {
        case 0: reader->ReadBoolean(); break;
        case 1: reader->ReadByte(); break;
        case 2: reader->ReadInt16(); break;
        case 3: reader->ReadUInt16(); break;
        case 4: reader->ReadInt32(); break;
        case 5: reader->ReadUInt32(); break;
        case 6: reader->ReadInt64(); break;
        case 7: reader->ReadSingle(); break;
        case 8: reader->ReadDouble(); break;
        case 9: reader->ReadBytes(argument); break;
        case 10: reader->ReadString(); break;
        case 11: reader->ReadAsciiString(); break;
        case 12: reader->ReadFixedString(argument); break;
        case 13: reader->ReadGuid(); break;
        case 14: reader->ReadFixedString(argument & 1 ? 3 : 64); break;
        default: reader->get_IsAtEnd(); reader->ReadBytes(1); break;
    }
}

// False when the read ended the walk (end of data).
bool FrameReaderStep(Game::PacketReader* reader, int kind, uint8_t argument)
{
    const int64_t before = reader->get_Position();
    try
    {
        FrameReaderOneRead(reader, kind, argument);
    }
    catch (const ScriptingManagedException& e)
    {
        if (ScriptingObjectGetClass(e.GetException()) != ScriptingClassFromName("mscorlib.dll", "System.IO", "EndOfStreamException"))
            abort();  // only the end-of-data error may come out of a read
        if (reader->get_Position() > reader->get_Length())
            abort();
        return false;
    }
    if (reader->get_Position() > reader->get_Length() || reader->get_Position() < before)
        abort();  // reads stay inside the payload and move forward
    return !reader->get_IsAtEnd();
}

void FrameReaderWalk(ScriptingArrayOf<uint8_t>* payload)
{
    for (int kind = 0; kind < kFrameReaderReadKinds; ++kind)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(payload);
        for (int guard = 0; guard < 70000 && FrameReaderStep(reader, kind, static_cast<uint8_t>(guard)); ++guard)
        {
        }
    }
    Game::PacketReader* mixed = ScriptNew<Game::PacketReader>();
    mixed->ConstructOverBytes(payload);
    const int32_t length = payload->Length();
    for (int32_t i = 0; i < length && i < 4096; ++i)
    {
        const uint8_t choice = (*payload)[i];
        if (!FrameReaderStep(mixed, choice % kFrameReaderReadKinds, static_cast<uint8_t>(choice >> 2)))
            break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FrameReaderFuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Game::NetConnection* connection = ScriptNew<Game::NetConnection>();
    connection->Open(1);
    auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(size));
    if (size > 0)
        std::memcpy(bytes->Begin(), data, size);
    int32_t offset = 0;
    while (offset < static_cast<int32_t>(size))
    {
        const int32_t available = static_cast<int32_t>(size) - offset;
        const int32_t sequenceBefore = connection->get_ReceiveSequence();
        uint16_t opcode = 0;
        uint16_t length = 0;
        ScriptingArrayOf<uint8_t>* payload = connection->ParseFrameBytes(bytes->Begin() + offset, available, opcode, length);
        if (payload == nullptr && (available < 8 || length > available))
        {
            if (connection->get_ReceiveSequence() != sequenceBefore)
                abort();  // an incomplete frame moves no counter
            break;
        }
        if (length < 8 || length > available)
            abort();  // a taken frame always steps over at least its header
        const int32_t sequence = connection->get_ReceiveSequence();
        if (sequence < 1 || sequence > 200)
            abort();
        if (payload != nullptr)
            FrameReaderWalk(payload);
        offset += length;
    }
    return 0;
}
