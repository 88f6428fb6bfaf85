#pragma once
// EnumStateMachine<TKey>: a state machine whose states are plain objects
// registered under the values of a game enumeration (32-bit). It keeps the
// current and the previous key and state and runs the states' exit and enter
// hooks on every change. The body is the same for every key type.
//
//   auto* machine = ScriptNew<Game::EnumStateMachine<FlowKey>>();
//   machine->Construct(nullptr);                    // the enumeration's own comparison
//   machine->AddState(FlowKey::Intro, introState);  // a state: ScriptingObject + IEnumState
//   machine->ChangeState(FlowKey::Intro, false);
//
// Each key type the game uses registers its instance once, in the owner's
// .cpp: NUVEX_GAME_ENUM_STATE_MACHINE(FlowKey) (it also registers the
// state table's Dictionary<FlowKey, IEnumState>).
//
// Main thread only; no locks. Hooks run synchronously inside ChangeState,
// Clear and Update. There is no queue and no re-entry guard: a ChangeState
// issued from a hook runs to completion at once, nested in the outer change,
// which then carries on with its own remaining steps.
#include <type_traits>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
// What a state object offers the machine (slot order: enter, update, exit).
// A state class derives from ScriptingObject and from this interface (or
// from IHistoryState<TKey>, which extends it; never from both).
class IEnumState
{
public:
    // The state has become current.
    virtual void OnEnter() = 0;
    // One frame step while the state is current (only when an owner calls Update).
    virtual void OnUpdate() = 0;
    // The state stops being current.
    virtual void OnExit() = 0;

protected:
    ~IEnumState() = default;
};

// The key of the generic definition "EnumStateMachine`1".
class EnumStateMachineDefinition : public ScriptingObject
{
};

template<class TKey>
class EnumStateMachine : public ScriptingObject
{
    static_assert(std::is_enum_v<TKey> && sizeof(TKey) == 4, "the key is a 32-bit enumeration");

public:
    // The state table's values are the state objects themselves (the class
    // library shares Dictionary<TKey, IEnumState> over reference values).
    using StateTable = ScriptingDictionaryOf<TKey, ScriptingObject*>;

    StateTable* states;
    TKey currentKey;
    ScriptingObject* currentState;  // an IEnumState, or null
    TKey previousKey;
    ScriptingObject* previousState;

    // The table with an initial capacity of 10, comparing keys with
    // `comparer` (an IEqualityComparer<TKey>); null: the enumeration's
    // value (every owner passes null).
    void Construct(ScriptingObject* comparer)
    {
        ScriptingObject::Construct();
        states = ScriptNew<StateTable>();
        states->Construct(10, comparer);
    }
    void Construct() { Construct(nullptr); }

    StateTable* get_States() { return states; }
    TKey get_CurrentKey() { return currentKey; }
    void set_CurrentKey(TKey key) { currentKey = key; }
    IEnumState* get_CurrentState() { return AsState(currentState); }
    void set_CurrentState(IEnumState* state) { currentState = AsObject(state); }
    TKey get_PreviousKey() { return previousKey; }
    void set_PreviousKey(TKey key) { previousKey = key; }
    IEnumState* get_PreviousState() { return AsState(previousState); }
    void set_PreviousState(IEnumState* state) { previousState = AsObject(state); }

    // Exits the current state (once), forgets the current and previous
    // states and empties the table; the current and previous keys stay.
    void Clear()
    {
        if (currentState != nullptr)
        {
            AsState(currentState)->OnExit();
            currentState = nullptr;
        }
        if (previousState != nullptr)
            previousState = nullptr;
        ScriptNotNull(states)->Clear();
    }

    // OnUpdate of the current state, when there is one.
    void Update()
    {
        if (currentState != nullptr)
            AsState(currentState)->OnUpdate();
    }

    // Registers the state under the key. A key that already has a state
    // raises ArgumentException and leaves the table unchanged. Edits of the
    // table never touch the current state.
    void AddState(TKey key, IEnumState* state) { ScriptNotNull(states)->Add(key, AsObject(state)); }
    // Whether the key had an entry (now removed).
    bool RemoveState(TKey key) { return ScriptNotNull(states)->Remove(key); }
    // The registered state, null when the key has none.
    IEnumState* GetState(TKey key) { return AsState(GetStateObject(key)); }
    // Whether the current key equals the key (a fresh machine is "in" key 0).
    bool IsInState(TKey key) { return currentKey == key; }

    // The transition: false without any effect for a non-forced change to
    // the current key. Otherwise: exit of the old state, then the
    // bookkeeping (previous = current; current = key and its state, null
    // when the key has none), then enter of the new state; true. A hook's
    // exception interrupts the change with the fields as far as they got.
    bool ChangeState(TKey key, bool force)
    {
        if (!force && IsInState(key))
            return false;
        if (currentState != nullptr)
            AsState(currentState)->OnExit();
        previousKey = currentKey;
        previousState = currentState;
        currentKey = key;
        currentState = GetStateObject(key);
        if (currentState != nullptr)
            AsState(currentState)->OnEnter();
        return true;
    }

    // The state object registered under the key, null when none.
    ScriptingObject* GetStateObject(TKey key)
    {
        ScriptingObject* state = nullptr;
        ScriptNotNull(states)->TryGetValue(key, state);
        return state;
    }

    // The two views of a state: the object kept in managed memory, the
    // interface the hooks are called through. A registered object that
    // does not implement IEnumState raises InvalidCastException when its
    // hooks are due.
    static IEnumState* AsState(ScriptingObject* object)
    {
        if (object == nullptr)
            return nullptr;
        IEnumState* state = dynamic_cast<IEnumState*>(object);
        if (state == nullptr)
            ScriptingRaiseCorlibException("System", "InvalidCastException", "Specified cast is not valid.");
        return state;
    }
    static ScriptingObject* AsObject(IEnumState* state) { return state != nullptr ? dynamic_cast<ScriptingObject*>(state) : nullptr; }
};
}  // namespace Game

// Registers EnumStateMachine<TKey> (and its table's dictionary) for one key
// type; once per executable, in the owner's .cpp. Needs
// Runtime/Scripting/ScriptReflection.h.
#define NUVEX_GAME_ENUM_STATE_MACHINE(TKey) \
    NUVEX_SCRIPT_DICTIONARY(TKey, ScriptingObject*); \
    NUVEX_SCRIPT_CLASS(Game::EnumStateMachine<TKey>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EnumStateMachine`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::EnumStateMachine<TKey>, Game::EnumStateMachineDefinition, TKey); \
    NUVEX_SCRIPT_FIELD(Game::EnumStateMachine<TKey>, states, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::EnumStateMachine<TKey>, currentKey, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::EnumStateMachine<TKey>, currentState, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::EnumStateMachine<TKey>, previousKey, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::EnumStateMachine<TKey>, previousState, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD_AS(Game::EnumStateMachine<TKey>, ".ctor", \
        static_cast<void (Game::EnumStateMachine<TKey>::*)(ScriptingObject*)>(&Game::EnumStateMachine<TKey>::Construct)); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, get_States); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, get_CurrentKey); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, set_CurrentKey); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, get_CurrentState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, set_CurrentState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, get_PreviousKey); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, set_PreviousKey); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, get_PreviousState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, set_PreviousState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, Clear); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, Update); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, AddState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, RemoveState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, GetState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, IsInState); \
    NUVEX_SCRIPT_METHOD(Game::EnumStateMachine<TKey>, ChangeState)
