#include "ScriptApi/Core/ScriptableObject.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
void ScriptableObject::Construct()
{
    Object::Construct();
    CreateScriptableObject(this);
}

void ScriptableObject::CreateScriptableObject(ScriptableObject* self)
{
    static constinit BindingWrapper<void(ScriptableObject*)> s_Native{
        "NuvexEngine.ScriptableObject::CreateScriptableObject(NuvexEngine.ScriptableObject)"};
    s_Native(self);
}

ScriptableObject* ScriptableObject::CreateScriptableObjectInstanceFromType(ScriptingSystemType* type)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingSystemType*)> s_Native{
        "NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType(System.Type)"};
    return static_cast<ScriptableObject*>(s_Native(type));
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::ScriptableObject, NuvexEngine::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ScriptableObject",
    kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_METHOD(NuvexEngine::ScriptableObject, CreateScriptableObject);
NUVEX_SCRIPT_METHOD(NuvexEngine::ScriptableObject, CreateScriptableObjectInstanceFromType);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::ScriptableObject, "CreateInstance",
    static_cast<NuvexEngine::ScriptableObject* (*)(ScriptingSystemType*)>(&NuvexEngine::ScriptableObject::CreateInstance));
