#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"

using Game::ConnectionState;
using Game::NetConnection;
using Game::NetEvent;
using Game::NetEventKind;
using Game::NetSession;
using NetTesting::GameServer;
using NetTesting::GameServerOptions;
using NetTesting::ReceivedFrame;
using NetTesting::ServerBatch;
using NetTesting::ServerFault;
using NetTesting::ServerFrame;
using NetTesting::SessionEngineStandIns;
using NetTesting::SessionFixture;
using NetTesting::WriteStyle;

namespace
{
using Bytes = std::vector<uint8_t>;

ServerFrame SessionReply(uint16_t opcode, Bytes payload, uint8_t mode = 14, ServerFault fault = ServerFault::None)
{
    ServerFrame frame;
    frame.opcode = opcode;
    frame.mode = mode;
    frame.payload = std::move(payload);
    frame.fault = fault;
    return frame;
}

ServerBatch SessionBatch(std::vector<ServerFrame> frames, WriteStyle style = WriteStyle::Separate, size_t at = 0)
{
    ServerBatch batch;
    batch.frames = std::move(frames);
    batch.style = style;
    batch.at = at;
    return batch;
}

// Queues a plain request with a payload on a slot (held queue unless
// immediate).
void SessionRequest(NetSession* session, uint16_t opcode, const Bytes& payload, int32_t slot, bool immediate = false, int32_t mode = 14)
{
    Game::PacketWriter* writer = session->CreatePacket(opcode, mode);
    for (uint8_t byte : payload)
        writer->WriteByte(byte);
    bool sent = false;
    switch (slot)
    {
        case 0: sent = writer->SendSlot0(immediate); break;
        case 1: sent = writer->SendSlot1(immediate); break;
        case 2: sent = writer->SendSlot2(immediate); break;
        case 3: sent = writer->SendSlot3(immediate); break;
        default: sent = writer->SendSlot4(immediate); break;
    }
    ASSERT_TRUE(sent);
}

std::vector<ReceivedFrame> SessionFramesWith(GameServer& server, uint16_t opcode)
{
    std::vector<ReceivedFrame> found;
    for (const ReceivedFrame& frame : server.Frames())
        if (frame.opcode == opcode)
            found.push_back(frame);
    return found;
}

// An in-memory connection in the slot, Ready, without a socket.
NetConnection* SessionInMemory(NetSession* session, int32_t slot)
{
    NetConnection* connection = ScriptNew<NetConnection>();
    connection->Open(slot);
    connection->m_State = ConnectionState::Ready;
    (*session->m_Connections)[slot] = connection;
    return connection;
}

void SessionFeed(NetSession* session, int32_t slot, const Bytes& bytes)
{
    session->ReceiveBytes(slot, bytes.data(), static_cast<int32_t>(bytes.size()));
}

std::vector<NetTesting::SeenEvent> SessionDrain(NetSession* session)
{
    std::vector<NetTesting::SeenEvent> seen;
    while (session->EventCount() > 0)
        seen.push_back(NetTesting::Seen(session->Poll(1.0f)));
    return seen;
}

class NetSessionTest : public SessionFixture
{
};
}  // namespace

// --- Set-up --------------------------------------------------------------------

TEST_F(NetSessionTest, InitCreatesTheRunnerOnceAndKeepsEndpointsAndTheHeldQueue)
{
    // The runner attaches the request watchdog to its object when set up.
    EXPECT_EQ((std::vector<std::string>{"CreateGameObject NetSession", "AddComponent NetRunner", "DontDestroyOnLoad GameObject", "AddComponent RequestWatchdog"}),
              SessionEngineStandIns::Get().events);
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->get_Session(), m_Session);

    m_Session->SetEndpoint(2, ScriptingStringNew("example.invalid"), 7000);
    SessionRequest(m_Session, 7000, {1}, 1, false);
    SessionRequest(m_Session, 8, {1}, 1, true);
    m_Session->SetHeld(1, true);
    m_Session->SetResumeTicket(1, 5, 6);
    m_Session->Init();

    EXPECT_EQ(SessionEngineStandIns::Get().events.size(), 4u) << "an existing runner is found, not made again";
    EXPECT_EQ(m_Session->get_Runner(), runner);
    Game::ServerEndpoint* endpoint = nullptr;
    ASSERT_TRUE(m_Session->TryGetEndpoint(2, endpoint));
    EXPECT_EQ(ScriptingStringToUtf8(endpoint->get_Host()), "example.invalid");
    EXPECT_EQ(m_Session->HeldQueueCount(), 1) << "the held queue survives";
    EXPECT_EQ(m_Session->ImmediateCount(), 0) << "the immediate queue does not";
    EXPECT_FALSE(m_Session->IsHeld(1));
    Game::ResumeTicket* ticket = nullptr;
    EXPECT_FALSE(m_Session->TryGetResumeTicket(1, ticket));
}

TEST_F(NetSessionTest, AddressToTextPutsTheLowestByteFirst)
{
    struct Case
    {
        uint32_t address;
        const char* text;
    };
    const Case cases[] = {
        {0x0100007Fu, "127.0.0.1"},
        {0x0101A8C0u, "192.168.1.1"},
        {0u, "0.0.0.0"},
        {0xFFFFFFFFu, "255.255.255.255"},
        {0x04030201u, "1.2.3.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptingStringToUtf8(NetSession::AddressToText(c.address)), c.text) << c.address;
    m_Session->SetEndpointAddress(3, 0x0100007Fu, 9000);
    Game::ServerEndpoint* endpoint = nullptr;
    ASSERT_TRUE(m_Session->TryGetEndpoint(3, endpoint));
    EXPECT_EQ(ScriptingStringToUtf8(endpoint->get_Host()), "127.0.0.1");
    EXPECT_EQ(endpoint->get_Port(), 9000);
}

TEST_F(NetSessionTest, LookupAndAccessorsAnswerPlainValues)
{
    EXPECT_EQ(ScriptingStringToUtf8(NetSession::ResolveHost(ScriptingStringNew("127.0.0.1"))), "127.0.0.1");
    EXPECT_EQ(ScriptingStringToUtf8(NetSession::ResolveHost(ScriptingStringNew("no-such-host.invalid"))), "");
    EXPECT_FALSE(m_Session->IsConnected(3));
    EXPECT_EQ(NetTesting::Raised([&] { m_Session->GetClient(3); }), "NullReferenceException");
    EXPECT_EQ(NetTesting::Raised([&] { m_Session->GetStream(3); }), "NullReferenceException");
    m_Session->SetResumeTicket(2, 7, 8);
    m_Session->SetResumeTicket(2, 9, 10);
    Game::ResumeTicket* ticket = nullptr;
    ASSERT_TRUE(m_Session->TryGetResumeTicket(2, ticket));
    EXPECT_EQ(ticket->m_First, 9);
    EXPECT_EQ(ticket->m_Second, 10);
}

// --- Connect and the hello -----------------------------------------------------

TEST_F(NetSessionTest, ConnectFailuresAreConnectResultsFalseAndNoEndpointIsNothing)
{
    m_Session->Connect(nullptr, 2);
    EXPECT_EQ(m_Session->EventCount(), 0) << "without an endpoint nothing happens";
    EXPECT_EQ(m_Session->GetConnection(2), nullptr);

    m_Session->SetEndpointAndConnect(2, ScriptingStringNew("no-such-host.invalid"), 7000, nullptr);
    NetEvent* failed = m_Session->Poll(1.0f);
    ASSERT_NE(failed, nullptr) << "a failed lookup answers at once";
    EXPECT_EQ(failed->m_Kind, NetEventKind::ConnectResult);
    EXPECT_FALSE(failed->m_Success);
    EXPECT_EQ(failed->m_Slot, 2);
    EXPECT_EQ(m_Session->GetConnection(2), nullptr);

    // A port nothing listens on: the worker's completion reports it.
    GameServer& server = StartServer();
    const uint16_t port = server.Port();
    server.Stop();
    m_Session->SetEndpointAndConnect(1, ScriptingStringNew("127.0.0.1"), port, nullptr);
    NetEvent* refused = PollForEvent();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->m_Kind, NetEventKind::ConnectResult);
    EXPECT_FALSE(refused->m_Success);
    ASSERT_NE(m_Session->GetConnection(1), nullptr) << "the failed connection stays in its slot, closed";
    EXPECT_EQ(m_Session->GetConnection(1)->get_State(), ConnectionState::Disconnected);
}

TEST_F(NetSessionTest, TheHelloCarriesTheIdentifierAndTheKeyAndTheReplyMakesTheSlotReady)
{
    GameServerOptions options;
    options.helloValue = -12345;
    options.acceptByte = 2;  // any non-zero byte accepts
    GameServer& server = StartServer(options);
    NetEvent* result = Connect(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_Kind, NetEventKind::ConnectResult);
    EXPECT_TRUE(result->m_Success);
    EXPECT_EQ(result->m_Slot, 1);
    EXPECT_EQ(m_Session->GetConnection(1)->get_State(), ConnectionState::Ready);
    EXPECT_EQ(m_Session->GetHelloValue(1), -12345);
    EXPECT_TRUE(m_Session->IsConnected(1));
    EXPECT_EQ(m_Session->GetClient(1)->get_ReceiveTimeout(), 1000);
    EXPECT_EQ(m_Session->GetClient(1)->get_SendTimeout(), 1000);

    ASSERT_TRUE(server.WaitForHellos(1));
    std::vector<ReceivedFrame> hellos = SessionFramesWith(server, 1);
    ASSERT_EQ(hellos.size(), 1u);
    const Bytes& hello = hellos[0].payload;
    ASSERT_EQ(hello.size(), 33u);
    EXPECT_EQ(hellos[0].mode, 14);
    EXPECT_EQ(hellos[0].sequence, 1) << "the hello is the connection's first frame";
    // 0f8fad5b-d9cb-469f-a165-70867728950e in the GUID byte layout.
    const Bytes guid = {0x5b, 0xad, 0x8f, 0x0f, 0xcb, 0xd9, 0x9f, 0x46, 0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e};
    EXPECT_EQ(Bytes(hello.begin(), hello.begin() + 16), guid);
    EXPECT_EQ(hello[16], 0);
    EXPECT_EQ(Bytes(hello.begin() + 17, hello.end()), NetTesting::ToVector(m_Session->GetConnection(1)->Key()));
    EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
}

TEST_F(NetSessionTest, TheConnectCompletionWaitsInTheHandOverForTheNextPoll)
{
    GameServer& server = StartServer();
    m_Session->SetEndpointAndConnect(1, ScriptingStringNew("127.0.0.1"), server.Port(), nullptr);
    NetConnection* connection = m_Session->GetConnection(1);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(server.WaitForConnections(1));
    // The worker has connected and handed its result over; nothing of the
    // session has moved yet.
    ASSERT_TRUE(NetTesting::SpinUntil([&] { return __atomic_load_n(&m_Session->m_CompletionsWaiting, __ATOMIC_ACQUIRE); }));
    EXPECT_EQ(connection->get_State(), ConnectionState::Disconnected);
    EXPECT_EQ(m_Session->ImmediateCount(), 0) << "no hello before the poll";
    EXPECT_EQ(m_Session->EventCount(), 0);
    EXPECT_TRUE(server.Frames().empty());
    m_Session->Poll(1.0f);
    EXPECT_NE(connection->get_State(), ConnectionState::Disconnected) << "the poll completed the connect";
    ASSERT_TRUE(server.WaitForHellos(1)) << "and wrote the hello in the same poll";
}

TEST_F(NetSessionTest, RefusedAndShortHelloRepliesCloseTheSlot)
{
    struct Case
    {
        const char* what;
        bool replace;
        Bytes reply;
        uint8_t accept;
    };
    const Case cases[] = {
        {"accept byte 0", false, {}, 0},
        {"a reply of four bytes", true, {1, 0, 0, 0}, 1},
        {"a reply of one byte", true, {1}, 1},
    };
    for (const Case& c : cases)
    {
        GameServerOptions options;
        options.acceptByte = c.accept;
        options.replaceHelloReply = c.replace;
        options.helloReplyPayload = c.reply;
        StartServer(options);
        NetEvent* event = Connect(1);
        ASSERT_NE(event, nullptr) << c.what;
        EXPECT_EQ(event->m_Kind, NetEventKind::Closed) << c.what;
        EXPECT_FALSE(event->m_Success) << c.what;
        EXPECT_EQ(m_Session->GetConnection(1), nullptr) << c.what << ": the Closed event empties the slot";
    }
}

TEST_F(NetSessionTest, AProtocolIdentifierThatIsNoGuidFailsTheConnect)
{
    NetTesting::UseHelloGuid("not-a-guid");
    StartServer();
    NetEvent* event = Connect(1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::ConnectResult);
    EXPECT_FALSE(event->m_Success);
    EXPECT_EQ(m_Session->GetConnection(1)->get_State(), ConnectionState::Disconnected);
}

TEST_F(NetSessionTest, ConnectOnABusySlotClosesTheOldConnectionWhoseCompletionReportsFalse)
{
    StartServer();
    m_Session->SetEndpoint(1, ScriptingStringNew("127.0.0.1"), m_Server->Port());
    m_Session->Connect(nullptr, 1);
    NetConnection* first = m_Session->GetConnection(1);
    m_Session->Connect(nullptr, 1);
    NetConnection* second = m_Session->GetConnection(1);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->get_State(), ConnectionState::Disconnected);
    ASSERT_TRUE(PollUntil([&] { return m_Events.size() >= 2; }));
    // The two completions race; the old one reports false whenever it comes.
    int failures = 0;
    int successes = 0;
    for (const NetTesting::SeenEvent& event : m_Events)
    {
        EXPECT_EQ(event.kind, NetEventKind::ConnectResult);
        EXPECT_EQ(event.slot, 1);
        (event.success ? successes : failures) += 1;
    }
    EXPECT_EQ(failures, 1) << "the old connection's late completion";
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(m_Session->GetConnection(1), second);
}

TEST_F(NetSessionTest, ConnectEmptiesTheSlotsReceiveBufferOfAnEarlierConnection)
{
    NetConnection* old = SessionInMemory(m_Session, 1);
    SessionFeed(m_Session, 1, NetTesting::EncodeServerFrame(7001, 14, 1, {1, 2, 3}, nullptr));
    SessionFeed(m_Session, 1, {0x20, 0x00, 0x0E});
    EXPECT_EQ(m_Session->ReceiveBufferCount(1), 3) << "a partial frame is kept";
    old->Close();
    StartServer();
    m_Session->SetEndpointAndConnect(1, ScriptingStringNew("127.0.0.1"), m_Server->Port(), nullptr);
    EXPECT_EQ(m_Session->ReceiveBufferCount(1), 0);
    NetEvent* event = PollForEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::Message) << "the frame received before the reconnect";
    event = PollForEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::ConnectResult);
    EXPECT_TRUE(event->m_Success) << "the new connection's first frame is not read behind old bytes";
}

// --- Receive -------------------------------------------------------------------

TEST_F(NetSessionTest, TwoRepliesInOneReadAreTwoEventsOverTwoPolls)
{
    GameServer& server = StartServer();
    server.Script(7000, SessionBatch({SessionReply(7001, {1}), SessionReply(7001, {2})}, WriteStyle::Joined));
    ASSERT_TRUE(Connected(1));
    SessionRequest(m_Session, 7000, {9}, 1);
    NetEvent* first = PollForEvent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Opcode, 7001);
    EXPECT_EQ(NetTesting::ToVector(first->m_Payload), Bytes{1});
    EXPECT_EQ(m_Session->EventCount(), 1) << "the second waits for the next poll";
    NetEvent* second = m_Session->Poll(1.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(NetTesting::ToVector(second->m_Payload), Bytes{2});
    EXPECT_EQ(m_Session->Poll(1.0f), nullptr);
}

TEST_F(NetSessionTest, AFrameSplitInHeaderOrPayloadIsOneEventAndOneReceiveNumber)
{
    for (size_t at : {size_t{1}, size_t{7}, size_t{10}})
    {
        GameServer& server = StartServer();
        server.Script(7000, SessionBatch({SessionReply(7001, {1, 2, 3, 4, 5})}, WriteStyle::Split, at));
        ASSERT_TRUE(Connected(1)) << at;
        NetConnection* connection = m_Session->GetConnection(1);
        const int32_t before = connection->get_ReceiveSequence();
        SessionRequest(m_Session, 7000, {}, 1);
        ASSERT_TRUE(PollUntil([&] { return m_Session->ReceiveBufferCount(1) == static_cast<int32_t>(at); })) << at;
        EXPECT_EQ(m_Session->EventCount(), 0) << at;
        EXPECT_EQ(connection->get_ReceiveSequence(), before) << at << ": an incomplete frame uses no number";
        server.ReleaseSplit();
        NetEvent* event = PollForEvent();
        ASSERT_NE(event, nullptr) << at;
        EXPECT_EQ(NetTesting::ToVector(event->m_Payload), (Bytes{1, 2, 3, 4, 5})) << at;
        EXPECT_EQ(connection->get_ReceiveSequence(), before + 1) << at;
        EXPECT_EQ(m_Session->ReceiveBufferCount(1), 0) << at;
        m_Session->CloseConnection(1);
    }
}

TEST_F(NetSessionTest, ARejectedFrameClosesTheSlotAfterTheFramesBeforeIt)
{
    struct Case
    {
        const char* what;
        ServerFrame bad;
    };
    const Case cases[] = {
        {"a corrupt checksum", SessionReply(7001, {7}, 14, ServerFault::Corrupt)},
        {"a replayed sequence", SessionReply(7001, {7}, 14, ServerFault::Replay)},
        {"a skipped sequence", SessionReply(7001, {7}, 14, ServerFault::SkipSequence)},
        {"an empty payload", SessionReply(7001, {}, 14)},
        {"an AES payload that does not decrypt", SessionReply(7001, {1, 2, 3, 4, 5}, 13, ServerFault::Garbled)},
    };
    for (const Case& c : cases)
    {
        GameServer& server = StartServer();
        std::vector<ServerFrame> frames = {SessionReply(7001, {1}), c.bad, SessionReply(7001, {2})};
        server.Script(7000, SessionBatch(frames, WriteStyle::Joined));
        ASSERT_TRUE(Connected(1)) << c.what;
        m_Events.clear();
        SessionRequest(m_Session, 7000, {}, 1);
        ASSERT_TRUE(PollUntil([&] { return m_Events.size() >= 2 && m_Session->EventCount() == 0; })) << c.what;
        ASSERT_EQ(m_Events.size(), 2u) << c.what << ": nothing after the rejected frame";
        EXPECT_EQ(m_Events[0].kind, NetEventKind::Message) << c.what;
        EXPECT_EQ(m_Events[0].payload, Bytes{1}) << c.what;
        EXPECT_EQ(m_Events[1].kind, NetEventKind::Closed) << c.what;
        EXPECT_FALSE(m_Events[1].success) << c.what;
        EXPECT_EQ(m_Session->GetConnection(1), nullptr) << c.what;
        EXPECT_EQ(m_Session->ReceiveBufferCount(1), 0) << c.what;
    }
}

TEST_F(NetSessionTest, PayloadModesRestoreBothWaysUnderTheHellosKey)
{
    GameServer& server = StartServer();
    server.Script(7832, SessionBatch({SessionReply(7833, {10, 20, 30}, 13), SessionReply(7833, {40, 50}, 25)}));
    ASSERT_TRUE(Connected(1));
    const Bytes secret = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    SessionRequest(m_Session, 7832, secret, 1, false, 13);
    ASSERT_TRUE(PollUntil([&] { return m_Events.size() >= 2; }));
    EXPECT_EQ(m_Events[0].payload, (Bytes{10, 20, 30})) << "mode 13 from the server";
    EXPECT_EQ(m_Events[1].payload, (Bytes{40, 50})) << "mode 25 from the server";
    std::vector<ReceivedFrame> requests = SessionFramesWith(server, 7832);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mode, 13);
    EXPECT_EQ(requests[0].payload, secret) << "the server decrypts with the key the hello carried";
    EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
}

TEST_F(NetSessionTest, ThePeersCloseAndACutFrameAreClosedEvents)
{
    GameServer& server = StartServer();
    server.Script(7000, SessionBatch({SessionReply(7001, {1, 2, 3, 4})}, WriteStyle::Cut, 6));
    ASSERT_TRUE(Connected(1));
    SessionRequest(m_Session, 7000, {}, 1);
    NetEvent* event = PollForEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::Closed) << "the cut frame is never delivered";
    EXPECT_FALSE(event->m_Success);
    EXPECT_EQ(m_Session->GetConnection(1), nullptr);

    ASSERT_TRUE(Connected(2));
    server.CloseConnection(1);
    event = PollForEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::Closed);
    EXPECT_EQ(event->m_Slot, 2);
}

TEST_F(NetSessionTest, TheReceiveStepParsesWhatTheReadsCompleteInOrder)
{
    NetConnection* connection = SessionInMemory(m_Session, 3);
    Bytes both = NetTesting::EncodeServerFrame(7001, 14, 1, {1}, nullptr);
    const Bytes second = NetTesting::EncodeServerFrame(7003, 25, 2, {2, 2}, nullptr);
    both.insert(both.end(), second.begin(), second.end());
    const Bytes third = NetTesting::EncodeServerFrame(7005, 13, 3, {3, 3, 3}, NetTesting::ToVector(connection->Key()).data());
    both.insert(both.end(), third.begin(), third.begin() + 5);
    SessionFeed(m_Session, 3, both);
    EXPECT_EQ(m_Session->ReceiveBufferCount(3), 5) << "only the partial frame is kept";
    SessionFeed(m_Session, 3, Bytes(third.begin() + 5, third.end()));
    std::vector<NetTesting::SeenEvent> seen = SessionDrain(m_Session);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].opcode, 7001);
    EXPECT_EQ(seen[1].payload, (Bytes{2, 2}));
    EXPECT_EQ(seen[2].payload, (Bytes{3, 3, 3}));
    EXPECT_EQ(seen[2].slot, 3);

    // A length field below the header is rejected, not stepped back into.
    SessionFeed(m_Session, 3, {0x04, 0x00, 0x0E, 0x04, 0x00, 0x00, 0x59, 0x1B});
    seen = SessionDrain(m_Session);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, NetEventKind::Closed);

    // Nothing is read for a slot without a connection in HelloSent or Ready.
    SessionFeed(m_Session, 3, NetTesting::EncodeServerFrame(7001, 14, 1, {1}, nullptr));
    EXPECT_EQ(m_Session->EventCount(), 0);
    NetConnection* closed = SessionInMemory(m_Session, 4);
    closed->m_State = ConnectionState::Disconnected;
    SessionFeed(m_Session, 4, NetTesting::EncodeServerFrame(7001, 14, 1, {1}, nullptr));
    EXPECT_EQ(m_Session->EventCount(), 0);
}

// --- Flush ---------------------------------------------------------------------

TEST_F(NetSessionTest, AFlushWritesOneSlotsLeadingRunSoSlotsOneOneTwoOneTakeThreePolls)
{
    GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    ASSERT_TRUE(Connected(2));
    ASSERT_TRUE(server.WaitForFrames(2));
    SessionRequest(m_Session, 7100, {1}, 1);
    SessionRequest(m_Session, 7100, {2}, 1);
    SessionRequest(m_Session, 7200, {3}, 2);
    SessionRequest(m_Session, 7100, {4}, 1);
    const int32_t sequence1 = m_Session->GetConnection(1)->get_SendSequence();

    m_Session->Poll(1.0f);
    EXPECT_EQ(m_Session->HeldQueueCount(), 2) << "the two leading slot-1 frames went out";
    EXPECT_EQ(m_Session->GetConnection(1)->get_SendSequence(), sequence1 + 2);
    m_Session->Poll(1.0f);
    EXPECT_EQ(m_Session->HeldQueueCount(), 1) << "the third slot-1 frame, the slot-2 frame went back again";
    EXPECT_EQ(m_Session->GetConnection(2)->get_SendSequence(), 1) << "slot 2 has sent only its hello";
    m_Session->Poll(1.0f);
    EXPECT_EQ(m_Session->HeldQueueCount(), 0);
    EXPECT_EQ(m_Session->GetConnection(2)->get_SendSequence(), 2);

    ASSERT_TRUE(server.WaitForFrames(6));
    std::vector<ReceivedFrame> slot1 = SessionFramesWith(server, 7100);
    ASSERT_EQ(slot1.size(), 3u);
    EXPECT_EQ(slot1[0].payload, Bytes{1});
    EXPECT_EQ(slot1[1].payload, Bytes{2});
    EXPECT_EQ(slot1[2].payload, Bytes{4});
    EXPECT_EQ(slot1[2].sequence, 4);
    EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
}

TEST_F(NetSessionTest, HeldSlotsWaitWhileImmediateFramesAndOtherSlotsGo)
{
    GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    ASSERT_TRUE(Connected(2));
    m_Session->SetHeld(1, true);
    SessionRequest(m_Session, 7100, {1}, 1);
    SessionRequest(m_Session, 7200, {2}, 2);
    ASSERT_TRUE(m_Session->MarkPaused(1));
    m_Session->SendPauseNotice(1, 5.0f);
    for (int i = 0; i < 3; ++i)
        m_Session->Poll(1.0f);
    EXPECT_EQ(m_Session->HeldQueueCount(), 1) << "the held slot's frame waits";
    ASSERT_TRUE(server.WaitForFrames(4));
    EXPECT_EQ(SessionFramesWith(server, 7200).size(), 1u);
    std::vector<ReceivedFrame> pauses = SessionFramesWith(server, 8);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].payload, Bytes{1}) << "the pause notice carries its slot";
    EXPECT_TRUE(SessionFramesWith(server, 7100).empty());

    m_Session->SetHeld(1, false);
    m_Session->Poll(1.0f);
    ASSERT_TRUE(server.WaitForFrames(5));
    EXPECT_EQ(SessionFramesWith(server, 7100).size(), 1u);
}

TEST_F(NetSessionTest, FramesForAnEmptyOrDisconnectedSlotWaitUntilItConnects)
{
    GameServer& server = StartServer();
    SessionRequest(m_Session, 7300, {5}, 3);
    NetConnection* waiting = SessionInMemory(m_Session, 4);
    waiting->m_State = ConnectionState::Disconnected;
    SessionRequest(m_Session, 7400, {6}, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_Session->Poll(1.0f), nullptr);
    EXPECT_EQ(m_Session->HeldQueueCount(), 2);
    ASSERT_TRUE(Connected(3));
    ASSERT_TRUE(PollUntil([&] { return m_Session->HeldQueueCount() == 1; }));
    ASSERT_TRUE(server.WaitForFrames(2));
    std::vector<ReceivedFrame> sent = SessionFramesWith(server, 7300);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Bytes{5});
}

TEST_F(NetSessionTest, AFailedWriteClosesTheSlot)
{
    NetConnection* connection = SessionInMemory(m_Session, 2);  // no stream to write to
    connection->m_State = ConnectionState::HelloSent;
    SessionRequest(m_Session, 7200, {1}, 2);
    EXPECT_FALSE(m_Session->FlushHeld());
    EXPECT_EQ(m_Session->HeldQueueCount(), 0) << "the batch is lost";
    EXPECT_EQ(connection->get_State(), ConnectionState::Disconnected);
    EXPECT_EQ(m_Session->GetConnection(2), nullptr);
    NetEvent* event = m_Session->Poll(1.0f);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_Kind, NetEventKind::Closed);
    EXPECT_FALSE(event->m_Success);
    EXPECT_EQ(event->m_Slot, 2);
}

// --- Keep-alive and pause ------------------------------------------------------

TEST_F(NetSessionTest, KeepAliveIsDue180SecondsAfterTheFirstPollThatSawTheSlot)
{
    GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1, 10.0f));
    // The gateway slot is read like the others but never kept alive.
    m_Session->SetEndpointAndConnect(0, ScriptingStringNew("127.0.0.1"), server.Port(), nullptr);
    m_Session->SetEndpointAndConnect(2, ScriptingStringNew("127.0.0.1"), server.Port(), nullptr);
    m_Session->SetHeld(2, true);
    ASSERT_TRUE(PollUntil([&] { return m_Session->GetConnection(2)->get_State() == ConnectionState::Ready; }, 10.0f));
    ASSERT_TRUE(PollUntil([&] { return m_Session->GetConnection(0)->get_State() == ConnectionState::Ready; }, 10.0f))
        << "the gateway's hello reply is read";
    EXPECT_FLOAT_EQ(m_Session->GetConnection(1)->get_KeepAliveDue(), 190.0f);
    EXPECT_FLOAT_EQ(m_Session->GetConnection(2)->get_KeepAliveDue(), 0.0f) << "never on a held slot";
    EXPECT_FLOAT_EQ(m_Session->GetConnection(0)->get_KeepAliveDue(), 0.0f) << "never on slot 0";

    m_Session->Poll(190.0f);
    EXPECT_EQ(m_Session->ImmediateCount(), 0) << "not yet past its time";
    m_Session->Poll(190.5f);
    EXPECT_EQ(m_Session->ImmediateCount(), 1);
    EXPECT_FLOAT_EQ(m_Session->GetConnection(1)->get_KeepAliveDue(), 370.5f);
    m_Session->Poll(191.0f);
    ASSERT_TRUE(server.WaitForFrames(4));
    std::vector<ReceivedFrame> keepAlives = SessionFramesWith(server, 5);
    ASSERT_EQ(keepAlives.size(), 1u);
    EXPECT_TRUE(keepAlives[0].payload.empty()) << "an 8-byte frame";
    EXPECT_EQ(keepAlives[0].connection, 0);
    EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
}

TEST_F(NetSessionTest, PauseStateFollowsTheConnection)
{
    StartServer();
    EXPECT_FALSE(m_Session->MarkPaused(1)) << "an empty slot";
    EXPECT_FALSE(m_Session->IsPaused(1));
    ASSERT_TRUE(Connected(1));
    EXPECT_FALSE(m_Session->IsPaused(1));
    m_Session->SendPauseNotice(1, 3.0f);
    EXPECT_EQ(m_Session->ImmediateCount(), 0) << "no notice before the mark";
    ASSERT_TRUE(m_Session->MarkPaused(1));
    ASSERT_TRUE(m_Session->MarkPaused(1));
    EXPECT_TRUE(m_Session->IsPaused(1));
    m_Session->SendPauseNotice(1, 3.0f);
    EXPECT_FLOAT_EQ(m_Session->GetPauseTime(1), 3.0f);
    EXPECT_EQ(m_Session->ImmediateCount(), 1);
    m_Session->ClearPause(1);
    EXPECT_FALSE(m_Session->IsPaused(1));
    EXPECT_FLOAT_EQ(m_Session->GetPauseTime(1), 0.0f);
}

// --- After CloseAll ------------------------------------------------------------

TEST_F(NetSessionTest, AfterCloseAllPollSendAndPushEventDoNothingUntilInit)
{
    StartServer();
    ASSERT_TRUE(Connected(1));
    m_Session->CloseAll();
    for (int32_t slot = 0; slot < NetSession::kSlotCount; ++slot)
        EXPECT_FALSE(m_Session->IsConnected(slot));
    m_Session->CloseConnection(1);
    m_Session->PushEvent(NetEventKind::Closed, false, 1);
    EXPECT_EQ(m_Session->Poll(1.0f), nullptr);
    EXPECT_EQ(m_Session->EventCount(), 0);
    Game::PacketWriter* writer = m_Session->CreatePacket(7000, 14);
    writer->WriteByte(1);
    EXPECT_FALSE(writer->SendSlot1(false));
    m_Session->Connect(nullptr, 1);
    EXPECT_EQ(m_Session->GetConnection(1), nullptr);

    m_Session->Init();
    ASSERT_NE(Connect(1), nullptr);
}
