#pragma once
// MatchEventChannel: the match's small publish-and-subscribe registry. A
// listener registers a handler under an event name; the match raises the
// event by name with one array of arguments, which every handler of the
// name receives, synchronously and in registration order. A handler added
// twice under one name runs once per raise, and re-adding it moves it to the
// end of the chain. A raise of a name nobody registered does nothing; a
// handler's exception passes to the sender. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
// The handler of a match event: one argument, the event's argument array
// (values boxed). Invoking it runs every entry of the chain.
class MatchEventHandler : public ScriptingDelegate
{
public:
    // The array travels as the runtime's array object, as a reference argument does.
    void Invoke(ScriptingArrayOf<ScriptingObject*>* arguments) { InvokeEntries(arguments != nullptr ? arguments->AsArray() : nullptr); }
};

class MatchEventChannel : public ScriptingObject
{
public:
    // Name -> MatchEventHandler (the runtime's shared reference instantiation).
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Handlers;

    void Construct();
    bool IsReady() { return m_Handlers != nullptr; }
    bool HasAny();
    bool Contains(ScriptingStringPtr name);
    void Add(ScriptingStringPtr name, MatchEventHandler* handler);
    void Remove(ScriptingStringPtr name);
    void Send(ScriptingStringPtr name, ScriptingArrayOf<ScriptingObject*>* arguments);
    void Clear();
};
}  // namespace Game
