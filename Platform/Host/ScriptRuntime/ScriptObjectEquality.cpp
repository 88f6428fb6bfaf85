// Object.Equals over boxed values, strings and registered classes.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include <cstring>

namespace
{
bool PrimitiveValuesEqual(int typeCode, const void* a, const void* b, int size)
{
    switch (typeCode)
    {
        case kScriptingTypeR4:
            return ScriptSingleEquals(*static_cast<const float*>(a), *static_cast<const float*>(b));
        case kScriptingTypeR8:
            return ScriptDoubleEquals(*static_cast<const double*>(a), *static_cast<const double*>(b));
        case kScriptingTypeBoolean:
            // Any non-zero byte is true.
            return (*static_cast<const uint8_t*>(a) != 0) == (*static_cast<const uint8_t*>(b) != 0);
        default:
            return memcmp(a, b, static_cast<size_t>(size)) == 0;
    }
}

bool StringsEqual(ScriptingStringPtr a, ScriptingStringPtr b)
{
    const int length = ScriptingStringLength(a);
    return length == ScriptingStringLength(b) &&
           memcmp(ScriptingStringChars(a), ScriptingStringChars(b), static_cast<size_t>(length) * sizeof(char16_t)) == 0;
}

// The class's own Equals(System.Object), when it registered one.
ScriptingMethodPtr RegisteredEquals(ScriptingClassPtr klass)
{
    ScriptingMethodPtr method = ScriptingFindMethod(klass, "Equals", 1, kScriptingMethodInstanceOnly);
    if (method == nullptr)
        return nullptr;
    ScriptingTypePtr parameter = ScriptingMethodGetParamType(method, 0);
    return parameter != nullptr && parameter->klass == ScriptRuntime::ObjectClass() && !parameter->byRef ? method : nullptr;
}
}  // namespace

bool ScriptObjectEquals(ScriptingObjectPtr a, ScriptingObjectPtr b)
{
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    ScriptingClassPtr klass = ScriptingObjectGetClass(a);
    if (klass == ScriptRuntime::StringClass())
        return ScriptingObjectGetClass(b) == klass && StringsEqual(static_cast<ScriptingStringPtr>(a), static_cast<ScriptingStringPtr>(b));
    if (klass->kind == kScriptingKindPrimitive || klass->kind == kScriptingKindEnum)
    {
        if (ScriptingObjectGetClass(b) != klass)
            return false;
        const int typeCode = klass->kind == kScriptingKindEnum ? ScriptingClassGetEnumBaseType(klass)->typeCode : klass->type.typeCode;
        return PrimitiveValuesEqual(typeCode, ScriptingObjectUnbox(a), ScriptingObjectUnbox(b), ScriptingClassGetValueSize(klass));
    }
    if (ScriptingMethodPtr method = RegisteredEquals(klass))
    {
        void* self = ScriptingClassIsValueType(klass) ? ScriptingObjectUnbox(a) : a;
        void* args[] = {b};
        ScriptingExceptionPtr exception = nullptr;
        ScriptingObjectPtr result = ScriptingInvokeMethod(method, self, args, &exception);
        if (exception != nullptr)
            ScriptingRaiseException(exception);
        return result != nullptr && *static_cast<const bool*>(ScriptingObjectUnbox(result));
    }
    if (ScriptingClassIsValueType(klass))
        return ScriptingObjectGetClass(b) == klass &&
               memcmp(ScriptingObjectUnbox(a), ScriptingObjectUnbox(b), static_cast<size_t>(ScriptingClassGetValueSize(klass))) == 0;
    return false;
}
