#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUtil.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace NetRunnerTesting
{
// "<slot handler>:<opcode>:<payload bytes read>" per call, in order.
inline std::vector<std::string> g_Handled;
inline bool g_HandlerFails = false;
inline std::string g_DataPath = "/nowhere";

class Screen : public ScriptingObject
{
public:
    static void Read(const char* name, uint16_t opcode, Game::PacketReader* reader)
    {
        if (g_HandlerFails)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "The screen could not parse the reply.");
        std::string seen = std::string(name) + ":" + std::to_string(opcode);
        if (reader->get_Position() < reader->get_Length())
            seen += ":" + std::to_string(reader->ReadByte());
        g_Handled.push_back(seen);
    }
    void OnSlot1(uint16_t opcode, Game::PacketReader* reader) { Read("h1", opcode, reader); }
    void OnSlot2(uint16_t opcode, Game::PacketReader* reader) { Read("h2", opcode, reader); }
    void OnSlot3(uint16_t opcode, Game::PacketReader* reader) { Read("h3", opcode, reader); }
    void OnSlot4(uint16_t opcode, Game::PacketReader* reader) { Read("h4", opcode, reader); }
    void OnConnected(Game::ConnectionResult result) { g_Handled.push_back("connected:" + std::to_string(result.m_Slot) + ":" + std::to_string(result.m_Success)); }
    // The login screen's slot-1 handler: the reply goes to its parser.
    void OnLoginSlot(uint16_t opcode, Game::PacketReader* reader)
    {
        Game::LoginReply* reply = nullptr;
        const Game::ResultCode result = Game::ServerProtocol::ParseLoginReply(reader, reply);
        g_Handled.push_back("login:" + std::to_string(opcode) + ":" + std::to_string(result.m_Code) + ":" +
            std::to_string(reply != nullptr && reply->m_ContinueLoading));
    }
    void OnFirstAction() { g_Handled.push_back("first action"); }
    void OnSecondAction() { g_Handled.push_back("second action"); }
};

inline ScriptingStringPtr NetRunnerTestDataPath() { return ScriptingStringNew(g_DataPath.c_str()); }
}  // namespace NetRunnerTesting

NUVEX_SCRIPT_CLASS(NetRunnerTesting::Screen, ScriptingObject, NUVEX_GAME_ASSEMBLY, "NetRunnerTesting", "Screen");
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnSlot1);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnSlot2);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnSlot3);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnSlot4);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnConnected);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnLoginSlot);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnFirstAction);
NUVEX_SCRIPT_METHOD(NetRunnerTesting::Screen, OnSecondAction);

namespace
{
using NetRunnerTesting::g_Handled;
using NetRunnerTesting::Screen;

std::vector<std::string> g_NetRunnerLog;
void NetRunnerTestObserver(Game::GameLogKind, ScriptingStringPtr text, ScriptingObjectArray*)
{
    g_NetRunnerLog.push_back(text != nullptr ? ScriptingStringToUtf8(text) : "");
}

int64_t g_NetRunnerTicks = 0;
int64_t NetRunnerTestClock() { return g_NetRunnerTicks; }

class NetRunnerTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        static bool s_PathInstalled = false;
        if (!s_PathInstalled)
        {
            AddInternalCall("NuvexEngine.Application::get_persistentDataPath()", reinterpret_cast<const void*>(&NetRunnerTesting::NetRunnerTestDataPath));
            s_PathInstalled = true;
        }
        m_Folder = std::filesystem::temp_directory_path() / ("net-runner-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        NetRunnerTesting::g_DataPath = m_Folder.string();
        g_Handled.clear();
        g_NetRunnerLog.clear();
        NetRunnerTesting::g_HandlerFails = false;
        Game::SetGameLogObserver(&NetRunnerTestObserver);
        Game::DefaultGameUi().Calls().clear();
        m_Runner = m_Session->get_Runner();
        ASSERT_NE(m_Runner, nullptr);
        m_Screen = ScriptNew<Screen>();
        Hold(m_Screen);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
        std::filesystem::remove_all(m_Folder);
        SessionFixture::TearDown();
    }
    void Hold(ScriptingObject* object) { m_Held.push_back(ScriptingGCHandleNew(object, false)); }
    template<class T>
    T* Handler(const char* method)
    {
        auto* handler = static_cast<T*>(ScriptingDelegateCreate(ScriptingClassOf<T>(), m_Screen, ScriptingFindMethodByName(ScriptingClassOf<Screen>(), method)));
        Hold(handler);
        return handler;
    }
    void InstallAll()
    {
        m_Session->SetPacketHandler(Handler<Game::PacketHandler>("OnSlot1"));
        m_Session->SetPacketHandler2(Handler<Game::PacketHandler2>("OnSlot2"));
        m_Runner->set_PacketHandler3(Handler<Game::PacketHandler3>("OnSlot3"));
        m_Runner->set_PacketHandler4(Handler<Game::PacketHandler4>("OnSlot4"));
    }
    void Message(int32_t slot, uint16_t opcode, const std::vector<uint8_t>& payload)
    {
        m_Session->PushMessage(Game::NetEventKind::Message, slot, NetTesting::ToArray(payload), opcode);
    }
    void Frame(float now = 1.0f) { m_Runner->UpdateAt(now); }
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : g_NetRunnerLog)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> ErrorLogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_Folder / "error_log.txt");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    Game::NetRunner* m_Runner = nullptr;
    Screen* m_Screen = nullptr;
    std::filesystem::path m_Folder;
    std::vector<ScriptingGCHandle> m_Held;
};

TEST_F(NetRunnerTest, MessagesGoToTheHandlerOfTheirSlotAndSessionMessagesToTheRunner)
{
    InstallAll();
    struct Case
    {
        int32_t slot;
        uint16_t opcode;
        std::vector<std::string> handled;
    };
    const Case cases[] = {
        {1, 7002, {"h1:7002:5"}},
        {0, 7002, {"h1:7002:5"}},
        {7, 7002, {"h1:7002:5"}},
        {2, 7002, {"h2:7002:5"}},
        {3, 7002, {"h3:7002:5"}},
        {4, 7002, {"h4:7002:5"}},
        {2, 9, {}},     // PauseReply on slot 2: the runner's
        {2, 4, {}},     // Ticket on slot 2: the runner's (a short one, reported)
        {3, 1002, {}},  // GatewayRedirect: the runner's
    };
    for (const Case& c : cases)
    {
        g_Handled.clear();
        Message(c.slot, c.opcode, {5});
        Frame();
        EXPECT_EQ(g_Handled, c.handled) << "slot " << c.slot << " opcode " << c.opcode;
    }
    g_Handled.clear();
    auto* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(NetTesting::ToArray({6}));
    m_Session->Dispatch(7010, 4, reader);
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h4:7010:6"})) << "the session's dispatch is the runner's";
}

TEST_F(NetRunnerTest, ThreeMessagesOfOnePollReachTheHandlerOnThreeFramesInOrder)
{
    InstallAll();
    Message(1, 7002, {1});
    Message(1, 7004, {2});
    Message(1, 7006, {3});
    Frame();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7002:1"}));
    Frame();
    Frame();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7002:1", "h1:7004:2", "h1:7006:3"}));
}

TEST_F(NetRunnerTest, UnreadBytesAreReportedAlsoWithoutAHandler)
{
    Message(3, 7100, {1, 2, 3});
    Frame();
    EXPECT_TRUE(g_Handled.empty());
    EXPECT_TRUE(Logged("opcode 7100: length 3, read up to 0")) << "the drop still reports the unread payload";
}

TEST_F(NetRunnerTest, AFailingHandlerIsCaughtLoggedAndTheNextFrameGoesOn)
{
    InstallAll();
    NetRunnerTesting::g_HandlerFails = true;
    Message(1, 7002, {1});
    Message(1, 7004, {2});
    Frame();
    EXPECT_TRUE(Logged("The screen could not parse the reply."));
    std::vector<std::string> lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("The screen could not parse the reply."), std::string::npos);
    NetRunnerTesting::g_HandlerFails = false;
    Frame();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7004:2"}));
}

TEST_F(NetRunnerTest, AHandlerFailingOnEveryFrameLeavesTheErrorLogBounded)
{
    InstallAll();
    NetRunnerTesting::g_HandlerFails = true;
    const int frames = Game::GameUtil::kErrorLogMaxLines + 50;
    for (int i = 0; i < frames; ++i)
    {
        Message(1, 7002, {1});
        Frame();
    }
    EXPECT_EQ(ErrorLogLines().size(), static_cast<size_t>(Game::GameUtil::kErrorLogMaxLines));
}

TEST_F(NetRunnerTest, TicketStoresTheTicketAndReleasesTheHoldOrClosesTheSlot)
{
    m_Session->SetHeld(1, true);
    Message(1, 4, {0, 7, 0, 0, 0, 9, 0, 0, 0});
    Frame();
    Game::ResumeTicket* ticket = nullptr;
    ASSERT_TRUE(m_Session->TryGetResumeTicket(1, ticket));
    EXPECT_EQ(ticket->m_First, 7);
    EXPECT_EQ(ticket->m_Second, 9);
    EXPECT_FALSE(m_Session->IsHeld(1));

    m_Session->SetHeld(2, true);
    Message(2, 4, {0, 1, 0, 0, 0, 2, 0});  // second field cut short
    Frame();
    EXPECT_TRUE(m_Session->IsHeld(2)) << "a short ticket changes nothing";
    EXPECT_FALSE(m_Session->TryGetResumeTicket(2, ticket));
    EXPECT_TRUE(Logged("Ticket on slot 2 could not be read"));
    EXPECT_EQ(ErrorLogLines().size(), 1u);
}

TEST_F(NetRunnerTest, GatewayRedirectMovesToSlot1OnlyWhenReadWhole)
{
    Message(0, 1002, {0, 127, 0});  // address cut short
    Frame();
    EXPECT_EQ(m_Runner->get_RedirectSlot(), 0) << "a short redirect changes nothing";
    Game::ServerEndpoint* endpoint = nullptr;
    EXPECT_FALSE(m_Session->TryGetEndpoint(1, endpoint));

    Message(0, 1002, {1});
    Frame();
    EXPECT_EQ(m_Runner->get_RedirectSlot(), 0) << "a refused redirect only closes the gateway";

    Message(0, 1002, {0, 127, 0, 0, 1, 0x39, 0x30});
    Frame();
    EXPECT_EQ(m_Runner->get_RedirectSlot(), 1);
    EXPECT_TRUE(m_Session->TryGetEndpoint(1, endpoint));
    EXPECT_FALSE(m_Session->IsConnected(1)) << "the runner does not connect slot 1 itself";
}

TEST_F(NetRunnerTest, ClosedSlot1IsHeldOnceAndSlots2To4OnlyTellTheUser)
{
    m_Session->PushEvent(Game::NetEventKind::Closed, false, 1);
    Frame();
    EXPECT_TRUE(m_Session->IsHeld(1));
    EXPECT_EQ(Game::DefaultGameUi().Calls().size(), 1u);

    m_Session->PushEvent(Game::NetEventKind::Closed, false, 1);
    Frame();
    EXPECT_EQ(Game::DefaultGameUi().Calls().size(), 1u) << "while held: no second popup or reconnect";

    m_Session->PushEvent(Game::NetEventKind::Closed, false, 3);
    Frame();
    EXPECT_FALSE(m_Session->IsHeld(3));
    ASSERT_EQ(Game::DefaultGameUi().Calls().size(), 2u);
    EXPECT_NE(Game::DefaultGameUi().Calls()[1].find("(3)"), std::string::npos) << Game::DefaultGameUi().Calls()[1];
}

TEST_F(NetRunnerTest, ConnectResultsGoToTheCallbackUnlessTheRunnerTakesThem)
{
    m_Runner->set_ConnectionCallback(Handler<Game::ConnectionCallback>("OnConnected"));
    m_Session->PushEvent(Game::NetEventKind::ConnectResult, false, 0);
    m_Session->PushEvent(Game::NetEventKind::ConnectResult, true, 2);
    m_Session->SetHeld(3, true);
    m_Session->PushEvent(Game::NetEventKind::ConnectResult, true, 3);  // held, no ticket: nothing
    m_Session->PushEvent(Game::NetEventKind::ConnectResult, false, 3);  // held but failed: the callback
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"connected:0:0", "connected:2:1", "connected:3:0"}));
    EXPECT_TRUE(m_Session->IsHeld(3));
}

TEST_F(NetRunnerTest, InvokeLaterKeepsOnlyTheLatestActionAndRunsItOnce)
{
    NetTesting::SessionEngineStandIns::Get().events.clear();
    m_Runner->InvokeLater(Handler<ScriptingSystemAction>("OnFirstAction"), 5.0f);
    m_Runner->InvokeLater(Handler<ScriptingSystemAction>("OnSecondAction"), 2.5f);
    const std::vector<std::string>& calls = NetTesting::SessionEngineStandIns::Get().events;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "InvokeDelayed RunDelayed 2.500000 0.000000 on NetRunner");
    m_Runner->RunDelayed();
    m_Runner->RunDelayed();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"second action"}));
}

TEST_F(NetRunnerTest, TheResumeTimeIsAnOleAutomationDate)
{
    // Noon on 1 January 2000 in ticks since 0001-01-01.
    g_NetRunnerTicks = 630822816000000000LL + 12LL * 3600 * 10000000;
    ScriptingLocalClock previous = ScriptingSetLocalClock(&NetRunnerTestClock);
    EXPECT_DOUBLE_EQ(Game::NetRunner::LocalOleDate(), 36526.5);
    ScriptingSetLocalClock(previous);
}
}  // namespace

namespace
{
using NetTesting::ServerBatch;
using NetTesting::ServerFault;
using NetTesting::ServerFrame;
using NetTesting::WriteStyle;

ServerFrame NetRunnerReply(uint16_t opcode, std::vector<uint8_t> payload, ServerFault fault = ServerFault::None)
{
    ServerFrame frame;
    frame.opcode = opcode;
    frame.payload = std::move(payload);
    frame.fault = fault;
    return frame;
}

class NetRunnerServerTest : public NetRunnerTest
{
protected:
    // Runs frames until the condition holds (bounded; never sleeps).
    bool FramesUntil(const std::function<bool()>& done)
    {
        return NetTesting::SpinUntil([&] {
            Frame();
            return done();
        });
    }
    void SendRequest(uint16_t opcode, uint8_t value)
    {
        Game::PacketWriter* writer = m_Session->CreatePacket(opcode, 14);
        writer->WriteByte(value);
        writer->SendSlot1(false);
    }
    size_t FramesOf(uint16_t opcode) const
    {
        size_t count = 0;
        for (const NetTesting::ReceivedFrame& frame : m_Server->Frames())
            count += frame.opcode == opcode ? 1 : 0;
        return count;
    }
};

// One bad frame the server sends on slot 1 between scripted replies.
struct NetRunnerFaultCase
{
    const char* name;
    ServerBatch batch;
};

class NetRunnerFaultTest : public NetRunnerServerTest, public ::testing::WithParamInterface<NetRunnerFaultCase>
{
};

TEST_P(NetRunnerFaultTest, RepliesReachTheSlotHandlerAndABadFrameEndsInAResumeWithTheTicket)
{
    NetTesting::GameServer& server = StartServer();
    InstallAll();
    m_Runner->set_ConnectionCallback(Handler<Game::ConnectionCallback>("OnConnected"));
    // Three replies in one write reach the handler on three frames, in order.
    server.Script(7001, ServerBatch{{NetRunnerReply(7002, {1}), NetRunnerReply(7002, {2}), NetRunnerReply(7002, {3})}, WriteStyle::Joined});

    m_Session->SetEndpointAndConnect(1, ScriptingStringNew("127.0.0.1"), server.Port(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return !g_Handled.empty(); }));
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"connected:1:1"}));
    ASSERT_TRUE(server.Push(0, ServerBatch{{NetRunnerReply(4, {0, 11, 0, 0, 0, 22, 0, 0, 0})}}));
    Game::ResumeTicket* ticket = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return m_Session->TryGetResumeTicket(1, ticket); }));

    g_Handled.clear();
    SendRequest(7001, 0);
    ASSERT_TRUE(FramesUntil([] { return !g_Handled.empty(); }));
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7002:1"})) << "one message a frame";
    Frame();
    Frame();
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7002:1", "h1:7002:2", "h1:7002:3"}));

    // The bad frame: Closed, slot 1 held and reconnected; the request made
    // while held waits for the ticket, then goes once.
    ASSERT_TRUE(server.Push(0, GetParam().batch));
    ASSERT_TRUE(FramesUntil([&] { return m_Session->IsHeld(1); }));
    EXPECT_EQ(Game::DefaultGameUi().Calls().size(), 1u) << "the connection-lost popup";
    server.Script(7001, ServerBatch{{NetRunnerReply(7002, {4})}});
    SendRequest(7001, 1);
    ASSERT_TRUE(FramesUntil([&] { return FramesOf(3) == 1; })) << "the reconnect sends Resume";
    const std::vector<NetTesting::ReceivedFrame> frames = server.Frames();
    const NetTesting::ReceivedFrame& resume = frames.back();
    ASSERT_EQ(resume.opcode, 3);
    EXPECT_EQ(resume.mode, 13);
    ASSERT_EQ(resume.payload.size(), 16u);
    EXPECT_EQ(resume.payload[0], 11);
    EXPECT_EQ(resume.payload[4], 22);
    EXPECT_EQ(FramesOf(7001), 1u) << "the held request waits for the ticket";

    ASSERT_TRUE(server.Push(resume.connection, ServerBatch{{NetRunnerReply(4, {0, 12, 0, 0, 0, 23, 0, 0, 0})}}));
    ASSERT_TRUE(FramesUntil([] { return g_Handled.size() == 4; }));
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"h1:7002:1", "h1:7002:2", "h1:7002:3", "h1:7002:4"}))
        << "every reply before the fault and after the resume, none twice or in part";
    EXPECT_FALSE(m_Session->IsHeld(1));
    EXPECT_EQ(FramesOf(7001), 2u) << "sent once after the resume";
    EXPECT_TRUE(server.Errors().empty());
}

TEST_F(NetRunnerServerTest, GatewayLoginRedirectsToTheGameServerWhereTheLoginReplyReachesItsParser)
{
    NetTesting::GameServer& server = StartServer();
    // The request helpers send through the session's instance.
    struct InstanceScope
    {
        explicit InstanceScope(Game::NetSession* session) { Game::Singleton<Game::NetSession>::s_Instance = session; }
        ~InstanceScope() { Game::Singleton<Game::NetSession>::s_Instance = nullptr; }
    } instance(m_Session);
    const uint16_t port = server.Port();
    // The gateway sends every client to the game server at its own address.
    server.Script(1001, ServerBatch{{NetRunnerReply(1002, {0, 127, 0, 0, 1, static_cast<uint8_t>(port & 0xFF), static_cast<uint8_t>(port >> 8)})}});
    server.Script(7001, ServerBatch{{NetRunnerReply(7002, {0x92, 0x01, 1, 0})}});
    m_Session->SetPacketHandler(Handler<Game::PacketHandler>("OnLoginSlot"));
    m_Runner->set_ConnectionCallback(Handler<Game::ConnectionCallback>("OnConnected"));

    m_Session->SetEndpointAndConnect(0, ScriptingStringNew("127.0.0.1"), port, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return m_Runner->get_RedirectSlot() == 1; })) << "the gateway's reply is read on slot 0";
    ASSERT_EQ(FramesOf(1001), 1u);
    for (const NetTesting::ReceivedFrame& frame : server.Frames())
    {
        if (frame.opcode == 1001)
        {
            EXPECT_EQ(frame.payload, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
        }
    }
    EXPECT_TRUE(g_Handled.empty()) << "the gateway's connect is the runner's, not the callback's";
    EXPECT_FALSE(m_Session->IsConnected(0)) << "the redirect closes the gateway";
    Game::ServerEndpoint* endpoint = nullptr;
    ASSERT_TRUE(m_Session->TryGetEndpoint(1, endpoint));
    EXPECT_FALSE(m_Session->IsConnected(1));

    // The login flow connects slot 1 to the endpoint the redirect stored.
    m_Session->Connect(nullptr, 1);
    ASSERT_TRUE(FramesUntil([] { return !g_Handled.empty(); }));
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"connected:1:1"}));
    ASSERT_TRUE(server.WaitForConnections(2));
    ASSERT_TRUE(server.Push(1, ServerBatch{{NetRunnerReply(4, {0, 5, 0, 0, 0, 6, 0, 0, 0})}}));
    Game::ResumeTicket* ticket = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return m_Session->TryGetResumeTicket(1, ticket); }));

    g_Handled.clear();
    ASSERT_EQ(Game::ResultCode::Ok(), Game::ServerProtocol::RequestLogin(ScriptingStringNew("account")));
    ASSERT_TRUE(FramesUntil([] { return !g_Handled.empty(); }));
    EXPECT_EQ(g_Handled, (std::vector<std::string>{"login:7002:402:1"}));
    EXPECT_TRUE(server.Errors().empty()) << server.Errors().front();
}

TEST_F(NetRunnerServerTest, AResumeSendsPauseNoticesAndDropsTheSlotsWithoutAReplyAfterFiveSeconds)
{
    StartServer();
    ASSERT_TRUE(Connected(1));
    ASSERT_TRUE(m_Session->MarkPaused(1));
    m_Runner->OnApplicationPauseAt(false, 10.0f);
    EXPECT_TRUE(m_Runner->get_ResumePending());
    ASSERT_TRUE(FramesUntil([&] { return FramesOf(8) == 1; })) << "the pause notice";
    m_Runner->OnApplicationPauseAt(false, 11.0f);
    m_Runner->UpdateAt(14.0f);
    EXPECT_EQ(FramesOf(8), 1u) << "no second notice while one is pending";
    EXPECT_TRUE(m_Session->IsConnected(1)) << "within five seconds";
    m_Runner->UpdateAt(15.5f);
    EXPECT_FALSE(m_Runner->get_ResumePending());
    EXPECT_FALSE(m_Session->IsConnected(1)) << "no reply in five seconds drops the slot";
    EXPECT_EQ(m_Session->EventCount(), 0) << "without events";
}

TEST_F(NetRunnerServerTest, APauseReplyEndsTheWaitAndQuittingClosesEverything)
{
    NetTesting::GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    ASSERT_TRUE(m_Session->MarkPaused(1));
    m_Runner->OnApplicationPauseAt(false, 10.0f);
    ASSERT_TRUE(server.Push(0, ServerBatch{{NetRunnerReply(9, {0})}}));
    ASSERT_TRUE(FramesUntil([&] { return !m_Runner->get_ResumePending(); }));
    EXPECT_FALSE(m_Session->IsPaused(1));
    m_Runner->UpdateAt(30.0f);
    EXPECT_TRUE(m_Session->IsConnected(1));
    m_Runner->OnApplicationQuit();
    EXPECT_FALSE(m_Session->IsConnected(1));
}

ServerFrame NetRunnerAesReply(uint16_t opcode, std::vector<uint8_t> payload, ServerFault fault)
{
    ServerFrame frame = NetRunnerReply(opcode, std::move(payload), fault);
    frame.mode = 13;
    return frame;
}

INSTANTIATE_TEST_SUITE_P(BadFrames, NetRunnerFaultTest,
    ::testing::Values(NetRunnerFaultCase{"SkippedSequence", ServerBatch{{NetRunnerReply(7002, {9}, ServerFault::SkipSequence)}}},
        NetRunnerFaultCase{"CutShortThenClosed", ServerBatch{{NetRunnerReply(7002, {9, 9, 9, 9})}, WriteStyle::Cut, 6}},
        NetRunnerFaultCase{"FlippedPayloadByte", ServerBatch{{NetRunnerReply(7002, {9}, ServerFault::Corrupt)}}},
        NetRunnerFaultCase{"ReplayedFrame", ServerBatch{{NetRunnerReply(7002, {9}, ServerFault::Replay)}}},
        NetRunnerFaultCase{"BadAesPad", ServerBatch{{NetRunnerAesReply(7002, {9, 9, 9}, ServerFault::Garbled)}}}),
    [](const ::testing::TestParamInfo<NetRunnerFaultCase>& info) { return std::string(info.param.name); });
}  // namespace
