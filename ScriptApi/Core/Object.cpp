#include "ScriptApi/Core/Object.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
ScriptingStringPtr Object::GetName(Object* obj)
{
    static constinit BindingWrapper<ScriptingStringPtr(Object*)> s_Native{"NuvexEngine.Object::GetName(NuvexEngine.Object)"};
    return s_Native(obj);
}

void Object::set_hideFlags(HideFlags value)
{
    static constinit BindingWrapper<void(Object*, HideFlags)> s_Native{"NuvexEngine.Object::set_hideFlags(NuvexEngine.HideFlags)"};
    s_Native(this, value);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_ENUM(NuvexEngine::HideFlags, "NuvexEngine.CoreModule.dll", "NuvexEngine", "HideFlags");

NUVEX_SCRIPT_CLASS(NuvexEngine::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Object, m_CachedPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Equality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Inequality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Implicit);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, GetName);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, get_name);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, set_hideFlags);
