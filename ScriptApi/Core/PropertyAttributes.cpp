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
NUVEX_SCRIPT_CLASS(NuvexEngine::SpacingAttribute, NuvexEngine::PropertyAttributeBase, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SpacingAttribute",
                   kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::SpacingAttribute, height);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::SpacingAttribute, static_cast<void (NuvexEngine::SpacingAttribute::*)()>(&NuvexEngine::SpacingAttribute::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::SpacingAttribute, static_cast<void (NuvexEngine::SpacingAttribute::*)(float)>(&NuvexEngine::SpacingAttribute::Construct));
NUVEX_SCRIPT_CLASS(NuvexEngine::MultilineTextAttribute, NuvexEngine::PropertyAttributeBase, "NuvexEngine.CoreModule.dll", "NuvexEngine",
                   "MultilineTextAttribute", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::MultilineTextAttribute, minLines);
NUVEX_SCRIPT_FIELD(NuvexEngine::MultilineTextAttribute, maxLines);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::MultilineTextAttribute,
                         static_cast<void (NuvexEngine::MultilineTextAttribute::*)()>(&NuvexEngine::MultilineTextAttribute::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::MultilineTextAttribute,
                         static_cast<void (NuvexEngine::MultilineTextAttribute::*)(int32_t, int32_t)>(&NuvexEngine::MultilineTextAttribute::Construct));
NUVEX_SCRIPT_CLASS(NuvexEngine::SerializeField, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializeField",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::FormerlySerializedAsAttribute, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine.Serialization",
                   "FormerlySerializedAsAttribute", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::FormerlySerializedAsAttribute, m_oldName, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::FormerlySerializedAsAttribute,
                         static_cast<void (NuvexEngine::FormerlySerializedAsAttribute::*)(ScriptingStringPtr)>(
                             &NuvexEngine::FormerlySerializedAsAttribute::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::FormerlySerializedAsAttribute, get_oldName);
