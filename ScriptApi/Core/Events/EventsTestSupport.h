#pragma once
// Script classes and helpers the event tests share: listener targets that
// record their calls, and builders of callbacks and persistent listeners.
#include <functional>
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Events/NuvexEvent.h"
#include "ScriptApi/Core/Events/PersistentCall.h"
#include "ScriptApi/Core/Object.h"

namespace EventsTest
{
// Every listener call appends "<who>.<method>(<argument>) ".
std::string& Trace();

class Target : public NuvexEngine::Object
{
public:
    int32_t m_Id;
    void OnVoid();
    void OnInt(int32_t value);
    void OnFloat(float value);
    void OnBool(bool value);
    void OnString(ScriptingString* value);
    void OnObject(NuvexEngine::Object* value);
    void OnTarget(Target* value);
    void OnTwoFloats(float a, float b);
    void OnThreeFloats(float a, float b, float c);
    void OnRefInt(ScriptingObject* a, int32_t b);
    void OnThrow();
    static void OnStatic();
    void OnFloatByRef(float& value);
};

class DerivedTarget : public Target
{
};

class OtherObject : public NuvexEngine::Object
{
public:
    int32_t m_Id;
};

class PlainTarget : public ScriptingObject
{
public:
    void OnVoid();
};

// A live engine-object target (its native pointer set) with an ID.
template<class T = Target>
T* NewTarget(int32_t id)
{
    T* target = ScriptNew<T>();
    target->m_CachedPtr = &target->m_Id;
    target->m_Id = id;
    return target;
}

ScriptingMethodPtr TargetMethod(const char* name);
ScriptingMethodInfo* TargetMethodInfo(const char* name);

template<class A>
A* MakeAction(ScriptingObject* target, const char* method)
{
    return static_cast<A*>(ScriptingDelegateCreate(ScriptingClassOf<A>(), target, TargetMethod(method)));
}

// A persistent listener.
NuvexEngine::Events::PersistentCall* MakePersistent(ScriptingObject* target, const char* method, NuvexEngine::Events::PersistentCallMode mode);
// Replaces the event's serialized listeners and runs its after-load step.
void SetPersistentCalls(NuvexEngine::Events::NuvexEventBase* event, std::initializer_list<NuvexEngine::Events::PersistentCall*> calls);

// The class name of the managed exception the body raises; "" for none.
std::string RaisedClass(const std::function<void()>& body);
// Its message.
std::string RaisedMessage(const std::function<void()>& body);
}  // namespace EventsTest
