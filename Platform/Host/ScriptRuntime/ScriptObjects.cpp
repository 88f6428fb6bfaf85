// Managed objects, boxes, strings and arrays on the collected heap.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/UTF8.h"

namespace
{
ScriptingObjectPtr NewObject(ScriptingClass* klass)
{
    bool valueType = klass->kind == kScriptingKindStruct || klass->kind == kScriptingKindEnum || klass->kind == kScriptingKindPrimitive;
    if (klass->rawConstruct == nullptr && !valueType)
        return nullptr;  // interfaces, abstract and variable-size classes
    void* memory = ScriptRuntime::AllocateObjectMemory(static_cast<size_t>(klass->instanceSize), klass->hasReferences, klass->hasFinalizer);
    if (memory == nullptr)
        return nullptr;
    if (valueType)
        ScriptingObjectAccess::ConstructRoot(memory);  // a box: header, then the value
    else
        klass->rawConstruct(memory);
    ScriptingObjectPtr object = static_cast<ScriptingObjectPtr>(memory);
    ScriptingObjectAccess::SetClass(object, klass);
    return object;
}

ScriptingStringPtr AllocateString(int length)
{
    size_t size = ScriptingString::kCharsOffset + (static_cast<size_t>(length) + 1) * sizeof(char16_t);
    void* memory = ScriptRuntime::AllocateObjectMemory(size, false, false);
    if (memory == nullptr)
        return nullptr;
    ScriptingStringPtr string = ::new (memory) ScriptingString;
    ScriptingObjectAccess::SetClass(string, ScriptRuntime::StringClass());
    ScriptingObjectAccess::SetStringLength(string, length);
    return string;
}
}  // namespace

ScriptingObjectPtr ScriptingObjectNew(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    return NewObject(klass);
}

ScriptingObjectPtr ScriptingObjectNewOrNull(ScriptingClassPtr klass)
{
    return klass ? ScriptingObjectNew(klass) : nullptr;
}

ScriptingObjectPtr ScriptingObjectNewAndConstruct(ScriptingClassPtr klass, ScriptingExceptionPtr* exception)
{
    if (exception)
        *exception = nullptr;
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object != nullptr)
        ScriptingObjectRunDefaultConstructor(object, exception);
    return object;
}

void ScriptingObjectRunDefaultConstructor(ScriptingObjectPtr object, ScriptingExceptionPtr* exception)
{
    if (exception)
        *exception = nullptr;
    if (object == nullptr)
        return;
    ScriptingClass* klass = object->GetScriptingClass();
    ScriptingMethodPtr ctor = ScriptingFindMethod(klass, ".ctor", 0, kScriptingMethodNoBaseClasses | kScriptingMethodInstanceOnly);
    if (ctor == nullptr)
        return;  // value types have none
    void* self = ScriptingClassIsValueType(klass) ? ScriptingObjectUnbox(object) : object;
    ScriptingInvokeMethod(ctor, self, nullptr, exception);
}

ScriptingClassPtr ScriptingObjectGetClass(ScriptingObjectPtr object)
{
    return object->GetScriptingClass();
}

void* ScriptingObjectUnbox(ScriptingObjectPtr boxed)
{
    return reinterpret_cast<char*>(boxed) + kScriptingObjectHeaderSize;
}

ScriptingObjectPtr ScriptingObjectBox(ScriptingClassPtr valueClass, const void* value)
{
    if (valueClass == nullptr || !ScriptingClassIsValueType(valueClass))
        return nullptr;
    ScriptingObjectPtr box = ScriptingObjectNew(valueClass);
    if (box != nullptr && value != nullptr)
        memcpy(ScriptingObjectUnbox(box), value, static_cast<size_t>(valueClass->valueSize));
    return box;
}

void* ScriptingObjectGetNativePtr(ScriptingObjectPtr object)
{
    if (object == nullptr)
        return nullptr;
    return *reinterpret_cast<void**>(reinterpret_cast<char*>(object) + kScriptingObjectHeaderSize);
}

void ScriptingObjectSetNativePtr(ScriptingObjectPtr object, void* nativePtr)
{
    if (object == nullptr)
        return;
    *reinterpret_cast<void**>(reinterpret_cast<char*>(object) + kScriptingObjectHeaderSize) = nativePtr;
}

ScriptingObjectPtr ScriptingCastChecked(ScriptingObjectPtr object, ScriptingClassPtr klass)
{
    if (object == nullptr || ScriptingClassIsSubclassOf(object->GetScriptingClass(), klass))
        return object;
    char* a = ScriptingTypeGetName(ScriptingClassGetType(object->GetScriptingClass()));
    char* b = ScriptingTypeGetName(ScriptingClassGetType(klass));
    std::string message = std::string("Specified cast is not valid: ") + a + " to " + b + ".";
    ScriptingFree(a);
    ScriptingFree(b);
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "InvalidCastException", message.c_str()));
}

// ---------------------------------------------------------------------------
// System.Type objects
// ---------------------------------------------------------------------------

ScriptingSystemTypeObjectPtr ScriptingClassGetTypeObject(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    if (ScriptingObjectPtr cached = klass->typeObject.load(std::memory_order_acquire))
        return static_cast<ScriptingSystemTypeObjectPtr>(cached);
    uint32_t handle = klass->typeObjectHandle.load(std::memory_order_acquire);
    if (handle != kScriptingGCHandleNone)
    {
        ScriptingObjectPtr target = ScriptingGCHandleGetTarget(handle);
        klass->typeObject.store(target, std::memory_order_release);
        return static_cast<ScriptingSystemTypeObjectPtr>(target);
    }
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptRuntime::TypeClass());
    if (object == nullptr)
        return nullptr;
    static_cast<ScriptingSystemType*>(object)->m_TypeClass = klass;
    ScriptingGCHandle fresh = ScriptingGCHandleNew(object, true);
    uint32_t expected = kScriptingGCHandleNone;
    if (!klass->typeObjectHandle.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel))
    {
        ScriptingGCHandleFree(fresh);  // another thread made it first
        return ScriptingGCHandleGetTarget(expected);
    }
    klass->typeObject.store(object, std::memory_order_release);
    return object;
}

ScriptingClassPtr ScriptingTypeObjectGetClass(ScriptingSystemTypeObjectPtr typeObject)
{
    if (typeObject == nullptr || typeObject->GetScriptingClass() != ScriptRuntime::TypeClass())
        return nullptr;
    return static_cast<ScriptingSystemType*>(typeObject)->m_TypeClass;
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

ScriptingStringPtr ScriptingStringNew(const char* utf8)
{
    return utf8 ? ScriptingStringNewWithLength(utf8, strlen(utf8)) : nullptr;
}

ScriptingStringPtr ScriptingStringNewWithLength(const char* utf8, size_t byteCount)
{
    if (utf8 == nullptr || byteCount > static_cast<size_t>(INT32_MAX / 2))
        return nullptr;
    ScriptRuntime::EnsureLinked();
    // Malformed input becomes U+FFFD, one per byte that starts no valid sequence.
    int length = static_cast<int>(ConvertUTF8toUTF16Replacing(utf8, byteCount, nullptr));
    ScriptingStringPtr string = AllocateString(length);
    if (string != nullptr)
        ConvertUTF8toUTF16Replacing(utf8, byteCount, string->Chars());
    return string;
}

ScriptingStringPtr ScriptingStringNewUTF16(const char16_t* units, int length)
{
    if (units == nullptr || length < 0)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    ScriptingStringPtr string = AllocateString(length);
    if (string != nullptr)
        memcpy(string->Chars(), units, static_cast<size_t>(length) * sizeof(char16_t));
    return string;
}

int ScriptingStringLength(ScriptingStringPtr string)
{
    return string ? string->Length() : 0;
}

const char16_t* ScriptingStringChars(ScriptingStringPtr string)
{
    return string ? string->Chars() : u"";
}

std::string ScriptingStringToUtf8(ScriptingStringPtr string)
{
    if (string == nullptr)
        return std::string();
    int n = string->Length();
    // Short strings convert in a stack buffer; long ones in temporary memory.
    constexpr int kStackUnits = 500;
    char stackBuffer[kStackUnits * 4];
    char* buffer = n < kStackUnits ? stackBuffer : static_cast<char*>(NUVEX_MALLOC(kMemTempAlloc, static_cast<size_t>(n) * 4));
    size_t bytes = ConvertUTF16toUTF8(string->Chars(), static_cast<size_t>(n), buffer);
    std::string result(buffer, bytes);
    if (buffer != stackBuffer)
        NUVEX_FREE(kMemTempAlloc, buffer);
    return result;
}

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

ScriptingArrayPtr ScriptingArrayNew(ScriptingClassPtr elementClass, int /*elementSize: the class decides*/, uint64_t length)
{
    if (elementClass == nullptr)
        return nullptr;
    if (length >= (uint64_t(1) << 31))
        ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "OverflowException", "Arithmetic operation resulted in an overflow."));
    ScriptRuntime::EnsureLinked();
    ScriptingClass* arrayClass = ScriptingClassGetArrayClass(elementClass, 1);
    if (arrayClass == nullptr)
        return nullptr;
    size_t elementSize = static_cast<size_t>(ScriptingClassGetValueSize(elementClass));
    size_t size = kScriptingArrayDataOffset + elementSize * length;
    void* memory = ScriptRuntime::AllocateObjectMemory(size, arrayClass->hasReferences, false);
    if (memory == nullptr)
        ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "OutOfMemoryException", "Out of memory."));
    ScriptingArrayPtr array = ::new (memory) ScriptingArray;
    ScriptingObjectAccess::SetClass(array, arrayClass);
    ScriptingObjectAccess::SetArrayLength(array, length);
    return array;
}

int ScriptingArrayLength(ScriptingArrayPtr array)
{
    return array ? array->Length() : 0;
}

void* ScriptingArrayElementAddress(ScriptingArrayPtr array, int index, int elementSize)
{
    return static_cast<char*>(array->Data()) + static_cast<ptrdiff_t>(index) * elementSize;
}

void ScriptingArraySetObject(ScriptingArrayPtr array, int index, ScriptingObjectPtr object)
{
    static_cast<ScriptingObjectPtr*>(array->Data())[index] = object;
}

ScriptingObjectPtr ScriptingArrayGetObject(ScriptingArrayPtr array, int index)
{
    return static_cast<ScriptingObjectPtr*>(array->Data())[index];
}

ScriptingClassPtr ScriptingArrayGetElementClass(ScriptingArrayPtr array)
{
    return array ? array->GetScriptingClass()->elementClass : nullptr;
}
