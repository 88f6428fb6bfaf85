#pragma once
// The serialized listeners of an event: NuvexEngine.Events.ArgumentCache
// (the stored argument), PersistentCall (one listener: target, method name,
// argument kind, argument, on or off) and PersistentCallGroup (the list).
// They become calls of the event's call list only when the event is first
// invoked after its data was loaded (NuvexEventBase.h).
#include <cstdint>
#include <string>
#include "Runtime/Scripting/ScriptClass.h"

class ScriptingMethodInfo;

namespace NuvexEngine
{
class Object;
}

namespace NuvexEngine::Events
{
class BaseInvokableCall;
class InvokableCallList;
class NuvexEventBase;

// The argument kinds of a persistent listener.
enum class PersistentCallMode : int32_t
{
    EventDefined = 0,
    NoArgument = 1,
    EngineObject = 2,
    Int32 = 3,
    Single = 4,
    String = 5,
    Boolean = 6
};

// 0 off; any other value on.
enum class PersistentCallState : int32_t
{
    Off = 0,
    On = 1,
    OnWhilePlaying = 2
};

class ArgumentCache : public ScriptingObject
{
public:
    NuvexEngine::Object* m_ObjectArgument;
    // Assembly-qualified name of the type a mode-2 method expects.
    ScriptingStringPtr m_ObjectArgumentTypeName;
    int32_t m_IntArgument;
    float m_FloatArgument;
    ScriptingStringPtr m_StringArgument;
    bool m_BoolArgument;

    NuvexEngine::Object* get_objectArgument() const { return m_ObjectArgument; }
    ScriptingStringPtr get_objectArgumentTypeName() const { return m_ObjectArgumentTypeName; }
    int32_t get_intArgument() const { return m_IntArgument; }
    float get_floatArgument() const { return m_FloatArgument; }
    ScriptingStringPtr get_stringArgument() const { return m_StringArgument; }
    bool get_boolArgument() const { return m_BoolArgument; }

    // Both tidy the type name (TrimArgumentTypeName).
    void OnBeforeSerialize() { TidyAssemblyTypeName(); }
    void OnAfterDeserialize() { TidyAssemblyTypeName(); }
    void TidyAssemblyTypeName();
    // The tidy rule on a text: cut before the first of the version, culture
    // and key parts; a name of the old facade assembly ("..., NuvexEngine")
    // is moved to the core module ("..., NuvexEngine.CoreModule").
    static std::string TrimArgumentTypeName(const std::string& name);
};

class PersistentCall : public ScriptingObject
{
public:
    NuvexEngine::Object* m_Target;
    ScriptingStringPtr m_MethodName;
    PersistentCallMode m_Mode;
    ArgumentCache* m_Arguments;
    PersistentCallState m_CallState;

    // Mode 0, a new argument cache, call state 2.
    void Construct();

    NuvexEngine::Object* get_target() const { return m_Target; }
    ScriptingStringPtr get_methodName() const { return m_MethodName; }
    PersistentCallMode get_mode() const { return m_Mode; }
    ArgumentCache* get_arguments() const { return m_Arguments; }

    // A target that is not null under the engine-object comparison and a
    // method name that is neither null nor empty.
    bool IsValid() const;
    // The call this listener stands for, or null (off, no event, method not
    // found, mode outside 0 to 6).
    BaseInvokableCall* CreateRuntimeCall(NuvexEventBase* event);
    // The cached call over the argument type the cache names (the engine
    // object type unless its type name finds another), closed at run time;
    // an object argument of another class is passed as null.
    static BaseInvokableCall* CreateObjectArgumentCall(NuvexEngine::Object* target, ScriptingMethodInfo* method, ArgumentCache* arguments);
};

class PersistentCallGroup : public ScriptingObject
{
public:
    ScriptingArrayOf<PersistentCall*>* m_Calls;

    void Construct();
    int32_t Count() const { return m_Calls != nullptr ? m_Calls->Length() : 0; }
    // Raises ArgumentOutOfRangeException outside the list.
    PersistentCall* CallAt(int32_t index);
    // Adds the call of every valid listener, in order; a change of the list
    // meanwhile raises InvalidOperationException.
    void AddCallsTo(InvokableCallList* calls, NuvexEventBase* event);
};

// The engine object type (NuvexEngine.Object) and the type a stored type
// name finds: first completed with the core module's assembly name when it
// names no assembly, then as stored; the engine object type when neither
// finds one.
ScriptingClassPtr EventsEngineObjectClass();
ScriptingClassPtr EventsFindArgumentType(ScriptingStringPtr assemblyTypeName);
}  // namespace NuvexEngine::Events
