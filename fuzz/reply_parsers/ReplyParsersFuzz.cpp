// Fuzz target: any bytes as one received reply: a 16-bit opcode (little
// endian) naming the reply whose parser runs (any other number picks one
// of the table's parsers by its remainder), a slot byte
// and the payload. The parser runs on the payload against fresh stores:
// only the reader's end-of-data error (a managed error) may come out, and
// the parser ends its request's pending mark and wait indicator whatever
// the payload holds (a notice ends neither, the name check's reply only the
// mark).
#include <cstdint>
#include <cstdlib>
#include "Game/Net/PendingRequestSet.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Threads/Thread.h"
#include "fuzz/reply_parsers/ReplyParserTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    constexpr size_t count = sizeof(ReplyParsersFuzz::kParsers) / sizeof(ReplyParsersFuzz::kParsers[0]);
    const uint16_t chosen = static_cast<uint16_t>(data[0] | (data[1] << 8));
    const ReplyParsersFuzz::Entry* found = &ReplyParsersFuzz::kParsers[chosen % count];
    for (const ReplyParsersFuzz::Entry& candidate : ReplyParsersFuzz::kParsers)
        if (candidate.opcode == chosen)
            found = &candidate;
    const ReplyParsersFuzz::Entry& entry = *found;
    auto* payload = ScriptNewArray<uint8_t>(static_cast<int>(size - 3));
    for (size_t i = 3; i < size; ++i)
        payload->Begin()[i - 3] = data[i];
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(payload);
    reader->m_Opcode = entry.opcode;
    reader->m_Slot = static_cast<int8_t>(data[2]);
    Game::RecordingGameUi ui;
    Game::SetGameUi(&ui);
    Game::PendingRequestSet::Clear1();
    if (entry.ends != ReplyParsersFuzz::Ends::SharedReader)
        Game::PendingRequestSet::Begin1(static_cast<uint16_t>(entry.opcode - 1));
    try
    {
        entry.parse(reader);
    }
    catch (const ScriptingManagedException&)
    {
        // A payload shorter than its fields: the dispatcher logs it.
    }
    Game::SetGameUi(nullptr);
    using ReplyParsersFuzz::Ends;
    const bool pending = Game::PendingRequestSet::IsPending1(static_cast<uint16_t>(entry.opcode - 1));
    if (entry.ends != Ends::SharedReader && (pending != (entry.ends == Ends::Nothing) || ui.WaitCount() != (entry.ends == Ends::MarkAndIndicator ? -1 : 0)))
        abort();  // the mark and the indicator end before anything is read
    if (entry.ends == ReplyParsersFuzz::Ends::SharedReader && (Game::PendingRequestSet::GetCount(1) != 0 || ui.WaitCount() != 0))
        abort();  // a shared reader touches neither
    if (reader->get_Position() > reader->get_Length())
        abort();
    return 0;
}
