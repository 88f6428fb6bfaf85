#pragma once
// The core module's delegate-creation routines, through which the script
// event system makes its callbacks: a delegate of a type for a method and
// target, a delegate of a static method, and the method a delegate calls.
// Failures are the runtime's own (ArgumentException for a method that does
// not fit the type or a target that does not fit the method).
#include "Runtime/Scripting/ScriptingForward.h"

class ScriptingDelegate;
class ScriptingMethodInfo;

namespace NuvexEngineInternal
{
class DelegateCreation
{
public:
    // A delegate of `delegateType` bound to `target` and `method`; a null
    // method raises ArgumentNullException ("method").
    static ScriptingDelegate* CreateDelegate(ScriptingMethodInfo* method, ScriptingClassPtr delegateType, ScriptingObjectPtr target);
    // A delegate of `delegateType` for the static `method`.
    static ScriptingDelegate* CreateDelegate(ScriptingClassPtr delegateType, ScriptingMethodInfo* method);
    // The method the delegate calls (its last entry's); a null delegate
    // raises NullReferenceException.
    static ScriptingMethodInfo* GetMethodInfo(ScriptingDelegate* del);
};
}  // namespace NuvexEngineInternal
