#pragma once
// Declaring script classes: one macro line per class, field and method,
// written at global namespace scope in the .cpp that defines the class.
//
//   NUVEX_SCRIPT_CLASS(Game::Pitcher, NuvexEngine::CodeBehaviour, "Assembly-CSharp.dll", "Game", "Pitcher");
//   NUVEX_SCRIPT_FIELD(Game::Pitcher, m_Speed);
//   NUVEX_SCRIPT_METHOD(Game::Pitcher, Update);
//
// docs/script-classes.md describes every macro and the rules a script class
// follows. Include this header only where classes are declared or script
// objects are created from C++; engine code uses ScriptingApi.h.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"

// ---------------------------------------------------------------------------
// Registration records (filled by the macros, read by the runtime)
// ---------------------------------------------------------------------------

// Identifies a C++ type: the address of its slot, which the runtime sets to
// the type's class when the type is registered.
template<class T>
struct ScriptingTypeKey
{
    static inline ScriptingClassPtr s_Class = nullptr;
};
template<class T>
constexpr const void* ScriptingKeyOf() { return &ScriptingTypeKey<std::remove_cv_t<T>>::s_Class; }

typedef ScriptingTypePtr (*ScriptingTypeResolver)();
typedef ScriptingObjectPtr (*ScriptingInvoker)(ScriptingMethodPtr method, void* self, void** args);
typedef void (*ScriptingRawConstructor)(void* memory);

enum ScriptingClassKind : int
{
    kScriptingKindClass = 0,      // reference type deriving from ScriptingObject
    kScriptingKindStruct = 1,     // value type: a plain C++ struct
    kScriptingKindEnum = 2,       // value type: a C++ enum
    kScriptingKindInterface = 3,  // a C++ class of pure virtual functions
    kScriptingKindPrimitive = 4   // core library primitives (runtime only)
};

// Extra class options (besides the type attribute flags).
enum ScriptingClassOptions : uint32_t
{
    kScriptingClassGenericDefinition = 1u << 24,
    kScriptingClassGenericInstance = 1u << 25
};

// Method attribute bits the registry keeps.
enum ScriptingMethodAttributes : uint32_t
{
    kScriptingMethodStatic = 0x10,
    kScriptingMethodFinal = 0x20,
    kScriptingMethodVirtual = 0x40,
    kScriptingMethodAbstract = 0x400,
    kScriptingMethodGenericDefinition = 1u << 24
};

struct ScriptingClassRegistration
{
    const void* key;
    const void* parentKey;     // null for none
    const void* declaringKey;  // enclosing class of a nested class, else null
    const char* assembly;      // file name, "Assembly-CSharp.dll"
    const char* ns;
    const char* name;
    ScriptingClassKind kind;
    uint32_t flags;            // ScriptingClassFlags | ScriptingClassOptions
    int cppSize;               // sizeof the C++ type
    int typeCode;              // primitives only; 0 derives it from the kind
    ScriptingRawConstructor rawConstruct;  // null: cannot be instantiated
    ScriptingTypeResolver enumBaseType;    // enums only
    ScriptingInvoker defaultConstructor;   // the ".ctor" without parameters
    bool hasReferences;        // false: instances hold no managed references
};

struct ScriptingFieldRegistration
{
    const void* classKey;
    const char* name;
    ScriptingTypeResolver type;
    int offset;                // from the object's start; -1 for statics
    uint16_t flags;
    void* staticAddress;
};

struct ScriptingMethodRegistration
{
    const void* classKey;
    const char* name;
    ScriptingInvoker invoker;
    ScriptingTypeResolver returnType;
    const ScriptingTypeResolver* paramTypes;
    int paramCount;
    uint32_t attributes;       // ScriptingMethodAttributes
};

enum ScriptingAttributeTarget : int
{
    kScriptingAttributeOnClass = 0,
    kScriptingAttributeOnField = 1,
    kScriptingAttributeOnMethod = 2,
    kScriptingAttributeInterface = 3  // "implements" rather than an attribute
};

struct ScriptingAttributeRegistration
{
    const void* classKey;
    ScriptingAttributeTarget target;
    const char* memberName;    // field or method name; null for the class
    const void* attributeKey;  // the attribute class (or interface)
};

// Called by the macros' static registrars; may run before main.
void ScriptingRegisterClass(const ScriptingClassRegistration& registration);
void ScriptingRegisterField(const ScriptingFieldRegistration& registration);
void ScriptingRegisterMethod(const ScriptingMethodRegistration& registration);
void ScriptingRegisterAttribute(const ScriptingAttributeRegistration& registration);

// The class of a registered C++ type (null when it was never registered).
ScriptingClassPtr ScriptingClassForKey(const void* key);
// The by-reference type of a type.
ScriptingTypePtr ScriptingTypeGetByRefType(ScriptingTypePtr type);

// ---------------------------------------------------------------------------
// C++ type -> script type
// ---------------------------------------------------------------------------

template<class T> struct ScriptingIsArrayOf : std::false_type {};
template<class T> struct ScriptingIsArrayOf<ScriptingArrayOf<T>> : std::true_type { typedef T Element; };

template<class T>
struct ScriptingTypeOf
{
    static ScriptingTypePtr Resolve()
    {
        typedef std::remove_cv_t<T> U;
        if constexpr (std::is_lvalue_reference_v<U>)
        {
            typedef std::remove_reference_t<U> R;
            if constexpr (std::is_const_v<R>)
                return ScriptingTypeOf<std::remove_cv_t<R>>::Resolve();  // const& is by value
            else
                return ScriptingTypeGetByRefType(ScriptingTypeOf<R>::Resolve());
        }
        else if constexpr (std::is_pointer_v<U> && ScriptingIsArrayOf<std::remove_cv_t<std::remove_pointer_t<U>>>::value)
        {
            typedef typename ScriptingIsArrayOf<std::remove_cv_t<std::remove_pointer_t<U>>>::Element E;
            ScriptingClassPtr element = ScriptingClassFromType(ScriptingTypeOf<E>::Resolve());
            return element ? ScriptingClassGetType(ScriptingClassGetArrayClass(element, 1)) : nullptr;
        }
        else if constexpr (std::is_pointer_v<U> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<U>>>)
        {
            ScriptingClassPtr klass = ScriptingClassForKey(ScriptingKeyOf<std::remove_pointer_t<U>>());
            return klass ? ScriptingClassGetType(klass) : nullptr;
        }
        else
        {
            // Primitives (void* is System.IntPtr), value structs, enums, void.
            ScriptingClassPtr klass = ScriptingClassForKey(ScriptingKeyOf<U>());
            return klass ? ScriptingClassGetType(klass) : nullptr;
        }
    }
};

// The class of a registered C++ type; null when it is not registered.
template<class T>
inline ScriptingClassPtr ScriptingClassOf()
{
    ScriptingClassPtr klass = ScriptingTypeKey<std::remove_cv_t<T>>::s_Class;
    return klass ? klass : ScriptingClassForKey(ScriptingKeyOf<T>());  // the core library registers on first use
}

// ---------------------------------------------------------------------------
// Invoker thunks: one per registered method, calling it directly
// ---------------------------------------------------------------------------

namespace ScriptingDetail
{
template<class P>
inline P ArgFrom(void* arg)
{
    typedef std::remove_cv_t<P> U;
    if constexpr (std::is_lvalue_reference_v<U>)
        return *static_cast<std::remove_reference_t<U>*>(arg);
    else if constexpr (std::is_pointer_v<U> && ScriptingIsArrayOf<std::remove_cv_t<std::remove_pointer_t<U>>>::value)
        return reinterpret_cast<U>(static_cast<ScriptingArray*>(static_cast<ScriptingObject*>(arg)));
    else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<ScriptingObject, std::remove_cv_t<std::remove_pointer_t<U>>>)
        return static_cast<U>(static_cast<ScriptingObject*>(arg));
    else if constexpr (std::is_pointer_v<U> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<U>>>)
        return dynamic_cast<U>(static_cast<ScriptingObject*>(arg));  // an interface reference
    else
        return *static_cast<U*>(arg);
}

template<class R>
inline ScriptingObjectPtr ResultOf(R&& value)
{
    typedef std::remove_cv_t<std::remove_reference_t<R>> U;
    if constexpr (std::is_pointer_v<U> && ScriptingIsArrayOf<std::remove_cv_t<std::remove_pointer_t<U>>>::value)
        return value ? value->AsArray() : nullptr;
    else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<ScriptingObject, std::remove_cv_t<std::remove_pointer_t<U>>>)
        return const_cast<ScriptingObject*>(static_cast<const ScriptingObject*>(value));
    else if constexpr (std::is_pointer_v<U> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<U>>>)
        return value ? dynamic_cast<ScriptingObject*>(const_cast<std::remove_cv_t<std::remove_pointer_t<U>>*>(value)) : nullptr;  // an interface reference
    else
    {
        U copy = value;
        return ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<U>::Resolve()), &copy);
    }
}

[[noreturn]] void RaiseInvalidCastForSelf();

template<class C>
inline C* SelfFrom(void* self)
{
    if constexpr (std::is_base_of_v<ScriptingObject, C>)
        return static_cast<C*>(static_cast<ScriptingObject*>(self));
    else if constexpr (std::is_polymorphic_v<C>)
    {
        // An interface: the object implements it as a further C++ base.
        C* result = dynamic_cast<C*>(static_cast<ScriptingObject*>(self));
        if (result == nullptr)
            RaiseInvalidCastForSelf();
        return result;
    }
    else
        return static_cast<C*>(self);  // the address of a value
}

template<auto F, class Sig = decltype(F)>
struct MethodTraits;

template<auto F, class C, class R, class... A>
struct MethodTraits<F, R (C::*)(A...)>
{
    typedef C Class;
    typedef R Result;
    static constexpr bool kStatic = false;
    static constexpr int kParamCount = sizeof...(A);
    static inline const ScriptingTypeResolver s_Params[sizeof...(A) + 1] = {&ScriptingTypeOf<A>::Resolve..., nullptr};

    template<size_t... I>
    static ScriptingObjectPtr Call(void* self, void** args, std::index_sequence<I...>)
    {
        C* target = SelfFrom<C>(self);
        if constexpr (std::is_void_v<R>)
        {
            (target->*F)(ArgFrom<A>(args[I])...);
            return nullptr;
        }
        else
            return ResultOf((target->*F)(ArgFrom<A>(args[I])...));
    }
    static ScriptingObjectPtr Invoke(ScriptingMethodPtr, void* self, void** args)
    {
        (void)args;
        return Call(self, args, std::index_sequence_for<A...>{});
    }
};

template<auto F, class C, class R, class... A>
struct MethodTraits<F, R (C::*)(A...) const> : MethodTraits<F, R (C::*)(A...)> {};
template<auto F, class C, class R, class... A>
struct MethodTraits<F, R (C::*)(A...) noexcept> : MethodTraits<F, R (C::*)(A...)> {};
template<auto F, class C, class R, class... A>
struct MethodTraits<F, R (C::*)(A...) const noexcept> : MethodTraits<F, R (C::*)(A...)> {};

template<auto F, class R, class... A>
struct MethodTraits<F, R (*)(A...)>
{
    typedef R Result;
    static constexpr bool kStatic = true;
    static constexpr int kParamCount = sizeof...(A);
    static inline const ScriptingTypeResolver s_Params[sizeof...(A) + 1] = {&ScriptingTypeOf<A>::Resolve..., nullptr};

    template<size_t... I>
    static ScriptingObjectPtr Call(void** args, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>)
        {
            F(ArgFrom<A>(args[I])...);
            return nullptr;
        }
        else
            return ResultOf(F(ArgFrom<A>(args[I])...));
    }
    static ScriptingObjectPtr Invoke(ScriptingMethodPtr, void*, void** args)
    {
        (void)args;
        return Call(args, std::index_sequence_for<A...>{});
    }
};
template<auto F, class R, class... A>
struct MethodTraits<F, R (*)(A...) noexcept> : MethodTraits<F, R (*)(A...)> {};

template<class T>
void RawConstruct(void* memory) { ::new (memory) T; }

template<class T>
constexpr ScriptingRawConstructor RawConstructorOf()
{
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return &RawConstruct<T>;
}

// The default script constructor of every registered class: the nearest
// Construct() up the C++ chain (System.Object's does nothing).
constexpr uint16_t FieldFlags(unsigned defaulted) { return static_cast<uint16_t>(defaulted); }
constexpr uint16_t FieldFlags(unsigned, unsigned given) { return static_cast<uint16_t>(given); }

template<class T>
ScriptingObjectPtr InvokeDefaultConstruct(ScriptingMethodPtr, void* self, void**)
{
    SelfFrom<T>(self)->Construct();
    return nullptr;
}


template<class T, class Parent>
ScriptingClassRegistration ClassRegistration(const char* assembly, const char* ns, const char* name, uint32_t flags)
{
    static_assert(std::is_base_of_v<ScriptingObject, T>, "a script class derives from ScriptingObject");
    static_assert(std::is_base_of_v<Parent, T>, "the parent must be a C++ base of the class");
    ScriptingClassRegistration r = {};
    r.key = ScriptingKeyOf<T>();
    r.parentKey = ScriptingKeyOf<Parent>();
    r.assembly = assembly;
    r.ns = ns;
    r.name = name;
    r.kind = kScriptingKindClass;
    r.flags = flags | (std::is_abstract_v<T> ? kScriptingClassAbstract : 0u);
    r.cppSize = sizeof(T);
    r.rawConstruct = RawConstructorOf<T>();
    r.defaultConstructor = &InvokeDefaultConstruct<T>;
    r.hasReferences = true;
    return r;
}

template<class T>
ScriptingClassRegistration StructRegistration(const char* assembly, const char* ns, const char* name, uint32_t flags)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>, "a script struct is a plain C++ struct");
    ScriptingClassRegistration r = {};
    r.key = ScriptingKeyOf<T>();
    r.assembly = assembly;
    r.ns = ns;
    r.name = name;
    r.kind = kScriptingKindStruct;
    r.flags = flags | kScriptingClassSealed;
    r.cppSize = sizeof(T);
    r.hasReferences = true;
    return r;
}

template<class T>
ScriptingClassRegistration EnumRegistration(const char* assembly, const char* ns, const char* name, uint32_t flags)
{
    static_assert(std::is_enum_v<T>, "NUVEX_SCRIPT_ENUM takes a C++ enum");
    ScriptingClassRegistration r = {};
    r.key = ScriptingKeyOf<T>();
    r.assembly = assembly;
    r.ns = ns;
    r.name = name;
    r.kind = kScriptingKindEnum;
    r.flags = flags | kScriptingClassSealed;
    r.cppSize = sizeof(T);
    r.enumBaseType = &ScriptingTypeOf<std::underlying_type_t<T>>::Resolve;
    r.hasReferences = false;
    return r;
}

template<class T>
ScriptingClassRegistration InterfaceRegistration(const char* assembly, const char* ns, const char* name)
{
    static_assert(std::is_polymorphic_v<T> && !std::is_base_of_v<ScriptingObject, T>, "a script interface is a C++ class of virtual functions");
    ScriptingClassRegistration r = {};
    r.key = ScriptingKeyOf<T>();
    r.assembly = assembly;
    r.ns = ns;
    r.name = name;
    r.kind = kScriptingKindInterface;
    r.flags = kScriptingClassInterface | kScriptingClassAbstract;
    r.cppSize = 0;
    r.hasReferences = false;
    return r;
}

template<class T, auto F>
ScriptingMethodRegistration MethodRegistration(const char* name, uint32_t attributes)
{
    typedef MethodTraits<F> Traits;
    ScriptingMethodRegistration r = {};
    r.classKey = ScriptingKeyOf<T>();
    r.name = name;
    r.invoker = &Traits::Invoke;
    r.returnType = &ScriptingTypeOf<typename Traits::Result>::Resolve;
    r.paramTypes = Traits::s_Params;
    r.paramCount = Traits::kParamCount;
    r.attributes = attributes | (Traits::kStatic ? kScriptingMethodStatic : 0u);
    return r;
}

struct Registrar
{
    explicit Registrar(const ScriptingClassRegistration& r) { ScriptingRegisterClass(r); }
    explicit Registrar(const ScriptingFieldRegistration& r) { ScriptingRegisterField(r); }
    explicit Registrar(const ScriptingMethodRegistration& r) { ScriptingRegisterMethod(r); }
    explicit Registrar(const ScriptingAttributeRegistration& r) { ScriptingRegisterAttribute(r); }
};

template<class T, class A>
ScriptingAttributeRegistration AttributeRegistration(ScriptingAttributeTarget target, const char* member)
{
    return ScriptingAttributeRegistration{ScriptingKeyOf<T>(), target, member, ScriptingKeyOf<A>()};
}
}  // namespace ScriptingDetail

#define NUVEX_SCRIPT_CONCAT_INNER(a, b) a##b
#define NUVEX_SCRIPT_CONCAT(a, b) NUVEX_SCRIPT_CONCAT_INNER(a, b)
#define NUVEX_SCRIPT_REGISTRAR [[maybe_unused]] static const ScriptingDetail::Registrar NUVEX_SCRIPT_CONCAT(s_ScriptRegistrar, __COUNTER__)

// Offsets of members of polymorphic classes: g++ computes them exactly for
// classes without virtual bases, which script classes never have.
#define NUVEX_SCRIPT_OFFSETOF(T, member) \
    ([]() -> int { \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
        return static_cast<int>(offsetof(T, member)); \
        _Pragma("GCC diagnostic pop") }())

// ---------------------------------------------------------------------------
// The macros
// ---------------------------------------------------------------------------

// A reference class: C++ type, its C++ (and script) parent, assembly file
// name, namespace, name, optional ScriptingClassFlags.
#define NUVEX_SCRIPT_CLASS(T, Parent, assembly, ns, name, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::ClassRegistration<T, Parent>(assembly, ns, name, 0u __VA_OPT__(| __VA_ARGS__)))

// A class nested in another registered class; found as "Outer/Inner".
#define NUVEX_SCRIPT_NESTED_CLASS(T, Parent, Outer, name, ...) \
    NUVEX_SCRIPT_REGISTRAR([] { \
        ScriptingClassRegistration r_ = ScriptingDetail::ClassRegistration<T, Parent>(nullptr, "", name, 0u __VA_OPT__(| __VA_ARGS__)); \
        r_.declaringKey = ScriptingKeyOf<Outer>(); \
        return r_; }())

// The generic list of one element type, System.Collections.Generic.List`1 of
// the core library, as a class of its own per element type: E is the C++
// element type (a primitive, a registered struct or enum, or a pointer to a
// registered class). Write it once per element type in one .cpp of the
// executable.
#define NUVEX_SCRIPT_LIST(E) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::ClassRegistration<ScriptingListOf<E>, ScriptingObject>("mscorlib.dll", \
        "System.Collections.Generic", "List`1", kScriptingClassPublic | kScriptingClassSerializable | kScriptingClassGenericInstance)); \
    NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingListOf<E>>(), "_items", \
        &ScriptingTypeOf<ScriptingArrayOf<E>*>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingListOf<E>, m_Items), kScriptingFieldPrivate, nullptr}); \
    NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingListOf<E>>(), "_size", \
        &ScriptingTypeOf<int32_t>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingListOf<E>, m_Size), kScriptingFieldPrivate, nullptr}); \
    NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingListOf<E>>(), "_version", \
        &ScriptingTypeOf<int32_t>::Resolve, NUVEX_SCRIPT_OFFSETOF(ScriptingListOf<E>, m_Version), kScriptingFieldPrivate, nullptr})

// A value type: a plain C++ struct (trivially copyable, standard layout).
#define NUVEX_SCRIPT_STRUCT(T, assembly, ns, name, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::StructRegistration<T>(assembly, ns, name, 0u __VA_OPT__(| __VA_ARGS__)))

// An enum type; its underlying type is the C++ enum's.
#define NUVEX_SCRIPT_ENUM(T, assembly, ns, name, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::EnumRegistration<T>(assembly, ns, name, 0u __VA_OPT__(| __VA_ARGS__)))

// An interface: a C++ class of virtual functions that script classes add as
// a further base. NUVEX_SCRIPT_IMPLEMENTS records that a class implements it
// (or that an interface extends another).
#define NUVEX_SCRIPT_INTERFACE(T, assembly, ns, name) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::InterfaceRegistration<T>(assembly, ns, name))
#define NUVEX_SCRIPT_IMPLEMENTS(T, Interface) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::AttributeRegistration<T, Interface>(kScriptingAttributeInterface, nullptr))

// An instance field, public unless flags say otherwise (ScriptingFieldFlags).
#define NUVEX_SCRIPT_FIELD(T, member, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<T>(), #member, \
        &ScriptingTypeOf<decltype(T::member)>::Resolve, \
        NUVEX_SCRIPT_OFFSETOF(T, member) + (std::is_base_of_v<ScriptingObject, T> ? 0 : kScriptingObjectHeaderSize), \
        ScriptingDetail::FieldFlags(kScriptingFieldPublic __VA_OPT__(, __VA_ARGS__)), nullptr})

// A static field: a static data member of the class.
#define NUVEX_SCRIPT_STATIC_FIELD(T, member, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingFieldRegistration{ScriptingKeyOf<T>(), #member, \
        &ScriptingTypeOf<decltype(T::member)>::Resolve, -1, \
        static_cast<uint16_t>(kScriptingFieldStatic | ScriptingDetail::FieldFlags(kScriptingFieldPublic __VA_OPT__(, __VA_ARGS__))), \
        const_cast<void*>(static_cast<const void*>(&T::member))})

// A method (instance or static) under its C++ name.
#define NUVEX_SCRIPT_METHOD(T, method) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<T, &T::method>(#method, 0u))
// A method under another name, or one overload picked by a cast:
//   NUVEX_SCRIPT_METHOD_AS(T, "Throw", static_cast<void (T::*)(int)>(&T::Throw));
// `attributes` are ScriptingMethodAttributes (virtual, final, ...).
#define NUVEX_SCRIPT_METHOD_AS(T, name, pointer, ...) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<T, pointer>(name, 0u __VA_OPT__(| __VA_ARGS__)))
// A virtual method: found again in derived classes by ScriptingMethodGetVirtualOverride.
#define NUVEX_SCRIPT_VIRTUAL_METHOD(T, method) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<T, &T::method>(#method, kScriptingMethodVirtual))
// A constructor with parameters: a member function registered as ".ctor".
#define NUVEX_SCRIPT_CONSTRUCTOR(T, pointer) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<T, pointer>(".ctor", 0u))
// Marks a class whose instances get Finalize() called on the finalizer thread.
#define NUVEX_SCRIPT_FINALIZER(T) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::MethodRegistration<T, &T::Finalize>("Finalize", kScriptingMethodVirtual))

// Custom attributes: A is a registered class deriving from ScriptingAttribute.
#define NUVEX_SCRIPT_CLASS_ATTRIBUTE(T, A) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::AttributeRegistration<T, A>(kScriptingAttributeOnClass, nullptr))
#define NUVEX_SCRIPT_FIELD_ATTRIBUTE(T, member, A) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::AttributeRegistration<T, A>(kScriptingAttributeOnField, #member))
#define NUVEX_SCRIPT_METHOD_ATTRIBUTE(T, name, A) \
    NUVEX_SCRIPT_REGISTRAR(ScriptingDetail::AttributeRegistration<T, A>(kScriptingAttributeOnMethod, name))

// ---------------------------------------------------------------------------
// Using script objects from C++ script code
// ---------------------------------------------------------------------------

// `new T()`: allocates and runs the script constructor; its exceptions
// propagate as ScriptingManagedException.
template<class T>
T* ScriptNew()
{
    ScriptingClassPtr klass = ScriptingClassOf<T>();
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object == nullptr)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    T* typed = static_cast<T*>(object);
    typed->Construct();
    return typed;
}

// `new E[length]`.
template<class E>
ScriptingArrayOf<E>* ScriptNewArray(int length)
{
    ScriptingClassPtr element = ScriptingClassFromType(ScriptingTypeOf<E>::Resolve());
    if (length < 0)
        ScriptingRaiseCorlibException("System", "OverflowException", "Arithmetic operation resulted in an overflow.");
    return ScriptingArrayOf<E>::From(ScriptingArrayNew(element, sizeof(E), static_cast<uint64_t>(length)));
}

// Checked helpers: the managed exceptions instead of undefined behaviour.
template<class T>
inline T* ScriptNotNull(T* pointer)
{
    if (pointer == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    return pointer;
}

// `(T)object`: null stays null; an object of another class raises InvalidCastException.
ScriptingObjectPtr ScriptingCastChecked(ScriptingObjectPtr object, ScriptingClassPtr klass);
template<class T>
inline T* ScriptCast(ScriptingObjectPtr object)
{
    return static_cast<T*>(ScriptingCastChecked(object, ScriptingClassOf<T>()));
}
// `object as T`: null when the object is not a T.
template<class T>
inline T* ScriptAs(ScriptingObjectPtr object)
{
    return object != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(object), ScriptingClassOf<T>()) ? static_cast<T*>(object) : nullptr;
}

// `checked(...)` arithmetic on 32- and 64-bit integers: OverflowException.
[[noreturn]] void ScriptingRaiseOverflow();
template<class I>
inline I ScriptCheckedAdd(I a, I b) { I r; if (__builtin_add_overflow(a, b, &r)) ScriptingRaiseOverflow(); return r; }
template<class I>
inline I ScriptCheckedSub(I a, I b) { I r; if (__builtin_sub_overflow(a, b, &r)) ScriptingRaiseOverflow(); return r; }
template<class I>
inline I ScriptCheckedMul(I a, I b) { I r; if (__builtin_mul_overflow(a, b, &r)) ScriptingRaiseOverflow(); return r; }
// Integer division: DivideByZeroException, and OverflowException for MIN / -1.
[[noreturn]] void ScriptingRaiseDivideByZero();
template<class I>
inline I ScriptDivide(I a, I b)
{
    if (b == 0) ScriptingRaiseDivideByZero();
    if constexpr (std::is_signed_v<I>) { if (b == -1 && a == std::numeric_limits<I>::min()) ScriptingRaiseOverflow(); }
    return a / b;
}
// Narrowing conversion `checked((To)value)`.
template<class To, class From>
inline To ScriptCheckedCast(From value)
{
    if (!std::in_range<To>(value)) ScriptingRaiseOverflow();
    return static_cast<To>(value);
}
// `InvalidOperationException` with a formatted message (script literals).
[[noreturn]] void ScriptingRaiseInvalidOperation(const char* message);
