#include "Runtime/GenericBinding/CustomAnimationBindings.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GenericBinding/AnimationBinding.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
struct CustomBindingEntry
{
    const NativeTypeRecord* type;
    int32_t kind;
    const IAnimationBinding* binding;
};

CustomBindingEntry s_Entries[kMaxCustomAnimationBindings];
int32_t s_EntryCount = 0;

int32_t FindEntry(const NativeTypeRecord* type)
{
    for (int32_t i = 0; i < s_EntryCount; ++i)
        if (s_Entries[i].type == type)
            return i;
    return -1;
}
} // namespace

bool RegisterCustomAnimationBinding(const NativeTypeRecord* type, int32_t customBindingKind,
                                    const IAnimationBinding* binding)
{
    if (type == nullptr)
    {
        ErrorString("RegisterCustomAnimationBinding: no type given.");
        return false;
    }
    const int32_t index = FindEntry(type);
    if (binding == nullptr)
    {
        if (index >= 0)
        {
            s_Entries[index] = s_Entries[s_EntryCount - 1];
            --s_EntryCount;
        }
        return true;
    }
    if (index >= 0)
    {
        s_Entries[index].kind = customBindingKind;
        s_Entries[index].binding = binding;
        return true;
    }
    if (s_EntryCount >= kMaxCustomAnimationBindings)
    {
        const core::string text =
            FormatString("RegisterCustomAnimationBinding: cannot register a binding for %s: the table holds %d types.",
                         type->className, kMaxCustomAnimationBindings);
        ErrorString(text.c_str());
        return false;
    }
    s_Entries[s_EntryCount++] = CustomBindingEntry{type, customBindingKind, binding};
    return true;
}

const IAnimationBinding* FindCustomAnimationBinding(const NativeTypeRecord* type, int32_t* outKind)
{
    const int32_t index = FindEntry(type);
    if (index < 0)
        return nullptr;
    if (outKind != nullptr)
        *outKind = s_Entries[index].kind;
    return s_Entries[index].binding;
}

const AnimationValueType* BindCustomAnimationProperty(Object& target, const char* attributePath,
                                                      bool isObjectReference, BoundCurve& out)
{
    const IAnimationBinding* binding = FindCustomAnimationBinding(target.GetType());
    if (binding == nullptr)
        return nullptr;
    GenericBinding generic;
    generic.isObjectReference = isObjectReference ? 1 : 0;
    if (!binding->GenerateBinding(attributePath, isObjectReference, generic))
        return nullptr;
    uint32_t index = 0;
    const AnimationValueType* valueType = binding->BindValue(target, generic, index);
    if (valueType == nullptr)
        return nullptr;
    out.customBindingIndex = index;
    out.targetObject = &target;
    out.customBinding = binding;
    return valueType;
}
