#include "ScriptApi/Core/ReflectionProbe.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
ReflectionProbe::ProbeChangedCallback* ReflectionProbe::reflectionProbeChanged;
ReflectionProbe::DefaultReflectionCallback* ReflectionProbe::defaultReflectionSet;

void ReflectionProbe::set_intensity(float value)
{
    static constinit BindingWrapper<void(ReflectionProbe*, float)> s_Native{"NuvexEngine.ReflectionProbe::set_intensity(System.Single)"};
    s_Native(this, value);
}

void ReflectionProbe::set_customBakedTexture(Object* texture)
{
    static constinit BindingWrapper<void(ReflectionProbe*, Object*)> s_Native{
        "NuvexEngine.ReflectionProbe::set_customBakedTexture(NuvexEngine.Texture)"};
    s_Native(this, texture);
}

void ReflectionProbe::CallReflectionProbeEvent(ReflectionProbe* probe, ReflectionProbeEvent probeEvent)
{
    ProbeChangedCallback* callback = reflectionProbeChanged;
    if (callback != nullptr)
        callback->Invoke(probe, probeEvent);
}

void ReflectionProbe::CallSetDefaultReflection(Object* defaultReflectionCubemap)
{
    DefaultReflectionCallback* callback = defaultReflectionSet;
    if (callback != nullptr)
        callback->Invoke(defaultReflectionCubemap);
}

void Projector::set_orthographicSize(float value)
{
    static constinit BindingWrapper<void(Projector*, float)> s_Native{"NuvexEngine.Projector::set_orthographicSize(System.Single)"};
    s_Native(this, value);
}
}  // namespace NuvexEngine

#define REFLECTIONPROBE_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::ReflectionProbe, NuvexEngine::Behaviour, REFLECTIONPROBE_CORE, "NuvexEngine", "ReflectionProbe",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::ReflectionProbe::ProbeChangedCallback, ScriptingDelegate, NuvexEngine::ReflectionProbe,
                          "ProbeChangedCallback", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe::ProbeChangedCallback, Invoke);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::ReflectionProbe::DefaultReflectionCallback, ScriptingDelegate, NuvexEngine::ReflectionProbe,
                          "DefaultReflectionCallback", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe::DefaultReflectionCallback, Invoke);
NUVEX_SCRIPT_REGISTRAR([] {
    ScriptingClassRegistration r = ScriptingDetail::EnumRegistration<NuvexEngine::ReflectionProbe::ReflectionProbeEvent>(
        nullptr, "", "ReflectionProbeEvent", kScriptingClassPublic);
    r.declaringKey = ScriptingKeyOf<NuvexEngine::ReflectionProbe>();
    return r;
}());
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::ReflectionProbe, reflectionProbeChanged, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::ReflectionProbe, defaultReflectionSet, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe, set_intensity);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe, set_customBakedTexture);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe, CallReflectionProbeEvent);
NUVEX_SCRIPT_METHOD(NuvexEngine::ReflectionProbe, CallSetDefaultReflection);
NUVEX_SCRIPT_CLASS(NuvexEngine::Projector, NuvexEngine::Behaviour, REFLECTIONPROBE_CORE, "NuvexEngine", "Projector",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Projector, set_orthographicSize);
#undef REFLECTIONPROBE_CORE
