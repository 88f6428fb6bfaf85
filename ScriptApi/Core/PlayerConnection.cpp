#include "ScriptApi/Core/PlayerConnection.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
bool PlayerConnectionInternal::IsConnectedNative()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.PlayerConnectionInternal::IsConnected()"};
    return s_Native();
}
}  // namespace NuvexEngine

namespace NuvexEngine::Networking::PlayerConnection
{
PlayerConnection* PlayerConnection::s_Instance;
ScriptingObject* PlayerConnection::connectionNative;

void ConnectionEvents::Construct()
{
    ScriptingObject::Construct();
    m_MessageTypeSubscribers = ScriptNew<PlayerConnectionObjectList>();
    connectionEvent = ScriptNew<PlayerConnectionChangedEvent>();
    disconnectionEvent = ScriptNew<PlayerConnectionChangedEvent>();
}

void PlayerConnection::Construct()
{
    m_PlayerEditorConnectionEvents = ScriptNew<ConnectionEvents>();
    m_connectedPlayers = ScriptNew<PlayerConnectionInt32List>();
    ScriptableObject::Construct();
}

PlayerConnection* PlayerConnection::get_instance()
{
    if (Object::CompareEngineObjects(s_Instance, nullptr))
    {
        PlayerConnection* created = ScriptableObject::CreateInstance<PlayerConnection>();
        ScriptNotNull(created)->set_hideFlags(HideFlags::HideAndDontSave);
        s_Instance = created;
    }
    return s_Instance;
}

bool PlayerConnection::get_isConnected()
{
    return ScriptNotNull(GetConnectionNativeApi())->IsConnected();
}

IPlayerEditorConnectionNative* PlayerConnection::GetConnectionNativeApi()
{
    if (connectionNative != nullptr)
        return dynamic_cast<IPlayerEditorConnectionNative*>(connectionNative);
    return ScriptNew<PlayerConnectionInternal>();
}
}  // namespace NuvexEngine::Networking::PlayerConnection

#define PLAYERCONNECTION_CORE "NuvexEngine.CoreModule.dll"
#define PLAYERCONNECTION_NS "NuvexEngine.Networking.PlayerConnection"
namespace PlayerConnectionScript = NuvexEngine::Networking::PlayerConnection;
NUVEX_SCRIPT_INTERFACE(NuvexEngine::IPlayerEditorConnectionNative, PLAYERCONNECTION_CORE, "NuvexEngine", "IPlayerEditorConnectionNative");
NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<NuvexEngine::IPlayerEditorConnectionNative, &NuvexEngine::IPlayerEditorConnectionNative::IsConnected>(
    "IsConnected", kScriptingMethodVirtual | kScriptingMethodAbstract));
NUVEX_SCRIPT_CLASS(NuvexEngine::PlayerConnectionInternal, ScriptingObject, PLAYERCONNECTION_CORE, "NuvexEngine", "PlayerConnectionInternal");
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::PlayerConnectionInternal, NuvexEngine::IPlayerEditorConnectionNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, IsConnectedNative);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, IsConnected);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionChangedEvent, NuvexEngine::Events::NuvexEvent<int32_t>, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionChangedEvent", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::MessageEventArgs, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS, "MessageEventArgs",
    kScriptingClassPublic);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionObjectList, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionObjectList");
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionObjectList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionObjectList, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionObjectList, get_Count);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionInt32List, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionInt32List");
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionInt32List, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionInt32List, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionInt32List, get_Count);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::ConnectionEvents, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS, "ConnectionEvents",
    kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, m_MessageTypeSubscribers, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, connectionEvent);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, disconnectionEvent);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnection, NuvexEngine::ScriptableObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnection", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnection, m_PlayerEditorConnectionEvents, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnection, m_connectedPlayers, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(PlayerConnectionScript::PlayerConnection, s_Instance, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(PlayerConnectionScript::PlayerConnection, connectionNative, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, get_instance);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, get_isConnected);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, GetConnectionNativeApi);
#undef PLAYERCONNECTION_CORE
#undef PLAYERCONNECTION_NS
