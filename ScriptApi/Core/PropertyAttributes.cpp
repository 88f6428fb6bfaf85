#include "ScriptApi/Core/PropertyAttributes.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::PropertyAttributeBase, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyAttributeBase",
                   kScriptingClassPublic | kScriptingClassAbstract);
NUVEX_SCRIPT_CLASS(NuvexEngine::RangeAttribute, NuvexEngine::PropertyAttributeBase, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RangeAttribute",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::RangeAttribute, min);
NUVEX_SCRIPT_FIELD(NuvexEngine::RangeAttribute, max);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RangeAttribute, static_cast<void (NuvexEngine::RangeAttribute::*)(float, float)>(&NuvexEngine::RangeAttribute::Construct));
NUVEX_SCRIPT_CLASS(NuvexEngine::TooltipAttribute, NuvexEngine::PropertyAttributeBase, "NuvexEngine.CoreModule.dll", "NuvexEngine", "TooltipAttribute",
                   kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::TooltipAttribute, tooltip);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::TooltipAttribute,
                         static_cast<void (NuvexEngine::TooltipAttribute::*)(ScriptingStringPtr)>(&NuvexEngine::TooltipAttribute::Construct));
