#include "ScriptApi/Core/PlayerConnection.h"
#include <cstring>
#include <string>
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
namespace
{
void PlayerConnectionCheckGuid(const ScriptingGuid& messageId)
{
    if (messageId.IsEmpty())
        ScriptingRaiseArgumentException("Cannot use Guid.Empty as a message type id");
}

int64_t PlayerConnectionTicksPerMillisecond()
{
    return 10000;
}
}  // namespace

bool PlayerConnectionInternal::IsConnectedNative()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.PlayerConnectionInternal::IsConnected()"};
    return s_Native();
}

void PlayerConnectionInternal::InitializeNative()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.PlayerConnectionInternal::Initialize()"};
    s_Native();
}

void PlayerConnectionInternal::DisconnectAllNative()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.PlayerConnectionInternal::DisconnectAll()"};
    s_Native();
}

void PlayerConnectionInternal::SendMessageNative(ScriptingStringPtr messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, ScriptingArrayPtr, int32_t)> s_Native{
        "NuvexEngine.PlayerConnectionInternal::SendMessage(System.String,System.Byte[],System.Int32)"};
    s_Native(messageId, reinterpret_cast<ScriptingArrayPtr>(data), playerId);
}

void PlayerConnectionInternal::PollInternal()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.PlayerConnectionInternal::PollInternal()"};
    s_Native();
}

void PlayerConnectionInternal::RegisterInternal(ScriptingStringPtr messageId)
{
    static constinit BindingWrapper<void(ScriptingStringPtr)> s_Native{"NuvexEngine.PlayerConnectionInternal::RegisterInternal(System.String)"};
    s_Native(messageId);
}

void PlayerConnectionInternal::UnregisterInternal(ScriptingStringPtr messageId)
{
    static constinit BindingWrapper<void(ScriptingStringPtr)> s_Native{"NuvexEngine.PlayerConnectionInternal::UnregisterInternal(System.String)"};
    s_Native(messageId);
}

void PlayerConnectionInternal::SendMessage(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId)
{
    PlayerConnectionCheckGuid(messageId);
    SendMessageNative(messageId.ToString(), data, playerId);
}

void PlayerConnectionInternal::Register(ScriptingGuid messageId)
{
    RegisterInternal(messageId.ToString());
}

void PlayerConnectionInternal::Unregister(ScriptingGuid messageId)
{
    UnregisterInternal(messageId.ToString());
}
}  // namespace NuvexEngine

namespace NuvexEngine::Networking::PlayerConnection
{
PlayerConnection* PlayerConnection::s_Instance;
ScriptingObject* PlayerConnection::connectionNative;

ScriptingObject* PlayerConnectionObjectList::get_Item(int32_t index)
{
    if (index < 0 || index >= m_Size)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return m_Items->Begin()[index];
}

void PlayerConnectionObjectList::Add(ScriptingObject* item)
{
    if (m_Items == nullptr || m_Size == m_Items->Length())
    {
        auto* grown = ScriptNewArray<ScriptingObject*>(m_Size < 2 ? 4 : m_Size * 2);
        for (int32_t i = 0; i < m_Size; ++i)
            grown->Begin()[i] = m_Items->Begin()[i];
        m_Items = grown;
    }
    m_Items->Begin()[m_Size++] = item;
}

void PlayerConnectionObjectList::RemoveAt(int32_t index)
{
    (void)get_Item(index);
    for (int32_t i = index + 1; i < m_Size; ++i)
        m_Items->Begin()[i - 1] = m_Items->Begin()[i];
    m_Items->Begin()[--m_Size] = nullptr;
}

int32_t PlayerConnectionInt32List::get_Item(int32_t index)
{
    if (index < 0 || index >= m_Size)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return m_Items->Begin()[index];
}

void PlayerConnectionInt32List::Add(int32_t item)
{
    if (m_Items == nullptr || m_Size == m_Items->Length())
    {
        auto* grown = ScriptNewArray<int32_t>(m_Size < 2 ? 4 : m_Size * 2);
        for (int32_t i = 0; i < m_Size; ++i)
            grown->Begin()[i] = m_Items->Begin()[i];
        m_Items = grown;
    }
    m_Items->Begin()[m_Size++] = item;
}

bool PlayerConnectionInt32List::Remove(int32_t item)
{
    for (int32_t i = 0; i < m_Size; ++i)
        if (m_Items->Begin()[i] == item)
        {
            for (int32_t j = i + 1; j < m_Size; ++j)
                m_Items->Begin()[j - 1] = m_Items->Begin()[j];
            --m_Size;
            return true;
        }
    return false;
}

void MessageTypeEntry::Construct()
{
    ScriptingObject::Construct();
    subscriberCount = 0;
    messageCallback = ScriptNew<MessageEvent>();
}

ScriptingGuid MessageTypeEntry::get_messageTypeId()
{
    return ScriptingGuid::Parse(messageTypeIdText);
}

void MessageTypeEntry::set_messageTypeId(ScriptingGuid value)
{
    messageTypeIdText = value.ToString();
}

void ConnectionEvents::DispatchMessage(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId)
{
    MessageEventArgs* args = nullptr;
    bool found = false;
    PlayerConnectionObjectList* entries = m_MessageTypeSubscribers;
    for (int32_t i = 0; i < entries->get_Count(); ++i)
    {
        auto* entry = static_cast<MessageTypeEntry*>(entries->get_Item(i));
        if (entry->get_messageTypeId() != messageId)
            continue;
        if (args == nullptr)
        {
            args = ScriptNew<MessageEventArgs>();
            args->playerId = playerId;
            args->data = data;
        }
        found = true;
        entry->messageCallback->Invoke(args);
    }
    if (!found)
    {
        char text[37];
        messageId.ToUtf8(text);
        Debug::LogError(ScriptingStringNew((std::string("No actions found for messageId: ") + text).c_str()));
    }
}

MessageEvent* ConnectionEvents::GetOrAddEntry(ScriptingGuid messageId)
{
    PlayerConnectionObjectList* entries = m_MessageTypeSubscribers;
    MessageTypeEntry* found = nullptr;
    for (int32_t i = 0; i < entries->get_Count() && found == nullptr; ++i)
    {
        auto* entry = static_cast<MessageTypeEntry*>(entries->get_Item(i));
        if (entry->get_messageTypeId() == messageId)
            found = entry;
    }
    if (found == nullptr)
    {
        found = ScriptNew<MessageTypeEntry>();
        found->set_messageTypeId(messageId);
        entries->Add(found);
    }
    ++found->subscriberCount;
    return found->messageCallback;
}

void ConnectionEvents::RemoveCallback(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback)
{
    PlayerConnectionObjectList* entries = m_MessageTypeSubscribers;
    for (int32_t i = 0; i < entries->get_Count(); ++i)
    {
        auto* entry = static_cast<MessageTypeEntry*>(entries->get_Item(i));
        if (entry->get_messageTypeId() != messageId)
            continue;
        --entry->subscriberCount;
        entry->messageCallback->RemoveListener(callback);
        if (entry->subscriberCount <= 0)
            entries->RemoveAt(i);
        return;
    }
}

bool ConnectionEvents::HasEntry(ScriptingGuid messageId)
{
    PlayerConnectionObjectList* entries = m_MessageTypeSubscribers;
    for (int32_t i = 0; i < entries->get_Count(); ++i)
        if (static_cast<MessageTypeEntry*>(entries->get_Item(i))->get_messageTypeId() == messageId)
            return true;
    return false;
}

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

void PlayerConnection::OnEnable()
{
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    ScriptNotNull(GetConnectionNativeApi())->Initialize();
}

void PlayerConnection::Register(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback)
{
    PlayerConnectionCheckGuid(messageId);
    ConnectionEvents* events = ScriptNotNull(m_PlayerEditorConnectionEvents);
    if (!events->HasEntry(messageId))
        ScriptNotNull(GetConnectionNativeApi())->Register(messageId);
    events->GetOrAddEntry(messageId)->AddListener(callback);
}

void PlayerConnection::Unregister(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback)
{
    ConnectionEvents* events = ScriptNotNull(m_PlayerEditorConnectionEvents);
    events->RemoveCallback(messageId, callback);
    if (!events->HasEntry(messageId))
        ScriptNotNull(GetConnectionNativeApi())->Unregister(messageId);
}

void PlayerConnection::AddConnectionListener(Events::NuvexAction<int32_t>* callback)
{
    PlayerConnectionInt32List* players = ScriptNotNull(m_connectedPlayers);
    for (int32_t i = 0; i < players->get_Count(); ++i)
        ScriptNotNull(callback)->Invoke(players->get_Item(i));
    ScriptNotNull(m_PlayerEditorConnectionEvents)->connectionEvent->AddListener(callback);
}

void PlayerConnection::AddDisconnectionListener(Events::NuvexAction<int32_t>* callback)
{
    ScriptNotNull(m_PlayerEditorConnectionEvents)->disconnectionEvent->AddListener(callback);
}

void PlayerConnection::Send(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data)
{
    PlayerConnectionCheckGuid(messageId);
    ScriptNotNull(GetConnectionNativeApi())->SendMessage(messageId, data, 0);
}

bool PlayerConnection::WaitForMessage(ScriptingGuid messageId, int32_t timeoutMs)
{
    auto* flag = ScriptNew<PlayerConnectionReceivedFlag>();
    auto* callback = static_cast<Events::NuvexAction<ScriptingObject*>*>(ScriptingDelegateCreate(
        ScriptingClassOf<Events::NuvexAction<ScriptingObject*>>(), flag,
        ScriptingFindMethodByName(ScriptingClassOf<PlayerConnectionReceivedFlag>(), "MessageReceived")));
    Register(messageId, callback);
    const int64_t start = ScriptingLocalNowTicks();
    while ((ScriptingLocalNowTicks() - start) / PlayerConnectionTicksPerMillisecond() < timeoutMs && !flag->m_Received)
        ScriptNotNull(GetConnectionNativeApi())->Poll();
    Unregister(messageId, callback);
    return flag->m_Received;
}

void PlayerConnection::DisconnectAll()
{
    ScriptNotNull(GetConnectionNativeApi())->DisconnectAll();
}

void PlayerConnection::MessageCallbackInternal(void* data, uint64_t size, int32_t playerId, ScriptingStringPtr messageId)
{
    ScriptingArrayOf<uint8_t>* bytes = nullptr;
    if (size > 0)
    {
        // The size is a signed 64-bit number to the class library; arrays
        // stop at 2^31 - 1 elements.
        if (static_cast<int64_t>(size) < 0 || size > 0x7FFFFFFFu)
            ScriptingRaiseCorlibException("System", "OverflowException", "Arithmetic operation resulted in an overflow.");
        bytes = ScriptNewArray<uint8_t>(static_cast<int>(size));
        std::memcpy(bytes->Begin(), data, static_cast<size_t>(size));
    }
    ScriptNotNull(get_instance()->m_PlayerEditorConnectionEvents)->DispatchMessage(ScriptingGuid::Parse(messageId), bytes, playerId);
}

void PlayerConnection::ConnectedCallbackInternal(int32_t playerId)
{
    PlayerConnection* instance = get_instance();
    ScriptNotNull(instance->m_connectedPlayers)->Add(playerId);
    instance->m_PlayerEditorConnectionEvents->connectionEvent->Invoke(playerId);
}

void PlayerConnection::DisconnectedCallback(int32_t playerId)
{
    PlayerConnection* instance = get_instance();
    ScriptNotNull(instance->m_connectedPlayers)->Remove(playerId);
    instance->m_PlayerEditorConnectionEvents->disconnectionEvent->Invoke(playerId);
}

void PlayerConnectionReceivedFlag::MessageReceived(ScriptingObject*)
{
    m_Received = true;
}
}  // namespace NuvexEngine::Networking::PlayerConnection

#define PLAYERCONNECTION_CORE "NuvexEngine.CoreModule.dll"
#define PLAYERCONNECTION_NS "NuvexEngine.Networking.PlayerConnection"
namespace PlayerConnectionScript = NuvexEngine::Networking::PlayerConnection;
NUVEX_SCRIPT_INTERFACE(NuvexEngine::IPlayerEditorConnectionNative, PLAYERCONNECTION_CORE, "NuvexEngine", "IPlayerEditorConnectionNative");
#define PLAYERCONNECTION_SLOT(name) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<NuvexEngine::IPlayerEditorConnectionNative, &NuvexEngine::IPlayerEditorConnectionNative::name>( \
        #name, kScriptingMethodVirtual | kScriptingMethodAbstract))
PLAYERCONNECTION_SLOT(Initialize);
PLAYERCONNECTION_SLOT(DisconnectAll);
PLAYERCONNECTION_SLOT(SendMessage);
PLAYERCONNECTION_SLOT(Poll);
PLAYERCONNECTION_SLOT(Register);
PLAYERCONNECTION_SLOT(Unregister);
PLAYERCONNECTION_SLOT(IsConnected);
#undef PLAYERCONNECTION_SLOT
NUVEX_SCRIPT_CLASS(NuvexEngine::PlayerConnectionInternal, ScriptingObject, PLAYERCONNECTION_CORE, "NuvexEngine", "PlayerConnectionInternal");
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::PlayerConnectionInternal, NuvexEngine::IPlayerEditorConnectionNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, IsConnectedNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, InitializeNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, DisconnectAllNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, SendMessageNative);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, PollInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, RegisterInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::PlayerConnectionInternal, UnregisterInternal);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, Initialize);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, DisconnectAll);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, SendMessage);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, Poll);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, Register);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, Unregister);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::PlayerConnectionInternal, IsConnected);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionChangedEvent, NuvexEngine::Events::NuvexEvent<int32_t>, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionChangedEvent", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::MessageEventArgs, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS, "MessageEventArgs",
    kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::MessageEventArgs, playerId);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::MessageEventArgs, data);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::MessageEvent, NuvexEngine::Events::NuvexEvent<ScriptingObject*>, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "MessageEvent", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::MessageTypeEntry, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS, "MessageTypeEntry",
    kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::MessageTypeEntry, messageTypeIdText, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::MessageTypeEntry, subscriberCount);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::MessageTypeEntry, messageCallback);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::MessageTypeEntry, get_messageTypeId);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::MessageTypeEntry, set_messageTypeId);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionReceivedFlag, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionReceivedFlag", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionReceivedFlag, m_Received, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionReceivedFlag, MessageReceived);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionObjectList, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionObjectList");
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionObjectList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionObjectList, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionObjectList, get_Count);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionObjectList, get_Item);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionObjectList, Add);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionObjectList, RemoveAt);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnectionInt32List, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnectionInt32List");
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionInt32List, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnectionInt32List, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionInt32List, get_Count);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionInt32List, get_Item);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionInt32List, Add);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnectionInt32List, Remove);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::ConnectionEvents, ScriptingObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS, "ConnectionEvents",
    kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, m_MessageTypeSubscribers, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, connectionEvent);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::ConnectionEvents, disconnectionEvent);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::ConnectionEvents, DispatchMessage);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::ConnectionEvents, GetOrAddEntry);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::ConnectionEvents, RemoveCallback);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::ConnectionEvents, HasEntry);
NUVEX_SCRIPT_CLASS(PlayerConnectionScript::PlayerConnection, NuvexEngine::ScriptableObject, PLAYERCONNECTION_CORE, PLAYERCONNECTION_NS,
    "PlayerConnection", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnection, m_PlayerEditorConnectionEvents, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnection, m_connectedPlayers, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(PlayerConnectionScript::PlayerConnection, s_Instance, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(PlayerConnectionScript::PlayerConnection, connectionNative, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, get_instance);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, get_isConnected);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, GetConnectionNativeApi);
NUVEX_SCRIPT_FIELD(PlayerConnectionScript::PlayerConnection, m_IsInitialized, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, OnEnable);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, Register);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, Unregister);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, AddConnectionListener);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, AddDisconnectionListener);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, Send);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, WaitForMessage);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, DisconnectAll);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, MessageCallbackInternal);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, ConnectedCallbackInternal);
NUVEX_SCRIPT_METHOD(PlayerConnectionScript::PlayerConnection, DisconnectedCallback);
#undef PLAYERCONNECTION_CORE
#undef PLAYERCONNECTION_NS
