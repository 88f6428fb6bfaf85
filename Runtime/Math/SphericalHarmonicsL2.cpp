#include "Runtime/Math/SphericalHarmonicsL2.h"

#include <cstring>

#include "Runtime/Math/Color.h"

// Basis constant times band factor: band 0 x 1, band 1 x 2/3, band 2 x 1/4.
// The signs follow the basis functions below (the linear terms and the xz,
// yz terms are negative in the real-SH convention used here).
const float kSHIrradianceFactors[9] = {
    0.2820948f,
    -0.325735f, 0.325735f, -0.325735f,
    0.2731371f, -0.2731371f, 0.0788479f, -0.2731371f, 0.1365685f,
};

const SHShaderConstants kDefaultSHShaderConstants = {{
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 0.0f),
    Vector4f(0.0f, 0.0f, 0.0f, 1.0f),
}};

namespace
{
    // Built-in shader parameter name IDs carry a two-bit kind tag in their top
    // bits (01 = built-in vector) and the built-in index in the low 30 bits.
    constexpr uint32_t kNameIdTagMask = 0xC0000000u;
    constexpr uint32_t kNameIdBuiltinVectorTag = 0x40000000u;
    constexpr uint32_t kNameIdIndexMask = 0x3FFFFFFFu;
    constexpr uint32_t kDescriptorOffsetMask = 0x000FFFFFu;
    constexpr uint32_t kFirstSHBuiltinVector = 67; // "nuvex_SHAr"
    constexpr size_t kVectorBytes = 16;
}

void SphericalHarmonicsL2::Clear()
{
    for (float& c : m_Coefficients)
        c = 0.0f;
}

void SphericalHarmonicsL2::Add(const SphericalHarmonicsL2& other)
{
    for (int i = 0; i < kFloatCount; ++i)
        m_Coefficients[i] += other.m_Coefficients[i];
}

void SphericalHarmonicsL2::AddWeighted(const SphericalHarmonicsL2& other, float weight)
{
    for (int i = 0; i < kFloatCount; ++i)
        m_Coefficients[i] += other.m_Coefficients[i] * weight;
}

void SphericalHarmonicsL2::AddAmbient(const ColorRGBAf& color)
{
    GetCoefficient(0, 0) += color.r;
    GetCoefficient(1, 0) += color.g;
    GetCoefficient(2, 0) += color.b;
}

void SphericalHarmonicsL2::AddDirectionalLight(const Vector3f& direction, const ColorRGBAf& color)
{
    const float x = direction.x, y = direction.y, z = direction.z;
    // The real-SH basis evaluated at the direction. Multiplied by the band
    // factors and 16 pi / 17 these reduce to
    // (16/17) {1/4, y/2, z/2, x/2, 15xy/16, 15yz/16, 5(3z^2-1)/64, 15xz/16, 15(x^2-y^2)/64}.
    const float basis[kCoefficientCount] = {
        0.2820948f,
        -0.48860252f * y,
        0.48860252f * z,
        -0.48860252f * x,
        1.0925485f * (x * y),
        -1.0925485f * (y * z),
        0.31539157f * (3.0f * z * z - 1.0f),
        -1.0925485f * (x * z),
        0.54627424f * (x * x - y * y),
    };
    const float channel[kChannelCount] = {color.r, color.g, color.b};
    for (int k = 0; k < kCoefficientCount; ++k)
    {
        const float factor = kSHDirectionalLightScale * basis[k] * kSHIrradianceFactors[k];
        for (int ch = 0; ch < kChannelCount; ++ch)
            GetCoefficient(ch, k) += channel[ch] * factor;
    }
}

void SphericalHarmonicsL2::GetShaderConstants(SHShaderConstants& out) const
{
    for (int ch = 0; ch < kChannelCount; ++ch)
    {
        const float* c = m_Coefficients + ch * kCoefficientCount;
        out.m_Vectors[kSHAr + ch] = Vector4f(c[3], c[1], c[2], c[0] - c[6]);
        out.m_Vectors[kSHBr + ch] = Vector4f(c[4], c[5], 3.0f * c[6], c[7]);
    }
    out.m_Vectors[kSHC] = Vector4f(GetCoefficient(0, 8), GetCoefficient(1, 8), GetCoefficient(2, 8), 1.0f);
}

void ReadSHShaderConstants(SHShaderConstants& out, const ShaderPropertySheetVectors* sheet)
{
    out = kDefaultSHShaderConstants;
    if (sheet == nullptr || sheet->nameIds == nullptr || sheet->descriptors == nullptr || sheet->values == nullptr)
        return;
    for (int32_t i = sheet->first < 0 ? 0 : sheet->first; i < sheet->end; ++i)
    {
        const uint32_t nameId = static_cast<uint32_t>(sheet->nameIds[i]);
        if ((nameId & kNameIdTagMask) != kNameIdBuiltinVectorTag)
            continue;
        const uint32_t slot = (nameId & kNameIdIndexMask) - kFirstSHBuiltinVector; // wraps below 67
        if (slot >= static_cast<uint32_t>(kSHShaderVectorCount))
            continue;
        const size_t offset = static_cast<uint32_t>(sheet->descriptors[i]) & kDescriptorOffsetMask;
        if (offset > sheet->valueByteCount || sheet->valueByteCount - offset < kVectorBytes)
            continue;
        std::memcpy(&out.m_Vectors[slot], sheet->values + offset, kVectorBytes);
    }
}
