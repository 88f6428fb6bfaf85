#pragma once
// HistoryStateMachine<TKey>: an EnumStateMachine<TKey> with back
// navigation. It keeps the keys that Back returns to, oldest first, and
// after each change decides from two flags the states report whether the
// history is wiped and whether the state just left is recorded.
//
//   auto* flow = ScriptNew<Game::HistoryStateMachine<SceneKey>>();
//   flow->Construct(nullptr, 8);   // the enumeration's comparison, history capacity 8
//   flow->Initialize();
//   flow->AddState(SceneKey::Lobby, lobbyState);  // states implement IHistoryState<SceneKey>
//   flow->ChangeState(SceneKey::Lobby, false);
//   flow->Back();
//
// Register each key type once: NUVEX_GAME_HISTORY_STATE_MACHINE(SceneKey)
// beside NUVEX_GAME_ENUM_STATE_MACHINE(SceneKey) (it also registers the
// history's List<SceneKey> and the interface IHistoryState<SceneKey>).
// Main thread only.
#include "Game/Core/EnumStateMachine.h"

namespace Game
{
// What a state of a HistoryStateMachine<TKey> offers besides IEnumState.
template<class TKey>
class IHistoryState : public IEnumState
{
public:
    // Entering this state wipes the history (a root of the navigation).
    virtual bool get_ClearsHistory() = 0;
    // When this state is left for another one, its key is appended to the
    // history so that Back can return to it.
    virtual bool get_IsKeptInHistory() = 0;

protected:
    ~IHistoryState() = default;
};

// The keys of the generic definitions "HistoryStateMachine`1" and "IHistoryState`1".
class HistoryStateMachineDefinition : public ScriptingObject
{
};
class HistoryStateDefinition
{
public:
    virtual void Definition() = 0;

protected:
    ~HistoryStateDefinition() = default;
};

template<class TKey>
class HistoryStateMachine : public ScriptingObject
{
public:
    using Machine = EnumStateMachine<TKey>;
    using State = IHistoryState<TKey>;

    Machine* machine;
    ScriptingListOf<TKey>* history;

    // The machine with `comparer` (null: the enumeration's value) and the
    // history with the given initial capacity (every owner passes 8).
    void Construct(ScriptingObject* comparer, int32_t historyCapacity)
    {
        ScriptingObject::Construct();
        machine = ScriptNew<Machine>();
        machine->Construct(comparer);
        history = ScriptListNew<TKey>(historyCapacity);
    }
    void Construct() { Construct(nullptr, 8); }

    TKey get_CurrentKey() { return ScriptNotNull(machine)->get_CurrentKey(); }
    // The current state as a history state: null when there is none or it
    // does not implement IHistoryState<TKey>.
    State* get_CurrentState() { return AsHistoryState(ScriptNotNull(machine)->currentState); }
    TKey get_PreviousKey() { return ScriptNotNull(machine)->get_PreviousKey(); }
    State* get_PreviousState() { return AsHistoryState(ScriptNotNull(machine)->previousState); }
    int32_t get_HistoryCount() { return history != nullptr ? history->m_Size : 0; }

    // Nothing to do; owners call it once before registering their states.
    bool Initialize() { return true; }
    // Empties the history, then clears the machine (exiting its current state).
    void Clear()
    {
        ScriptListClear(history);
        ScriptNotNull(machine)->Clear();
    }
    void Update() { ScriptNotNull(machine)->Update(); }
    IEnumState* GetState(TKey key) { return ScriptNotNull(machine)->GetState(key); }
    void AddState(TKey key, IEnumState* state) { ScriptNotNull(machine)->AddState(key, state); }
    bool RemoveState(TKey key) { return ScriptNotNull(machine)->RemoveState(key); }

    // The machine's change, then the history: false when the machine
    // refused, and false (history untouched, although the machine changed)
    // when the new state is missing or no history state. A state that
    // clears the history empties it and records nothing; otherwise the new
    // key's first earlier occurrence leaves the history and the key just
    // left is appended when its state is kept in the history.
    bool ChangeState(TKey key, bool force)
    {
        if (!ScriptNotNull(machine)->ChangeState(key, force))
            return false;
        State* entered = get_CurrentState();
        if (entered == nullptr)
            return false;
        const bool clears = entered->get_ClearsHistory();
        if (clears)
            ScriptListClear(history);
        if (ScriptListCount(history) != 0)
            ScriptListRemove(history, get_CurrentKey());
        if (clears)
            return true;
        State* left = get_PreviousState();
        if (left == nullptr)
            return true;
        if (!left->get_IsKeptInHistory())
            return true;
        ScriptListAdd(history, get_PreviousKey());
        return true;
    }

    // Returns to the last recorded key: takes it off the history and forces
    // the machine's own change (the state left is not recorded). False for
    // an empty history, and when the key has no history state any more.
    bool Back()
    {
        if (ScriptListCount(history) == 0)
            return false;
        const int32_t last = history->m_Size - 1;
        const TKey key = ScriptListGet(history, last);
        ScriptListRemoveAt(history, last);
        if (!ScriptNotNull(machine)->ChangeState(key, true))
            return false;
        return get_CurrentState() != nullptr;
    }

    static State* AsHistoryState(ScriptingObject* object) { return object != nullptr ? dynamic_cast<State*>(object) : nullptr; }
};
}  // namespace Game

// Registers HistoryStateMachine<TKey>, IHistoryState<TKey> and the history's
// List<TKey> for one key type (EnumStateMachine<TKey> is registered by
// NUVEX_GAME_ENUM_STATE_MACHINE); once per executable. Needs
// Runtime/Scripting/ScriptReflection.h.
#define NUVEX_GAME_HISTORY_STATE_MACHINE(TKey) \
    NUVEX_SCRIPT_LIST(TKey); \
    NUVEX_SCRIPT_REGISTRAR([] { \
        ScriptingClassRegistration r_ = ScriptingDetail::InterfaceRegistration<Game::IHistoryState<TKey>>(NUVEX_GAME_ASSEMBLY, \
            NUVEX_GAME_NAMESPACE, "IHistoryState`1"); \
        r_.flags |= kScriptingClassGenericInstance; \
        return r_; }()); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::IHistoryState<TKey>, Game::HistoryStateDefinition, TKey); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::IHistoryState<TKey>, Game::IEnumState); \
    NUVEX_SCRIPT_METHOD_AS(Game::IHistoryState<TKey>, "get_ClearsHistory", &Game::IHistoryState<TKey>::get_ClearsHistory, \
        kScriptingMethodVirtual | kScriptingMethodAbstract); \
    NUVEX_SCRIPT_METHOD_AS(Game::IHistoryState<TKey>, "get_IsKeptInHistory", &Game::IHistoryState<TKey>::get_IsKeptInHistory, \
        kScriptingMethodVirtual | kScriptingMethodAbstract); \
    NUVEX_SCRIPT_CLASS(Game::HistoryStateMachine<TKey>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HistoryStateMachine`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::HistoryStateMachine<TKey>, Game::HistoryStateMachineDefinition, TKey); \
    NUVEX_SCRIPT_FIELD(Game::HistoryStateMachine<TKey>, machine, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::HistoryStateMachine<TKey>, history, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD_AS(Game::HistoryStateMachine<TKey>, ".ctor", \
        static_cast<void (Game::HistoryStateMachine<TKey>::*)(ScriptingObject*, int32_t)>(&Game::HistoryStateMachine<TKey>::Construct)); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, get_CurrentKey); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, get_CurrentState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, get_PreviousKey); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, get_PreviousState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, get_HistoryCount); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, Initialize); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, Clear); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, Update); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, GetState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, AddState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, RemoveState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, ChangeState); \
    NUVEX_SCRIPT_METHOD(Game::HistoryStateMachine<TKey>, Back)
