#include "ScriptApi/Core/EditorAnnotations.h"
#include <string>

namespace
{
const char* const kTypeInferenceRuleNames[] = {
    "ResultIsTypeNamedByFirstArgument",
    "ResultIsTypeNamedBySecondArgument",
    "ResultIsArrayOfTypeNamedByFirstArgument",
    "ResultIsTypeOfFirstArgument",
};
}  // namespace

namespace NuvexEngineInternal
{
void TypeInferenceRuleAnnotation::Construct(TypeInferenceRule rule)
{
    ScriptingAttribute::Construct();
    const int32_t value = static_cast<int32_t>(rule);
    const int32_t count = static_cast<int32_t>(sizeof(kTypeInferenceRuleNames) / sizeof(kTypeInferenceRuleNames[0]));
    m_RuleName = ScriptingStringNew(value >= 0 && value < count ? kTypeInferenceRuleNames[value] : std::to_string(value).c_str());
}

void TypeInferenceRuleAnnotation::Construct(ScriptingStringPtr ruleName)
{
    ScriptingAttribute::Construct();
    m_RuleName = ruleName;
}

void ApiCompatibilityVersionAnnotation::Construct(ScriptingStringPtr version)
{
    ScriptingAttribute::Construct();
    m_Version = version;
}
}  // namespace NuvexEngineInternal

NUVEX_SCRIPT_ENUM(NuvexEngineInternal::TypeInferenceRule, "NuvexEngine.CoreModule.dll", "NuvexEngineInternal", "TypeInferenceRule");
NUVEX_SCRIPT_CLASS(NuvexEngineInternal::TypeInferenceRuleAnnotation, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngineInternal",
                   "TypeInferenceRuleAnnotation", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngineInternal::TypeInferenceRuleAnnotation, m_RuleName, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngineInternal::TypeInferenceRuleAnnotation,
                         static_cast<void (NuvexEngineInternal::TypeInferenceRuleAnnotation::*)(NuvexEngineInternal::TypeInferenceRule)>(
                             &NuvexEngineInternal::TypeInferenceRuleAnnotation::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngineInternal::TypeInferenceRuleAnnotation,
                         static_cast<void (NuvexEngineInternal::TypeInferenceRuleAnnotation::*)(ScriptingStringPtr)>(
                             &NuvexEngineInternal::TypeInferenceRuleAnnotation::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngineInternal::TypeInferenceRuleAnnotation, ToString);
NUVEX_SCRIPT_CLASS(NuvexEngineInternal::ApiCompatibilityVersionAnnotation, ScriptingAttribute, "NuvexEngine.CoreModule.dll",
                   "NuvexEngineInternal", "ApiCompatibilityVersionAnnotation", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngineInternal::ApiCompatibilityVersionAnnotation, m_Version, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngineInternal::ApiCompatibilityVersionAnnotation,
                         static_cast<void (NuvexEngineInternal::ApiCompatibilityVersionAnnotation::*)(ScriptingStringPtr)>(
                             &NuvexEngineInternal::ApiCompatibilityVersionAnnotation::Construct));
