#include <gtest/gtest.h>
#include <string>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/PlayerConnection.h"
#include "Runtime/ScriptBindings/NoAllocHelpersBindings.h"

using NuvexEngine::Networking::PlayerConnection::PlayerConnection;
using ScriptApiTestSupport::RaisedBy;

namespace PlayerConnectionTest
{
// A replacement connection that answers what it is told.
class FakeConnection : public ScriptingObject, public NuvexEngine::IPlayerEditorConnectionNative
{
public:
    bool m_Connected;
    bool IsConnected() override { return m_Connected; }
};
}  // namespace PlayerConnectionTest

NUVEX_SCRIPT_CLASS(PlayerConnectionTest::FakeConnection, ScriptingObject, "Assembly-CSharp.dll", "PlayerConnectionTest", "FakeConnection");
NUVEX_SCRIPT_IMPLEMENTS(PlayerConnectionTest::FakeConnection, NuvexEngine::IPlayerEditorConnectionNative);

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
