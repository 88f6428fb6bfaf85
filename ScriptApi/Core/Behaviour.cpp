#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
bool Behaviour::get_enabled()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.Behaviour::get_enabled()"};
    return s_Native(this);
}

void Behaviour::set_enabled(bool value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{"NuvexEngine.Behaviour::set_enabled(System.Boolean)"};
    s_Native(this, value ? 1 : 0);
}

bool Behaviour::get_isActiveAndEnabled()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.Behaviour::get_isActiveAndEnabled()"};
    return s_Native(this);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::Behaviour, NuvexEngine::Component, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_METHOD(NuvexEngine::Behaviour, get_enabled);
NUVEX_SCRIPT_METHOD(NuvexEngine::Behaviour, set_enabled);
NUVEX_SCRIPT_METHOD(NuvexEngine::Behaviour, get_isActiveAndEnabled);
NUVEX_SCRIPT_CLASS(NuvexEngine::CodeBehaviour, NuvexEngine::Behaviour, "NuvexEngine.CoreModule.dll", "NuvexEngine", "CodeBehaviour");
