#include "Runtime/Utilities/BuiltinPerDrawProperties.h"
#include <cstring>
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
const BuiltinPerDrawPropertyEntry kPerDrawObjectMatrices[] = {
    {"nuvex_ObjectToWorld", 4}, {"nuvex_WorldToObject", 4}, {"nuvex_LODFade", 1}, {"nuvex_WorldTransformParams", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawLightmaps[] = {{"nuvex_LightmapST", 1}, {"nuvex_DynamicLightmapST", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawSphericalHarmonics[] = {
    {"nuvex_SHAr", 1}, {"nuvex_SHAg", 1}, {"nuvex_SHAb", 1}, {"nuvex_SHBr", 1}, {"nuvex_SHBg", 1}, {"nuvex_SHBb", 1}, {"nuvex_SHC", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawProbeVolumes[] = {{"nuvex_ProbeVolumeParams", 1},
                                                           {"nuvex_ProbeVolumeWorldToObject", 4},
                                                           {"nuvex_ProbeVolumeSizeInv", 1},
                                                           {"nuvex_ProbeVolumeMin", 1},
                                                           {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawProbesOcclusion[] = {{"nuvex_ProbesOcclusion", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawMotionVectors[] = {
    {"nuvex_MatrixPreviousM", 4}, {"nuvex_MatrixPreviousMI", 4}, {"nuvex_MotionVectorsParams", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawReflectionProbe0[] = {{"nuvex_SpecCube0_HDR", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawReflectionProbe1[] = {{"nuvex_SpecCube1_HDR", 1}, {nullptr, 0}};
const BuiltinPerDrawPropertyEntry kPerDrawLightIndices[] = {
    {"nuvex_LightIndicesOffsetAndCount", 1}, {"nuvex_4LightIndices0", 1}, {"nuvex_4LightIndices1", 1}, {nullptr, 0}};
} // namespace

const BuiltinPerDrawPropertyGroup BuiltinPerDrawPropertyGroups[kBuiltinPerDrawPropertyGroupCount + 1] = {
    {0, kPerDrawObjectMatrices}, {1, kPerDrawLightmaps},        {2, kPerDrawSphericalHarmonics},
    {3, kPerDrawProbeVolumes},   {4, kPerDrawProbesOcclusion},  {5, kPerDrawMotionVectors},
    {6, kPerDrawReflectionProbe0}, {7, kPerDrawReflectionProbe1}, {8, kPerDrawLightIndices},
    {9, nullptr},
};

bool IsBuiltinPerDrawPropertyName(const char* name)
{
    if (name == nullptr)
        return false;
    for (const BuiltinPerDrawPropertyGroup* group = BuiltinPerDrawPropertyGroups; group->entries != nullptr; ++group)
    {
        for (const BuiltinPerDrawPropertyEntry* entry = group->entries; entry->name != nullptr; ++entry)
        {
            if (StrICmp(name, entry->name) == 0)
                return true;
        }
    }
    return false;
}

bool MatchBuiltinPerDrawProperty(BuiltinPerDrawMatchState& state, const BuiltinPerDrawConstant& constant,
                                 const BuiltinPerDrawPropertyEntry& entry)
{
    if (strcmp(constant.name.GetName(), entry.name) != 0)
        return false;
    if (constant.arraySize != 0)
    {
        state.errorCode = 2;
        return false;
    }
    if ((constant.dataKind == 3 || constant.dataKind == 4) && constant.rowCount == entry.rowCount)
        return true;
    state.errorCode = 1;
    return false;
}
