#include "Runtime/Utilities/BuiltinPerDrawProperties.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Shader property names for the match tests: identifier i names entry i.
const char* const kPerDrawTestNames[] = {"nuvex_ObjectToWorld", "NUVEX_OBJECTTOWORLD", "nuvex_WorldToObject", "nuvex_SHAr",
                                         "_MainTex"};

const char* PerDrawTestNameLookup(int32_t index)
{
    return index >= 0 && index < 5 ? kPerDrawTestNames[index] : nullptr;
}

class BuiltinPerDrawProperties : public ::testing::Test
{
protected:
    void SetUp() override { SetShaderPropertyNameLookup(&PerDrawTestNameLookup); }
    void TearDown() override { SetShaderPropertyNameLookup(nullptr); }

    static BuiltinPerDrawConstant Constant(int32_t name, uint8_t rows, uint8_t kind = 3, uint32_t arraySize = 0)
    {
        return BuiltinPerDrawConstant{ShaderPropertyNameID(name), arraySize, rows, kind};
    }

    // The caller's walk: groups in order, entries in order; the first match
    // gives (group, position), else (-1, -1).
    static std::pair<int, int> FindMatch(BuiltinPerDrawMatchState& state, const BuiltinPerDrawConstant& constant)
    {
        for (const BuiltinPerDrawPropertyGroup* g = BuiltinPerDrawPropertyGroups; g->entries != nullptr; ++g)
        {
            int position = 0;
            for (const BuiltinPerDrawPropertyEntry* e = g->entries; e->name != nullptr; ++e, ++position)
                if (MatchBuiltinPerDrawProperty(state, constant, *e))
                    return {static_cast<int>(g->groupIndex), position};
        }
        return {-1, -1};
    }
};
} // namespace

TEST_F(BuiltinPerDrawProperties, NineGroupsInTheOrderTheRendererFillsThem)
{
    const std::vector<std::vector<std::pair<std::string, uint32_t>>> expected = {
        {{"nuvex_ObjectToWorld", 4}, {"nuvex_WorldToObject", 4}, {"nuvex_LODFade", 1}, {"nuvex_WorldTransformParams", 1}},
        {{"nuvex_LightmapST", 1}, {"nuvex_DynamicLightmapST", 1}},
        {{"nuvex_SHAr", 1}, {"nuvex_SHAg", 1}, {"nuvex_SHAb", 1}, {"nuvex_SHBr", 1}, {"nuvex_SHBg", 1}, {"nuvex_SHBb", 1}, {"nuvex_SHC", 1}},
        {{"nuvex_ProbeVolumeParams", 1}, {"nuvex_ProbeVolumeWorldToObject", 4}, {"nuvex_ProbeVolumeSizeInv", 1}, {"nuvex_ProbeVolumeMin", 1}},
        {{"nuvex_ProbesOcclusion", 1}},
        {{"nuvex_MatrixPreviousM", 4}, {"nuvex_MatrixPreviousMI", 4}, {"nuvex_MotionVectorsParams", 1}},
        {{"nuvex_SpecCube0_HDR", 1}},
        {{"nuvex_SpecCube1_HDR", 1}},
        {{"nuvex_LightIndicesOffsetAndCount", 1}, {"nuvex_4LightIndices0", 1}, {"nuvex_4LightIndices1", 1}},
    };
    for (size_t g = 0; g < expected.size(); ++g)
    {
        const BuiltinPerDrawPropertyGroup& group = BuiltinPerDrawPropertyGroups[g];
        EXPECT_EQ(group.groupIndex, g);
        ASSERT_NE(group.entries, nullptr) << "group " << g;
        size_t n = 0;
        for (const BuiltinPerDrawPropertyEntry* e = group.entries; e->name != nullptr; ++e, ++n)
        {
            ASSERT_LT(n, expected[g].size()) << "group " << g;
            EXPECT_EQ(e->name, expected[g][n].first) << "group " << g << " entry " << n;
            EXPECT_EQ(e->rowCount, expected[g][n].second) << e->name;
        }
        EXPECT_EQ(n, expected[g].size()) << "group " << g;
    }
    EXPECT_EQ(BuiltinPerDrawPropertyGroups[9].groupIndex, 9u);
    EXPECT_EQ(BuiltinPerDrawPropertyGroups[9].entries, nullptr) << "the list ends with an empty group";
}

TEST_F(BuiltinPerDrawProperties, TheNameTestIgnoresCase)
{
    struct Row
    {
        const char* name;
        bool builtin;
    };
    const Row rows[] = {{"nuvex_ObjectToWorld", true}, {"NUVEX_OBJECTTOWORLD", true}, {"nuvex_shc", true},
                        {"nuvex_4LightIndices1", true}, {"nuvex_SpecCube0_BoxMax", false}, {"_MainTex", false},
                        {"nuvex_SH", false},          {"", false},                 {nullptr, false}};
    for (const Row& r : rows)
        EXPECT_EQ(IsBuiltinPerDrawPropertyName(r.name), r.builtin) << (r.name ? r.name : "(null)");
}

TEST_F(BuiltinPerDrawProperties, AConstantMatchesByExactNameKindRowsAndNoArray)
{
    struct Row
    {
        const char* what;
        BuiltinPerDrawConstant constant;
        std::pair<int, int> match;
        int32_t errorCode;
    };
    const Row rows[] = {
        {"4-row matrix named nuvex_WorldToObject", Constant(2, 4, 3), {0, 1}, 0},
        {"vector kind 4", Constant(3, 1, 4), {2, 0}, 0},
        {"the name in capitals matches no entry", Constant(1, 4, 3), {-1, -1}, 0},
        {"3 rows", Constant(2, 3, 3), {-1, -1}, 1},
        {"data kind 2", Constant(0, 4, 2), {-1, -1}, 1},
        {"array of 2", Constant(3, 1, 3, 2), {-1, -1}, 2},
        {"a name in no group", Constant(4, 4, 3), {-1, -1}, 0},
        {"an unset identifier", Constant(-1, 4, 3), {-1, -1}, 0},
    };
    for (const Row& r : rows)
    {
        BuiltinPerDrawMatchState state;
        EXPECT_EQ(FindMatch(state, r.constant), r.match) << r.what;
        EXPECT_EQ(state.errorCode, r.errorCode) << r.what;
    }
}
