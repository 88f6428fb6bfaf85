#pragma once
// The by-name message of scripts: a method of a given name called on every
// script component of a game object, with at most one argument. Main thread
// only.
#include "Runtime/Scripting/ScriptingForward.h"

class GameObject;

namespace Scripting
{
// Calls the instance method `methodName` (of the class or a base, found
// through the lazy method cache) on each live script component of the game
// object, in component order, passing `value` when the method takes one
// parameter. A game object not active in the hierarchy receives nothing.
// While the engine forbids send-message calls (during Awake, consistency
// checks, validation) the warning "SendMessage cannot be called during
// Awake, CheckConsistency, or OnValidate." is logged and the message is
// delivered all the same. A script exception is logged and the walk goes
// on; a call that destroys the game object ends the walk. True when at
// least one component had the method.
bool SendScriptingMessage(GameObject& gameObject, const char* methodName, ScriptingObjectPtr value);
}  // namespace Scripting
