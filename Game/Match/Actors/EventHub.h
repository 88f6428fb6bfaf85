#pragma once
// EventHub: the game-wide publish point of parameterless notifications, by
// small integer event id (0 to 4 are in use; their meanings belong to the
// raising code). Handlers run in registration order; one handler added twice
// runs twice. One of the bootstrap's managers: Init makes the empty map,
// Release (the game reset) empties and drops it; a later Init starts empty.
//
// Raise walks the id's list by index and looks the list up again at every
// step, so a listener added during the raise runs in it, after the others; a
// listener removed at or before the current index shifts the later ones
// down, and the one that followed is skipped in this raise; a handler that
// removes the id's whole list, or releases the hub, ends the raise. A
// handler's exception is not caught: it ends the raise and reaches the
// raiser. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

class ScriptingSystemAction;

namespace Game
{
// One registration: its key (every registration through AddListener so far
// passes 0) and its handler (may be null).
class EventHubListener : public ScriptingObject
{
public:
    int32_t m_Key;
    ScriptingSystemAction* m_Handler;

    using ScriptingObject::Construct;
    void Construct(int32_t key, ScriptingSystemAction* handler);
    // Calls the handler when there is one.
    void Invoke();
};

class EventHub : public Singleton<EventHub>
{
public:
    using ListenerList = ScriptingListOf<EventHubListener*>;

    // Event id to its listeners; null outside Init .. Release.
    ScriptingDictionaryOf<int32_t, ListenerList*>* m_Listeners;

    void Init();
    // Empties every list, then the map.
    void Clear();
    // Clear, then drops the map.
    void Release();

    // Appends a listener, making the id's list on first use. Needs Init
    // (else the runtime's null-reference error).
    static void AddListener(ScriptingSystemAction* handler, int32_t eventId, int32_t key);
    // Every listener of the id; nothing for an id without a list.
    static void Raise(int32_t eventId);
    // The first listener of the id with the key; nothing without one.
    static void RaiseTo(int32_t eventId, int32_t key);
    // Empties the id's list and removes the id.
    static void RemoveListeners(int32_t eventId);
    // Removes the first listener of the id with the key; the id keeps its
    // list, even when it becomes empty.
    static void RemoveListener(int32_t eventId, int32_t key);

private:
    // The id's list, or null (also outside Init .. Release).
    ListenerList* Find(int32_t eventId);
};
}  // namespace Game
