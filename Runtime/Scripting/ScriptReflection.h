#pragma once
// The class library's reflection as script code uses it beyond ScriptingApi.h:
// generic classes and their instances, method lookup by exact parameter
// types with binding flags, method-information objects, the primitive test
// and type lookup by assembly-qualified name. Implemented by the runtime
// stand-in (Platform/Host/ScriptRuntime).
//
// Generic classes. A generic class is written once as a C++ template; each
// instantiation the program uses registers as a class of its own (flag
// kScriptingClassGenericInstance) and names its generic definition (a
// class registered with kScriptingClassGenericDefinition) and its type
// arguments with NUVEX_SCRIPT_GENERIC_INSTANCE. Reference-type arguments
// share one instantiation: in C++ the template over ScriptingObject*, in
// the registry an instance over System.__Canon (named by ScriptingCanon*),
// whose members declare their generic parameters with
// NUVEX_SCRIPT_GENERIC_METHOD_AS so that they read __Canon. Closing the
// definition over a reference type at run time
// (ScriptingClassMakeGenericType) makes a class that shares that
// instantiation's code and layout, records its own type argument and reads
// __Canon as that argument in the signatures of its members.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include "Runtime/Scripting/ScriptClass.h"

// The key of System.__Canon, the argument of shared reference-type
// instantiations. Only its class is used; no object is ever one.
class ScriptingCanon : public ScriptingObject
{
};

// System.Reflection.MethodInfo: the runtime's object for one method. One
// object per method, made on first request and kept for the life of the
// process, so two method objects are equal exactly when they are the same.
class ScriptingMethodInfo : public ScriptingObject
{
public:
    ScriptingMethodPtr m_Method;
};

// Binding flags of the class library (a subset).
enum ScriptingBindingFlags : int
{
    kScriptingBindingDeclaredOnly = 0x2,
    kScriptingBindingInstance = 0x4,
    kScriptingBindingStatic = 0x8,
    kScriptingBindingPublic = 0x10,
    kScriptingBindingNonPublic = 0x20
};

struct ScriptingGenericInstanceRegistration
{
    const void* instanceKey;
    const void* definitionKey;
    const ScriptingTypeResolver* arguments;
    int argumentCount;
};
void ScriptingRegisterGenericInstance(const ScriptingGenericInstanceRegistration& registration);

// The generic definition of an instance (null for any other class), its
// type arguments, and the instance of a definition for given arguments:
// the registered instance with exactly those arguments, else, when every
// argument is a reference type and the definition has a shared instance,
// a class closed over them (made once per argument list and kept); null
// when neither exists. A closed class of more than one argument records
// its arguments but keeps __Canon in its members' signatures.
ScriptingClassPtr ScriptingClassGetGenericDefinition(ScriptingClassPtr klass);
int ScriptingClassGetGenericArgumentCount(ScriptingClassPtr klass);
ScriptingTypePtr ScriptingClassGetGenericArgument(ScriptingClassPtr klass, int index);
ScriptingClassPtr ScriptingClassMakeGenericType(ScriptingClassPtr definition, const ScriptingTypePtr* arguments, int count);
// The __Canon class.
ScriptingClassPtr ScriptingCanonClass();

// Type.GetMethod(name, flags, null, types, null): a method of that name
// whose parameter types are exactly `types`, in the class and (without
// kScriptingBindingDeclaredOnly) its bases; kScriptingBindingInstance and
// kScriptingBindingStatic select the kinds looked at (this runtime keeps no
// visibility, so Public and NonPublic both match every method). Constructors
// are found only under ".ctor". Null when none.
ScriptingMethodPtr ScriptingClassGetMethodExact(ScriptingClassPtr klass, const char* name, const ScriptingTypePtr* types, int count, int bindingFlags);

// The method's MethodInfo object; null for null.
ScriptingMethodInfo* ScriptingMethodGetInfoObject(ScriptingMethodPtr method);

// Type.IsPrimitive: Boolean, Char, the integer types, Single, Double,
// IntPtr and UIntPtr (not by reference).
bool ScriptingTypeIsPrimitive(ScriptingTypePtr type);

// Type.GetType(name, false): "Namespace.Name[+Nested][, Assembly[, Version=...,
// Culture=..., PublicKeyToken=...]]". With an assembly the class is looked up
// in the registered assembly of that name (the rest of the assembly name is
// not checked); without one in the core library. Null when nothing is found
// or the name is malformed; never raises.
ScriptingClassPtr ScriptingClassFromAssemblyQualifiedName(const char* name);
// The class's assembly-qualified name: "Namespace.Name, Assembly,
// Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" (nested classes
// with "+").
std::string ScriptingClassGetAssemblyQualifiedName(ScriptingClassPtr klass);

namespace ScriptingDetail
{
// A generic parameter's type: __Canon in the shared instantiation (C++
// ScriptingObject*), the argument's own type otherwise.
template<class A>
struct GenericParameterType
{
    static ScriptingTypePtr Resolve()
    {
        if constexpr (std::is_same_v<std::remove_cv_t<A>, ScriptingObject*>)
            return ScriptingClassGetType(ScriptingCanonClass());
        else
            return ScriptingTypeOf<A>::Resolve();
    }
};

template<auto F, unsigned Mask, class Sig = decltype(F)>
struct GenericSignature;

template<auto F, unsigned Mask, class C, class R, class... A>
struct GenericSignature<F, Mask, R (C::*)(A...)>
{
    template<size_t... I>
    static constexpr std::array<ScriptingTypeResolver, sizeof...(A) + 1> Make(std::index_sequence<I...>)
    {
        return {{(((Mask >> I) & 1u) ? &GenericParameterType<A>::Resolve : &ScriptingTypeOf<A>::Resolve)..., nullptr}};
    }
    static inline const std::array<ScriptingTypeResolver, sizeof...(A) + 1> s_Params = Make(std::index_sequence_for<A...>{});
};

template<class T, auto F, unsigned Mask>
ScriptingMethodRegistration GenericMethodRegistration(const char* name, uint32_t attributes)
{
    ScriptingMethodRegistration r = MethodRegistration<T, F>(name, attributes);
    r.paramTypes = GenericSignature<F, Mask>::s_Params.data();
    return r;
}
}  // namespace ScriptingDetail

// A member of a generic instance whose parameters at the positions of
// `mask` (bit 0 the first parameter) are generic parameters.
#define NUVEX_SCRIPT_GENERIC_METHOD_AS(T, name, pointer, mask, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::GenericMethodRegistration<T, pointer, mask>(name, 0u __VA_OPT__(| __VA_ARGS__)))

// Registers T as the instance of the generic definition D over the C++ types
// listed (ScriptingCanon* for the shared reference instance).
#define NUVEX_SCRIPT_GENERIC_INSTANCE(T, D, ...) \
    NUVEX_SCRIPT_REGISTRAR_GENERIC(T, D, __VA_ARGS__)
#define NUVEX_SCRIPT_REGISTRAR_GENERIC(T, D, ...) \
    [[maybe_unused]] static const bool NUVEX_SCRIPT_CONCAT(s_ScriptGenericRegistrar, __COUNTER__) = [] { \
        static const ScriptingTypeResolver args_[] = {NUVEX_SCRIPT_GENERIC_RESOLVERS(__VA_ARGS__)}; \
        ScriptingRegisterGenericInstance(ScriptingGenericInstanceRegistration{ScriptingKeyOf<T>(), ScriptingKeyOf<D>(), args_, \
            static_cast<int>(sizeof(args_) / sizeof(args_[0]))}); \
        return true; }()
#define NUVEX_SCRIPT_GENERIC_RESOLVER_1(a) &ScriptingTypeOf<a>::Resolve
#define NUVEX_SCRIPT_GENERIC_RESOLVER_2(a, b) NUVEX_SCRIPT_GENERIC_RESOLVER_1(a), NUVEX_SCRIPT_GENERIC_RESOLVER_1(b)
#define NUVEX_SCRIPT_GENERIC_RESOLVER_3(a, b, c) NUVEX_SCRIPT_GENERIC_RESOLVER_2(a, b), NUVEX_SCRIPT_GENERIC_RESOLVER_1(c)
#define NUVEX_SCRIPT_GENERIC_RESOLVER_4(a, b, c, d) NUVEX_SCRIPT_GENERIC_RESOLVER_3(a, b, c), NUVEX_SCRIPT_GENERIC_RESOLVER_1(d)
#define NUVEX_SCRIPT_GENERIC_PICK(_1, _2, _3, _4, NAME, ...) NAME
#define NUVEX_SCRIPT_GENERIC_RESOLVERS(...) \
    NUVEX_SCRIPT_GENERIC_PICK(__VA_ARGS__, NUVEX_SCRIPT_GENERIC_RESOLVER_4, NUVEX_SCRIPT_GENERIC_RESOLVER_3, \
        NUVEX_SCRIPT_GENERIC_RESOLVER_2, NUVEX_SCRIPT_GENERIC_RESOLVER_1, unused)(__VA_ARGS__)
