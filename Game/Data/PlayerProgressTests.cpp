#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace PlayerProgressTest
{
// Stand-in rows of the growth tables.
class Row : public ScriptingObject
{
public:
    int32_t m_Key;
};
}  // namespace PlayerProgressTest

NUVEX_SCRIPT_CLASS(PlayerProgressTest::Row, ScriptingObject, NUVEX_GAME_ASSEMBLY, "PlayerProgressTest", "Row");
NUVEX_SCRIPT_FIELD(PlayerProgressTest::Row, m_Key);

namespace
{
using Game::PlayerGrowthState;
using Game::PlayerProgress;
using Game::PlayerSlotEntry;
using ProgressSlots = std::vector<std::pair<int32_t, int32_t>>;

std::vector<int32_t> g_PlayerProgressTestGrowthAsks;
int g_PlayerProgressTestCurveAsks = 0;

ScriptingObject* PlayerProgressTestGrowthRow(int32_t playerId)
{
    g_PlayerProgressTestGrowthAsks.push_back(playerId);
    auto* row = ScriptNew<PlayerProgressTest::Row>();
    row->m_Key = playerId;
    return row;
}

ScriptingObject* PlayerProgressTestCurve(ScriptingObject* growthRow)
{
    ++g_PlayerProgressTestCurveAsks;
    auto* row = ScriptNew<PlayerProgressTest::Row>();
    row->m_Key = static_cast<PlayerProgressTest::Row*>(growthRow)->m_Key + 1000;
    return row;
}

class PlayerProgressRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PlayerProgressTestGrowthAsks.clear();
        g_PlayerProgressTestCurveAsks = 0;
        Game::SetPlayerGrowthRowLookups(&PlayerProgressTestGrowthRow, &PlayerProgressTestCurve);
    }
    void TearDown() override { Game::SetPlayerGrowthRowLookups(nullptr, nullptr); }
};

int32_t PlayerProgressTestKey(ScriptingObject* row)
{
    return row != nullptr ? static_cast<PlayerProgressTest::Row*>(row)->m_Key : -1;
}

ProgressSlots PlayerProgressSlots(PlayerProgress* progress)
{
    ProgressSlots slots;
    for (int32_t i = 0; i < 3; ++i)
        slots.emplace_back(progress->GetSkillSlot(i)->get_Index(), progress->GetSkillSlot(i)->get_Value());
    return slots;
}

ScriptingListOf<PlayerSlotEntry*>* PlayerProgressPairs(const ProgressSlots& pairs)
{
    ScriptingListOf<PlayerSlotEntry*>* list = ScriptListNew<PlayerSlotEntry*>(0);
    for (const auto& [slot, skill] : pairs)
        ScriptListAdd(list, PlayerSlotEntry::New(slot, skill));
    return list;
}

TEST_F(PlayerProgressRecord, TheConstructorKeysTheGrowthStateAndMakesThreeEmptySlots)
{
    PlayerProgress* progress = PlayerProgress::New(101, 7);
    EXPECT_EQ(101, progress->get_PlayerId());
    EXPECT_EQ(7, progress->get_TemplateId());
    EXPECT_FALSE(progress->get_BonusChanged());
    PlayerGrowthState* state = progress->get_State();
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(101, state->get_PlayerId());
    EXPECT_EQ(7, state->get_TemplateId());
    EXPECT_EQ(0, state->get_Points());
    EXPECT_EQ(0, state->get_Level());
    EXPECT_EQ(0, state->get_Counter1());
    EXPECT_FALSE(state->get_Blocked());
    EXPECT_EQ(0.0, state->get_Rate());
    EXPECT_EQ(101, PlayerProgressTestKey(state->get_GrowthRow())) << "the growth row by player id";
    EXPECT_EQ(1101, PlayerProgressTestKey(state->get_Curve())) << "the curve by the growth row";
    EXPECT_EQ((ProgressSlots{{0, 0}, {1, 0}, {2, 0}}), PlayerProgressSlots(progress));
    EXPECT_EQ(3, progress->get_Items()->get_Count());
    EXPECT_EQ(nullptr, progress->GetSkillSlot(3));
    EXPECT_EQ(nullptr, progress->GetSkillSlot(100));
    EXPECT_EQ(progress->get_Items()->Get(1), progress->GetSkillSlot(1));

    Game::SetPlayerGrowthRowLookups(nullptr, nullptr);
    PlayerGrowthState* unkeyed = PlayerProgress::New(5, 6)->get_State();
    EXPECT_EQ(nullptr, unkeyed->get_GrowthRow()) << "without the growth tables the rows are null";
    EXPECT_EQ(nullptr, unkeyed->get_Curve());
}

TEST_F(PlayerProgressRecord, ResetReKeysTheGrowthStateAndLeavesItsCounters)
{
    PlayerProgress* progress = PlayerProgress::New(101, 7);
    PlayerGrowthState* state = progress->get_State();
    state->set_Points(40);
    state->set_Level(3);
    state->set_Counter1(2);
    state->set_Counter2(9);
    state->set_Blocked(true);
    progress->SetGrowthRate(1.5);
    g_PlayerProgressTestGrowthAsks.clear();
    g_PlayerProgressTestCurveAsks = 0;

    progress->Reset(202, 8);
    EXPECT_EQ(202, progress->get_PlayerId());
    EXPECT_EQ(8, progress->get_TemplateId());
    EXPECT_EQ(state, progress->get_State()) << "the same record, re-keyed";
    EXPECT_EQ(202, state->get_PlayerId());
    EXPECT_EQ(8, state->get_TemplateId());
    EXPECT_EQ((std::vector<int32_t>{202}), g_PlayerProgressTestGrowthAsks);
    EXPECT_EQ(202, PlayerProgressTestKey(state->get_GrowthRow()));
    EXPECT_EQ(0, g_PlayerProgressTestCurveAsks);
    EXPECT_EQ(1101, PlayerProgressTestKey(state->get_Curve())) << "the curve stays";
    EXPECT_EQ(40, state->get_Points());
    EXPECT_EQ(3, state->get_Level());
    EXPECT_EQ(2, state->get_Counter1());
    EXPECT_TRUE(state->get_Blocked());
    EXPECT_EQ(1.5, state->get_Rate());

    progress->ClearGrowth();
    EXPECT_EQ(0, state->get_Points());
    EXPECT_EQ(0, state->get_Level());
    EXPECT_EQ(0, state->get_Counter1());
    EXPECT_FALSE(state->get_Blocked());
    EXPECT_EQ(9, state->get_Counter2()) << "the second counter is not the growth's";
    EXPECT_EQ(1.5, state->get_Rate());
    progress->ClearGrowthRate();
    EXPECT_EQ(0.0, state->get_Rate());
    progress->SetGrowthRate(-0.25);
    EXPECT_EQ(-0.25, state->get_Rate());
}

TEST_F(PlayerProgressRecord, SetSkillSlotsSetsTheNamedSlotsAndClearsOnlyThoseNoPairNames)
{
    struct Case
    {
        ProgressSlots before;
        ProgressSlots pairs;
        ProgressSlots after;
        const char* why;
    };
    const ProgressSlots filled = {{0, 4}, {1, 6}, {2, 8}};
    const Case cases[] = {
        {filled, {{2, 7}, {0, 5}, {1, 9}}, {{0, 5}, {1, 9}, {2, 7}}, "all three named, in any order"},
        {filled, {{0, 5}}, {{0, 5}, {1, 0}, {2, 0}}, "positions past the list's end are cleared"},
        {filled, {{1, 5}, {0, 6}}, {{0, 6}, {1, 5}, {2, 0}}, "slots named below the length: as before"},
        {filled, {{2, 7}}, {{0, 4}, {1, 0}, {2, 7}}, "a short list naming a high slot keeps that skill"},
        {filled, {{2, 7}, {1, 3}}, {{0, 4}, {1, 3}, {2, 7}}, "slot 2 named at position 0 survives position 2's pass"},
        {filled, {{3, 9}}, {{0, 4}, {1, 0}, {2, 0}}, "a slot number of 3 or more is ignored"},
        {filled, {}, {{0, 0}, {1, 0}, {2, 0}}, "an empty list clears every slot"},
        {filled, {{0, 1}, {1, 2}, {2, 3}, {0, 9}}, {{0, 1}, {1, 2}, {2, 3}}, "pairs past the slot count are not read"},
    };
    for (const Case& c : cases)
    {
        PlayerProgress* progress = PlayerProgress::New(1, 1);
        for (const auto& [slot, skill] : c.before)
            progress->get_Items()->Set(slot, skill);
        progress->SetSkillSlots(PlayerProgressPairs(c.pairs));
        EXPECT_EQ(c.after, PlayerProgressSlots(progress)) << c.why;
    }

    PlayerProgress* progress = PlayerProgress::New(1, 1);
    progress->get_Items()->Set(1, 6);
    progress->SetSkillSlots(nullptr);
    EXPECT_EQ((ProgressSlots{{0, 0}, {1, 6}, {2, 0}}), PlayerProgressSlots(progress)) << "null does nothing";
}

}  // namespace
