#include <gtest/gtest.h>
#include <cstdint>
#include <set>
#include <string>
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"

TEST(PlayerLoopCallbacks, TableHoldsTypesSlotsAndThirteenHookSlotsAllEmptyAtStart)
{
    static_assert(sizeof(PlayerLoopCallbackTable) == (112 + 112 + 13) * sizeof(void*));
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    EXPECT_EQ(&table, &GetPlayerLoopCallbackTable());
    const void* const* words = reinterpret_cast<const void* const*>(&table);
    for (size_t i = 0; i < sizeof(PlayerLoopCallbackTable) / sizeof(void*); ++i)
        EXPECT_EQ(words[i], nullptr) << "entry " << i;

    const PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    const void* const* hookWords = reinterpret_cast<const void* const*>(&hooks);
    for (size_t i = 0; i < sizeof(PlayerLoopCoreHooks) / sizeof(void*); ++i)
        EXPECT_EQ(hookWords[i], nullptr) << "core hook " << i;
}

TEST(PlayerLoopCallbacks, PhasesTileTheSystemRowsInLoopOrder)
{
    struct Expected
    {
        const char* name;
        int32_t first;
        int32_t count;
    };
    const Expected phases[] = {{"Initialization", 0, 5}, {"EarlyUpdate", 5, 33},   {"FixedUpdate", 38, 12},
                               {"PreUpdate", 50, 9},     {"Update", 59, 4},        {"PreLateUpdate", 63, 10},
                               {"PostLateUpdate", 73, 39}};
    for (int32_t p = 0; p < kPlayerLoopPhaseCount; ++p)
    {
        EXPECT_STREQ(GetPlayerLoopPhaseName(p), phases[p].name);
        EXPECT_EQ(GetPlayerLoopPhaseFirstSystem(p), phases[p].first) << phases[p].name;
        EXPECT_EQ(GetPlayerLoopPhaseSystemCount(p), phases[p].count) << phases[p].name;
        for (int32_t s = phases[p].first; s < phases[p].first + phases[p].count; ++s)
        {
            const std::string name = GetPlayerLoopSystemName(s);
            EXPECT_EQ(name.substr(0, name.find('/')), phases[p].name) << "row " << s;
        }
    }
    EXPECT_STREQ(GetPlayerLoopPhaseName(7), "");
    EXPECT_EQ(GetPlayerLoopPhaseSystemCount(-1), 0);
}

TEST(PlayerLoopCallbacks, SystemNamesAreDistinctAndRowsMatchTheirNames)
{
    const struct
    {
        int32_t row;
        const char* name;
    } rows[] = {
        {kPlayerLoopInitializationPlayerUpdateTime, "Initialization/PlayerUpdateTime"},
        {kPlayerLoopEarlyUpdateExecuteMainThreadJobs, "EarlyUpdate/ExecuteMainThreadJobs"},
        {kPlayerLoopEarlyUpdateClearLines, "EarlyUpdate/ClearLines"},
        {kPlayerLoopFixedUpdateClearLines, "FixedUpdate/ClearLines"},
        {kPlayerLoopPreUpdateSendMouseEvents, "PreUpdate/SendMouseEvents"},
        {kPlayerLoopPreLateUpdateNuvexNetUpdate, "PreLateUpdate/NuvexNetUpdate"},
        {kPlayerLoopPostLateUpdateUpdateRectTransform, "PostLateUpdate/UpdateRectTransform"},
        {kPlayerLoopPostLateUpdateProfilerEndFrame, "PostLateUpdate/ProfilerEndFrame"},
    };
    const int32_t expectedRows[] = {0, 11, 14, 38, 55, 68, 77, 111};
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
    {
        EXPECT_EQ(rows[i].row, expectedRows[i]) << rows[i].name;
        EXPECT_STREQ(GetPlayerLoopSystemName(rows[i].row), rows[i].name);
    }
    std::set<std::string> names;
    for (int32_t s = 0; s < kPlayerLoopSystemCount; ++s)
        names.insert(GetPlayerLoopSystemName(s));
    EXPECT_EQ(names.size(), 112u);
    EXPECT_STREQ(GetPlayerLoopSystemName(112), "");
}

namespace
{
ScriptingClass* PlayerLoopTestTypeOfSystem(int index)
{
    return reinterpret_cast<ScriptingClass*>(static_cast<uintptr_t>(0x1000 + index));
}
} // namespace

TEST(PlayerLoopCallbacks, FillPlayerLoopSystemTypesWritesThe112TypesFromTheProvider)
{
    ScriptingClass* types[kPlayerLoopSystemCount + 1];
    ScriptingClass* const sentinel = reinterpret_cast<ScriptingClass*>(uintptr_t{1});
    for (ScriptingClass*& type : types)
        type = sentinel;
    SetPlayerLoopSystemTypeProvider(&PlayerLoopTestTypeOfSystem);
    FillPlayerLoopSystemTypes(types);
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        EXPECT_EQ(types[i], PlayerLoopTestTypeOfSystem(i)) << i;
    EXPECT_EQ(types[kPlayerLoopSystemCount], sentinel) << "nothing past the 112 entries is written";

    SetPlayerLoopSystemTypeProvider(nullptr);
    FillPlayerLoopSystemTypes(types);
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        EXPECT_EQ(types[i], nullptr) << i;
    FillPlayerLoopSystemTypes(nullptr);
}

TEST(PlayerLoopCallbacks, PlayAndRenderFlagsStartSetAndKeepWhatIsStored)
{
    EXPECT_TRUE(IsPlayingThisFrame());
    EXPECT_TRUE(GetPlayerLoopRenderFlag());
    SetIsPlayingThisFrame(false);
    SetPlayerLoopRenderFlag(false);
    EXPECT_FALSE(IsPlayingThisFrame());
    EXPECT_FALSE(GetPlayerLoopRenderFlag());
    SetIsPlayingThisFrame(true);
    SetPlayerLoopRenderFlag(true);
    EXPECT_TRUE(IsPlayingThisFrame());
    EXPECT_TRUE(GetPlayerLoopRenderFlag());
}
