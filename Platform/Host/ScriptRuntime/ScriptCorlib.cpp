// The core class library ("mscorlib.dll") as far as the engine and the
// runtime itself need it: the root classes, primitives, strings, arrays,
// System.Type, attributes, the exception hierarchy, the enumerator
// interfaces, the generic list (with the class library's fields, so native
// code can fill it), and the other classes the script manager's common
// class table names (present as types; they have no behaviour here).
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <cstring>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
const char* const kCorlib = "mscorlib.dll";

ScriptingClassRegistration Base(const void* key, const void* parentKey, const char* ns, const char* name, ScriptingClassKind kind)
{
    ScriptingClassRegistration r = {};
    r.key = key;
    r.parentKey = parentKey;
    r.assembly = kCorlib;
    r.ns = ns;
    r.name = name;
    r.kind = kind;
    r.flags = kScriptingClassPublic;
    r.hasReferences = kind == kScriptingKindClass || kind == kScriptingKindStruct;
    return r;
}

template<class T>
void Primitive(const char* name, int typeCode)
{
    ScriptingClassRegistration r = Base(ScriptingKeyOf<T>(), ScriptingKeyOf<ScriptingValueTypeTag>(), "System", name, kScriptingKindPrimitive);
    r.flags |= kScriptingClassSealed | kScriptingClassSerializable;
    if constexpr (std::is_void_v<T>)
        r.cppSize = 0;
    else
        r.cppSize = sizeof(T);
    r.typeCode = typeCode;
    ScriptingRegisterClass(r);
}

// A class with no C++ behaviour: it exists so that lookups and type tests
// find it; it cannot be instantiated.
template<class Key, class ParentKey>
void Placeholder(const char* ns, const char* name, ScriptingClassKind kind, uint32_t flags = 0)
{
    ScriptingClassRegistration r = Base(ScriptingKeyOf<Key>(), kind == kScriptingKindInterface ? nullptr : ScriptingKeyOf<ParentKey>(), ns, name, kind);
    r.flags |= flags;
    if (kind == kScriptingKindInterface)
        r.flags |= kScriptingClassInterface | kScriptingClassAbstract;
    ScriptingRegisterClass(r);
}

template<class Key, class ParentKey>
void Exception(const char* ns, const char* name)
{
    ScriptingClassRegistration r = Base(ScriptingKeyOf<Key>(), ScriptingKeyOf<ParentKey>(), ns, name, kScriptingKindClass);
    r.flags |= kScriptingClassSerializable;
    r.cppSize = sizeof(ScriptingExceptionObject);
    r.rawConstruct = ScriptingDetail::RawConstructorOf<ScriptingExceptionObject>();
    r.defaultConstructor = &ScriptingDetail::InvokeDefaultConstruct<ScriptingExceptionObject>;
    ScriptingRegisterClass(r);
}

template<class Key, class Member>
void Field(const char* name, int offset)
{
    ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<Key>(), name, &ScriptingTypeOf<Member>::Resolve, offset, kScriptingFieldPrivate, nullptr});
}

using ExceptionKey = ScriptingExceptionObject;
using SystemExceptionKey = ScriptingCorlibTag<1>;
using ArgumentExceptionKey = ScriptingCorlibTag<2>;
using ArithmeticExceptionKey = ScriptingCorlibTag<3>;
using MemberAccessExceptionKey = ScriptingCorlibTag<4>;
using MissingMemberExceptionKey = ScriptingCorlibTag<5>;
using InvalidOperationExceptionKey = ScriptingCorlibTag<6>;
}  // namespace

void ScriptRuntime::RegisterCorlib()
{
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingObject>(), nullptr, "System", "Object", kScriptingKindClass);
        r.flags |= kScriptingClassSerializable;
        r.cppSize = sizeof(ScriptingObject);
        r.typeCode = kScriptingTypeObject;
        r.rawConstruct = &ScriptingObjectAccess::ConstructRoot;
        r.defaultConstructor = &ScriptingDetail::InvokeDefaultConstruct<ScriptingObject>;
        ScriptingRegisterClass(r);
    }
    Placeholder<ScriptingValueTypeTag, ScriptingObject>("System", "ValueType", kScriptingKindClass, kScriptingClassAbstract | kScriptingClassSerializable);
    Placeholder<ScriptingEnumTag, ScriptingValueTypeTag>("System", "Enum", kScriptingKindClass, kScriptingClassAbstract | kScriptingClassSerializable);

    Primitive<void>("Void", kScriptingTypeVoid);
    Primitive<bool>("Boolean", kScriptingTypeBoolean);
    Primitive<char16_t>("Char", kScriptingTypeChar);
    Primitive<int8_t>("SByte", kScriptingTypeI1);
    Primitive<uint8_t>("Byte", kScriptingTypeU1);
    Primitive<int16_t>("Int16", kScriptingTypeI2);
    Primitive<uint16_t>("UInt16", kScriptingTypeU2);
    Primitive<int32_t>("Int32", kScriptingTypeI4);
    Primitive<uint32_t>("UInt32", kScriptingTypeU4);
    Primitive<int64_t>("Int64", kScriptingTypeI8);
    Primitive<uint64_t>("UInt64", kScriptingTypeU8);
    Primitive<float>("Single", kScriptingTypeR4);
    Primitive<double>("Double", kScriptingTypeR8);
    Primitive<void*>("IntPtr", kScriptingTypeI);

    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingString>(), ScriptingKeyOf<ScriptingObject>(), "System", "String", kScriptingKindClass);
        r.flags |= kScriptingClassSealed | kScriptingClassSerializable;
        r.cppSize = ScriptingString::kCharsOffset;
        r.typeCode = kScriptingTypeString;
        r.hasReferences = false;
        ScriptingRegisterClass(r);  // variable size: made by ScriptingStringNew only
    }
    Placeholder<ScriptingArray, ScriptingObject>("System", "Array", kScriptingKindClass, kScriptingClassAbstract | kScriptingClassSerializable);
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingSystemType>(), ScriptingKeyOf<ScriptingObject>(), "System", "Type", kScriptingKindClass);
        r.cppSize = sizeof(ScriptingSystemType);
        r.rawConstruct = ScriptingDetail::RawConstructorOf<ScriptingSystemType>();
        ScriptingRegisterClass(r);
        ScriptingRegisterField(ScriptingFieldRegistration{ScriptingKeyOf<ScriptingSystemType>(), "_impl", &ScriptingTypeOf<void*>::Resolve,
            NUVEX_SCRIPT_OFFSETOF(ScriptingSystemType, m_TypeClass), kScriptingFieldPrivate, nullptr});
    }
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingAttribute>(), ScriptingKeyOf<ScriptingObject>(), "System", "Attribute", kScriptingKindClass);
        r.flags |= kScriptingClassAbstract | kScriptingClassSerializable;
        r.cppSize = sizeof(ScriptingAttribute);
        ScriptingRegisterClass(r);
    }
    Placeholder<ScriptingCorlibTag<20>, ScriptingAttribute>("System", "AttributeUsageAttribute", kScriptingKindClass, kScriptingClassSealed);
    Placeholder<ScriptingCorlibTag<21>, ScriptingAttribute>("System.Runtime.CompilerServices", "FixedBufferAttribute", kScriptingKindClass, kScriptingClassSealed);
    Placeholder<ScriptingCorlibTag<22>, ScriptingObject>("System", "Delegate", kScriptingKindClass, kScriptingClassAbstract);
    {
        // Delegate types derive from it; it is never made itself.
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingDelegate>(), ScriptingKeyOf<ScriptingCorlibTag<22>>(), "System", "MulticastDelegate", kScriptingKindClass);
        r.flags |= kScriptingClassAbstract;
        r.cppSize = sizeof(ScriptingDelegate);
        ScriptingRegisterClass(r);
    }
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingMethodInfo>(), ScriptingKeyOf<ScriptingObject>(), "System.Reflection", "MethodInfo", kScriptingKindClass);
        r.flags |= kScriptingClassAbstract;  // made only by ScriptingMethodGetInfoObject
        r.cppSize = sizeof(ScriptingMethodInfo);
        r.rawConstruct = ScriptingDetail::RawConstructorOf<ScriptingMethodInfo>();
        ScriptingRegisterClass(r);
    }
    Placeholder<ScriptingCanon, ScriptingObject>("System", "__Canon", kScriptingKindClass, kScriptingClassAbstract);
    Placeholder<ScriptingCorlibTag<24>, ScriptingObject>("System.Collections", "Hashtable", kScriptingKindClass, kScriptingClassSerializable);
    Placeholder<ScriptingCorlibTag<25>, ScriptingObject>("System.Collections", "ArrayList", kScriptingKindClass, kScriptingClassSerializable);
    Placeholder<ScriptingCorlibTag<26>, ScriptingObject>("System.Collections", "IDictionary", kScriptingKindInterface);
    Placeholder<ScriptingCorlibTag<27>, ScriptingObject>("System.Collections", "IList", kScriptingKindInterface);
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingGenericList>(), ScriptingKeyOf<ScriptingObject>(), "System.Collections.Generic",
            "List`1", kScriptingKindClass);
        r.flags |= 0u | kScriptingClassSerializable | kScriptingClassGenericDefinition;
        r.cppSize = sizeof(ScriptingGenericList);
        r.rawConstruct = ScriptingDetail::RawConstructorOf<ScriptingGenericList>();
        r.defaultConstructor = &ScriptingDetail::InvokeDefaultConstruct<ScriptingGenericList>;
        ScriptingRegisterClass(r);
        // The item array comes first: ScriptingListGetItemsField answers the first instance field.
        Field<ScriptingGenericList, ScriptingArrayOf<ScriptingObject*>*>("_items", NUVEX_SCRIPT_OFFSETOF(ScriptingGenericList, _items));
        Field<ScriptingGenericList, int32_t>("_size", NUVEX_SCRIPT_OFFSETOF(ScriptingGenericList, _size));
        Field<ScriptingGenericList, int32_t>("_version", NUVEX_SCRIPT_OFFSETOF(ScriptingGenericList, _version));
    }
    Placeholder<ScriptingCorlibTag<29>, ScriptingObject>("System.Collections.Generic", "Dictionary`2", kScriptingKindClass,
        0u | kScriptingClassSerializable | kScriptingClassGenericDefinition);
    {
        ScriptingClassRegistration r = Base(ScriptingKeyOf<ScriptingCorlibTag<30>>(), ScriptingKeyOf<ScriptingValueTypeTag>(), "System", "DateTime", kScriptingKindStruct);
        r.flags |= kScriptingClassSealed | kScriptingClassSerializable;
        r.cppSize = sizeof(int64_t);
        r.hasReferences = false;
        ScriptingRegisterClass(r);
    }

    ScriptingRegisterClass(ScriptingDetail::InterfaceRegistration<ScriptingIEnumerator>(kCorlib, "System.Collections", "IEnumerator"));
    ScriptingRegisterMethod(ScriptingDetail::MethodRegistration<ScriptingIEnumerator, &ScriptingIEnumerator::MoveNext>("MoveNext", kScriptingMethodVirtual | kScriptingMethodAbstract));
    ScriptingRegisterMethod(ScriptingDetail::MethodRegistration<ScriptingIEnumerator, &ScriptingIEnumerator::get_Current>("get_Current", kScriptingMethodVirtual | kScriptingMethodAbstract));
    ScriptingRegisterMethod(ScriptingDetail::MethodRegistration<ScriptingIEnumerator, &ScriptingIEnumerator::Reset>("Reset", kScriptingMethodVirtual | kScriptingMethodAbstract));
    ScriptingRegisterClass(ScriptingDetail::InterfaceRegistration<ScriptingIDisposable>(kCorlib, "System", "IDisposable"));
    ScriptingRegisterMethod(ScriptingDetail::MethodRegistration<ScriptingIDisposable, &ScriptingIDisposable::Dispose>("Dispose", kScriptingMethodVirtual | kScriptingMethodAbstract));

    Exception<ExceptionKey, ScriptingObject>("System", "Exception");
    Field<ExceptionKey, ScriptingStringPtr>("_message", NUVEX_SCRIPT_OFFSETOF(ScriptingExceptionObject, m_Message));
    Field<ExceptionKey, ScriptingExceptionObject*>("_innerException", NUVEX_SCRIPT_OFFSETOF(ScriptingExceptionObject, m_InnerException));
    Field<ExceptionKey, ScriptingStringPtr>("_stackTraceString", NUVEX_SCRIPT_OFFSETOF(ScriptingExceptionObject, m_StackTrace));
    Field<ExceptionKey, int32_t>("_HResult", NUVEX_SCRIPT_OFFSETOF(ScriptingExceptionObject, m_HResult));
    Exception<SystemExceptionKey, ExceptionKey>("System", "SystemException");
    Exception<ArgumentExceptionKey, SystemExceptionKey>("System", "ArgumentException");
    Field<ArgumentExceptionKey, ScriptingStringPtr>("_paramName", NUVEX_SCRIPT_OFFSETOF(ScriptingExceptionObject, m_ParamName));
    Exception<ScriptingCorlibTag<7>, ArgumentExceptionKey>("System", "ArgumentNullException");
    Exception<ScriptingCorlibTag<8>, ArgumentExceptionKey>("System", "ArgumentOutOfRangeException");
    Exception<ScriptingCorlibTag<9>, SystemExceptionKey>("System", "NullReferenceException");
    Exception<ScriptingCorlibTag<10>, SystemExceptionKey>("System", "IndexOutOfRangeException");
    Exception<ScriptingCorlibTag<11>, SystemExceptionKey>("System", "InvalidCastException");
    Exception<InvalidOperationExceptionKey, SystemExceptionKey>("System", "InvalidOperationException");
    Exception<ScriptingCorlibTag<12>, InvalidOperationExceptionKey>("System", "ObjectDisposedException");
    Exception<ArithmeticExceptionKey, SystemExceptionKey>("System", "ArithmeticException");
    Exception<ScriptingCorlibTag<13>, ArithmeticExceptionKey>("System", "OverflowException");
    Exception<ScriptingCorlibTag<14>, ArithmeticExceptionKey>("System", "DivideByZeroException");
    Exception<MemberAccessExceptionKey, SystemExceptionKey>("System", "MemberAccessException");
    Exception<MissingMemberExceptionKey, MemberAccessExceptionKey>("System", "MissingMemberException");
    Exception<ScriptingCorlibTag<15>, MissingMemberExceptionKey>("System", "MissingMethodException");
    Exception<ScriptingCorlibTag<16>, SystemExceptionKey>("System", "OutOfMemoryException");
    Exception<ScriptingCorlibTag<17>, SystemExceptionKey>("System", "NotSupportedException");
    Exception<ScriptingCorlibTag<18>, SystemExceptionKey>("System", "NotImplementedException");
    Exception<ScriptingCorlibTag<19>, SystemExceptionKey>("System", "FormatException");
    Exception<ScriptingCorlibTag<31>, SystemExceptionKey>("System.Collections.Generic", "KeyNotFoundException");
    Exception<ScriptingCorlibTag<32>, SystemExceptionKey>("System.IO", "IOException");
    Exception<ScriptingCorlibTag<33>, SystemExceptionKey>("System.Threading", "SynchronizationLockException");
    Exception<ScriptingCorlibTag<34>, ScriptingCorlibTag<32>>("System.IO", "EndOfStreamException");
    Exception<ScriptingCorlibTag<35>, SystemExceptionKey>("System.Security.Cryptography", "CryptographicException");
    Exception<ScriptingCorlibTag<36>, SystemExceptionKey>("System.Net.Sockets", "SocketException");
    RegisterSystemTypes();
    RegisterCorlibConsole();
    RegisterCorlibThreading();
    RegisterCorlibGuid();
    RegisterCorlibBinaryIO();
    RegisterCorlibStackTrace();
    RegisterCorlibSockets();
}

ScriptingClass* ScriptRuntime::ObjectClass() { return CorlibClass(ScriptingKeyOf<ScriptingObject>()); }
ScriptingClass* ScriptRuntime::StringClass() { return CorlibClass(ScriptingKeyOf<ScriptingString>()); }
ScriptingClass* ScriptRuntime::TypeClass() { return CorlibClass(ScriptingKeyOf<ScriptingSystemType>()); }
ScriptingClass* ScriptRuntime::ExceptionClass() { return CorlibClass(ScriptingKeyOf<ScriptingExceptionObject>()); }
