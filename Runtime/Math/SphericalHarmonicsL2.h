#pragma once
// Second-order (L2) spherical harmonics for ambient and probe lighting: nine
// coefficients per colour channel, stored already convolved with the cosine
// lobe and normalised for irradiance, so that the seven shader vectors are a
// plain rearrangement of them. Value operations on caller-owned storage; any
// thread.
#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Vector4.h"

struct ColorRGBAf;

// Per-coefficient factors: each real-SH basis constant times the cosine-lobe
// factor of its band (1, 2/3, 1/4), in basis order 0 to 8.
extern const float kSHIrradianceFactors[9];
// 16 pi / 17: scales a directional light so that the irradiance it adds
// matches a light of the same colour evaluated by the shader.
inline constexpr float kSHDirectionalLightScale = 2.956793f;

// The seven four-float vectors the lighting shaders evaluate, received as the
// built-in vector properties "nuvex_SHAr" ... "nuvex_SHC" (built-in vector
// indices 67 to 73, in this order).
enum SHShaderVector
{
    kSHAr = 0,
    kSHAg = 1,
    kSHAb = 2,
    kSHBr = 3,
    kSHBg = 4,
    kSHBb = 5,
    kSHC = 6,
    kSHShaderVectorCount = 7
};

struct SHShaderConstants
{
    Vector4f m_Vectors[kSHShaderVectorCount];
};

// The set used when a property sheet holds none of the seven vectors: all
// zeros except C.w = 1.
extern const SHShaderConstants kDefaultSHShaderConstants;

class SphericalHarmonicsL2
{
public:
    static constexpr int kCoefficientCount = 9;
    static constexpr int kChannelCount = 3;
    static constexpr int kFloatCount = kCoefficientCount * kChannelCount;

    // All coefficients zero.
    SphericalHarmonicsL2() = default;

    // Channel 0 red, 1 green, 2 blue; coefficient in basis order: 0 the
    // constant term; 1, 2, 3 the linear terms in y, z, x; 4 to 8 the quadratic
    // terms xy, yz, (3z^2 - 1), xz, (x^2 - y^2). No range checks.
    float& GetCoefficient(int channel, int index) { return m_Coefficients[channel * kCoefficientCount + index]; }
    float GetCoefficient(int channel, int index) const { return m_Coefficients[channel * kCoefficientCount + index]; }
    // The 27 floats, channel-major (red 0 to 8, green 0 to 8, blue 0 to 8).
    float* GetPtr() { return m_Coefficients; }
    const float* GetPtr() const { return m_Coefficients; }

    void Clear();
    void Add(const SphericalHarmonicsL2& other);
    // this += other * weight, coefficient-wise.
    void AddWeighted(const SphericalHarmonicsL2& other, float weight);
    // A constant (ambient) colour: adds r, g, b to coefficient 0 of each channel.
    void AddAmbient(const ColorRGBAf& color);
    // A directional light shining from `direction` (expected unit length; not
    // normalised here) with colour r, g, b (not normalised, alpha ignored).
    void AddDirectionalLight(const Vector3f& direction, const ColorRGBAf& color);
    // A = (c3, c1, c2, c0 - c6) and B = (c4, c5, 3 c6, c7) per channel;
    // C = (c8 red, c8 green, c8 blue, 1).
    void GetShaderConstants(SHShaderConstants& out) const;

    friend bool operator==(const SphericalHarmonicsL2&, const SphericalHarmonicsL2&) = default;

private:
    float m_Coefficients[kFloatCount] = {};
};

// The vector properties of a shader property sheet, as read here: the index
// range [first, end) of its vector properties, the per-property name IDs and
// descriptors (low 20 bits: byte offset of the value) indexed by property
// index, and the value buffer with its size in bytes. The sheet itself lives
// with the shaders; it hands out this view of its storage.
struct ShaderPropertySheetVectors
{
    int32_t first = 0;
    int32_t end = 0;
    const int32_t* nameIds = nullptr;
    const int32_t* descriptors = nullptr;
    const uint8_t* values = nullptr;
    size_t valueByteCount = 0;
};

// The SH vectors a property sheet sets, over the defaults. With no sheet the
// defaults. Every vector property whose name ID is a built-in vector name
// (top two bits 01) with built-in index 67 to 73 copies its 16-byte value
// into slot index - 67, so a later duplicate wins; all other properties are
// ignored, and so is a value whose offset lies outside the value buffer.
void ReadSHShaderConstants(SHShaderConstants& out, const ShaderPropertySheetVectors* sheet);
