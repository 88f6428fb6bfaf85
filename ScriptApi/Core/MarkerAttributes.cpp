#include "ScriptApi/Core/MarkerAttributes.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace NuvexEngine::Internal
{
bool DefaultValueAttribute::Equals(ScriptingObjectPtr obj)
{
    if (obj == this)
        return true;
    auto* other = ScriptAs<DefaultValueAttribute>(obj);
    if (other == nullptr)
        return false;
    if (DefaultValue == nullptr)
        return other->DefaultValue == nullptr;
    return ScriptObjectEquals(DefaultValue, other->DefaultValue);
}

int32_t DefaultValueAttribute::GetHashCode()
{
    return DefaultValue == nullptr ? ScriptObjectGetIdentityHashCode(this) : ScriptObjectGetHashCode(DefaultValue);
}
}  // namespace NuvexEngine::Internal

#define MARKERS_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::HelpURLAttribute, ScriptingAttribute, MARKERS_CORE, "NuvexEngine", "HelpURLAttribute", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::HelpURLAttribute, m_Url, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::HelpURLAttribute, ".ctor", static_cast<void (NuvexEngine::HelpURLAttribute::*)(ScriptingStringPtr)>(&NuvexEngine::HelpURLAttribute::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::HelpURLAttribute, get_URL);
NUVEX_SCRIPT_CLASS(NuvexEngine::HideInInspector, ScriptingAttribute, MARKERS_CORE, "NuvexEngine", "HideInInspector", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::ImageEffectAfterScale, ScriptingAttribute, MARKERS_CORE, "NuvexEngine", "ImageEffectAfterScale", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::ImageEffectOpaque, ScriptingAttribute, MARKERS_CORE, "NuvexEngine", "ImageEffectOpaque", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::ImageEffectTransformsToLDR, ScriptingAttribute, MARKERS_CORE, "NuvexEngine", "ImageEffectTransformsToLDR",
    kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::Internal::DefaultValueAttribute, ScriptingAttribute, MARKERS_CORE, "NuvexEngine.Internal", "DefaultValueAttribute",
    kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::Internal::DefaultValueAttribute, DefaultValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Internal::DefaultValueAttribute, ".ctor",
    static_cast<void (NuvexEngine::Internal::DefaultValueAttribute::*)(ScriptingStringPtr)>(&NuvexEngine::Internal::DefaultValueAttribute::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::Internal::DefaultValueAttribute, get_Value);
NUVEX_SCRIPT_METHOD(NuvexEngine::Internal::DefaultValueAttribute, Equals);
NUVEX_SCRIPT_METHOD(NuvexEngine::Internal::DefaultValueAttribute, GetHashCode);
#undef MARKERS_CORE
