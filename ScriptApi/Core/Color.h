#pragma once
// Color and Color32: the script API's colour values. Color is four
// single-precision floats r, g, b, a (the layout of Vector4 x, y, z, w; not
// clamped); Color32 is four bytes r, g, b, a (r the lowest byte of the
// little-endian word). Single precision in the order written, no fused
// multiply-add; only ToString and Equals(object) allocate, and only linear
// and gamma call into the engine (Mathf's colour-space curves). Any thread.
#include <cstdint>
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Vector4.h"

namespace NuvexEngine
{
struct Color
{
    float r, g, b, a;

    constexpr Color() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    constexpr Color(float inR, float inG, float inB, float inA) : r(inR), g(inG), b(inB), a(inA) {}
    constexpr Color(float inR, float inG, float inB) : r(inR), g(inG), b(inB), a(1.0f) {}

    friend Color operator+(const Color& x, const Color& y) { return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
    friend Color operator-(const Color& x, const Color& y) { return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
    friend Color operator*(const Color& x, const Color& y) { return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
    friend Color operator*(const Color& x, float d) { return Color(x.r * d, x.g * d, x.b * d, x.a * d); }
    // Tolerant, as Vector4's ==: the squared difference below 9.99999944e-11.
    friend bool operator==(const Color& x, const Color& y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }

    // Exact: the library's float equality per channel (NaN equals NaN), in
    // the order r, g, b, a.
    bool Equals(const Color& other) const
    {
        return ScriptSingleEquals(r, other.r) && ScriptSingleEquals(g, other.g) && ScriptSingleEquals(b, other.b) &&
               ScriptSingleEquals(a, other.a);
    }
    // False unless `other` is a boxed Color.
    bool Equals(ScriptingObjectPtr other) const;
    // The hash of the Vector4 with the same four values.
    int32_t GetHashCode() const { return static_cast<Vector4>(*this).GetHashCode(); }
    ScriptingStringPtr ToString() const;

    // t clamped to [0, 1], then a + (b - a) * t per channel.
    static Color Lerp(const Color& x, const Color& y, float t) { return LerpWithoutClamp(x, y, Mathf::Clamp01(t)); }
    static Color LerpWithoutClamp(const Color& x, const Color& y, float t)
    {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
    }

    static constexpr Color get_red() { return Color(1.0f, 0.0f, 0.0f, 1.0f); }
    static constexpr Color get_green() { return Color(0.0f, 1.0f, 0.0f, 1.0f); }
    static constexpr Color get_blue() { return Color(0.0f, 0.0f, 1.0f, 1.0f); }
    static constexpr Color get_white() { return Color(1.0f, 1.0f, 1.0f, 1.0f); }
    static constexpr Color get_black() { return Color(0.0f, 0.0f, 0.0f, 1.0f); }
    // 235/255 and 4/255.
    static constexpr Color get_yellow() { return Color(1.0f, 0.92156863f, 0.015686275f, 1.0f); }
    static constexpr Color get_cyan() { return Color(0.0f, 1.0f, 1.0f, 1.0f); }
    static constexpr Color get_magenta() { return Color(1.0f, 0.0f, 1.0f, 1.0f); }
    static constexpr Color get_gray() { return Color(0.5f, 0.5f, 0.5f, 1.0f); }
    static constexpr Color get_grey() { return Color(0.5f, 0.5f, 0.5f, 1.0f); }
    static constexpr Color get_clear() { return Color(0.0f, 0.0f, 0.0f, 0.0f); }

    float get_grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // r, g and b through the colour-space curves; alpha unchanged.
    Color get_linear() const;
    Color get_gamma() const;
    // The largest of r, g and b; alpha is not considered.
    float get_maxComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    constexpr operator Vector4() const { return Vector4(r, g, b, a); }
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    // Hue, saturation and value from the dominant channel: blue when it is
    // above both others, else green when above red, else red (ties go to red
    // before green, and to either before blue).
    static void ToHueSaturationValue(const Color& color, float& hue, float& saturation, float& value);
    // One branch of the conversion: offset 0 (red), 2 (green) or 4 (blue),
    // the dominant channel and the two others in hue order.
    static void HueSaturationValueStep(float offset, float dominant, float first, float second, float& hue, float& saturation,
                                       float& value);
};

struct Color32
{
    uint8_t r, g, b, a;

    constexpr Color32() : r(0), g(0), b(0), a(0) {}
    constexpr Color32(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA) : r(inR), g(inG), b(inB), a(inA) {}
    // Per channel: below 0 gives 0, else min(value, 1) * 255 truncated.
    Color32(const Color& c) : r(FromChannel(c.r)), g(FromChannel(c.g)), b(FromChannel(c.b)), a(FromChannel(c.a)) {}
    // Each byte divided by 255.
    operator Color() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }
    ScriptingStringPtr ToString() const;

private:
    static uint8_t FromChannel(float value)
    {
        // Mathf.Min(NaN, 1) is 1, so NaN gives 255; the product is always
        // within 0..255 before the conversion.
        return value < 0.0f ? 0 : static_cast<uint8_t>(static_cast<int32_t>(Mathf::Min(value, 1.0f) * 255.0f));
    }
};

// Editor hint of a colour field: whether alpha is shown, whether it is a
// high-dynamic-range colour, and the brightness and exposure ranges.
class ColorFieldUsageAttribute : public ScriptingAttribute
{
public:
    bool showAlpha;
    bool highDynamicRange;
    float minimumBrightness;
    float maximumBrightness;
    float minimumExposure;
    float maximumExposure;

    void Construct()
    {
        ScriptingAttribute::Construct();
        showAlpha = true;
        highDynamicRange = false;
        minimumBrightness = 0.0f;
        maximumBrightness = 8.0f;
        minimumExposure = 0.125f;
        maximumExposure = 3.0f;
    }
    void Construct(bool inShowAlpha)
    {
        Construct();
        showAlpha = inShowAlpha;
    }
    void Construct(bool inShowAlpha, bool inHighDynamicRange)
    {
        Construct();
        showAlpha = inShowAlpha;
        highDynamicRange = inHighDynamicRange;
    }
};
}  // namespace NuvexEngine
