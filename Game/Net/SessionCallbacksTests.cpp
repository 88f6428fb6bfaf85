#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Net/PacketReader.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace SessionCallbacksTesting
{
// What the targets saw, in call order: "<name>:<opcode>:<byte read>" for a
// packet handler, "<name>:<slot>:<success>" for a connection callback.
inline std::vector<std::string> g_Calls;

class Target : public ScriptingObject
{
public:
    void Record(const char* name, uint16_t opcode, Game::PacketReader* reader)
    {
        g_Calls.push_back(std::string(name) + ":" + std::to_string(opcode) + ":" + std::to_string(reader->ReadByte()));
    }
    void OnPacketA(uint16_t opcode, Game::PacketReader* reader) { Record("A", opcode, reader); }
    void OnPacketB(uint16_t opcode, Game::PacketReader* reader) { Record("B", opcode, reader); }
    void OnPacketFails(uint16_t, Game::PacketReader*)
    {
        g_Calls.push_back("fails");
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The handler failed.");
    }
    void OnConnected(Game::ConnectionResult result)
    {
        g_Calls.push_back("C:" + std::to_string(result.m_Slot) + ":" + std::to_string(result.m_Success));
    }
    static void OnPacketStatic(uint16_t opcode, Game::PacketReader* reader) { g_Calls.push_back("S:" + std::to_string(opcode) + ":" + std::to_string(reader->ReadByte())); }
};
}  // namespace SessionCallbacksTesting

NUVEX_SCRIPT_CLASS(SessionCallbacksTesting::Target, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SessionCallbacksTesting", "Target");
NUVEX_SCRIPT_METHOD(SessionCallbacksTesting::Target, OnPacketA);
NUVEX_SCRIPT_METHOD(SessionCallbacksTesting::Target, OnPacketB);
NUVEX_SCRIPT_METHOD(SessionCallbacksTesting::Target, OnPacketFails);
NUVEX_SCRIPT_METHOD(SessionCallbacksTesting::Target, OnConnected);
NUVEX_SCRIPT_METHOD(SessionCallbacksTesting::Target, OnPacketStatic);

namespace
{
using SessionCallbacksTesting::g_Calls;
using SessionCallbacksTesting::Target;

class SessionCallbacksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        m_Target = ScriptNew<Target>();
        Hold(m_Target);
    }
    void TearDown() override
    {
        for (ScriptingGCHandle handle : m_Held)
            ScriptingGCHandleFree(handle);
    }
    void Hold(ScriptingObject* object) { m_Held.push_back(ScriptingGCHandleNew(object, false)); }

    template<class T>
    T* Make(const char* method, bool isStatic = false)
    {
        auto* callback = static_cast<T*>(ScriptingDelegateCreate(ScriptingClassOf<T>(), isStatic ? nullptr : m_Target,
            ScriptingFindMethodByName(ScriptingClassOf<Target>(), method)));
        Hold(callback);
        return callback;
    }
    template<class T>
    T* Chain(T* first, T* second)
    {
        auto* combined = static_cast<T*>(ScriptingDelegateCombine(first, second));
        Hold(combined);
        return combined;
    }
    Game::PacketReader* Reader(std::vector<uint8_t> bytes)
    {
        auto* reader = ScriptNew<Game::PacketReader>();
        Hold(reader);
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        return reader;
    }

    Target* m_Target = nullptr;
    std::vector<ScriptingGCHandle> m_Held;
};

// Every packet handler type chains the same way: targets in the order added,
// one reader shared, each reading on where the previous stopped.
template<class T>
void ExpectChainInOrder(T* a, T* b, Game::PacketReader* reader, std::vector<std::string>& calls)
{
    calls.clear();
    T* chain = static_cast<T*>(ScriptingDelegateCombine(a, b));
    ASSERT_NE(chain, nullptr);
    chain->Invoke(7002, reader);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:7002:17", "B:7002:34"}));
    EXPECT_EQ(reader->get_Position(), 2);
}

TEST_F(SessionCallbacksTest, PacketHandlersRunTheirTargetsInOrderOverOneReader)
{
    ExpectChainInOrder(Make<Game::PacketHandler>("OnPacketA"), Make<Game::PacketHandler>("OnPacketB"), Reader({17, 34, 51}), g_Calls);
    ExpectChainInOrder(Make<Game::PacketHandler2>("OnPacketA"), Make<Game::PacketHandler2>("OnPacketB"), Reader({17, 34}), g_Calls);
    ExpectChainInOrder(Make<Game::PacketHandler3>("OnPacketA"), Make<Game::PacketHandler3>("OnPacketB"), Reader({17, 34}), g_Calls);
    ExpectChainInOrder(Make<Game::PacketHandler4>("OnPacketA"), Make<Game::PacketHandler4>("OnPacketB"), Reader({17, 34}), g_Calls);
}

TEST_F(SessionCallbacksTest, AStaticTargetIsCalledWithoutAnObject)
{
    Make<Game::PacketHandler>("OnPacketStatic", true)->Invoke(4, Reader({9}));
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"S:4:9"}));
}

TEST_F(SessionCallbacksTest, RemovingTheOnlyTargetLeavesNoCallback)
{
    auto* only = Make<Game::PacketHandler>("OnPacketA");
    EXPECT_EQ(ScriptingDelegateRemove(only, only), nullptr);

    auto* a = Make<Game::PacketHandler>("OnPacketA");
    auto* b = Make<Game::PacketHandler>("OnPacketB");
    auto* left = static_cast<Game::PacketHandler*>(ScriptingDelegateRemove(Chain(a, b), a));
    ASSERT_NE(left, nullptr) << "removing one of two keeps the other";
    left->Invoke(9, Reader({5}));
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"B:9:5"}));
}

TEST_F(SessionCallbacksTest, AnExceptionStopsTheChainAndReachesTheCaller)
{
    auto* chain = Chain(Chain(Make<Game::PacketHandler>("OnPacketA"), Make<Game::PacketHandler>("OnPacketFails")), Make<Game::PacketHandler>("OnPacketB"));
    Game::PacketReader* reader = Reader({1, 2});
    EXPECT_EQ(NetTesting::Raised([&] { chain->Invoke(7002, reader); }), "InvalidOperationException");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A:7002:1", "fails"})) << "the target after the failing one is not called";
}

TEST_F(SessionCallbacksTest, ConnectionCallbacksPassTheRecordToEveryTarget)
{
    Game::ConnectionResult result{true, nullptr, 3, 0};
    Chain(Make<Game::ConnectionCallback>("OnConnected"), Make<Game::ConnectionCallback>("OnConnected"))->Invoke(result);
    Make<Game::ConnectionCallback2>("OnConnected")->Invoke(Game::ConnectionResult{false, nullptr, 1, 0});
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"C:3:1", "C:3:1", "C:1:0"}));
}

TEST_F(SessionCallbacksTest, TypesDoNotMix)
{
    // Each slot's handler is its own type: a slot-2 handler cannot join a
    // slot-1 chain.
    EXPECT_EQ(NetTesting::Raised([&] { ScriptingDelegateCombine(Make<Game::PacketHandler>("OnPacketA"), Make<Game::PacketHandler2>("OnPacketB")); }),
        "ArgumentException");
}
}  // namespace
