// Fuzz target: any bytes as what a game server connection delivers, cut
// into reads of sizes the input's first bytes choose, through the session's
// receive step (NetSession.ReceiveBytes) on an in-memory connection (AES
// under the fixed key of frame_reader/FrameReaderFuzzSetup.h). The events
// must be exactly those a plain walk over the whole stream with a second
// connection predicts, in order: every message up to the first incomplete
// or rejected frame (hello replies applied, a refusal ends the connection),
// a rejected frame one Closed event and nothing after it; the receive
// buffer never holds more than one partial frame.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "Game/Core/AppConfig.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/SessionEngineStandIns.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "fuzz/frame_reader/FrameReaderFuzzSetup.h"

namespace
{
constexpr int32_t kFrameStreamSlot = 2;

struct FrameStreamEvent
{
    Game::NetEventKind kind;
    bool success;
    uint16_t opcode;
    std::vector<uint8_t> payload;
};

// What the receive step must hand out for the whole stream.
std::vector<FrameStreamEvent> FrameStreamExpected(const uint8_t* data, int32_t size)
{
    std::vector<FrameStreamEvent> expected;
    Game::NetConnection* connection = ScriptNew<Game::NetConnection>();
    connection->Open(kFrameStreamSlot);
    int32_t offset = 0;
    for (;;)
    {
        const int32_t available = size - offset;
        if (available < 8 || (data[offset] | (data[offset + 1] << 8)) > available)
            return expected;
        uint16_t opcode = 0;
        uint16_t length = 0;
        ScriptingArrayOf<uint8_t>* payload = connection->ParseFrameBytes(data + offset, available, opcode, length);
        if (payload == nullptr)
        {
            expected.push_back({Game::NetEventKind::Closed, false, 0, {}});
            return expected;
        }
        offset += length;
        std::vector<uint8_t> bytes(payload->Begin(), payload->Begin() + payload->Length());
        if (opcode == 2)
        {
            if (bytes.size() < 5 || bytes[4] == 0)
            {
                expected.push_back({Game::NetEventKind::Closed, false, 0, {}});
                return expected;
            }
            expected.push_back({Game::NetEventKind::ConnectResult, true, 0, {}});
            continue;
        }
        expected.push_back({Game::NetEventKind::Message, true, opcode, std::move(bytes)});
    }
}

Game::NetSession* FrameStreamSession()
{
    static ScriptingGCHandle s_Handle = kScriptingGCHandleNone;
    if (s_Handle == kScriptingGCHandleNone)
    {
        NetTesting::SessionEngineStandIns::Install();
        Game::NetSession* session = ScriptNew<Game::NetSession>();
        s_Handle = ScriptingGCHandleNew(session, false);
    }
    auto* session = static_cast<Game::NetSession*>(ScriptingGCHandleGetTarget(s_Handle));
    session->Init();
    return session;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FrameReaderFuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    // The cut: a count of read sizes, those sizes (1 to 256 bytes each,
    // used in turn), then the stream.
    const size_t cuts = data[0] % 8;
    if (size < 1 + cuts)
        return 0;
    std::vector<int32_t> reads;
    for (size_t i = 0; i < cuts; ++i)
        reads.push_back(data[1 + i] + 1);
    const uint8_t* stream = data + 1 + cuts;
    const int32_t length = static_cast<int32_t>(size - 1 - cuts);
    const std::vector<FrameStreamEvent> expected = FrameStreamExpected(stream, length);

    Game::NetSession* session = FrameStreamSession();
    Game::NetConnection* connection = ScriptNew<Game::NetConnection>();
    connection->Open(kFrameStreamSlot);
    connection->m_State = Game::ConnectionState::HelloSent;
    (*session->m_Connections)[kFrameStreamSlot] = connection;

    std::vector<FrameStreamEvent> seen;
    int32_t offset = 0;
    for (size_t turn = 0; offset < length; ++turn)
    {
        int32_t count = reads.empty() ? length : reads[turn % reads.size()];
        if (count > length - offset)
            count = length - offset;
        session->ReceiveBytes(kFrameStreamSlot, stream + offset, count);
        offset += count;
        if (session->ReceiveBufferCount(kFrameStreamSlot) > 65535)
            abort();  // more than one partial frame kept
        while (Game::NetEvent* event = session->Poll(0.0f))
        {
            std::vector<uint8_t> bytes;
            if (event->m_Payload != nullptr)
                bytes.assign(event->m_Payload->Begin(), event->m_Payload->Begin() + event->m_Payload->Length());
            seen.push_back({event->m_Kind, event->m_Success, event->m_Opcode, std::move(bytes)});
        }
    }
    if (seen.size() != expected.size())
        abort();  // an event lost, or one after the connection ended
    for (size_t i = 0; i < seen.size(); ++i)
    {
        if (seen[i].kind != expected[i].kind || seen[i].success != expected[i].success || seen[i].opcode != expected[i].opcode ||
            seen[i].payload != expected[i].payload)
            abort();  // out of order or altered
    }
    return 0;
}
