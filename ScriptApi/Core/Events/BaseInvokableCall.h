#pragma once
// NuvexEngine.Events.BaseInvokableCall: one entry of an event's call list.
// Events call an entry with an array of boxed arguments (Invoke) or, for
// entries of the event's own typed kind, through their typed invoke
// (InvokableCall.h); RemoveListener asks Matches.
#include <atomic>
#include <cstdint>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Object.h"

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
    static bool ShouldInvoke(ScriptingDelegate* callback)
    {
        ScriptingObject* target = ScriptNotNull(callback)->GetTarget();
        if (target == nullptr)
            return true;  // a static method
        if (!IsEngineObjectClass(target->GetScriptingClass()))
            return true;
        return NuvexEngine::Object::op_Inequality(static_cast<NuvexEngine::Object*>(target), nullptr);
    }
    // Null passes; an instance of the type passes; anything else raises
    // ArgumentException naming both types.
    static void CheckArgumentType(ScriptingObject* argument, ScriptingClassPtr type);
    template<class T>
    static void CheckArgumentType(ScriptingObject* argument) { CheckArgumentType(argument, ScriptingClassOf<T>()); }

private:
    // Whether a class derives from NuvexEngine.Object. Events call their
    // listeners' targets over and over, mostly of one class, so the last
    // answer is kept (class pointer and answer in one word).
    static bool IsEngineObjectClass(ScriptingClassPtr klass)
    {
        const uintptr_t cached = s_LastTargetClass.load(std::memory_order_relaxed);
        if ((cached & ~static_cast<uintptr_t>(1)) == reinterpret_cast<uintptr_t>(klass))
            return (cached & 1) != 0;
        return IsEngineObjectClassSlow(klass);
    }
    static bool IsEngineObjectClassSlow(ScriptingClassPtr klass);
    static std::atomic<uintptr_t> s_LastTargetClass;
};
}  // namespace NuvexEngine::Events
