#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/FormTables.h"
#include "Game/Data/Hub/TeamValueUtil.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerPriceTable.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamValueTables.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using namespace Game;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

void TeamValueUtilUnload()
{
    PlayerValueTable::get_Instance()->Unload();
    SlotBonusTable::get_Instance()->Unload();
    GrowthLevelTable::get_Instance()->Unload();
    RateTable::get_Instance()->Unload();
    RewardRowTable::get_Instance()->Unload();
    PlayerPriceTable::get_Instance()->Unload();
    TemplateFlagTable::get_Instance()->Unload();
}

// Players 7, 8, 9 with templates 501, 502 and 503 (503 has no value rows).
class TeamValueUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Tables.AddCompletePlayer(Desc(7, 1, 501));
        m_Tables.AddCompletePlayer(Desc(8, 2, 502));
        m_Tables.AddCompletePlayer(Desc(9, 3, 503));
        m_Tables.Load();
        TeamValueUtilUnload();
        DataTableTesting::ScopedTableAssets assets;
        assets.Set("PlayerValueTable", "501\t10\t20\t30\t100\n502\t1\t2\t3\t50\n");
        assets.Set("SlotBonusTable", "501\t0\t5\t1\n501\t2\t40\t9\n502\t0\t3\t2\n");
        assets.Set("GrowthLevelTable", "0\t0\n3\t25\n");
        assets.Set("RateTable", "7\t150\n");
        assets.Set("RewardRowTable", "1\t900\t0\t0\t100\n1\t901\t1\t7\t2\n1\t900\t1\t7\t5\n1\t902\t1\t8\t0\n2\t900\t3\t1\t-1\n");
        assets.Set("PlayerPriceTable", "501\t10\t1\t0\t1000\n501\t0\t0\t1\t7000\n502\t5\t0\t0\t300\n");
        assets.Set("TemplateFlagTable", "501\t1\n503\t1\n502\t0\n");
        ASSERT_TRUE(PlayerValueTable::get_Instance()->Load());
        ASSERT_TRUE(SlotBonusTable::get_Instance()->Load());
        ASSERT_TRUE(GrowthLevelTable::get_Instance()->Load());
        ASSERT_TRUE(RateTable::get_Instance()->Load());
        ASSERT_TRUE(RewardRowTable::get_Instance()->Load());
        ASSERT_TRUE(PlayerPriceTable::get_Instance()->Load());
        TemplateFlagTable::get_Instance()->Load();
        m_Players = ScriptListNew<PlayerRecord*>(0);
        for (int32_t id : {7, 8, 9})
        {
            PlayerRecord* player = PlayerRecord::CreateById(id);
            player->RefreshProgress();
            ScriptListAdd(m_Players, player);
        }
        UserInfo::get_Instance()->SetBonusPercent(2, 0);
    }
    void TearDown() override
    {
        UserInfo::get_Instance()->SetBonusPercent(2, 0);
        TeamValueUtilUnload();
    }
    static PlayerRowDesc Desc(int id, int position, int templateId)
    {
        PlayerRowDesc desc;
        desc.id = id;
        desc.position = position;
        desc.templateId = templateId;
        return desc;
    }
    PlayerRecord* At(int32_t i) { return ScriptListGet(m_Players, i); }

    PlayerRecordTables m_Tables;
    ScriptingListOf<PlayerRecord*>* m_Players = nullptr;
};

TEST_F(TeamValueUtilTest, TemplateSumsAddTheRowsOfThePlayersTemplates)
{
    int32_t first = -1, second = -1, third = -1;
    TeamValueUtil::SumTemplateValues3(m_Players, first, second, third);
    EXPECT_EQ((std::vector<int32_t>{11, 22, 33}), (std::vector<int32_t>{first, second, third})) << "503 has no row";
    TeamValueUtil::SumTemplateValues(m_Players, first, second);
    EXPECT_EQ((std::vector<int32_t>{11, 22}), (std::vector<int32_t>{first, second}));
    TeamValueUtil::SumTemplateValues(nullptr, first, second);
    EXPECT_EQ((std::vector<int32_t>{0, 0}), (std::vector<int32_t>{first, second}));
}

TEST_F(TeamValueUtilTest, TheSlotBonusTakesTheFilledSlotCountAndTheUsersPercentTruncated)
{
    struct Case
    {
        int32_t percent;
        int32_t filled;  // slots filled on player 7
        int32_t total;
    };
    // Without slots: 501 (0 filled) 5 + 1, 502 (0 filled) 3 + 2 = 11.
    // With two slots on 501: 40 + 9 + 5 = 54.
    const Case cases[] = {
        {0, 0, 11}, {10, 0, 12}, {50, 0, 16}, {0, 2, 54}, {10, 2, 59}, {-10, 2, 49}, {0, 1, 5},
    };
    for (const Case& c : cases)
    {
        PlayerSlotList* slots = At(0)->get_Progress()->get_Items();
        for (int32_t i = 0; i < slots->get_Count(); ++i)
            slots->Set(i, i < c.filled ? 900 + i : 0);
        UserInfo::get_Instance()->SetBonusPercent(2, c.percent);
        int32_t total = -1;
        EXPECT_EQ(c.percent, TeamValueUtil::SumSlotBonus(m_Players, total));
        EXPECT_EQ(c.total, total) << c.percent << "% with " << c.filled << " filled";
    }
}

TEST_F(TeamValueUtilTest, ABonusOfTenPercentOnOneNinetyNineTruncatesToNineteen)
{
    // One player whose row gives 150 + 49 = 199.
    SlotBonusTable::get_Instance()->Unload();
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("SlotBonusTable", "501\t0\t150\t49\n");
    ASSERT_TRUE(SlotBonusTable::get_Instance()->Load());
    ScriptingListOf<PlayerRecord*>* one = ScriptListNew<PlayerRecord*>(0);
    ScriptListAdd(one, At(0));
    UserInfo::get_Instance()->SetBonusPercent(2, 10);
    int32_t total = 0;
    EXPECT_EQ(10, TeamValueUtil::SumSlotBonus(one, total));
    EXPECT_EQ(218, total) << "19.9 truncates to 19";
}

TEST_F(TeamValueUtilTest, TeamPowerSumsAbilitiesTemplateValuesLevelsAndTheirRowValues)
{
    EXPECT_EQ(0, TeamValueUtil::GetTeamPower(nullptr));
    EXPECT_EQ(0, TeamValueUtil::GetTeamPower(ScriptListNew<PlayerRecord*>(0)));
    ScriptingListOf<PlayerRecord*>* one = ScriptListNew<PlayerRecord*>(0);
    ScriptListAdd(one, At(0));
    const int32_t base = TeamValueUtil::GetTeamPower(one) - 100;  // template 501's value
    At(0)->get_Progress()->get_State()->set_Level(3);
    EXPECT_EQ(base + 100 + 3 + 25, TeamValueUtil::GetTeamPower(one)) << "the level and its row's value";
    At(0)->get_Progress()->get_State()->set_Level(4);
    EXPECT_EQ(base + 100 + 4, TeamValueUtil::GetTeamPower(one)) << "a level without a row adds only itself";
    int32_t abilities = 0;
    FlagSet32 mask = At(0)->get_ValueTable()->get_PresentMask();
    mask.Set(4);
    for (int32_t k = 0; k < 20; ++k)
        abilities += At(0)->SumBonusPrimaryMasked(k, mask);
    EXPECT_EQ(abilities, base) << "abilities 0 to 19 with the slot-item group";
    EXPECT_GT(abilities, 0);
}

TEST_F(TeamValueUtilTest, RewardCountsSumByKeyOrBySecondKeyOfAGroupAndAreNullWhenEmpty)
{
    ScriptingDictionaryOf<int32_t, int32_t>* all = TeamValueUtil::GetRewardCounts(1);
    ASSERT_NE(nullptr, all);
    int32_t value = 0;
    EXPECT_EQ(2, all->get_Count()) << "the zero count of 902 is not counted";
    EXPECT_TRUE(all->TryGetValue(900, value));
    EXPECT_EQ(105, value);
    EXPECT_TRUE(all->TryGetValue(901, value));
    EXPECT_EQ(2, value);
    ScriptingDictionaryOf<int32_t, int32_t>* group = TeamValueUtil::GetRewardCountsOf(1, 1);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(1, group->get_Count());
    EXPECT_TRUE(group->TryGetValue(7, value));
    EXPECT_EQ(7, value);
    EXPECT_EQ(nullptr, TeamValueUtil::GetRewardCounts(0));
    EXPECT_EQ(nullptr, TeamValueUtil::GetRewardCounts(-1));
    EXPECT_EQ(nullptr, TeamValueUtil::GetRewardCounts(3)) << "no rows";
    EXPECT_EQ(nullptr, TeamValueUtil::GetRewardCounts(2)) << "only a negative count";
    EXPECT_EQ(nullptr, TeamValueUtil::GetRewardCountsOf(1, 5));
}

TEST_F(TeamValueUtilTest, FiltersAndScales)
{
    ScriptingListOf<PlayerRecord*>* eligible = TeamValueUtil::FilterEligible(m_Players);
    ASSERT_NE(nullptr, eligible);
    ASSERT_EQ(2, eligible->m_Size);
    EXPECT_EQ(At(0), ScriptListGet(eligible, 0));
    EXPECT_EQ(At(2), ScriptListGet(eligible, 1));
    EXPECT_EQ(nullptr, TeamValueUtil::FilterEligible(nullptr));
    EXPECT_DOUBLE_EQ(15.0, TeamValueUtil::ScaleByRate(7, 10.0));
    EXPECT_DOUBLE_EQ(0.0, TeamValueUtil::ScaleByRate(8, 10.0));
}

TEST_F(TeamValueUtilTest, APriceIsTheBaseAndInModeOneThePerOverallTimesTheOverall)
{
    const int32_t overall = At(0)->GetOverall();
    EXPECT_EQ(1000 + 10 * overall, TeamValueUtil::GetPlayerPrice(At(0), false));
    EXPECT_EQ(7000, TeamValueUtil::GetPlayerPrice(At(0), true));
    EXPECT_EQ(300, TeamValueUtil::GetPlayerPrice(At(1), false)) << "mode 0: the base only";
    EXPECT_EQ(0, TeamValueUtil::GetPlayerPrice(At(1), true));
    EXPECT_EQ(0, TeamValueUtil::GetPlayerPrice(At(2), false));
    EXPECT_EQ(0, TeamValueUtil::GetPlayerPrice(nullptr, false));
}
// Slot items 61 (value 50) and 62 (value 7); item 63 has no row.
TEST_F(TeamValueUtilTest, EachFilledSlotAddsItsItemsValueToThePriceWithOrWithoutAPriceRow)
{
    SlotItemTable* items = SlotItemTable::get_Instance();
    items->Clear();
    items->AddRow(61, 50, 0);
    items->AddRow(62, 7, 0);
    const int32_t overall = At(0)->GetOverall();
    struct Case
    {
        const char* name;
        int32_t player;
        bool owned;
        std::vector<int32_t> slots;  // slot 0, 1, 2
        int32_t expected;
    };
    const Case cases[] = {
        {"mode 1 and two items", 0, false, {61, 0, 62}, 1000 + 10 * overall + 57},
        {"mode 0 and one item", 0, true, {0, 61, 0}, 7050},
        {"no price row: the slots only", 1, true, {62, 62, 61}, 64},
        {"no price row, an item without a row", 2, false, {63, 0, 0}, 0},
        {"empty slots", 1, false, {0, 0, 0}, 300},
        {"a negative slot value is empty", 1, false, {-61, 0, 0}, 300},
    };
    for (const Case& c : cases)
    {
        PlayerSlotList* slots = At(c.player)->get_Progress()->get_Items();
        for (int32_t i = 0; i < 3; ++i)
            slots->Set(i, c.slots[i]);
        EXPECT_EQ(c.expected, TeamValueUtil::GetPlayerPrice(At(c.player), c.owned)) << c.name;
        slots->ClearAll();
    }
    items->Clear();
}
// Grade -1 stands for a player without a form.
TEST_F(TeamValueUtilTest, TheReadyFilterKeepsThePlayersWhoseFormIsAtMostTheLimitAndBelowTheTop)
{
    struct Case
    {
        const char* name;
        int32_t limit;
        std::vector<int32_t> grades;  // players 7, 8, 9
        std::vector<int32_t> kept;    // their indexes
    };
    const Case cases[] = {
        {"limit 3", 3, {2, 3, 4}, {0, 1}},
        {"limit 4: grade 4 is the top", 4, {4, 3, 0}, {1, 2}},
        {"limit 0", 0, {0, 1, -2}, {0, 2}},
        {"no form", 3, {-1, 2, -1}, {1}},
    };
    for (const Case& c : cases)
    {
        FormLimitTable::get_Instance()->Unload();
        DataTableTesting::ScopedTableAssets assets;
        assets.Set("FormLimitTable", std::to_string(c.limit) + "\n");
        ASSERT_TRUE(FormLimitTable::get_Instance()->Load()) << c.name;
        for (int32_t i = 0; i < 3; ++i)
        {
            At(i)->m_Form = c.grades[i] == -1 ? nullptr : ScriptNew<PlayerForm>();
            if (At(i)->m_Form != nullptr)
                At(i)->m_Form->set_Grade(c.grades[i]);
        }
        ScriptingListOf<PlayerRecord*>* ready = TeamValueUtil::FilterReady(m_Players);
        ASSERT_NE(nullptr, ready) << c.name;
        ASSERT_EQ(static_cast<int32_t>(c.kept.size()), ready->m_Size) << c.name;
        for (size_t k = 0; k < c.kept.size(); ++k)
            EXPECT_EQ(At(c.kept[k]), ScriptListGet(ready, static_cast<int32_t>(k))) << c.name;
        EXPECT_NE(m_Players, ready) << c.name << ": a new list";
    }
    FormLimitTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, TeamValueUtil::FilterReady(nullptr));
}
}  // namespace
