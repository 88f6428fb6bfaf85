#include "ScriptApi/Core/Color.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Color::Equals(ScriptingObjectPtr other) const
{
    const Color* value = ScriptUnboxExact<Color>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Color::ToString() const
{
    return FormatBoxed("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

Color Color::get_linear() const
{
    return Color(Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a);
}

Color Color::get_gamma() const
{
    return Color(Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a);
}

void Color::ToHueSaturationValue(const Color& color, float& hue, float& saturation, float& value)
{
    if (color.b > color.g && color.b > color.r)
        HueSaturationValueStep(4.0f, color.b, color.r, color.g, hue, saturation, value);
    else if (color.g > color.r)
        HueSaturationValueStep(2.0f, color.g, color.b, color.r, hue, saturation, value);
    else
        HueSaturationValueStep(0.0f, color.r, color.g, color.b, hue, saturation, value);
}

void Color::HueSaturationValueStep(float offset, float dominant, float first, float second, float& hue, float& saturation,
                                   float& value)
{
    value = dominant;
    if (dominant == 0.0f)
    {
        saturation = 0.0f;
        hue = 0.0f;
        return;
    }
    const float difference = dominant - Mathf::Min(first, second);
    float h;
    if (difference != 0.0f)
    {
        saturation = difference / dominant;
        h = (first - second) / difference;
    }
    else
    {
        saturation = 0.0f;
        h = first - second;
    }
    hue = (h + offset) / 6.0f;
    if (hue < 0.0f)
        hue += 1.0f;
}

ScriptingStringPtr Color32::ToString() const
{
    return FormatBoxed("RGBA({0}, {1}, {2}, {3})", r, g, b, a);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Color, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, r);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, g);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, b);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, a);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Color, "Equals", static_cast<bool (NuvexEngine::Color::*)(ScriptingObjectPtr) const>(&NuvexEngine::Color::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, ToString);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, Lerp);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, LerpWithoutClamp);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, get_grayscale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, get_linear);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, get_gamma);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, get_maxComponent);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, ToHueSaturationValue);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color, HueSaturationValueStep);

NUVEX_SCRIPT_STRUCT(NuvexEngine::Color32, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color32", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, r);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, g);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, b);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, a);
NUVEX_SCRIPT_METHOD(NuvexEngine::Color32, ToString);

NUVEX_SCRIPT_CLASS(NuvexEngine::ColorFieldUsageAttribute, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine",
                   "ColorFieldUsageAttribute", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, showAlpha);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, highDynamicRange);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, minimumBrightness);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, maximumBrightness);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, minimumExposure);
NUVEX_SCRIPT_FIELD(NuvexEngine::ColorFieldUsageAttribute, maximumExposure);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::ColorFieldUsageAttribute,
                         static_cast<void (NuvexEngine::ColorFieldUsageAttribute::*)(bool)>(&NuvexEngine::ColorFieldUsageAttribute::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::ColorFieldUsageAttribute,
                         static_cast<void (NuvexEngine::ColorFieldUsageAttribute::*)(bool, bool)>(&NuvexEngine::ColorFieldUsageAttribute::Construct));
