#pragma once
// The player's side of the development connection: a message channel
// between the running player and an attached development tool. Script code
// subscribes to message types named by GUIDs, sends byte payloads, can
// block until a message arrives, and hears of tools connecting and
// disconnecting (each a player ID). The single PlayerConnection object (a
// hidden scriptable object, made again when it was destroyed) keeps the
// subscriptions; the engine's transport (or a replacement set for tests and
// tools) carries the messages and names message types by the GUID's text.
// The engine delivers messages and connection changes through the static
// callbacks below during its per-frame poll; this player is never connected.
// Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptGuid.h"
#include "ScriptApi/Core/Events/NuvexEvent.h"
#include "ScriptApi/Core/ScriptableObject.h"

namespace NuvexEngine
{
// The engine's connection operations (the transport).
class IPlayerEditorConnectionNative
{
public:
    virtual void Initialize() = 0;
    virtual void DisconnectAll() = 0;
    // ArgumentException for the empty GUID, before anything is sent.
    virtual void SendMessage(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId) = 0;
    virtual void Poll() = 0;
    virtual void Register(ScriptingGuid messageId) = 0;
    virtual void Unregister(ScriptingGuid messageId) = 0;
    virtual bool IsConnected() = 0;

protected:
    ~IPlayerEditorConnectionNative() = default;
};

// The engine's player-connection bindings.
class PlayerConnectionInternal : public ScriptingObject, public IPlayerEditorConnectionNative
{
public:
    static bool IsConnectedNative();
    static void InitializeNative();
    static void DisconnectAllNative();
    static void SendMessageNative(ScriptingStringPtr messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId);
    static void PollInternal();
    static void RegisterInternal(ScriptingStringPtr messageId);
    static void UnregisterInternal(ScriptingStringPtr messageId);

    void Initialize() override { InitializeNative(); }
    void DisconnectAll() override { DisconnectAllNative(); }
    void SendMessage(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId) override;
    void Poll() override { PollInternal(); }
    void Register(ScriptingGuid messageId) override;
    void Unregister(ScriptingGuid messageId) override;
    bool IsConnected() override { return IsConnectedNative(); }
};
}  // namespace NuvexEngine

namespace NuvexEngine::Networking::PlayerConnection
{
// A player connected (argument: the player's ID) or disconnected.
class PlayerConnectionChangedEvent : public Events::NuvexEvent<int32_t>
{
};

// A message from a connected player: its ID and the bytes (null when the
// message had none).
class MessageEventArgs : public ScriptingObject
{
public:
    int32_t playerId;
    ScriptingArrayOf<uint8_t>* data;
};

// The callbacks of one message type: listeners take the MessageEventArgs.
class MessageEvent : public Events::NuvexEvent<ScriptingObject*>
{
};

// The subscribers of one message type.
class MessageTypeEntry : public ScriptingObject
{
public:
    ScriptingStringPtr messageTypeIdText;  // the GUID's text
    int32_t subscriberCount;
    MessageEvent* messageCallback;

    // The count 0 and an event without listeners.
    void Construct();
    ScriptingGuid get_messageTypeId();
    void set_messageTypeId(ScriptingGuid value);
};

// A growable list of references (the class library's list as the events
// keep it): elements 0 to m_Size - 1 of m_Items.
class PlayerConnectionObjectList : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingObject*>* m_Items;
    int32_t m_Size;

    int32_t get_Count() const { return m_Size; }
    ScriptingObject* get_Item(int32_t index);
    void Add(ScriptingObject* item);
    void RemoveAt(int32_t index);
};

// A growable list of int32 values: elements 0 to m_Size - 1 of m_Items.
class PlayerConnectionInt32List : public ScriptingObject
{
public:
    ScriptingArrayOf<int32_t>* m_Items;
    int32_t m_Size;

    int32_t get_Count() const { return m_Size; }
    int32_t get_Item(int32_t index);
    void Add(int32_t item);
    // Removes the first occurrence; false when there is none.
    bool Remove(int32_t item);
};

class ConnectionEvents : public ScriptingObject
{
public:
    PlayerConnectionObjectList* m_MessageTypeSubscribers;
    PlayerConnectionChangedEvent* connectionEvent;
    PlayerConnectionChangedEvent* disconnectionEvent;

    // The list and both events, empty.
    void Construct();

    // Hands a message to every subscriber entry of its type, in list order,
    // as one MessageEventArgs; a type nobody subscribed to is logged as an
    // error and dropped.
    void DispatchMessage(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data, int32_t playerId);
    // The entry of the type (made, with count 0, when there is none) with
    // its count raised by one; answers its event.
    MessageEvent* GetOrAddEntry(ScriptingGuid messageId);
    // Takes the callback off the type's event and lowers the count; an entry
    // whose count reaches 0 goes. Nothing for a type without an entry.
    void RemoveCallback(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback);
    // Whether an entry for the type exists.
    bool HasEntry(ScriptingGuid messageId);
};

class PlayerConnection : public ScriptableObject
{
public:
    ConnectionEvents* m_PlayerEditorConnectionEvents;
    PlayerConnectionInt32List* m_connectedPlayers;
    bool m_IsInitialized;

    static PlayerConnection* s_Instance;
    // Replaces the engine's connection when set (an IPlayerEditorConnectionNative).
    static ScriptingObject* connectionNative;

    // The events and the player list, then the scriptable-object constructor.
    void Construct();
    // The single instance; made (hidden and not saved) when there is none
    // or it was destroyed.
    static PlayerConnection* get_instance();
    bool get_isConnected();
    static IPlayerEditorConnectionNative* GetConnectionNativeApi();

    // Initialises the transport once.
    void OnEnable();
    // ArgumentException for the empty GUID. The transport hears of a type
    // when its first callback registers and when its last one goes.
    void Register(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback);
    void Unregister(ScriptingGuid messageId, Events::NuvexAction<ScriptingObject*>* callback);
    // Reports every connected player first, in connection order, then
    // listens.
    void AddConnectionListener(Events::NuvexAction<int32_t>* callback);
    void AddDisconnectionListener(Events::NuvexAction<int32_t>* callback);
    // To every connected tool (player ID 0). ArgumentException for the
    // empty GUID.
    void Send(ScriptingGuid messageId, ScriptingArrayOf<uint8_t>* data);
    // Polls the transport until a message of the type arrived or timeoutMs
    // milliseconds of local time passed (0: no poll at all); whether one
    // arrived.
    bool WaitForMessage(ScriptingGuid messageId, int32_t timeoutMs);
    void DisconnectAll();

    // The engine's callbacks. A negative size raises OverflowException.
    static void MessageCallbackInternal(void* data, uint64_t size, int32_t playerId, ScriptingStringPtr messageId);
    static void ConnectedCallbackInternal(int32_t playerId);
    static void DisconnectedCallback(int32_t playerId);
};

// The flag WaitForMessage's callback sets.
class PlayerConnectionReceivedFlag : public ScriptingObject
{
public:
    bool m_Received;
    void MessageReceived(ScriptingObject* args);
};
}  // namespace NuvexEngine::Networking::PlayerConnection
