// Fuzz target: any bytes as one reply that no screen took: the first two
// bytes pick an opcode of the dispatch table (an opcode of the table as
// itself, any other number by its remainder), the rest is its payload,
// through ResponseHandlers.Dispatch over the recording UI seam. Only the
// reader's end-of-data error may come out; a reply that raises shows
// nothing; no reply sends a request but the mission list that a mission
// claim or renewal sends and a purchase's book reload; the reader never
// passes its end.
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Threads/Thread.h"

namespace
{
std::vector<uint16_t> ReplyDispatchOpcodes()
{
    return std::vector<uint16_t>(NetTesting::DispatchedOpcodes().begin(), NetTesting::DispatchedOpcodes().end());
}

// The handlers with a follow-up request, the purchase's reload of the
// upgrade book (7022) and the user list fetched again after 8119 (8102),
// queue it on a session ready to queue.
constexpr uint16_t kReplyDispatchReloads = 8303;
constexpr uint16_t kReplyDispatchRefetches = 8119;
void ReplyDispatchReadySession()
{
    Game::NetSession* session = Game::NetSession::get_Instance();
    session->m_Connections = ScriptNewArray<Game::NetConnection*>(Game::NetSession::kSlotCount);
    session->m_HeldQueue = ScriptListNew<Game::SendItem*>(0);
    session->m_ImmediateQueue = ScriptListNew<Game::SendItem*>(0);
    ScriptingMemoryStream* buffer = ScriptNew<ScriptingMemoryStream>();
    buffer->ConstructWithCapacity(Game::NetSession::kBufferSize);
    session->m_SendBuffer = buffer;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const std::vector<uint16_t> s_Opcodes = ReplyDispatchOpcodes();
    const uint16_t chosen = static_cast<uint16_t>(data[0] | (data[1] << 8));
    const uint16_t opcode = NetTesting::DispatchedOpcodes().count(chosen) != 0 ? chosen : s_Opcodes[chosen % s_Opcodes.size()];
    auto* payload = ScriptNewArray<uint8_t>(static_cast<int>(size - 2));
    for (size_t i = 2; i < size; ++i)
        payload->Begin()[i - 2] = data[i];
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(payload);
    reader->m_Opcode = opcode;
    reader->m_Slot = 1;
    Game::RecordingGameUi ui;
    Game::SetGameUi(&ui);
    Game::PendingRequestSet::Clear1();
    if (opcode == kReplyDispatchReloads || opcode == kReplyDispatchRefetches)
        ReplyDispatchReadySession();
    bool raised = false;
    try
    {
        Game::ResponseHandlers::get_Instance()->Dispatch(opcode, reader);
    }
    catch (const ScriptingManagedException&)
    {
        raised = true;  // a reply shorter than its fields: the runner logs it
    }
    Game::SetGameUi(nullptr);
    if (raised)
        for (const std::string& call : ui.Calls())
            if (call.rfind("MessagePopup", 0) == 0 || call.rfind("ShowText", 0) == 0)
                abort();  // a reply that failed to read changes nothing the user sees
    // No handler reaches for the session (none sends a request), but for
    // the mission claim and renewal replies, which reload the mission book
    // with its list request, the purchase, which reloads the book, and the
    // user list's refetch, and the match server address (7213), which points
    // slot 2 at the server it names; the next input starts without a
    // session again.
    if (Game::NetSession::s_Instance != nullptr && opcode != 8003 && opcode != 8005 && opcode != kReplyDispatchReloads
        && opcode != kReplyDispatchRefetches && opcode != 7213)
        abort();
    Game::NetSession::s_Instance = nullptr;
    if (reader->get_Position() > reader->get_Length())
        abort();
    return 0;
}
