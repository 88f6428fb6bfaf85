#pragma once
// What script code asks of the engine about components and game objects:
// components by type (GetComponent and its hierarchy and list forms), by
// type name, and messages by method name to a game object's script
// components. The bindings of Component, GameObject and Object are thin;
// the rules live here: how a script type matches a component, in which
// order a hierarchy is searched, how inactive objects count, and how
// results are handed back (one wrapper, a new array, or the caller's list
// refilled in place). Destroying from scripts is Scripting::
// DestroyObjectFromScripting (Runtime/Misc/DestroyObject.h).
//
// Main thread only, like the script code that calls them.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

class GameObject;
struct NativeTypeRecord;

// The arguments of one component query, filled by a binding.
struct ScriptingComponentQueryRecord
{
    GameObject* gameObject = nullptr;
    // The requested System.Type; null is an error.
    ScriptingSystemTypeObjectPtr type = nullptr;
    // When set, results go into this script list instead of a new array.
    ScriptingObjectPtr resultList = nullptr;
    // Search the hierarchy (below, or above when searching upward).
    bool recursive = false;
    // Stop at the first match and answer one object.
    bool firstOnly = false;
    // Also search game objects that are not active.
    bool includeInactive = false;
    // 0 downward (children), 1 upward (parents); other values find nothing.
    int32_t direction = 0;
    // A new result array has the requested class as element class, else
    // the engine's Component class.
    bool typedArray = false;
};

enum ComponentQueryMatchKind : int32_t
{
    // Components whose engine type lies in the requested type's range.
    kComponentQueryEngineType = 0,
    // Components whose class implements the interface: a script component's
    // script class, for other components the class mapped to their type.
    kComponentQueryInterface = 1,
    // Script components whose script class is the class or derives from it.
    kComponentQueryScriptClass = 2
};

struct ComponentQueryType
{
    ComponentQueryMatchKind kind = kComponentQueryScriptClass;
    const NativeTypeRecord* engineType = nullptr;
    ScriptingClassPtr klass = nullptr;
};

// How a requested class matches components: an engine type when the script
// manager's built-in class pairs hold it, else an interface, else a script
// class.
ComponentQueryType ClassifyComponentQueryType(ScriptingClassPtr klass);

// Runs the query. Answers the wrapper of the first match (first only), a new
// array (all, no list), or null (all into the list, nothing found in first
// only, or an error). A null type stores System.ArgumentException "Type
// cannot be null." in *error and does nothing else.
ScriptingObjectPtr ScriptingComponentQuery(const ScriptingComponentQueryRecord& query, ScriptingExceptionPtr* error);
// The same, raising the error into the calling script.
ScriptingObjectPtr ScriptingComponentQueryOrRaise(const ScriptingComponentQueryRecord& query);

// One component of the game object by type: for an engine type the first
// component of it (the wrapper it holds, else a new one); otherwise the
// query in first-only, include-inactive, non-recursive, downward form.
ScriptingObjectPtr ScriptingGetComponentFast(GameObject& gameObject, ScriptingSystemTypeObjectPtr type);

namespace Scripting
{
// A component by type name: a registered engine component type of that
// name; else a script class found among the player's scripts by full name,
// or (for a non-empty name) the class of the last script component of the
// game object whose full class name is the name; then the instance of the
// first script component with a live instance of that class or a class
// derived from it. Null when none.
ScriptingObjectPtr GetScriptingWrapperOfComponentOfGameObject(GameObject& gameObject, const char* name);

// Calls the instance method `methodName` of every script component of the
// game object, in list order, with `value` when the method takes one
// parameter (an enumerator result starts a coroutine). A game object that
// is not active in the hierarchy receives nothing. During Awake, consistency
// checks and validation the warning "SendMessage cannot be called during
// Awake, CheckConsistency, or OnValidate." is logged and the calls go on.
// The walk stops when a receiver destroyed the game object. True when at
// least one script component had the method.
bool SendScriptingMessage(GameObject& gameObject, const char* methodName, ScriptingObjectPtr value);
} // namespace Scripting
