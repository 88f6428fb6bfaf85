#pragma once
// The player's connection to a development tool, as far as the script API
// has it: the single PlayerConnection object (a hidden scriptable object,
// made again when it was destroyed), its events, and whether a connection
// exists, asked of the engine's native connection (or of a replacement
// set for tests and tools).
#include <cstdint>
#include "ScriptApi/Core/Events/NuvexEvent.h"
#include "ScriptApi/Core/ScriptableObject.h"

namespace NuvexEngine
{
// The engine's connection operations.
class IPlayerEditorConnectionNative
{
public:
    virtual bool IsConnected() = 0;

protected:
    ~IPlayerEditorConnectionNative() = default;
};

// The engine's player-connection bindings.
class PlayerConnectionInternal : public ScriptingObject, public IPlayerEditorConnectionNative
{
public:
    static bool IsConnectedNative();
    bool IsConnected() override { return IsConnectedNative(); }
};
}  // namespace NuvexEngine

namespace NuvexEngine::Networking::PlayerConnection
{
// A player connected (argument: the player's ID) or disconnected.
class PlayerConnectionChangedEvent : public Events::NuvexEvent<int32_t>
{
};

// The event arguments of a message from a connected player.
class MessageEventArgs : public ScriptingObject
{
};

// A growable list of references (the class library's list as the events
// keep it): elements 0 to m_Size - 1 of m_Items.
class PlayerConnectionObjectList : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingObject*>* m_Items;
    int32_t m_Size;

    int32_t get_Count() const { return m_Size; }
};

// A growable list of int32 values: elements 0 to m_Size - 1 of m_Items.
class PlayerConnectionInt32List : public ScriptingObject
{
public:
    ScriptingArrayOf<int32_t>* m_Items;
    int32_t m_Size;

    int32_t get_Count() const { return m_Size; }
};

class ConnectionEvents : public ScriptingObject
{
public:
    PlayerConnectionObjectList* m_MessageTypeSubscribers;
    PlayerConnectionChangedEvent* connectionEvent;
    PlayerConnectionChangedEvent* disconnectionEvent;

    // The list and both events, empty.
    void Construct();
};

class PlayerConnection : public ScriptableObject
{
public:
    ConnectionEvents* m_PlayerEditorConnectionEvents;
    PlayerConnectionInt32List* m_connectedPlayers;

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
};
}  // namespace NuvexEngine::Networking::PlayerConnection
