#include "ScriptApi/Core/Resources.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
Object* Resources::Load(ScriptingStringPtr path, ScriptingSystemType* systemTypeInstance)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr, ScriptingSystemType*)> s_Native{
        "NuvexEngine.Resources::Load(System.String,System.Type)"};
    return static_cast<Object*>(s_Native(path, systemTypeInstance));
}

Object* Resources::Load(ScriptingStringPtr path)
{
    return Load(path, TypeObjectOfClass<Object>());
}

ScriptingArrayOf<Object*>* Resources::LoadAll(ScriptingStringPtr path, ScriptingSystemType* systemTypeInstance)
{
    static constinit BindingWrapper<ScriptingArrayPtr(ScriptingStringPtr, ScriptingSystemType*)> s_Native{
        "NuvexEngine.Resources::LoadAll(System.String,System.Type)"};
    return ScriptingArrayOf<Object*>::From(s_Native(path, systemTypeInstance));
}

Object* Resources::GetBuiltinResource(ScriptingSystemType* type, ScriptingStringPtr path)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingSystemType*, ScriptingStringPtr)> s_Native{
        "NuvexEngine.Resources::GetBuiltinResource(System.Type,System.String)"};
    return static_cast<Object*>(s_Native(type, path));
}

AsyncOperation* Resources::UnloadUnusedAssets()
{
    static constinit BindingWrapper<ScriptingObjectPtr()> s_Native{"NuvexEngine.Resources::UnloadUnusedAssets()"};
    return static_cast<AsyncOperation*>(s_Native());
}

ScriptingStringPtr TextAsset::get_text()
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.TextAsset::get_text()"};
    return s_Native(this);
}

ScriptingArrayOf<uint8_t>* TextAsset::get_bytes()
{
    static constinit BindingWrapper<ScriptingArrayPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.TextAsset::get_bytes()"};
    return ScriptingArrayOf<uint8_t>::From(s_Native(this));
}
}  // namespace NuvexEngine

#define RESOURCES_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::Resources, ScriptingObject, RESOURCES_CORE, "NuvexEngine", "Resources", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Resources, "Load",
                       static_cast<NuvexEngine::Object* (*)(ScriptingStringPtr, ScriptingSystemType*)>(&NuvexEngine::Resources::Load));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Resources, "Load", static_cast<NuvexEngine::Object* (*)(ScriptingStringPtr)>(&NuvexEngine::Resources::Load));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Resources, "LoadAll",
                       static_cast<ScriptingArrayOf<NuvexEngine::Object*>* (*)(ScriptingStringPtr, ScriptingSystemType*)>(
                           &NuvexEngine::Resources::LoadAll));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Resources, "GetBuiltinResource",
                       static_cast<NuvexEngine::Object* (*)(ScriptingSystemType*, ScriptingStringPtr)>(&NuvexEngine::Resources::GetBuiltinResource));
NUVEX_SCRIPT_METHOD(NuvexEngine::Resources, UnloadUnusedAssets);
NUVEX_SCRIPT_CLASS(NuvexEngine::TextAsset, NuvexEngine::Object, RESOURCES_CORE, "NuvexEngine", "TextAsset", kScriptingClassPublic);
NUVEX_SCRIPT_METHOD(NuvexEngine::TextAsset, get_text);
NUVEX_SCRIPT_METHOD(NuvexEngine::TextAsset, get_bytes);
NUVEX_SCRIPT_METHOD(NuvexEngine::TextAsset, ToString);
#undef RESOURCES_CORE
