// Custom attributes as objects (Type.GetCustomAttributes): the registry keeps
// a class's attributes as a list of attribute classes; the makers registered
// here give the ones with constructor arguments their values.
#include "Runtime/Scripting/ScriptCustomAttributes.h"
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"

namespace
{
// Registered from static initialisers, possibly before main: constructed on
// first use. Metadata only (function pointers and keys), no managed objects.
std::vector<ScriptingAttributeMakerRegistration>& CustomAttributeMakers()
{
    static std::vector<ScriptingAttributeMakerRegistration> s_Makers;
    return s_Makers;
}

// The `occurrence`-th maker of `attribute` on `owner`, or null.
ScriptingAttributeMaker CustomAttributeFindMaker(const ScriptingClass* owner, const ScriptingClass* attribute, int occurrence)
{
    for (const ScriptingAttributeMakerRegistration& r : CustomAttributeMakers())
        if (r.classKey == owner->key && r.attributeKey == attribute->key && occurrence-- == 0)
            return r.maker;
    return nullptr;
}

struct CustomAttributeToMake
{
    ScriptingClass* attribute;
    ScriptingAttributeMaker maker;  // null: the parameterless constructor
};
}  // namespace

void ScriptingRegisterAttributeMaker(const ScriptingAttributeMakerRegistration& registration)
{
    ScriptRuntime::LockRegistry();
    CustomAttributeMakers().push_back(registration);
    ScriptRuntime::UnlockRegistry();
}

ScriptingArrayPtr ScriptingClassGetCustomAttributes(ScriptingClassPtr klass, ScriptingClassPtr attributeClass, bool inherit)
{
    if (klass == nullptr || attributeClass == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();

    // What to make is decided under the registry's lock; the objects are made
    // after it, since their constructors may run any script code.
    std::vector<CustomAttributeToMake> toMake;
    ScriptRuntime::LockRegistry();
    for (ScriptingClass* owner = klass; owner != nullptr; owner = inherit ? owner->parent : nullptr)
    {
        for (size_t i = 0; i < owner->attributes.size(); ++i)
        {
            ScriptingClass* attribute = owner->attributes[i];
            if (!ScriptingClassIsSubclassOf(attribute, attributeClass))
                continue;
            int occurrence = 0;
            for (size_t j = 0; j < i; ++j)
                occurrence += owner->attributes[j] == attribute ? 1 : 0;
            toMake.push_back({attribute, CustomAttributeFindMaker(owner, attribute, occurrence)});
        }
    }
    ScriptRuntime::UnlockRegistry();

    ScriptingArrayPtr result = ScriptingArrayNew(attributeClass, sizeof(ScriptingObjectPtr), toMake.size());
    for (size_t i = 0; i < toMake.size(); ++i)
    {
        ScriptingObjectPtr made = nullptr;
        if (toMake[i].maker != nullptr)
        {
            made = toMake[i].maker();
        }
        else
        {
            ScriptingExceptionPtr exception = nullptr;
            made = ScriptingObjectNewAndConstruct(toMake[i].attribute, &exception);
            if (exception != nullptr)
                ScriptingRaiseException(exception);
        }
        ScriptingArraySetObject(result, static_cast<int>(i), made);
    }
    return result;
}
