#include "Game/Match/Actors/EventHub.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void EventHubListener::Construct(int32_t key, ScriptingSystemAction* handler)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_Handler = handler;
}

void EventHubListener::Invoke()
{
    if (m_Handler != nullptr)
        m_Handler->Invoke();
}

void EventHub::Init()
{
    m_Listeners = ScriptNew<ScriptingDictionaryOf<int32_t, ListenerList*>>();
}

void EventHub::Clear()
{
    if (m_Listeners == nullptr)
        return;
    m_Listeners->ForEach([](int32_t, ListenerList* list) {
        if (list != nullptr)
            ScriptListClear(list);
    });
    m_Listeners->Clear();
}

void EventHub::Release()
{
    Clear();
    m_Listeners = nullptr;
}

EventHub::ListenerList* EventHub::Find(int32_t eventId)
{
    ListenerList* list = nullptr;
    if (m_Listeners == nullptr || !m_Listeners->TryGetValue(eventId, list))
        return nullptr;
    return list;
}

void EventHub::AddListener(ScriptingSystemAction* handler, int32_t eventId, int32_t key)
{
    EventHub* hub = get_Instance();
    ListenerList* list = hub->Find(eventId);
    if (list == nullptr)
    {
        list = ScriptListNew<EventHubListener*>(0);
        ScriptNotNull(hub->m_Listeners)->Add(eventId, list);
    }
    EventHubListener* listener = ScriptNew<EventHubListener>();
    listener->Construct(key, handler);
    ScriptListAdd(list, listener);
}

void EventHub::Raise(int32_t eventId)
{
    EventHub* hub = get_Instance();
    // The list is looked up at every step: handlers may add, remove or drop
    // listeners of this id while it is raised.
    for (int32_t index = 0;; ++index)
    {
        ListenerList* list = hub->Find(eventId);
        if (list == nullptr || index >= list->m_Size)
            return;
        ScriptListGet(list, index)->Invoke();
    }
}

void EventHub::RaiseTo(int32_t eventId, int32_t key)
{
    ListenerList* list = get_Instance()->Find(eventId);
    for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
    {
        EventHubListener* listener = ScriptListGet(list, i);
        if (listener->m_Key == key)
        {
            listener->Invoke();
            return;
        }
    }
}

void EventHub::RemoveListeners(int32_t eventId)
{
    EventHub* hub = get_Instance();
    ListenerList* list = hub->Find(eventId);
    if (list == nullptr)
        return;
    ScriptListClear(list);
    hub->m_Listeners->Remove(eventId);
}

void EventHub::RemoveListener(int32_t eventId, int32_t key)
{
    ListenerList* list = get_Instance()->Find(eventId);
    for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
        if (ScriptListGet(list, i)->m_Key == key)
        {
            ScriptListRemoveAt(list, i);
            return;
        }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::EventHubListener, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EventHubListener");
NUVEX_SCRIPT_FIELD(Game::EventHubListener, m_Key);
NUVEX_SCRIPT_FIELD(Game::EventHubListener, m_Handler);
NUVEX_SCRIPT_METHOD(Game::EventHubListener, Invoke);
NUVEX_SCRIPT_LIST(Game::EventHubListener*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::EventHub::ListenerList*);
NUVEX_GAME_SINGLETON(Game::EventHub);
NUVEX_SCRIPT_CLASS(Game::EventHub, Game::Singleton<Game::EventHub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EventHub", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(Game::EventHub, m_Listeners, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::EventHub, Init);
NUVEX_SCRIPT_METHOD(Game::EventHub, Clear);
NUVEX_SCRIPT_METHOD(Game::EventHub, Release);
NUVEX_SCRIPT_METHOD(Game::EventHub, AddListener);
NUVEX_SCRIPT_METHOD(Game::EventHub, Raise);
NUVEX_SCRIPT_METHOD(Game::EventHub, RaiseTo);
NUVEX_SCRIPT_METHOD(Game::EventHub, RemoveListeners);
NUVEX_SCRIPT_METHOD(Game::EventHub, RemoveListener);
