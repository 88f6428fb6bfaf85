// Managed objects, boxes, strings and arrays on the collected heap.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"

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

// UTF-8 to UTF-16 (out may be null to count). Malformed input becomes
// U+FFFD, one per byte that starts no valid sequence.
int DecodeUtf8(const unsigned char* s, size_t n, char16_t* out)
{
    int count = 0;
    size_t i = 0;
    while (i < n)
    {
        uint32_t c = s[i];
        int extra = -1;
        uint32_t min = 0;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0)
            extra = 1, min = 0x80, c &= 0x1F;
        else if ((c & 0xF0) == 0xE0)
            extra = 2, min = 0x800, c &= 0x0F;
        else if ((c & 0xF8) == 0xF0)
            extra = 3, min = 0x10000, c &= 0x07;
        uint32_t cp = 0xFFFD;
        size_t used = 1;
        if (extra == 0)
            cp = c;
        else if (extra > 0 && n - i > static_cast<size_t>(extra))
        {
            bool ok = true;
            uint32_t value = c;
            for (int k = 1; k <= extra; ++k)
            {
                if ((s[i + k] & 0xC0) != 0x80)
                {
                    ok = false;
                    break;
                }
                value = (value << 6) | (s[i + k] & 0x3F);
            }
            if (ok && value >= min && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
            {
                cp = value;
                used = static_cast<size_t>(extra) + 1;
            }
        }
        i += used;
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            if (out)
            {
                out[count] = static_cast<char16_t>(0xD800 + (cp >> 10));
                out[count + 1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            }
            count += 2;
        }
        else
        {
            if (out)
                out[count] = static_cast<char16_t>(cp);
            count += 1;
        }
    }
    return count;
}

// UTF-16 to UTF-8 into a buffer of at least 3 bytes per unit (a pair takes
// 4 bytes for 2 units); unpaired surrogates become U+FFFD.
size_t EncodeUtf8(const char16_t* units, int n, char* out)
{
    size_t o = 0;
    for (int i = 0; i < n; ++i)
    {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x80)
            out[o++] = static_cast<char>(c);
        else if (c < 0x800)
        {
            out[o++] = static_cast<char>(0xC0 | (c >> 6));
            out[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out[o++] = static_cast<char>(0xE0 | (c >> 12));
            out[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out[o++] = static_cast<char>(0xF0 | (c >> 18));
            out[o++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return o;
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
    uint32_t handle = klass->typeObjectHandle.load(std::memory_order_acquire);
    if (handle != kScriptingGCHandleNone)
        return ScriptingGCHandleGetTarget(handle);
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
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(utf8);
    int length = DecodeUtf8(bytes, byteCount, nullptr);
    ScriptingStringPtr string = AllocateString(length);
    if (string != nullptr)
        DecodeUtf8(bytes, byteCount, string->Chars());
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
    size_t bytes = EncodeUtf8(string->Chars(), n, buffer);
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
