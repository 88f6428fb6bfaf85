#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/PlayerConnection.h"
#include "Runtime/ScriptBindings/NoAllocHelpersBindings.h"
#include "Runtime/Scripting/ScriptGuid.h"

using NuvexEngine::Networking::PlayerConnection::PlayerConnection;
using ScriptApiTestSupport::RaisedBy;

namespace PlayerConnectionTest
{
// Every transport call appends "<operation>(<arguments>) " to the trace.
std::string& TransportTrace()
{
    static std::string trace;
    return trace;
}

// A replacement connection that answers what it is told and records the
// rest. Each poll runs the test's poll action once, when one is set.
class FakeConnection : public ScriptingObject, public NuvexEngine::IPlayerEditorConnectionNative
{
public:
    bool m_Connected;
    static inline void (*s_OnPoll)() = nullptr;

    bool IsConnected() override { return m_Connected; }
    void Initialize() override { TransportTrace() += "Initialize "; }
    void DisconnectAll() override { TransportTrace() += "DisconnectAll "; }
    void SendMessage(ScriptingGuid id, ScriptingArrayOf<uint8_t>* data, int32_t playerId) override
    {
        char text[37];
        id.ToUtf8(text);
        TransportTrace() += std::string("Send(") + text + "," + std::to_string(data != nullptr ? data->Length() : -1) + "," + std::to_string(playerId) + ") ";
    }
    void Poll() override
    {
        TransportTrace() += "Poll ";
        if (s_OnPoll != nullptr)
            s_OnPoll();
    }
    void Register(ScriptingGuid id) override { TransportTrace() += "Register(" + std::to_string(id.d[7]) + ") "; }
    void Unregister(ScriptingGuid id) override { TransportTrace() += "Unregister(" + std::to_string(id.d[7]) + ") "; }
};

// Listeners: each call appends "<id>.<what>(<arguments>) " to the trace.
class ConnectionListener : public ScriptingObject
{
public:
    int32_t m_Id;
    void OnMessage(ScriptingObject* argument)
    {
        auto* args = static_cast<NuvexEngine::Networking::PlayerConnection::MessageEventArgs*>(argument);
        std::string bytes;
        if (args->data == nullptr)
            bytes = "null";
        else
            for (int32_t i = 0; i < args->data->Length(); ++i)
                bytes += std::to_string(args->data->Begin()[i]) + (i + 1 < args->data->Length() ? "," : "");
        TransportTrace() += std::to_string(m_Id) + ".message(" + std::to_string(args->playerId) + ",[" + bytes + "]) ";
    }
    void OnPlayer(int32_t playerId) { TransportTrace() += std::to_string(m_Id) + ".player(" + std::to_string(playerId) + ") "; }
};

// Records what the default logger is asked to log.
class ConnectionLogRecorder : public ScriptingObject, public NuvexEngine::ILogHandler
{
public:
    void LogFormat(NuvexEngine::LogType type, NuvexEngine::Object*, ScriptingStringPtr, ScriptingObjectArray* args) override
    {
        TransportTrace() += "log" + std::to_string(static_cast<int>(type)) + "(" + ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>(args->Begin()[0])) + ") ";
    }
    void LogException(ScriptingExceptionObject*, NuvexEngine::Object*) override {}
};
}  // namespace PlayerConnectionTest

NUVEX_SCRIPT_CLASS(PlayerConnectionTest::FakeConnection, ScriptingObject, "Assembly-CSharp.dll", "PlayerConnectionTest", "FakeConnection");
NUVEX_SCRIPT_IMPLEMENTS(PlayerConnectionTest::FakeConnection, NuvexEngine::IPlayerEditorConnectionNative);
NUVEX_SCRIPT_CLASS(PlayerConnectionTest::ConnectionListener, ScriptingObject, "Assembly-CSharp.dll", "PlayerConnectionTest", "ConnectionListener");
NUVEX_SCRIPT_METHOD(PlayerConnectionTest::ConnectionListener, OnMessage);
NUVEX_SCRIPT_METHOD(PlayerConnectionTest::ConnectionListener, OnPlayer);
NUVEX_SCRIPT_CLASS(PlayerConnectionTest::ConnectionLogRecorder, ScriptingObject, "Assembly-CSharp.dll", "PlayerConnectionTest", "ConnectionLogRecorder");
NUVEX_SCRIPT_IMPLEMENTS(PlayerConnectionTest::ConnectionLogRecorder, NuvexEngine::ILogHandler);

namespace
{
// Stand-ins for the engine's scriptable-object natives: the native object is
// a counter; hide flags are recorded.
int s_PlayerConnectionNatives;
int32_t s_PlayerConnectionHideFlags;

void PlayerConnectionTestCreate(NuvexEngine::ScriptableObject* self)
{
    self->m_CachedPtr = &s_PlayerConnectionNatives;
    ++s_PlayerConnectionNatives;
}
ScriptingObjectPtr PlayerConnectionTestCreateFromType(ScriptingSystemType* type)
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingTypeObjectGetClass(type));
    ScriptingInvokeMethod(ScriptingFindMethod(ScriptingObjectGetClass(object), ".ctor", 0), object, nullptr, nullptr);
    return object;
}
void PlayerConnectionTestSetHideFlags(NuvexEngine::Object*, int32_t flags)
{
    s_PlayerConnectionHideFlags = flags;
}

class PlayerConnectionScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.ScriptableObject::CreateScriptableObject", reinterpret_cast<const void*>(&PlayerConnectionTestCreate));
        AddInternalCall("NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType",
                        reinterpret_cast<const void*>(&PlayerConnectionTestCreateFromType));
        AddInternalCall("NuvexEngine.Object::set_hideFlags", reinterpret_cast<const void*>(&PlayerConnectionTestSetHideFlags));
        PlayerConnection::s_Instance = nullptr;
        PlayerConnection::connectionNative = nullptr;
        s_PlayerConnectionNatives = 0;
        s_PlayerConnectionHideFlags = 0;
    }
    void TearDown() override
    {
        PlayerConnection::s_Instance = nullptr;
        PlayerConnection::connectionNative = nullptr;
    }
};
}  // namespace

TEST_F(PlayerConnectionScriptTest, TheInstanceIsMadeOnceHiddenAndNotSaved)
{
    PlayerConnection* instance = PlayerConnection::get_instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(PlayerConnection::get_instance(), instance);
    EXPECT_EQ(s_PlayerConnectionNatives, 1);
    EXPECT_EQ(s_PlayerConnectionHideFlags, 61);
    EXPECT_NE(instance->m_PlayerEditorConnectionEvents, nullptr);
    EXPECT_NE(instance->m_PlayerEditorConnectionEvents->connectionEvent, nullptr);
    EXPECT_NE(instance->m_PlayerEditorConnectionEvents->disconnectionEvent, nullptr);
    EXPECT_EQ(instance->m_PlayerEditorConnectionEvents->m_MessageTypeSubscribers->get_Count(), 0);
    EXPECT_EQ(instance->m_connectedPlayers->get_Count(), 0);
}

TEST_F(PlayerConnectionScriptTest, ADestroyedInstanceIsMadeAgain)
{
    PlayerConnection* first = PlayerConnection::get_instance();
    first->m_CachedPtr = nullptr;  // the engine destroyed it
    PlayerConnection* second = PlayerConnection::get_instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(s_PlayerConnectionNatives, 2);
    EXPECT_EQ(PlayerConnection::get_instance(), second);
}

TEST_F(PlayerConnectionScriptTest, TheConnectionIsAskedOfTheReplacementOrTheEngine)
{
    EXPECT_NE(dynamic_cast<NuvexEngine::PlayerConnectionInternal*>(PlayerConnection::GetConnectionNativeApi()), nullptr);
    PlayerConnection* instance = PlayerConnection::get_instance();
    // The engine's player connection is inert in this player: never connected.
    RegisterNoAllocHelpersInternalCalls();
    EXPECT_FALSE(instance->get_isConnected());

    auto* fake = ScriptNew<PlayerConnectionTest::FakeConnection>();
    fake->m_Connected = true;
    PlayerConnection::connectionNative = fake;
    EXPECT_EQ(PlayerConnection::GetConnectionNativeApi(), static_cast<NuvexEngine::IPlayerEditorConnectionNative*>(fake));
    EXPECT_TRUE(instance->get_isConnected());
}

namespace
{
using PlayerConnectionTest::ConnectionListener;
using PlayerConnectionTest::FakeConnection;
using PlayerConnectionTest::TransportTrace;
using MessageAction = NuvexEngine::Events::NuvexAction<ScriptingObject*>;
using PlayerAction = NuvexEngine::Events::NuvexAction<int32_t>;

int64_t s_ConnectionTestNow;
int64_t ConnectionTestClock()
{
    return s_ConnectionTestNow;
}

// The messaging members over a recording transport.
class PlayerConnectionMessagingTest : public PlayerConnectionScriptTest
{
protected:
    void SetUp() override
    {
        PlayerConnectionScriptTest::SetUp();
        m_Transport = ScriptNew<FakeConnection>();
        PlayerConnection::connectionNative = m_Transport;
        FakeConnection::s_OnPoll = nullptr;
        TransportTrace().clear();
        m_Connection = PlayerConnection::get_instance();
        s_ConnectionTestNow = 0;
        m_PreviousClock = ScriptingSetLocalClock(&ConnectionTestClock);
    }
    void TearDown() override
    {
        ScriptingSetLocalClock(m_PreviousClock);
        FakeConnection::s_OnPoll = nullptr;
        PlayerConnectionScriptTest::TearDown();
    }
    static ScriptingGuid Id(uint8_t last)
    {
        ScriptingGuid id{};
        id.a = 0x12345678;
        id.d[7] = last;
        return id;
    }
    template<class A>
    static A* Callback(int32_t listenerId, const char* method)
    {
        auto* listener = ScriptNew<ConnectionListener>();
        listener->m_Id = listenerId;
        return static_cast<A*>(ScriptingDelegateCreate(ScriptingClassOf<A>(), listener, ScriptingFindMethodByName(ScriptingClassOf<ConnectionListener>(), method)));
    }
    static void Deliver(ScriptingGuid id, std::vector<uint8_t> bytes, int32_t playerId)
    {
        PlayerConnection::MessageCallbackInternal(bytes.data(), bytes.size(), playerId, id.ToString());
    }

    FakeConnection* m_Transport = nullptr;
    PlayerConnection* m_Connection = nullptr;
    ScriptingLocalClock m_PreviousClock = nullptr;
};
}  // namespace

TEST_F(PlayerConnectionMessagingTest, OneTypeRegistersWithTheTransportOnceAndUnregistersOnItsLastCallback)
{
    MessageAction* first = Callback<MessageAction>(1, "OnMessage");
    MessageAction* second = Callback<MessageAction>(2, "OnMessage");
    m_Connection->Register(Id(7), first);
    m_Connection->Register(Id(7), second);
    EXPECT_EQ(TransportTrace(), "Register(7) ");
    auto* entries = m_Connection->m_PlayerEditorConnectionEvents->m_MessageTypeSubscribers;
    ASSERT_EQ(entries->get_Count(), 1);
    auto* entry = static_cast<NuvexEngine::Networking::PlayerConnection::MessageTypeEntry*>(entries->get_Item(0));
    EXPECT_EQ(entry->subscriberCount, 2);
    EXPECT_TRUE(entry->get_messageTypeId() == Id(7));

    Deliver(Id(7), {1, 2}, 5);
    EXPECT_EQ(TransportTrace(), "Register(7) 1.message(5,[1,2]) 2.message(5,[1,2]) ");

    TransportTrace().clear();
    m_Connection->Unregister(Id(7), first);
    EXPECT_EQ(TransportTrace(), "");
    EXPECT_EQ(entry->subscriberCount, 1);
    Deliver(Id(7), {}, 5);
    EXPECT_EQ(TransportTrace(), "2.message(5,[null]) ") << "an empty message has no bytes";
    TransportTrace().clear();
    m_Connection->Unregister(Id(7), second);
    EXPECT_EQ(TransportTrace(), "Unregister(7) ");
    EXPECT_EQ(entries->get_Count(), 0);
    m_Connection->Unregister(Id(9), second);
    EXPECT_EQ(TransportTrace(), "Unregister(7) Unregister(9) ") << "a type without entry is still passed on";
}

TEST_F(PlayerConnectionMessagingTest, TheEmptyGuidIsRefusedBeforeAnythingIsSent)
{
    const std::string refused = "ArgumentException: Cannot use Guid.Empty as a message type id";
    EXPECT_EQ(RaisedBy([&] { m_Connection->Register(ScriptingGuid{}, Callback<MessageAction>(1, "OnMessage")); }), refused);
    EXPECT_EQ(RaisedBy([&] { m_Connection->Send(ScriptingGuid{}, ScriptNewArray<uint8_t>(1)); }), refused);
    EXPECT_EQ(RaisedBy([&] { ScriptNew<NuvexEngine::PlayerConnectionInternal>()->SendMessage(ScriptingGuid{}, nullptr, 0); }), refused);
    EXPECT_EQ(TransportTrace(), "");
    EXPECT_EQ(m_Connection->m_PlayerEditorConnectionEvents->m_MessageTypeSubscribers->get_Count(), 0);

    m_Connection->Send(Id(3), ScriptNewArray<uint8_t>(4));
    EXPECT_EQ(TransportTrace(), "Send(12345678-0000-0000-0000-000000000003,4,0) ") << "player 0: every connected tool";
}

TEST_F(PlayerConnectionMessagingTest, ConnectionListenersHearEarlierPlayersFirstInOrder)
{
    PlayerConnection::ConnectedCallbackInternal(4);
    PlayerConnection::ConnectedCallbackInternal(9);
    m_Connection->AddConnectionListener(Callback<PlayerAction>(1, "OnPlayer"));
    m_Connection->AddDisconnectionListener(Callback<PlayerAction>(2, "OnPlayer"));
    EXPECT_EQ(TransportTrace(), "1.player(4) 1.player(9) ");
    PlayerConnection::ConnectedCallbackInternal(6);
    PlayerConnection::DisconnectedCallback(4);
    EXPECT_EQ(TransportTrace(), "1.player(4) 1.player(9) 1.player(6) 2.player(4) ");
    auto* players = m_Connection->m_connectedPlayers;
    ASSERT_EQ(players->get_Count(), 2);
    EXPECT_EQ(players->get_Item(0), 9);
    EXPECT_EQ(players->get_Item(1), 6);
}

TEST_F(PlayerConnectionMessagingTest, AMessageNobodySubscribedToIsLoggedAndDropped)
{
    NuvexEngine::Logger* logger = dynamic_cast<NuvexEngine::Logger*>(NuvexEngine::Debug::get_defaultLogger());
    ASSERT_NE(logger, nullptr);
    NuvexEngine::ILogHandler* previous = logger->get_logHandler();
    logger->set_logHandler(ScriptNew<PlayerConnectionTest::ConnectionLogRecorder>());
    m_Connection->Register(Id(1), Callback<MessageAction>(1, "OnMessage"));
    TransportTrace().clear();
    Deliver(Id(2), {1}, 3);
    logger->set_logHandler(previous);
    EXPECT_EQ(TransportTrace(), "log0(No actions found for messageId: 12345678-0000-0000-0000-000000000002) ");
}

TEST_F(PlayerConnectionMessagingTest, ANegativeSizeOverflows)
{
    m_Connection->Register(Id(1), Callback<MessageAction>(1, "OnMessage"));
    TransportTrace().clear();
    uint8_t byte = 0;
    EXPECT_EQ(RaisedBy([&] { PlayerConnection::MessageCallbackInternal(&byte, static_cast<uint64_t>(-1), 1, Id(1).ToString()); }),
              "OverflowException: Arithmetic operation resulted in an overflow.");
    EXPECT_EQ(RaisedBy([&] { PlayerConnection::MessageCallbackInternal(&byte, 0x8000000000000000ull, 1, Id(1).ToString()); }),
              "OverflowException: Arithmetic operation resulted in an overflow.");
    EXPECT_EQ(TransportTrace(), "") << "nothing dispatched";
}

TEST_F(PlayerConnectionMessagingTest, WaitForMessagePollsUntilTheMessageOrTheTimeout)
{
    EXPECT_FALSE(m_Connection->WaitForMessage(Id(5), 0));
    EXPECT_EQ(TransportTrace(), "Register(5) Unregister(5) ") << "timeout 0 polls nothing";

    TransportTrace().clear();
    FakeConnection::s_OnPoll = [] { s_ConnectionTestNow += 4 * 10000; };  // each poll takes 4 ms
    EXPECT_FALSE(m_Connection->WaitForMessage(Id(5), 10));
    EXPECT_EQ(TransportTrace(), "Register(5) Poll Poll Poll Unregister(5) ");

    TransportTrace().clear();
    FakeConnection::s_OnPoll = [] { PlayerConnection::MessageCallbackInternal(nullptr, 0, 2, Id(5).ToString()); };
    EXPECT_TRUE(m_Connection->WaitForMessage(Id(5), 1000));
    EXPECT_EQ(TransportTrace(), "Register(5) Poll Unregister(5) ");
    EXPECT_EQ(m_Connection->m_PlayerEditorConnectionEvents->m_MessageTypeSubscribers->get_Count(), 0);
    EXPECT_EQ(RaisedBy([&] { m_Connection->WaitForMessage(ScriptingGuid{}, 10); }), "ArgumentException: Cannot use Guid.Empty as a message type id");
}

TEST_F(PlayerConnectionMessagingTest, TheTransportIsInitialisedOnceAndDisconnectsOnRequest)
{
    m_Connection->OnEnable();
    m_Connection->OnEnable();
    m_Connection->DisconnectAll();
    EXPECT_EQ(TransportTrace(), "Initialize DisconnectAll ");
}

namespace
{
std::string s_ConnectionNativeTrace;
void ConnectionTestNativeSend(ScriptingStringPtr id, ScriptingArrayPtr data, int32_t playerId)
{
    s_ConnectionNativeTrace += "send(" + ScriptingStringToUtf8(id) + "," + std::to_string(data != nullptr ? ScriptingArrayLength(data) : -1) + "," +
                               std::to_string(playerId) + ") ";
}
void ConnectionTestNativeRegister(ScriptingStringPtr id)
{
    s_ConnectionNativeTrace += "register(" + ScriptingStringToUtf8(id) + ") ";
}
void ConnectionTestNativeUnregister(ScriptingStringPtr id)
{
    s_ConnectionNativeTrace += "unregister(" + ScriptingStringToUtf8(id) + ") ";
}
}  // namespace

TEST_F(PlayerConnectionScriptTest, TheEngineTransportNamesTypesByTheGuidText)
{
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::SendMessage", reinterpret_cast<const void*>(&ConnectionTestNativeSend));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::RegisterInternal", reinterpret_cast<const void*>(&ConnectionTestNativeRegister));
    AddInternalCall("NuvexEngine.PlayerConnectionInternal::UnregisterInternal", reinterpret_cast<const void*>(&ConnectionTestNativeUnregister));
    s_ConnectionNativeTrace.clear();
    auto* transport = ScriptNew<NuvexEngine::PlayerConnectionInternal>();
    ScriptingGuid id{};
    id.b = 0x0102;
    transport->Register(id);
    transport->SendMessage(id, ScriptNewArray<uint8_t>(2), 7);
    transport->Unregister(id);
    EXPECT_EQ(s_ConnectionNativeTrace,
              "register(00000000-0102-0000-0000-000000000000) send(00000000-0102-0000-0000-000000000000,2,7) unregister(00000000-0102-0000-0000-000000000000) ");
    RegisterNoAllocHelpersInternalCalls();
}
