#include "Runtime/GfxDevice/BuiltinShaderParams.h"

#include <algorithm>
#include <cstring>
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
const char kNonInitName[] = "<noninit>";

struct NameAndIndex
{
    const char* name;
    int32_t index;
};

struct ArrayParam
{
    const char* name;
    int32_t index;
    int32_t size;
};

const char* const kPerDrawMatrixNames[kBuiltinPerDrawMatrixParamCount] = {
    "nuvex_ObjectToWorld", "nuvex_WorldToObject", "nuvex_MatrixV",
    "nuvex_MatrixInvV", "glstate_matrix_projection", "nuvex_MatrixVP"};
const NameAndIndex kPerDrawMatrixExtraNames[] = {{"_Object2World", 0}, {"_World2Object", 1}};

const char* const kVectorNames[kBuiltinVectorParamCount] = {
    "nuvex_LightColor0", "nuvex_LightColor1", "nuvex_LightColor2", "nuvex_LightColor3",
    "nuvex_LightColor4", "nuvex_LightColor5", "nuvex_LightColor6", "nuvex_LightColor7",
    "nuvex_LightPosition0", "nuvex_LightPosition1", "nuvex_LightPosition2", "nuvex_LightPosition3",
    "nuvex_LightPosition4", "nuvex_LightPosition5", "nuvex_LightPosition6", "nuvex_LightPosition7",
    "nuvex_SpotDirection0", "nuvex_SpotDirection1", "nuvex_SpotDirection2", "nuvex_SpotDirection3",
    "nuvex_SpotDirection4", "nuvex_SpotDirection5", "nuvex_SpotDirection6", "nuvex_SpotDirection7",
    "nuvex_LightAtten0", "nuvex_LightAtten1", "nuvex_LightAtten2", "nuvex_LightAtten3",
    "nuvex_LightAtten4", "nuvex_LightAtten5", "nuvex_LightAtten6", "nuvex_LightAtten7",
    "nuvex_VertexLightParams", "glstate_lightmodel_ambient", "_WorldSpaceLightPos0", "_LightColor0",
    "_WorldSpaceCameraPos", "nuvex_WorldTransformParams", "_ProjectionParams", "_ScreenParams",
    "_ZBufferParams", "nuvex_OrthoParams", "_LightPositionRange", "_LightProjectionParams",
    "nuvex_Ambient", "nuvex_LightmapFade", "nuvex_OcclusionMaskSelector", "nuvex_ProbesOcclusion",
    "_ShadowOffsets0", "_ShadowOffsets1", "_ShadowOffsets2", "_ShadowOffsets3",
    "_LightShadowData", "nuvex_LightShadowBias", "_LightSplitsNear", "_LightSplitsFar",
    "nuvex_ShadowSplitSpheres0", "nuvex_ShadowSplitSpheres1", "nuvex_ShadowSplitSpheres2", "nuvex_ShadowSplitSpheres3",
    "nuvex_ShadowSplitSqRadii", "nuvex_ShadowCascadeScales", "nuvex_ShadowFadeCenterAndType", "nuvex_ShadowColor",
    "nuvex_LODFade", "nuvex_LightmapST", "nuvex_DynamicLightmapST", "nuvex_SHAr",
    "nuvex_SHAg", "nuvex_SHAb", "nuvex_SHBr", "nuvex_SHBg",
    "nuvex_SHBb", "nuvex_SHC", "_Time", "_LastTime",
    "_SinTime", "_CosTime", "_PiTime", "nuvex_DeltaTime",
    "nuvex_4LightPosX0", "nuvex_4LightPosY0", "nuvex_4LightPosZ0", "nuvex_4LightAtten0",
    "nuvex_FogStart", "nuvex_FogEnd", "nuvex_FogDensity", "nuvex_FogColor",
    "nuvex_FogParams", "nuvex_CameraWorldClipPlanes0", "nuvex_CameraWorldClipPlanes1", "nuvex_CameraWorldClipPlanes2",
    "nuvex_CameraWorldClipPlanes3", "nuvex_CameraWorldClipPlanes4", "nuvex_CameraWorldClipPlanes5", "nuvex_AmbientSky",
    "nuvex_AmbientEquator", "nuvex_AmbientGround", "nuvex_IndirectSpecColor", "nuvex_SpecCube0_HDR",
    "nuvex_SpecCube0_BoxMax", "nuvex_SpecCube0_BoxMin", "nuvex_SpecCube0_ProbePosition", "nuvex_SpecCube1_HDR",
    "nuvex_SpecCube1_BoxMax", "nuvex_SpecCube1_BoxMin", "nuvex_SpecCube1_ProbePosition", "nuvex_BillboardNormal",
    "nuvex_BillboardTangent", "nuvex_BillboardCameraParams", "nuvex_ProbeVolumeMin", "nuvex_ProbeVolumeSizeInv",
    "nuvex_ProbeVolumeParams", "nuvex_StereoEyeIndex", "nuvex_LightIndicesOffsetAndCount", "nuvex_4LightIndices0",
    "nuvex_4LightIndices1", "nuvex_ReflectionProbeIndicesOffsetAndCount", "nuvex_MotionVectorsParams",
    "nuvex_HalfStereoSeparation"};
// The names older shaders use for the same parameters.
const NameAndIndex kVectorExtraNames[] = {
    {"glstate_light0_diffuse", 0}, {"glstate_light1_diffuse", 1}, {"glstate_light2_diffuse", 2},
    {"glstate_light3_diffuse", 3}, {"glstate_light0_position", 8}, {"glstate_light1_position", 9},
    {"glstate_light2_position", 10}, {"glstate_light3_position", 11}, {"glstate_light0_attenuation", 24},
    {"glstate_light1_attenuation", 25}, {"glstate_light2_attenuation", 26}, {"glstate_light3_attenuation", 27},
    {"glstate_light0_spotDirection", 16}, {"glstate_light1_spotDirection", 17},
    {"glstate_light2_spotDirection", 18}, {"glstate_light3_spotDirection", 19}};
const ArrayParam kVectorArrays[] = {
    {"nuvex_LightColor", 0, 8}, {"nuvex_LightPosition", 8, 8}, {"nuvex_SpotDirection", 16, 8},
    {"nuvex_LightAtten", 24, 8}, {"_ShadowOffsets", 48, 4}, {"nuvex_ShadowSplitSpheres", 56, 4},
    {"nuvex_CameraWorldClipPlanes", 89, 6}};

const char* const kMatrixNames[kBuiltinMatrixParamCount] = {
    "glstate_matrix_projection", "nuvex_MatrixV", "nuvex_MatrixInvV", "nuvex_MatrixVP",
    "nuvex_WorldToCamera", "nuvex_CameraToWorld", "nuvex_WorldToShadow0", "nuvex_WorldToShadow1",
    "nuvex_WorldToShadow2", "nuvex_WorldToShadow3", "nuvex_LightmapMatrix", "nuvex_Projector",
    "nuvex_ProjectorDistance", "nuvex_ProjectorClip", "nuvex_GUIClipTextureMatrix", "nuvex_WorldToLight",
    "nuvex_CameraProjection", "nuvex_CameraInvProjection", "nuvex_ProbeVolumeWorldToObject", "nuvex_MatrixPreviousM",
    "nuvex_MatrixPreviousMI"};
const NameAndIndex kMatrixExtraNames[] = {
    {"_World2Shadow", 6}, {"_World2Shadow0", 6}, {"_World2Shadow1", 7}, {"_World2Shadow2", 8},
    {"_World2Shadow3", 9}, {"nuvex_World2Shadow", 6}, {"nuvex_World2Shadow0", 6}, {"nuvex_World2Shadow1", 7},
    {"nuvex_World2Shadow2", 8}, {"nuvex_World2Shadow3", 9}, {"_WorldToCamera", 4}, {"_CameraToWorld", 5},
    {"_GUIClipTextureMatrix", 14}, {"_LightMatrix0", 15}, {"_Projector", 11}, {"_ProjectorDistance", 12},
    {"_ProjectorClip", 13}};
const ArrayParam kMatrixArrays[] = {{"nuvex_WorldToShadow", 6, 4}};

const char* const kTextureNames[kBuiltinTextureParamCount] = {
    "white", "black", "red", "gray", "grey", "grayscaleRamp", "greyscaleRamp", "bump",
    "blackCube", "lightmap", "nuvex_Lightmap", "nuvex_LightmapInd", "nuvex_ShadowMask", "nuvex_DynamicLightmap",
    "nuvex_DynamicDirectionality", "nuvex_DynamicNormal", "_DitherMaskLOD", "_DitherMaskLOD2D",
    "nuvex_RandomRotation16", "nuvex_NHxRoughness", "nuvex_SpecCube0", "nuvex_SpecCube1", "nuvex_ProbeVolumeSH"};

template<size_t N>
constexpr int CountOf(const NameAndIndex (&)[N])
{
    return static_cast<int>(N);
}

// One table: every name that finds a parameter, sorted by strcmp, plus the
// main names by index and (vector and matrix tables) the array sizes.
class NameTable
{
public:
    NameTable(const char* const* mainNames, int count, const NameAndIndex* extraNames, int extraCount,
              const ArrayParam* arrays, int arrayCount, bool hasSizes)
        : m_MainNames(mainNames)
        , m_Count(count)
        , m_Names(kMemShader)
        , m_Sizes(kMemShader)
    {
        m_Names.reserve(static_cast<size_t>(count + extraCount + arrayCount));
        for (int i = 0; i < count; ++i)
            m_Names.push_back({mainNames[i], i});
        for (int i = 0; i < extraCount; ++i)
            m_Names.push_back(extraNames[i]);
        if (hasSizes)
            m_Sizes.resize_initialized(static_cast<size_t>(count), 1);
        for (int i = 0; i < arrayCount; ++i)
        {
            m_Names.push_back({arrays[i].name, arrays[i].index});
            m_Sizes[static_cast<size_t>(arrays[i].index)] = static_cast<uint16_t>(arrays[i].size);
        }
        std::sort(m_Names.begin(), m_Names.end(),
                  [](const NameAndIndex& a, const NameAndIndex& b) { return std::strcmp(a.name, b.name) < 0; });
    }

    bool Find(const char* name, int* outIndex) const
    {
        if (name == nullptr)
            return false;
        const NameAndIndex* found = std::lower_bound(
            m_Names.begin(), m_Names.end(), name,
            [](const NameAndIndex& entry, const char* key) { return std::strcmp(entry.name, key) < 0; });
        if (found == m_Names.end() || std::strcmp(found->name, name) != 0)
            return false;
        if (outIndex != nullptr)
            *outIndex = found->index;
        return true;
    }

    const char* Name(int index) const
    {
        return static_cast<unsigned>(index) < static_cast<unsigned>(m_Count) ? m_MainNames[index] : kNonInitName;
    }

    int ArraySize(int index) const
    {
        return static_cast<size_t>(static_cast<unsigned>(index)) < m_Sizes.size() ? m_Sizes[static_cast<size_t>(index)] : 0;
    }

private:
    const char* const* m_MainNames;
    int m_Count;
    dynamic_array<NameAndIndex> m_Names;
    dynamic_array<uint16_t> m_Sizes;
};
} // namespace

class BuiltinShaderParamNames
{
public:
    BuiltinShaderParamNames()
        : perDrawMatrices(kPerDrawMatrixNames, kBuiltinPerDrawMatrixParamCount, kPerDrawMatrixExtraNames,
                          CountOf(kPerDrawMatrixExtraNames), nullptr, 0, false)
        , vectors(kVectorNames, kBuiltinVectorParamCount, kVectorExtraNames, CountOf(kVectorExtraNames), kVectorArrays,
                  static_cast<int>(sizeof(kVectorArrays) / sizeof(kVectorArrays[0])), true)
        , matrices(kMatrixNames, kBuiltinMatrixParamCount, kMatrixExtraNames, CountOf(kMatrixExtraNames), kMatrixArrays,
                   static_cast<int>(sizeof(kMatrixArrays) / sizeof(kMatrixArrays[0])), true)
        , textures(kTextureNames, kBuiltinTextureParamCount, nullptr, 0, nullptr, 0, false)
    {
    }

    NameTable perDrawMatrices;
    NameTable vectors;
    NameTable matrices;
    NameTable textures;
};

namespace
{
BuiltinShaderParamNames* s_Names = nullptr;

// The shader property system's start-up node: the names exist from engine
// start-up to shutdown.
void StartupNode(void*)
{
    ShaderPropertyNamesStartup();
}
void ShutdownNode(void*)
{
    ShaderPropertyNamesShutdown();
}
StaticInitCleanup s_ShaderPropertyNamesNode(&StartupNode, &ShutdownNode, 0);
} // namespace

void ShaderPropertyNamesStartup()
{
    if (s_Names == nullptr)
        s_Names = NUVEX_NEW(BuiltinShaderParamNames, kMemShader)();
}

void ShaderPropertyNamesShutdown()
{
    NUVEX_DELETE(s_Names, kMemShader);
    s_Names = nullptr;
}

bool BuiltinShaderParamNamesExist()
{
    return s_Names != nullptr;
}

bool FindBuiltinMatrixParamIndex0(const char* name, int* outIndex)
{
    return s_Names != nullptr && s_Names->perDrawMatrices.Find(name, outIndex);
}

bool FindBuiltinVectorParamIndex(const char* name, int* outIndex)
{
    return s_Names != nullptr && s_Names->vectors.Find(name, outIndex);
}

bool FindBuiltinMatrixParamIndex(const char* name, int* outIndex)
{
    return s_Names != nullptr && s_Names->matrices.Find(name, outIndex);
}

bool FindBuiltinTextureParamIndex(const char* name, int* outIndex)
{
    return s_Names != nullptr && s_Names->textures.Find(name, outIndex);
}

// The main names are fixed, so they answer without the registry too.
const char* GetBuiltinPerDrawMatrixParamName(int index)
{
    return static_cast<unsigned>(index) < kBuiltinPerDrawMatrixParamCount ? kPerDrawMatrixNames[index] : kNonInitName;
}

const char* GetBuiltinVectorParamName(int index)
{
    return static_cast<unsigned>(index) < kBuiltinVectorParamCount ? kVectorNames[index] : kNonInitName;
}

const char* GetBuiltinMatrixParamName(int index)
{
    return static_cast<unsigned>(index) < kBuiltinMatrixParamCount ? kMatrixNames[index] : kNonInitName;
}

const char* GetBuiltinTextureParamName(int index)
{
    return static_cast<unsigned>(index) < kBuiltinTextureParamCount ? kTextureNames[index] : kNonInitName;
}

int GetBuiltinVectorParamArraySize(int index)
{
    return s_Names != nullptr ? s_Names->vectors.ArraySize(index) : 0;
}

int GetBuiltinMatrixParamArraySize(int index)
{
    return s_Names != nullptr ? s_Names->matrices.ArraySize(index) : 0;
}

void InitBuiltinShaderParamValues(BuiltinShaderParamValues& values)
{
    values.dirty = 0;
    for (Vector4f& v : values.vectors)
        v = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
    for (Matrix4x4f& m : values.matrices)
        m.SetZero();
    for (int i = 8; i < 16; ++i)
        values.vectors[i].x = 1.0f;
    for (BuiltinTextureParam& t : values.textures)
    {
        t.textureID = 0;
        t.value64 = 1;
        t.value32 = 0;
        t.slot = -1;
    }
}
