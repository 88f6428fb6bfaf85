#include "ScriptApi/Core/ScriptAttributes.h"

#define SCRIPT_ATTRIBUTES_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::DisallowMultipleInclusion, ScriptingAttribute, SCRIPT_ATTRIBUTES_CORE, "NuvexEngine", "DisallowMultipleInclusion",
                   kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::RequiredComponents, ScriptingAttribute, SCRIPT_ATTRIBUTES_CORE, "NuvexEngine", "RequiredComponents",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::RequiredComponents, m_Type0);
NUVEX_SCRIPT_FIELD(NuvexEngine::RequiredComponents, m_Type1);
NUVEX_SCRIPT_FIELD(NuvexEngine::RequiredComponents, m_Type2);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RequiredComponents,
                         static_cast<void (NuvexEngine::RequiredComponents::*)(ScriptingSystemType*)>(&NuvexEngine::RequiredComponents::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RequiredComponents, static_cast<void (NuvexEngine::RequiredComponents::*)(ScriptingSystemType*, ScriptingSystemType*)>(
                                                              &NuvexEngine::RequiredComponents::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RequiredComponents,
                         static_cast<void (NuvexEngine::RequiredComponents::*)(ScriptingSystemType*, ScriptingSystemType*, ScriptingSystemType*)>(
                             &NuvexEngine::RequiredComponents::Construct));
NUVEX_SCRIPT_CLASS(NuvexEngine::EditorScript, ScriptingAttribute, SCRIPT_ATTRIBUTES_CORE, "NuvexEngine", "EditorScript", kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::DefaultExecutionOrder, ScriptingAttribute, SCRIPT_ATTRIBUTES_CORE, "NuvexEngine", "DefaultExecutionOrder");
NUVEX_SCRIPT_FIELD(NuvexEngine::DefaultExecutionOrder, m_Order, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::DefaultExecutionOrder,
                         static_cast<void (NuvexEngine::DefaultExecutionOrder::*)(int32_t)>(&NuvexEngine::DefaultExecutionOrder::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::DefaultExecutionOrder, get_order);
NUVEX_SCRIPT_CLASS(NuvexEngine::ComponentMenuPath, ScriptingAttribute, SCRIPT_ATTRIBUTES_CORE, "NuvexEngine", "ComponentMenuPath", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::ComponentMenuPath, m_AddComponentMenu, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::ComponentMenuPath, m_Ordering, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::ComponentMenuPath,
                         static_cast<void (NuvexEngine::ComponentMenuPath::*)(ScriptingStringPtr)>(&NuvexEngine::ComponentMenuPath::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::ComponentMenuPath,
                         static_cast<void (NuvexEngine::ComponentMenuPath::*)(ScriptingStringPtr, int32_t)>(&NuvexEngine::ComponentMenuPath::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::ComponentMenuPath, get_componentMenu);
NUVEX_SCRIPT_METHOD(NuvexEngine::ComponentMenuPath, get_componentOrder);
#undef SCRIPT_ATTRIBUTES_CORE
