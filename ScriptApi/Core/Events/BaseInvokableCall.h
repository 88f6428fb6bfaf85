#pragma once
// NuvexEngine.Events.BaseInvokableCall: one entry of an event's call list.
// Events call an entry with an array of boxed arguments (Invoke) or, for
// entries of the event's own typed kind, through their typed invoke
// (InvokableCall.h); RemoveListener asks Matches.
#include <cstdint>
#include "Runtime/Scripting/ScriptClassLibrary.h"

class ScriptingDelegate;
class ScriptingMethodInfo;

namespace NuvexEngine::Events
{
class BaseInvokableCall : public ScriptingObject
{
public:
    void Construct() { ScriptingObject::Construct(); }
    // Raises ArgumentNullException naming "target" for a null target, else
    // naming "function" for a null method.
    void Construct(ScriptingObject* target, ScriptingMethodInfo* method);

    virtual void Invoke(ScriptingObjectArray* arguments) = 0;
    virtual bool Matches(ScriptingObject* target, ScriptingMethodInfo* method) = 0;

    // The identity of the typed kind an entry answers to: an event calls an
    // entry whose key is its own InvokableCall's through the typed invoke.
    // Derived calls inherit their base's key, as the type test would.
    virtual const void* GetTypedInvokeKey() const { return nullptr; }

    // False when the delegate's target is a destroyed engine object; true
    // for a static method and any other target. A null delegate raises
    // NullReferenceException.
    static bool ShouldInvoke(ScriptingDelegate* callback);
    // Null passes; an instance of the type passes; anything else raises
    // ArgumentException naming both types.
    static void CheckArgumentType(ScriptingObject* argument, ScriptingClassPtr type);

private:
    static ScriptingClassPtr EventsEngineObjectClassCached();
};
}  // namespace NuvexEngine::Events
