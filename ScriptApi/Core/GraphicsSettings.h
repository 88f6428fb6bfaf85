#pragma once
// NuvexEngine.Rendering: the graphics settings scripts read (the render
// pipeline asset, the built-in shader modes) and SphericalHarmonicsL2, the
// lighting value of light probes.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class ScriptableObject;
}

namespace NuvexEngine::Rendering
{
// The built-in shader kinds and what the settings say of each; passed to
// the engine unchanged.
enum class BuiltinShaderType : int32_t
{
    DeferredShading = 0,
    DeferredReflections = 1,
    LegacyDeferredLighting = 2,
    ScreenSpaceShadows = 3,
    DepthNormals = 4,
    MotionVectors = 5,
    LightHalo = 6,
    LensFlare = 7
};
enum class BuiltinShaderMode : int32_t
{
    Disabled = 0,
    UseBuiltin = 1,
    UseCustom = 2
};

class GraphicsSettings : public ScriptingObject
{
public:
    // The configured asset when it is a render pipeline asset, else null.
    static ScriptingObjectPtr get_renderPipelineAsset();
    static ScriptingObjectPtr get_INTERNAL_renderPipelineAsset();
    static BuiltinShaderMode GetShaderMode(BuiltinShaderType type);
};

// 27 coefficients, channel-major: red 0..8, green 0..8, blue 0..8.
struct SphericalHarmonicsL2
{
    static constexpr int kCoefficientCount = 27;
    float m_Coefficients[kCoefficientCount];

    float get_Item(int32_t rgb, int32_t coefficient) const;
    // Checks only the combined index (channel x 9 + coefficient): outside
    // 0..26 raises IndexOutOfRangeException and stores nothing.
    void set_Item(int32_t rgb, int32_t coefficient, float value);
    // Seed 17, then h x 23 + each coefficient's bits, wrapping.
    int32_t GetHashCode() const;
    // Float comparison of all 27 (NaN unequal, +0 equal to -0).
    bool Equals(const SphericalHarmonicsL2& other) const;
    // False for null or anything but a boxed SphericalHarmonicsL2.
    bool EqualsObject(ScriptingObjectPtr other) const;
    static bool op_Equality(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b) { return a.Equals(b); }
    static bool op_Inequality(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b) { return !a.Equals(b); }

private:
    static int32_t CheckedIndex(int32_t rgb, int32_t coefficient);
};
}  // namespace NuvexEngine::Rendering
