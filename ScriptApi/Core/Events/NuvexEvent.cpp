// The registrations of the event family: the argument-less forms, the
// generic definitions and the instances the program uses. A type row of
// Color, of the scene handle or of another value type registers with the
// same lines beside that type once it exists.
#include "ScriptApi/Core/Events/NuvexEvent.h"
#include "ScriptApi/Core/Vector2.h"

namespace NuvexEngine::Events::EventsInstances
{
using Ref = ScriptingObject*;
using ActionDefinition1 = EventsGenericDefinition<0, 1>;
using ActionDefinition2 = EventsGenericDefinition<0, 2>;
using ActionDefinition3 = EventsGenericDefinition<0, 3>;
using ActionDefinition4 = EventsGenericDefinition<0, 4>;
using CallDefinition1 = EventsGenericDefinition<1, 1>;
using CallDefinition2 = EventsGenericDefinition<1, 2>;
using CallDefinition3 = EventsGenericDefinition<1, 3>;
using CallDefinition4 = EventsGenericDefinition<1, 4>;
using CachedCallDefinition1 = EventsGenericDefinition<2, 1>;
using EventDefinition1 = EventsGenericDefinition<3, 1>;
using EventDefinition2 = EventsGenericDefinition<3, 2>;
using EventDefinition3 = EventsGenericDefinition<3, 3>;
using EventDefinition4 = EventsGenericDefinition<3, 4>;

using Action0 = NuvexAction<>;
using Call0 = InvokableCall<>;
using Event0 = NuvexEvent<>;

#define EVENTS_FAMILY_ALIASES(Suffix, ...) \
    using Action##Suffix = NuvexAction<__VA_ARGS__>; \
    using Call##Suffix = InvokableCall<__VA_ARGS__>; \
    using Event##Suffix = NuvexEvent<__VA_ARGS__>;
EVENTS_FAMILY_ALIASES(Bool, bool)
EVENTS_FAMILY_ALIASES(Int, int32_t)
EVENTS_FAMILY_ALIASES(Ref, Ref)
EVENTS_FAMILY_ALIASES(Float, float)
EVENTS_FAMILY_ALIASES(Vector2, NuvexEngine::Vector2)
EVENTS_FAMILY_ALIASES(RefBool, Ref, bool)
EVENTS_FAMILY_ALIASES(RefInt, Ref, int32_t)
EVENTS_FAMILY_ALIASES(RefRef, Ref, Ref)
EVENTS_FAMILY_ALIASES(FloatFloat, float, float)
EVENTS_FAMILY_ALIASES(RefRefRef, Ref, Ref, Ref)
EVENTS_FAMILY_ALIASES(FloatFloatFloat, float, float, float)
EVENTS_FAMILY_ALIASES(RefRefRefRef, Ref, Ref, Ref, Ref)
#undef EVENTS_FAMILY_ALIASES
using CachedBool = CachedInvokableCall<bool>;
using CachedInt = CachedInvokableCall<int32_t>;
using CachedRef = CachedInvokableCall<Ref>;
using CachedFloat = CachedInvokableCall<float>;
}  // namespace NuvexEngine::Events::EventsInstances

#define EVENTS_CORE "NuvexEngine.CoreModule.dll"
#define EVENTS_NS "NuvexEngine.Events"
#define EVENTS_I(Name) NuvexEngine::Events::EventsInstances::Name

// Definitions.
#define EVENTS_DEFINITION(Alias, Name) \
    NUVEX_SCRIPT_CLASS(EVENTS_I(Alias), ScriptingObject, EVENTS_CORE, EVENTS_NS, Name, kScriptingClassGenericDefinition | kScriptingClassAbstract)
EVENTS_DEFINITION(ActionDefinition1, "NuvexAction`1");
EVENTS_DEFINITION(ActionDefinition2, "NuvexAction`2");
EVENTS_DEFINITION(ActionDefinition3, "NuvexAction`3");
EVENTS_DEFINITION(ActionDefinition4, "NuvexAction`4");
EVENTS_DEFINITION(CallDefinition1, "InvokableCall`1");
EVENTS_DEFINITION(CallDefinition2, "InvokableCall`2");
EVENTS_DEFINITION(CallDefinition3, "InvokableCall`3");
EVENTS_DEFINITION(CallDefinition4, "InvokableCall`4");
EVENTS_DEFINITION(CachedCallDefinition1, "CachedInvokableCall`1");
EVENTS_DEFINITION(EventDefinition1, "NuvexEvent`1");
EVENTS_DEFINITION(EventDefinition2, "NuvexEvent`2");
EVENTS_DEFINITION(EventDefinition3, "NuvexEvent`3");
EVENTS_DEFINITION(EventDefinition4, "NuvexEvent`4");

// The callback type: its Invoke.
#define EVENTS_ACTION_MEMBERS(Alias) \
    NUVEX_SCRIPT_GENERIC_METHOD_AS(EVENTS_I(Alias), "Invoke", &EVENTS_I(Alias)::Invoke, EVENTS_I(Alias)::kGenericMask)
// The call: both constructors, the array invoke, Matches; the typed invoke
// separately (the four-argument form has none in the program).
#define EVENTS_CALL_MEMBERS(Alias) \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Alias), ".ctor", static_cast<EVENTS_I(Alias)::TargetConstructMember>(&EVENTS_I(Alias)::Construct)); \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Alias), ".ctor", static_cast<EVENTS_I(Alias)::ActionConstructMember>(&EVENTS_I(Alias)::Construct)); \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Alias), "Invoke", static_cast<EVENTS_I(Alias)::ArrayInvokeMember>(&EVENTS_I(Alias)::Invoke), kScriptingMethodVirtual); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(EVENTS_I(Alias), Matches)
#define EVENTS_CALL_TYPED_INVOKE(Alias) \
    NUVEX_SCRIPT_GENERIC_METHOD_AS(EVENTS_I(Alias), "Invoke", static_cast<EVENTS_I(Alias)::TypedInvokeMember>(&EVENTS_I(Alias)::Invoke), \
        EVENTS_I(Alias)::kGenericMask, kScriptingMethodVirtual)
// The event: AddListener, RemoveListener and its two overrides; Invoke
// separately (the four-argument form has none in the program).
#define EVENTS_EVENT_MEMBERS(Alias) \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Alias), "AddListener", static_cast<EVENTS_I(Alias)::ActionMember>(&EVENTS_I(Alias)::AddListener)); \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Alias), "RemoveListener", static_cast<EVENTS_I(Alias)::ActionMember>(&EVENTS_I(Alias)::RemoveListener)); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(EVENTS_I(Alias), FindEventMethod); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(EVENTS_I(Alias), CreateEventCall)
#define EVENTS_EVENT_INVOKE(Alias) \
    NUVEX_SCRIPT_GENERIC_METHOD_AS(EVENTS_I(Alias), "Invoke", static_cast<EVENTS_I(Alias)::InvokeMember>(&EVENTS_I(Alias)::Invoke), EVENTS_I(Alias)::kGenericMask)

// One instance row: callback type, call and event over the type arguments
// (ScriptingCanon* for the shared reference arguments).
#define EVENTS_ROW(Suffix, Arity, ...) \
    NUVEX_SCRIPT_CLASS(EVENTS_I(Action##Suffix), ScriptingDelegate, EVENTS_CORE, EVENTS_NS, "NuvexAction`" #Arity, \
        kScriptingClassSealed | kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(EVENTS_I(Action##Suffix), EVENTS_I(ActionDefinition##Arity), __VA_ARGS__); \
    EVENTS_ACTION_MEMBERS(Action##Suffix); \
    NUVEX_SCRIPT_CLASS(EVENTS_I(Call##Suffix), NuvexEngine::Events::BaseInvokableCall, EVENTS_CORE, EVENTS_NS, "InvokableCall`" #Arity, \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(EVENTS_I(Call##Suffix), EVENTS_I(CallDefinition##Arity), __VA_ARGS__); \
    EVENTS_CALL_MEMBERS(Call##Suffix); \
    NUVEX_SCRIPT_CLASS(EVENTS_I(Event##Suffix), NuvexEngine::Events::NuvexEventBase, EVENTS_CORE, EVENTS_NS, "NuvexEvent`" #Arity, \
        kScriptingClassSerializable | kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(EVENTS_I(Event##Suffix), EVENTS_I(EventDefinition##Arity), __VA_ARGS__); \
    NUVEX_SCRIPT_FIELD(EVENTS_I(Event##Suffix), m_InvokeArray, kScriptingFieldPrivate | kScriptingFieldNotSerialized); \
    EVENTS_EVENT_MEMBERS(Event##Suffix)

#define EVENTS_CACHED_ROW(Suffix, ...) \
    NUVEX_SCRIPT_CLASS(EVENTS_I(Cached##Suffix), EVENTS_I(Call##Suffix), EVENTS_CORE, EVENTS_NS, "CachedInvokableCall`1", kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(EVENTS_I(Cached##Suffix), EVENTS_I(CachedCallDefinition1), __VA_ARGS__); \
    NUVEX_SCRIPT_GENERIC_METHOD_AS(EVENTS_I(Cached##Suffix), ".ctor", static_cast<EVENTS_I(Cached##Suffix)::ConstructMember>(&EVENTS_I(Cached##Suffix)::Construct), \
        EVENTS_I(Cached##Suffix)::kGenericMask << 2); \
    NUVEX_SCRIPT_METHOD_AS(EVENTS_I(Cached##Suffix), "Invoke", static_cast<EVENTS_I(Cached##Suffix)::ArrayInvokeMember>(&EVENTS_I(Cached##Suffix)::Invoke), \
        kScriptingMethodVirtual); \
    NUVEX_SCRIPT_GENERIC_METHOD_AS(EVENTS_I(Cached##Suffix), "Invoke", static_cast<EVENTS_I(Cached##Suffix)::TypedInvokeMember>(&EVENTS_I(Cached##Suffix)::Invoke), \
        EVENTS_I(Cached##Suffix)::kGenericMask, kScriptingMethodVirtual)

// The argument-less forms.
NUVEX_SCRIPT_CLASS(EVENTS_I(Action0), ScriptingDelegate, EVENTS_CORE, EVENTS_NS, "NuvexAction", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(EVENTS_I(Action0), Invoke);
NUVEX_SCRIPT_CLASS(EVENTS_I(Call0), NuvexEngine::Events::BaseInvokableCall, EVENTS_CORE, EVENTS_NS, "InvokableCall");
EVENTS_CALL_MEMBERS(Call0);
EVENTS_CALL_TYPED_INVOKE(Call0);
NUVEX_SCRIPT_CLASS(EVENTS_I(Event0), NuvexEngine::Events::NuvexEventBase, EVENTS_CORE, EVENTS_NS, "NuvexEvent", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(EVENTS_I(Event0), m_InvokeArray, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
EVENTS_EVENT_MEMBERS(Event0);
EVENTS_EVENT_INVOKE(Event0);

// The instances of the program.
EVENTS_ROW(Bool, 1, bool);
EVENTS_ROW(Int, 1, int32_t);
EVENTS_ROW(Ref, 1, ScriptingCanon*);
EVENTS_ROW(Float, 1, float);
EVENTS_ROW(Vector2, 1, NuvexEngine::Vector2);
EVENTS_ROW(RefBool, 2, ScriptingCanon*, bool);
EVENTS_ROW(RefInt, 2, ScriptingCanon*, int32_t);
EVENTS_ROW(RefRef, 2, ScriptingCanon*, ScriptingCanon*);
EVENTS_ROW(FloatFloat, 2, float, float);
EVENTS_ROW(RefRefRef, 3, ScriptingCanon*, ScriptingCanon*, ScriptingCanon*);
EVENTS_ROW(FloatFloatFloat, 3, float, float, float);
EVENTS_ROW(RefRefRefRef, 4, ScriptingCanon*, ScriptingCanon*, ScriptingCanon*, ScriptingCanon*);
EVENTS_CALL_TYPED_INVOKE(CallBool);
EVENTS_CALL_TYPED_INVOKE(CallInt);
EVENTS_CALL_TYPED_INVOKE(CallRef);
EVENTS_CALL_TYPED_INVOKE(CallFloat);
EVENTS_CALL_TYPED_INVOKE(CallVector2);
EVENTS_CALL_TYPED_INVOKE(CallRefBool);
EVENTS_CALL_TYPED_INVOKE(CallRefInt);
EVENTS_CALL_TYPED_INVOKE(CallRefRef);
EVENTS_CALL_TYPED_INVOKE(CallFloatFloat);
EVENTS_CALL_TYPED_INVOKE(CallRefRefRef);
EVENTS_CALL_TYPED_INVOKE(CallFloatFloatFloat);
EVENTS_EVENT_INVOKE(EventBool);
EVENTS_EVENT_INVOKE(EventInt);
EVENTS_EVENT_INVOKE(EventRef);
EVENTS_EVENT_INVOKE(EventFloat);
EVENTS_EVENT_INVOKE(EventVector2);
EVENTS_EVENT_INVOKE(EventRefBool);
EVENTS_EVENT_INVOKE(EventRefInt);
EVENTS_EVENT_INVOKE(EventRefRef);
EVENTS_EVENT_INVOKE(EventFloatFloat);
EVENTS_EVENT_INVOKE(EventRefRefRef);
EVENTS_EVENT_INVOKE(EventFloatFloatFloat);
EVENTS_CACHED_ROW(Bool, bool);
EVENTS_CACHED_ROW(Int, int32_t);
EVENTS_CACHED_ROW(Ref, ScriptingCanon*);
EVENTS_CACHED_ROW(Float, float);

#undef EVENTS_CACHED_ROW
#undef EVENTS_ROW
#undef EVENTS_EVENT_INVOKE
#undef EVENTS_EVENT_MEMBERS
#undef EVENTS_CALL_TYPED_INVOKE
#undef EVENTS_CALL_MEMBERS
#undef EVENTS_ACTION_MEMBERS
#undef EVENTS_DEFINITION
#undef EVENTS_I
#undef EVENTS_NS
#undef EVENTS_CORE
