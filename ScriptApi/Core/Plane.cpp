#include "ScriptApi/Core/Plane.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::Plane, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Plane", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::Plane, m_Normal, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Plane, m_Distance, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Plane, Raycast);
