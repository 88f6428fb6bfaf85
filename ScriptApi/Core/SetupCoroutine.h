#pragma once
// The two script entry points the engine's coroutine runner and its calls by
// name use (found through the core class table): stepping a script
// iterator, and calling an instance method by name with at most one
// argument, converting the argument as reflection does.
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class SetupCoroutine : public ScriptingObject
{
public:
    // Steps the iterator and stores its result as one byte at the address;
    // a zero address raises ArgumentNullException ("returnValueAddress")
    // before the iterator runs, a null iterator NullReferenceException.
    static void InvokeMoveNext(ScriptingObject* enumerator, void* returnValueAddress);
    // Calls the method of that name (any visibility, declared or inherited)
    // on the target: without arguments for a null argument, else the one
    // taking one parameter the argument fits. Answers its boxed result.
    // A null target raises NullReferenceException; no such method
    // MissingMethodException; an argument that does not fit ArgumentException.
    static ScriptingObject* InvokeMember(ScriptingObject* target, ScriptingStringPtr name, ScriptingObject* argument);
};
}  // namespace NuvexEngine
