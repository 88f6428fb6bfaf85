#include "ScriptApi/Core/QualitySettings.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges)
{
    static constinit BindingWrapper<void(int32_t, bool)> s_Native{"NuvexEngine.QualitySettings::SetQualityLevel(System.Int32,System.Boolean)"};
    s_Native(index, applyExpensiveChanges);
}

ColorSpace QualitySettings::get_activeColorSpace()
{
    static constinit BindingWrapper<ColorSpace()> s_Native{"NuvexEngine.QualitySettings::get_activeColorSpace()"};
    return s_Native();
}

bool RenderSettings::get_fog()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.RenderSettings::get_fog()"};
    return s_Native();
}

float RenderSettings::get_fogStartDistance()
{
    static constinit BindingWrapper<float()> s_Native{"NuvexEngine.RenderSettings::get_fogStartDistance()"};
    return s_Native();
}

float RenderSettings::get_fogEndDistance()
{
    static constinit BindingWrapper<float()> s_Native{"NuvexEngine.RenderSettings::get_fogEndDistance()"};
    return s_Native();
}

float RenderSettings::get_fogDensity()
{
    static constinit BindingWrapper<float()> s_Native{"NuvexEngine.RenderSettings::get_fogDensity()"};
    return s_Native();
}

void RenderSettings::get_fogColor_Injected(Color* result)
{
    static constinit BindingWrapper<void(Color*)> s_Native{"NuvexEngine.RenderSettings::get_fogColor_Injected(NuvexEngine.Color&)"};
    s_Native(result);
}

Color RenderSettings::get_fogColor()
{
    Color result;
    get_fogColor_Injected(&result);
    return result;
}

void RenderSettings::set_ambientLight_Injected(const Color* value)
{
    static constinit BindingWrapper<void(const Color*)> s_Native{"NuvexEngine.RenderSettings::set_ambientLight_Injected(NuvexEngine.Color&)"};
    s_Native(value);
}

void RenderSettings::set_ambientLight(Color value)
{
    set_ambientLight_Injected(&value);
}

Object* RenderSettings::get_skybox()
{
    static constinit BindingWrapper<ScriptingObjectPtr()> s_Native{"NuvexEngine.RenderSettings::get_skybox()"};
    return static_cast<Object*>(s_Native());
}

void RenderSettings::set_skybox(Object* material)
{
    static constinit BindingWrapper<void(Object*)> s_Native{"NuvexEngine.RenderSettings::set_skybox(NuvexEngine.Material)"};
    s_Native(material);
}
}  // namespace NuvexEngine

#define QUALITYSETTINGS_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::ColorSpace, QUALITYSETTINGS_CORE, "NuvexEngine", "ColorSpace", kScriptingClassPublic);
NUVEX_SCRIPT_CLASS(NuvexEngine::QualitySettings, NuvexEngine::Object, QUALITYSETTINGS_CORE, "NuvexEngine", "QualitySettings",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::QualitySettings, SetQualityLevel);
NUVEX_SCRIPT_METHOD(NuvexEngine::QualitySettings, get_activeColorSpace);
NUVEX_SCRIPT_CLASS(NuvexEngine::RenderSettings, NuvexEngine::Object, QUALITYSETTINGS_CORE, "NuvexEngine", "RenderSettings",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fog);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fogStartDistance);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fogEndDistance);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fogDensity);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fogColor);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_fogColor_Injected);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, set_ambientLight);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, set_ambientLight_Injected);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, get_skybox);
NUVEX_SCRIPT_METHOD(NuvexEngine::RenderSettings, set_skybox);
#undef QUALITYSETTINGS_CORE
