#include "Runtime/Math/SphericalHarmonicsL2.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/Color.h"

namespace
{
    constexpr float kTolerance = 2e-6f;
    constexpr float kPi = 3.14159265358979f;

    // A 16-byte vector property as a property sheet stores it.
    struct SheetProperty
    {
        int32_t nameId;
        Vector4f value;
    };

    int32_t BuiltinVectorNameId(int index) { return static_cast<int32_t>(0x40000000u | static_cast<uint32_t>(index)); }
    int32_t BuiltinMatrixNameId(int index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }

    // Builds the storage of a sheet whose vector properties are `properties`,
    // preceded by one non-vector property so that the range does not start at 0.
    struct FakeSheet
    {
        std::vector<int32_t> nameIds;
        std::vector<int32_t> descriptors;
        std::vector<uint8_t> values;

        explicit FakeSheet(const std::vector<SheetProperty>& properties)
        {
            nameIds.push_back(12345);
            descriptors.push_back(0);
            values.resize(16);
            for (const SheetProperty& p : properties)
            {
                nameIds.push_back(p.nameId);
                // High descriptor bits hold other data; only the low 20 are the offset.
                descriptors.push_back(static_cast<int32_t>(values.size()) | (3 << 20));
                const auto* bytes = reinterpret_cast<const uint8_t*>(&p.value);
                values.insert(values.end(), bytes, bytes + 16);
            }
        }

        ShaderPropertySheetVectors View() const
        {
            ShaderPropertySheetVectors v;
            v.first = 1;
            v.end = static_cast<int32_t>(nameIds.size());
            v.nameIds = nameIds.data();
            v.descriptors = descriptors.data();
            v.values = values.data();
            v.valueByteCount = values.size();
            return v;
        }
    };

    void ExpectVector(const Vector4f& actual, const Vector4f& expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
        EXPECT_NEAR(actual.w, expected.w, kTolerance) << what;
    }
}

TEST(SphericalHarmonicsL2, FactorsAreBasisConstantsTimesBandLobeFactors)
{
    const float basis[9] = {0.2820948f, -0.48860252f, 0.48860252f, -0.48860252f, 1.0925485f,
                            -1.0925485f, 0.31539157f, -1.0925485f, 0.54627424f};
    const float band[9] = {1.0f, 2.0f / 3, 2.0f / 3, 2.0f / 3, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(kSHIrradianceFactors[k], basis[k] * band[k], 1e-6f) << "coefficient " << k;
    EXPECT_NEAR(kSHDirectionalLightScale, 16.0f * kPi / 17.0f, 1e-6f);
}

TEST(SphericalHarmonicsL2, DefaultShaderConstantsAreZeroExceptCw)
{
    for (int i = 0; i < kSHShaderVectorCount; ++i)
        ExpectVector(kDefaultSHShaderConstants.m_Vectors[i], Vector4f(0, 0, 0, i == kSHC ? 1.0f : 0.0f), "default");
}

TEST(SphericalHarmonicsL2, NewSetIsZeroAndStoredChannelMajor)
{
    SphericalHarmonicsL2 sh;
    for (int i = 0; i < SphericalHarmonicsL2::kFloatCount; ++i)
        EXPECT_EQ(sh.GetPtr()[i], 0.0f);
    sh.GetCoefficient(1, 4) = 7.0f;
    EXPECT_EQ(sh.GetPtr()[9 + 4], 7.0f) << "green coefficient 4 follows the nine red ones";
}

TEST(SphericalHarmonicsL2, ClearAddAndAddWeightedWorkPerCoefficient)
{
    SphericalHarmonicsL2 a, b;
    for (int i = 0; i < SphericalHarmonicsL2::kFloatCount; ++i)
    {
        a.GetPtr()[i] = static_cast<float>(i);
        b.GetPtr()[i] = 100.0f + static_cast<float>(i);
    }
    SphericalHarmonicsL2 sum = a;
    sum.Add(b);
    SphericalHarmonicsL2 weighted = a;
    weighted.AddWeighted(b, 0.5f);
    for (int i = 0; i < SphericalHarmonicsL2::kFloatCount; ++i)
    {
        EXPECT_EQ(sum.GetPtr()[i], 100.0f + 2.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(weighted.GetPtr()[i], static_cast<float>(i) + 0.5f * (100.0f + static_cast<float>(i))) << i;
    }
    sum.Clear();
    EXPECT_EQ(sum, SphericalHarmonicsL2());
}

TEST(SphericalHarmonicsL2, AmbientGoesToTheConstantTermOfEachChannel)
{
    SphericalHarmonicsL2 sh;
    sh.AddAmbient(ColorRGBAf(0.25f, 0.5f, 0.75f, 9.0f));
    sh.AddAmbient(ColorRGBAf(0.25f, 0.0f, 0.0f, 9.0f));
    for (int ch = 0; ch < 3; ++ch)
        for (int k = 0; k < 9; ++k)
        {
            const float expected = k != 0 ? 0.0f : (ch == 0 ? 0.5f : ch == 1 ? 0.5f : 0.75f);
            EXPECT_EQ(sh.GetCoefficient(ch, k), expected) << "channel " << ch << " coefficient " << k;
        }
}

TEST(SphericalHarmonicsL2, DirectionalLightAddsTheConvolvedBasis)
{
    struct Case
    {
        const char* name;
        Vector3f direction;
        ColorRGBAf color;
        float expected[3][9];
    };
    const float s = 16.0f / 17.0f;
    const float x = 0.6f, y = 0.0f, z = 0.8f;
    const Case cases[] = {
        {"white along +z", Vector3f(0, 0, 1), ColorRGBAf(1, 1, 1),
         {{0.2352941f, 0, 0.4705882f, 0, 0, 0, 0.1470588f, 0, 0},
          {0.2352941f, 0, 0.4705882f, 0, 0, 0, 0.1470588f, 0, 0},
          {0.2352941f, 0, 0.4705882f, 0, 0, 0, 0.1470588f, 0, 0}}},
        {"red along +x", Vector3f(1, 0, 0), ColorRGBAf(1, 0, 0),
         {{0.2352941f, 0, 0, 0.4705882f, 0, 0, -0.0735294f, 0, 0.2205882f}, {}, {}}},
        {"blue along -y", Vector3f(0, -1, 0), ColorRGBAf(0, 0, 2),
         {{}, {}, {2 * 0.2352941f, -2 * 0.4705882f, 0, 0, 0, 0, -2 * 0.0735294f, 0, -2 * 0.2205882f}}},
        {"green oblique, reduced form", Vector3f(x, y, z), ColorRGBAf(0, 1, 0),
         {{},
          {s / 4, s * y / 2, s * z / 2, s * x / 2, s * 15 * x * y / 16, s * 15 * y * z / 16,
           s * 5 * (3 * z * z - 1) / 64, s * 15 * x * z / 16, s * 15 * (x * x - y * y) / 64},
          {}}},
        {"black adds nothing", Vector3f(0, 0, 1), ColorRGBAf(0, 0, 0, 1), {{}, {}, {}}},
    };
    for (const Case& c : cases)
    {
        SphericalHarmonicsL2 sh;
        sh.AddDirectionalLight(c.direction, c.color);
        for (int ch = 0; ch < 3; ++ch)
            for (int k = 0; k < 9; ++k)
                EXPECT_NEAR(sh.GetCoefficient(ch, k), c.expected[ch][k], kTolerance)
                    << c.name << ": channel " << ch << " coefficient " << k;
    }
}

TEST(SphericalHarmonicsL2, DirectionalLightIsNotNormalised)
{
    SphericalHarmonicsL2 unit, doubled;
    unit.AddDirectionalLight(Vector3f(0, 0, 1), ColorRGBAf(1, 1, 1));
    doubled.AddDirectionalLight(Vector3f(0, 0, 2), ColorRGBAf(1, 1, 1));
    EXPECT_NEAR(doubled.GetCoefficient(0, 2), 2.0f * unit.GetCoefficient(0, 2), kTolerance);
}

TEST(SphericalHarmonicsL2, ShaderConstantsRearrangeTheCoefficients)
{
    SphericalHarmonicsL2 sh;
    for (int ch = 0; ch < 3; ++ch)
        for (int k = 0; k < 9; ++k)
            sh.GetCoefficient(ch, k) = static_cast<float>(10 * (ch + 1) + k);
    SHShaderConstants out;
    sh.GetShaderConstants(out);
    for (int ch = 0; ch < 3; ++ch)
    {
        const float b = static_cast<float>(10 * (ch + 1));
        ExpectVector(out.m_Vectors[kSHAr + ch], Vector4f(b + 3, b + 1, b + 2, b - (b + 6)), "A");
        ExpectVector(out.m_Vectors[kSHBr + ch], Vector4f(b + 4, b + 5, 3 * (b + 6), b + 7), "B");
    }
    ExpectVector(out.m_Vectors[kSHC], Vector4f(18, 28, 38, 1), "C");
}

TEST(SphericalHarmonicsL2, ShaderConstantsAwIsZeroWhenC6EqualsC0)
{
    SphericalHarmonicsL2 sh;
    sh.GetCoefficient(1, 0) = 0.4f;
    sh.GetCoefficient(1, 6) = 0.4f;
    sh.GetCoefficient(0, 0) = 0.4f;
    SHShaderConstants out;
    sh.GetShaderConstants(out);
    EXPECT_EQ(out.m_Vectors[kSHAg].w, 0.0f);
    EXPECT_EQ(out.m_Vectors[kSHAr].w, 0.4f);
}

TEST(SphericalHarmonicsL2, ShaderConstantsOfAmbientAndLightAddUp)
{
    // An ambient term and a unit white light along +z: the shader's
    // A.w + dot(A.xyz, n) + B.z * n.z^2 evaluated at n = +z gives the ambient
    // plus exactly 1 from the light, facing away much less.
    SphericalHarmonicsL2 sh;
    sh.AddAmbient(ColorRGBAf(0.1f, 0.1f, 0.1f));
    sh.AddDirectionalLight(Vector3f(0, 0, 1), ColorRGBAf(1, 1, 1));
    SHShaderConstants out;
    sh.GetShaderConstants(out);
    const Vector4f& a = out.m_Vectors[kSHAr];
    const Vector4f& b = out.m_Vectors[kSHBr];
    const float up = a.w + a.z + b.z;
    const float down = a.w - a.z + b.z;
    EXPECT_NEAR(up, 1.1f, 1e-5f);
    EXPECT_NEAR(down, 0.1f + 1.0f / 17.0f, 1e-5f);
}

TEST(ReadSHShaderConstants, PropertySheetOverridesOnlyTheVectorsItSets)
{
    struct Case
    {
        const char* name;
        std::vector<SheetProperty> properties;
        SHShaderConstants expected;
    };
    SHShaderConstants onlyC = kDefaultSHShaderConstants;
    onlyC.m_Vectors[kSHC] = Vector4f(1, 2, 3, 4);
    SHShaderConstants all;
    for (int i = 0; i < kSHShaderVectorCount; ++i)
        all.m_Vectors[i] = Vector4f(static_cast<float>(i), 0, 0, 1);
    SHShaderConstants laterWins = kDefaultSHShaderConstants;
    laterWins.m_Vectors[kSHAr] = Vector4f(2, 2, 2, 2);

    std::vector<SheetProperty> allProperties;
    for (int i = 0; i < kSHShaderVectorCount; ++i)
        allProperties.push_back({BuiltinVectorNameId(67 + i), Vector4f(static_cast<float>(i), 0, 0, 1)});

    const Case cases[] = {
        {"empty sheet", {}, kDefaultSHShaderConstants},
        {"only nuvex_SHC", {{BuiltinVectorNameId(73), Vector4f(1, 2, 3, 4)}}, onlyC},
        {"all seven", allProperties, all},
        {"later duplicate wins",
         {{BuiltinVectorNameId(67), Vector4f(1, 1, 1, 1)}, {BuiltinVectorNameId(67), Vector4f(2, 2, 2, 2)}},
         laterWins},
        {"neighbouring built-in vectors, matrices and plain names are ignored",
         {{BuiltinVectorNameId(66), Vector4f(9, 9, 9, 9)},
          {BuiltinVectorNameId(74), Vector4f(9, 9, 9, 9)},
          {BuiltinMatrixNameId(67), Vector4f(9, 9, 9, 9)},
          {static_cast<int32_t>(0xC0000000u | 68u), Vector4f(9, 9, 9, 9)},
          {67, Vector4f(9, 9, 9, 9)}},
         kDefaultSHShaderConstants},
    };
    for (const Case& c : cases)
    {
        FakeSheet sheet(c.properties);
        const ShaderPropertySheetVectors view = sheet.View();
        SHShaderConstants out;
        std::memset(&out, 0x7f, sizeof(out));
        ReadSHShaderConstants(out, &view);
        for (int i = 0; i < kSHShaderVectorCount; ++i)
            ExpectVector(out.m_Vectors[i], c.expected.m_Vectors[i], c.name);
    }
}

TEST(ReadSHShaderConstants, NoSheetGivesTheDefaults)
{
    SHShaderConstants out;
    std::memset(&out, 0x7f, sizeof(out));
    ReadSHShaderConstants(out, nullptr);
    EXPECT_EQ(std::memcmp(&out, &kDefaultSHShaderConstants, sizeof(out)), 0);
    EXPECT_EQ(out.m_Vectors[kSHC].w, 1.0f);
}

TEST(ReadSHShaderConstants, ValueOutsideTheBufferIsIgnored)
{
    FakeSheet sheet({{BuiltinVectorNameId(67), Vector4f(1, 1, 1, 1)}, {BuiltinVectorNameId(68), Vector4f(5, 5, 5, 5)}});
    sheet.descriptors[1] = 0xFFFFF; // far past the buffer
    sheet.descriptors[2] = static_cast<int32_t>(sheet.values.size() - 8); // straddles the end
    const ShaderPropertySheetVectors view = sheet.View();
    SHShaderConstants out;
    ReadSHShaderConstants(out, &view);
    EXPECT_EQ(std::memcmp(&out, &kDefaultSHShaderConstants, sizeof(out)), 0);
}
