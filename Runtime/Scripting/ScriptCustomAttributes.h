#pragma once
// Custom attributes as objects: what Type.GetCustomAttributes(attributeType,
// inherit) answers. A class's attributes are registered with
// NUVEX_SCRIPT_CLASS_ATTRIBUTE (an attribute without arguments, made by its
// parameterless constructor) or NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY (an
// attribute with constructor arguments, made by a function of the class's
// own):
//
//   NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(Game::Pitcher, NuvexEngine::DefaultExecutionOrder, []() -> ScriptingObject* {
//       auto* order = static_cast<NuvexEngine::DefaultExecutionOrder*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::DefaultExecutionOrder>()));
//       order->Construct(100);
//       return order;
//   });
//
// Every query makes new attribute objects, as the class library does, so a
// caller may keep or change them freely. Implemented by the script runtime
// stand-in.
#include "Runtime/Scripting/ScriptClass.h"

// Makes one attribute object (its constructor run with the arguments the
// class declares); its exceptions reach the query's caller.
typedef ScriptingObject* (*ScriptingAttributeMaker)();

struct ScriptingAttributeMakerRegistration
{
    const void* classKey;      // the class carrying the attribute
    const void* attributeKey;  // the attribute class
    ScriptingAttributeMaker maker;
};

// Called by the macro's static registrar; may run before main. The n-th
// maker registered for one attribute class on one class makes the n-th
// attribute of that class in registration order.
void ScriptingRegisterAttributeMaker(const ScriptingAttributeMakerRegistration& registration);

// Type.GetCustomAttributes: new objects of the attributes of `klass` that are
// `attributeClass` or derive from it, the class's own first in declaration
// order, then (with `inherit`) its base's, up to System.Object. The result is
// an array whose element class is `attributeClass` (so a cast to an array of
// that class holds), empty when nothing matches; null when `klass` or
// `attributeClass` is null. Every attribute counts as inheritable and
// several of one class are all kept (the runtime has no usage declarations).
ScriptingArrayPtr ScriptingClassGetCustomAttributes(ScriptingClassPtr klass, ScriptingClassPtr attributeClass, bool inherit);

namespace ScriptingDetail
{
struct AttributeMakerRegistrar
{
    explicit AttributeMakerRegistrar(const ScriptingAttributeMakerRegistration& r) { ScriptingRegisterAttributeMaker(r); }
};
}  // namespace ScriptingDetail

// An attribute of class A with constructor arguments on class T; the
// remaining argument is the maker (a function or captureless lambda).
#define NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(T, A, ...) \
    NUVEX_SCRIPT_CLASS_ATTRIBUTE(T, A); \
    [[maybe_unused]] static const ScriptingDetail::AttributeMakerRegistrar NUVEX_SCRIPT_CONCAT(s_ScriptAttributeMaker, __COUNTER__){ \
        ScriptingAttributeMakerRegistration{ScriptingKeyOf<T>(), ScriptingKeyOf<A>(), __VA_ARGS__}}
