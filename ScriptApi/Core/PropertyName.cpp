#include "ScriptApi/Core/PropertyName.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
void PropertyName::PropertyNameFromString_Injected(ScriptingStringPtr name, PropertyName* result)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, PropertyName*)> s_Native{
        "NuvexEngine.PropertyNameUtils::PropertyNameFromString_Injected(System.String,NuvexEngine.PropertyName&)"};
    s_Native(name, result);
}

PropertyName PropertyName::FromString(ScriptingStringPtr name)
{
    PropertyName result{0};
    PropertyNameFromString_Injected(name, &result);
    return result;
}

bool PropertyName::Equals(ScriptingObjectPtr other) const
{
    const PropertyName* value = ScriptUnboxExact<PropertyName>(other);
    return value != nullptr && value->id == id;
}

ScriptingStringPtr PropertyName::ToString() const
{
    return FormatBoxed("{0}:{0}", id);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::PropertyName, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyName", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::PropertyName, id, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::PropertyName, &NuvexEngine::PropertyName::Construct);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, op_Implicit);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, op_Equality);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, op_Inequality);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, Equals);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::PropertyName, ToString);
