#include "ScriptApi/Core/GraphicsSettings.h"
#include <bit>
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine::Rendering
{
ScriptingObjectPtr GraphicsSettings::get_INTERNAL_renderPipelineAsset()
{
    static constinit BindingWrapper<ScriptingObjectPtr()> s_Native{"NuvexEngine.Rendering.GraphicsSettings::get_INTERNAL_renderPipelineAsset()"};
    return s_Native();
}

ScriptingObjectPtr GraphicsSettings::get_renderPipelineAsset()
{
    ScriptingObjectPtr asset = get_INTERNAL_renderPipelineAsset();
    if (asset == nullptr)
        return nullptr;
    // The pipeline asset class belongs to the render pipeline module: found
    // by name, so that without the module nothing passes the class test.
    ScriptingClassPtr pipelineClass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "RenderPipelineAsset");
    if (pipelineClass == nullptr || !ScriptingClassIsSubclassOf(ScriptingObjectGetClass(asset), pipelineClass))
        return nullptr;
    return asset;
}

BuiltinShaderMode GraphicsSettings::GetShaderMode(BuiltinShaderType type)
{
    static constinit BindingWrapper<BuiltinShaderMode(BuiltinShaderType)> s_Native{
        "NuvexEngine.Rendering.GraphicsSettings::GetShaderMode(NuvexEngine.Rendering.BuiltinShaderType)"};
    return s_Native(type);
}

int32_t SphericalHarmonicsL2::CheckedIndex(int32_t rgb, int32_t coefficient)
{
    const int64_t index = static_cast<int64_t>(rgb) * 9 + coefficient;
    if (index < 0 || index >= kCoefficientCount)
        ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("Invalid index %d, %d!", rgb, coefficient));
    return static_cast<int32_t>(index);
}

float SphericalHarmonicsL2::get_Item(int32_t rgb, int32_t coefficient) const
{
    return m_Coefficients[CheckedIndex(rgb, coefficient)];
}

void SphericalHarmonicsL2::set_Item(int32_t rgb, int32_t coefficient, float value)
{
    m_Coefficients[CheckedIndex(rgb, coefficient)] = value;
}

int32_t SphericalHarmonicsL2::GetHashCode() const
{
    uint32_t hash = 17;
    for (float coefficient : m_Coefficients)
        hash = hash * 23u + std::bit_cast<uint32_t>(coefficient);
    return static_cast<int32_t>(hash);
}

bool SphericalHarmonicsL2::Equals(const SphericalHarmonicsL2& other) const
{
    for (int i = 0; i < kCoefficientCount; ++i)
    {
        if (!(m_Coefficients[i] == other.m_Coefficients[i]))
            return false;
    }
    return true;
}

bool SphericalHarmonicsL2::EqualsObject(ScriptingObjectPtr other) const
{
    if (other == nullptr || ScriptingObjectGetClass(other) != ScriptingClassOf<SphericalHarmonicsL2>())
        return false;
    return Equals(*static_cast<const SphericalHarmonicsL2*>(ScriptingObjectUnbox(other)));
}
}  // namespace NuvexEngine::Rendering

#define GRAPHICS_SETTINGS_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::Rendering::BuiltinShaderType, GRAPHICS_SETTINGS_CORE, "NuvexEngine.Rendering", "BuiltinShaderType");
NUVEX_SCRIPT_ENUM(NuvexEngine::Rendering::BuiltinShaderMode, GRAPHICS_SETTINGS_CORE, "NuvexEngine.Rendering", "BuiltinShaderMode");
NUVEX_SCRIPT_CLASS(NuvexEngine::Rendering::GraphicsSettings, ScriptingObject, GRAPHICS_SETTINGS_CORE, "NuvexEngine.Rendering", "GraphicsSettings",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::GraphicsSettings, get_renderPipelineAsset);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::GraphicsSettings, get_INTERNAL_renderPipelineAsset);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::GraphicsSettings, GetShaderMode);
NUVEX_SCRIPT_STRUCT(NuvexEngine::Rendering::SphericalHarmonicsL2, GRAPHICS_SETTINGS_CORE, "NuvexEngine.Rendering", "SphericalHarmonicsL2",
                    kScriptingClassPublic);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::SphericalHarmonicsL2, get_Item);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::SphericalHarmonicsL2, set_Item);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::SphericalHarmonicsL2, GetHashCode);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Rendering::SphericalHarmonicsL2, "Equals", &NuvexEngine::Rendering::SphericalHarmonicsL2::EqualsObject);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Rendering::SphericalHarmonicsL2, "Equals", &NuvexEngine::Rendering::SphericalHarmonicsL2::Equals);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::SphericalHarmonicsL2, op_Equality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rendering::SphericalHarmonicsL2, op_Inequality);
#undef GRAPHICS_SETTINGS_CORE
