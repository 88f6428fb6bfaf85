#include "Runtime/GfxDevice/BuiltinShaderParams.h"

#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "Runtime/GfxDevice/RecordingGfxDevice.h"

namespace
{
class BuiltinShaderParamNames : public testing::Test
{
protected:
    void SetUp() override { ShaderPropertyNamesStartup(); }
    void TearDown() override { ShaderPropertyNamesShutdown(); }
};

using FindFunction = bool (*)(const char*, int*);
using NameFunction = const char* (*)(int);

struct Table
{
    const char* label;
    FindFunction find;
    NameFunction name;
    int count;
};
const Table kTables[] = {
    {"per-draw matrices", &FindBuiltinMatrixParamIndex0, &GetBuiltinPerDrawMatrixParamName, 6},
    {"vectors", &FindBuiltinVectorParamIndex, &GetBuiltinVectorParamName, 120},
    {"matrices", &FindBuiltinMatrixParamIndex, &GetBuiltinMatrixParamName, 21},
    {"textures", &FindBuiltinTextureParamIndex, &GetBuiltinTextureParamName, 23},
};

TEST_F(BuiltinShaderParamNames, LookupsFindMainExtraAndArrayNames)
{
    struct Case
    {
        FindFunction find;
        const char* name;
        int index; // -1: not found
    };
    const Case cases[] = {
        {&FindBuiltinMatrixParamIndex0, "nuvex_ObjectToWorld", 0},
        {&FindBuiltinMatrixParamIndex0, "_Object2World", 0},
        {&FindBuiltinMatrixParamIndex0, "_World2Object", 1},
        {&FindBuiltinMatrixParamIndex0, "glstate_matrix_projection", 4},
        {&FindBuiltinMatrixParamIndex0, "nuvex_MatrixVP", 5},
        {&FindBuiltinMatrixParamIndex0, "nuvex_WorldToCamera", -1},
        {&FindBuiltinVectorParamIndex, "nuvex_LightColor", 0},
        {&FindBuiltinVectorParamIndex, "nuvex_LightColor3", 3},
        {&FindBuiltinVectorParamIndex, "nuvex_LightColor8", -1},
        {&FindBuiltinVectorParamIndex, "nuvex_CameraWorldClipPlanes", 89},
        {&FindBuiltinVectorParamIndex, "_ShadowOffsets", 48},
        {&FindBuiltinVectorParamIndex, "_Time", 74},
        {&FindBuiltinVectorParamIndex, "_time", -1},
        {&FindBuiltinVectorParamIndex, "NUVEX_LIGHTCOLOR0", -1},
        {&FindBuiltinVectorParamIndex, "glstate_light2_position", 10},
        {&FindBuiltinVectorParamIndex, "glstate_light3_spotDirection", 19},
        {&FindBuiltinVectorParamIndex, "nuvex_HalfStereoSeparation", 119},
        {&FindBuiltinVectorParamIndex, "", -1},
        {&FindBuiltinVectorParamIndex, "nuvex_LightColor0 ", -1},
        {&FindBuiltinMatrixParamIndex, "glstate_matrix_projection", 0},
        {&FindBuiltinMatrixParamIndex, "nuvex_WorldToShadow", 6},
        {&FindBuiltinMatrixParamIndex, "_World2Shadow", 6},
        {&FindBuiltinMatrixParamIndex, "nuvex_World2Shadow3", 9},
        {&FindBuiltinMatrixParamIndex, "_LightMatrix0", 15},
        {&FindBuiltinMatrixParamIndex, "nuvex_MatrixPreviousMI", 20},
        {&FindBuiltinMatrixParamIndex, "_Object2World", -1},
        {&FindBuiltinTextureParamIndex, "white", 0},
        {&FindBuiltinTextureParamIndex, "grey", 4},
        {&FindBuiltinTextureParamIndex, "nuvex_ProbeVolumeSH", 22},
        {&FindBuiltinTextureParamIndex, "White", -1},
    };
    for (const Case& c : cases)
    {
        int index = -7;
        EXPECT_EQ(c.find(c.name, &index), c.index >= 0) << "'" << c.name << "'";
        EXPECT_EQ(index, c.index >= 0 ? c.index : -7) << "'" << c.name << "' (a miss leaves the output alone)";
        EXPECT_EQ(c.find(c.name, nullptr), c.index >= 0) << "'" << c.name << "' without an output";
    }
}

TEST_F(BuiltinShaderParamNames, EveryMainNameRoundTrips)
{
    for (const Table& table : kTables)
    {
        for (int i = 0; i < table.count; ++i)
        {
            int index = -1;
            EXPECT_TRUE(table.find(table.name(i), &index)) << table.label << " " << i;
            EXPECT_EQ(index, i) << table.label << " " << table.name(i);
        }
    }
}

TEST_F(BuiltinShaderParamNames, NamesOutsideTheTablesAreNonInit)
{
    for (const Table& table : kTables)
    {
        EXPECT_STREQ(table.name(table.count), "<noninit>") << table.label;
        EXPECT_STREQ(table.name(-1), "<noninit>") << table.label;
        EXPECT_STREQ(table.name(0x7FFFFFFF), "<noninit>") << table.label;
    }
    EXPECT_STREQ(GetBuiltinVectorParamName(120), "<noninit>");
    EXPECT_STREQ(GetBuiltinVectorParamName(74), "_Time");
    EXPECT_STREQ(GetBuiltinMatrixParamName(6), "nuvex_WorldToShadow0");
    EXPECT_STREQ(GetBuiltinPerDrawMatrixParamName(0), "nuvex_ObjectToWorld") << "the main name, not an old one";
}

TEST_F(BuiltinShaderParamNames, ArrayParametersRecordTheirSizes)
{
    struct Case
    {
        int (*size)(int);
        int index;
        int expected;
    };
    const Case cases[] = {
        {&GetBuiltinVectorParamArraySize, 0, 8},    {&GetBuiltinVectorParamArraySize, 3, 1},
        {&GetBuiltinVectorParamArraySize, 8, 8},    {&GetBuiltinVectorParamArraySize, 16, 8},
        {&GetBuiltinVectorParamArraySize, 24, 8},   {&GetBuiltinVectorParamArraySize, 48, 4},
        {&GetBuiltinVectorParamArraySize, 56, 4},   {&GetBuiltinVectorParamArraySize, 89, 6},
        {&GetBuiltinVectorParamArraySize, 90, 1},   {&GetBuiltinVectorParamArraySize, 119, 1},
        {&GetBuiltinVectorParamArraySize, 120, 0},  {&GetBuiltinVectorParamArraySize, -1, 0},
        {&GetBuiltinMatrixParamArraySize, 6, 4},    {&GetBuiltinMatrixParamArraySize, 7, 1},
        {&GetBuiltinMatrixParamArraySize, 0, 1},    {&GetBuiltinMatrixParamArraySize, 21, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size(c.index), c.expected) << "index " << c.index;

    int index = -1;
    ASSERT_TRUE(FindBuiltinVectorParamIndex("nuvex_LightColor", &index));
    EXPECT_EQ(GetBuiltinVectorParamArraySize(index), 8);
    ASSERT_TRUE(FindBuiltinVectorParamIndex("nuvex_LightColor3", &index));
    EXPECT_EQ(GetBuiltinVectorParamArraySize(index), 1);
}

TEST_F(BuiltinShaderParamNames, NothingIsFoundOutsideStartupAndShutdown)
{
    ShaderPropertyNamesShutdown();
    EXPECT_FALSE(BuiltinShaderParamNamesExist());
    EXPECT_FALSE(FindBuiltinVectorParamIndex("_Time", nullptr));
    EXPECT_EQ(GetBuiltinVectorParamArraySize(0), 0);
    ShaderPropertyNamesStartup();
    ShaderPropertyNamesStartup();
    EXPECT_TRUE(FindBuiltinVectorParamIndex("_Time", nullptr)) << "a second start-up keeps the one registry";
}

TEST(BuiltinShaderParamValues, InitialisationSetsTheStartValues)
{
    BuiltinShaderParamValues values;
    std::memset(&values, 0xAB, sizeof(values));
    InitBuiltinShaderParamValues(values);
    EXPECT_EQ(values.dirty, 0);
    for (int i = 0; i < kBuiltinVectorParamCount; ++i)
    {
        const float x = i >= 8 && i < 16 ? 1.0f : 0.0f;
        EXPECT_EQ(values.vectors[i].x, x) << i;
        EXPECT_EQ(values.vectors[i].y, 0.0f) << i;
        EXPECT_EQ(values.vectors[i].z, 0.0f) << i;
        EXPECT_EQ(values.vectors[i].w, 0.0f) << i;
    }
    for (const Matrix4x4f& m : values.matrices)
    {
        for (float f : m.m_Data)
            EXPECT_EQ(f, 0.0f);
    }
    for (const BuiltinTextureParam& t : values.textures)
    {
        EXPECT_EQ(t.textureID, 0);
        EXPECT_EQ(t.value64, 1u);
        EXPECT_EQ(t.value32, 0);
        EXPECT_EQ(t.slot, -1);
    }
}

TEST(BuiltinShaderParamValues, DevicesStartWithTheInitialValues)
{
    RecordingGfxDevice device;
    const BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    EXPECT_EQ(values.vectors[8].x, 1.0f);
    EXPECT_EQ(values.vectors[7].x, 0.0f);
    EXPECT_EQ(values.textures[22].slot, -1);
}
} // namespace
