#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SetCatalogueTables.h"
#include "Game/Data/SetScopedTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::GameLogKind;
using GameLogTesting::Recorder;

// Season types 4 and 5 share one group asset; 6 has a group asset that is
// missing and no templates; 7 names a missing template asset.
const char* const kSetScopedSeasonTypes =
    "4\tA\t10\t0\t0\tGroups45\t0\tVariants4\n"
    "5\tB\t10\t0\t0\tGroups45\t0\tVariants5\n"
    "6\tC\t10\t0\t0\tGroupsMissing\t0\tnone\n"
    "7\tD\t10\t0\t0\tGroups7\t0\tVariantsMissing\n";

std::string SetScopedVariantRow(int kind, int growth, int firstAbility)
{
    std::string text = std::to_string(kind) + "\t" + std::to_string(growth);
    for (int i = 0; i < 20; ++i)
        text += "\t" + std::to_string(firstAbility + i);
    return text + "\n";
}

class SetScopedTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        m_Assets.Set("SeasonTypeTable", kSetScopedSeasonTypes);
        m_Assets.Set("SetSourceTable", "4\t0\tSlots45\n5\t0\tSlots45\n6\t0\tSlotsMissing\n");
        ASSERT_TRUE(Game::SeasonTypeTable::get_Instance()->Load());
        ASSERT_TRUE(Game::SetSourceTable::get_Instance()->Load());
        m_Assets.Set("Groups45", "10\t101\t1\t1\t3\t7\t8\t9\n"
                                 "20\t201\t2\t1\t4\t0\t0\t0\n"
                                 "10\t102\t1\t2\t5\t0\t0\t0\n"
                                 "20\t101\t2\t2\t6\t0\t0\t0\n");
        m_Assets.Set("Groups7", "30\t301\t0\t0\t0\t0\t0\t0\n");
        m_Assets.Set("Variants4", SetScopedVariantRow(2, 11, 100) + SetScopedVariantRow(0, 12, 200) + SetScopedVariantRow(0, 13, 300));
        m_Assets.Set("Variants5", SetScopedVariantRow(1, 21, 400));
        m_Assets.Set("Slots45", "9\t2\t1\t21\t22\t1\t0\t5\n"
                                "9\t1\t3\t13\t14\t0\t0\n"
                                "9\t1\t1\t11\t12\t1\t0\t7\n");
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::SeasonTypeTable::get_Instance()->Unload();
        Game::SetSourceTable::get_Instance()->Unload();
        Game::SetGroupTable::get_Instance()->Unload();
        Game::SetVariantTable::get_Instance()->Unload();
        Game::SetSlotTable::get_Instance()->Unload();
    }
    static Game::SetGroupStore* GroupStore() { return Game::SetGroupTable::get_Instance()->m_Store; }

    ScopedTableAssets m_Assets;
};

TEST_F(SetScopedTablesTest, GroupSelectionReadsOnceAndSharesAnAssetBetweenIds)
{
    const int before = m_Assets.Requests();
    ASSERT_NE(nullptr, Game::SetGroupTable::GetGroup(4, 10));
    EXPECT_EQ(before + 1, m_Assets.Requests());
    ASSERT_NE(nullptr, Game::SetGroupTable::GetGroup(4, 20));
    EXPECT_EQ(before + 1, m_Assets.Requests()) << "the current set answers from memory";
    EXPECT_TRUE(Game::SetGroupTable::get_Instance()->EnsureSet(5));
    EXPECT_EQ(before + 1, m_Assets.Requests()) << "ids naming one asset share the data";
    EXPECT_EQ(5, GroupStore()->m_SetId);
    EXPECT_EQ("Groups45", Utf8(GroupStore()->m_AssetName));
    EXPECT_TRUE(Game::SetGroupTable::get_Instance()->EnsureSet(7));
    EXPECT_EQ(before + 2, m_Assets.Requests()) << "a changed asset is read";
    ASSERT_EQ(1, GroupStore()->m_Groups->get_Count()) << "the old set was cleared first";
}

TEST_F(SetScopedTablesTest, UnselectableSetsAnswerFalseAndLookupsLogNull)
{
    Game::SetGroupTable* table = Game::SetGroupTable::get_Instance();
    ASSERT_TRUE(table->EnsureSet(4));
    Recorder log;
    EXPECT_FALSE(table->EnsureSet(99)) << "no catalogue row";
    EXPECT_EQ(4, GroupStore()->m_SetId) << "a missing row leaves the store unchanged";
    EXPECT_EQ(2, GroupStore()->m_Groups->get_Count());

    EXPECT_FALSE(table->EnsureSet(6)) << "missing asset";
    EXPECT_EQ(0, GroupStore()->m_SetId) << "a failed load leaves the store cleared";
    EXPECT_EQ(nullptr, GroupStore()->m_AssetName);
    EXPECT_EQ(0, GroupStore()->m_Groups->get_Count());

    log.Clear();
    EXPECT_EQ(nullptr, Game::SetGroupTable::GetGroup(6, 10));
    EXPECT_EQ(nullptr, Game::SetGroupTable::FindAny(6, 101));
    EXPECT_EQ(nullptr, Game::SetVariantTable::GetRows(99));
    EXPECT_EQ(nullptr, Game::SetVariantTable::Find(99, true));
    EXPECT_EQ(nullptr, Game::SetSlotTable::GetRows(6));
    int unselectable = 0;
    for (const auto& entry : log.Entries())
        unselectable += entry.text == "{0}: no data for set {1}" ? 1 : 0;
    EXPECT_EQ(5, unselectable) << "one entry per lookup, besides the catalogue's and the reader's own";
}

TEST_F(SetScopedTablesTest, GroupsKeepFirstAppearanceAndFileOrderAndFindByPlayer)
{
    Game::SetGroupRowList* group = Game::SetGroupTable::GetGroup(4, 10);
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(2, group->m_Size);
    Game::SetGroupRow* first = group->m_Items->Begin()[0];
    EXPECT_EQ(101, first->m_PlayerId);
    EXPECT_EQ(1, first->m_Placement);
    EXPECT_EQ(3, first->m_FormLevel);
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), std::vector<int32_t>(first->m_Skills->Begin(), first->m_Skills->Begin() + 3));
    EXPECT_EQ(102, group->m_Items->Begin()[1]->m_PlayerId);
    EXPECT_EQ((std::vector<int32_t>{10, 20}), std::vector<int32_t>(GroupStore()->m_GroupOrder->m_Items->Begin(), GroupStore()->m_GroupOrder->m_Items->Begin() + 2));

    EXPECT_EQ(6, Game::SetGroupTable::Find(4, 20, 101)->m_FormLevel);
    EXPECT_EQ(3, Game::SetGroupTable::FindAny(4, 101)->m_FormLevel) << "groups searched in order of first appearance";
    EXPECT_EQ(nullptr, Game::SetGroupTable::Find(4, 20, 102));
    EXPECT_EQ(nullptr, Game::SetGroupTable::FindAny(4, 999));

    Recorder log;
    EXPECT_EQ(nullptr, Game::SetGroupTable::GetGroup(4, 99));
    EXPECT_EQ(1u, log.Entries().size()) << "an absent group is logged";
    EXPECT_EQ(4, GroupStore()->m_SetId) << "and the set stays loaded";
    EXPECT_EQ(nullptr, Game::SetGroupTable::Find(4, 99, 101));
}

TEST_F(SetScopedTablesTest, RepeatedLowPlacementInAGroupIsLoggedAndStillAppended)
{
    m_Assets.Set("Groups45", "1\t1\t0\t3\t0\t0\t0\t0\n"
                             "1\t2\t0\t3\t0\t0\t0\t0\n"
                             "1\t3\t0\t10\t0\t0\t0\t0\n"
                             "1\t4\t0\t10\t0\t0\t0\t0\n"
                             "2\t5\t0\t3\t0\t0\t0\t0\n");
    Recorder log;
    ASSERT_NE(nullptr, Game::SetGroupTable::GetGroup(4, 1));
    EXPECT_EQ(4, Game::SetGroupTable::GetGroup(4, 1)->m_Size);
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "only the repeated 3 within group 1; 10 is above the checked range";
}

TEST_F(SetScopedTablesTest, GroupLoadUsesItsOwnAssetAndABadCellStopsTheLoad)
{
    Game::SetGroupTable* table = Game::SetGroupTable::get_Instance();
    EXPECT_FALSE(table->Load());
    m_Assets.Set("SetGroupTable", "1\t1\t0\t0\t0\t0\t0\t0\n");
    EXPECT_TRUE(table->Load());
    EXPECT_EQ("SetGroupTable (1 groups)", Utf8(table->Describe()));
    table->Unload();
    m_Assets.Set("Groups45", "1\t1\t0\t0\t0\t0\t0\t0\n2\tbad\t0\t0\t0\t0\t0\t0\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([&] { table->EnsureSet(4); }));
    EXPECT_EQ(1, GroupStore()->m_Groups->get_Count()) << "rows read so far stay";
    EXPECT_EQ(0, GroupStore()->m_SetId);
}

TEST_F(SetScopedTablesTest, VariantsFlagPitchersAndFindTheFirstOfAKind)
{
    Game::SetVariantRow* pitcher = Game::SetVariantTable::Find(4, true);
    ASSERT_NE(nullptr, pitcher);
    EXPECT_EQ(12, pitcher->m_Growth) << "kinds 2, 0, 0: the second row";
    EXPECT_EQ(200, pitcher->m_Abilities->Begin()[0]);
    EXPECT_EQ(219, pitcher->m_Abilities->Begin()[19]);
    EXPECT_EQ(0, pitcher->m_Abilities->Begin()[20]) << "value 20 is never read";
    EXPECT_EQ(21, pitcher->m_Abilities->Length());
    EXPECT_EQ(11, Game::SetVariantTable::Find(4, false)->m_Growth);
    EXPECT_EQ(nullptr, Game::SetVariantTable::Find(5, true)) << "kind 1 only is a fielder";
    EXPECT_EQ(21, Game::SetVariantTable::Find(5, false)->m_Growth);

    Game::SetVariantTable* table = Game::SetVariantTable::get_Instance();
    const int before = m_Assets.Requests();
    EXPECT_FALSE(table->EnsureSet(6)) << "the no-data text";
    EXPECT_EQ(before, m_Assets.Requests());
    EXPECT_EQ(5, table->m_Store->m_SetId) << "store unchanged";
    EXPECT_FALSE(table->EnsureSet(7)) << "missing asset";
    EXPECT_EQ(0, table->m_Store->m_SetId);
    EXPECT_EQ(0, table->m_Store->m_Rows->m_Size);
}

TEST_F(SetScopedTablesTest, SlotsAreSortedByGroupThenOrderWithTheExtraValueOptional)
{
    Game::SetSlotRowList* rows = Game::SetSlotTable::GetRows(4);
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(3, rows->m_Size);
    const auto at = [&](int i) { return rows->m_Items->Begin()[i]; };
    EXPECT_EQ(1, at(0)->m_Group);
    EXPECT_EQ(1, at(0)->m_Order);
    EXPECT_EQ(11, at(0)->m_FirstId);
    EXPECT_EQ(12, at(0)->m_SecondId);
    EXPECT_EQ(1, at(0)->m_FirstFlag);
    EXPECT_EQ(7, at(0)->m_Extra);
    EXPECT_EQ(3, at(1)->m_Order);
    EXPECT_EQ(0, at(1)->m_Extra) << "a seven-column row";
    EXPECT_EQ(2, at(2)->m_Group);
    Game::SetSlotTable* table = Game::SetSlotTable::get_Instance();
    EXPECT_EQ("SetSlotTable (set 4, Slots45, 3 rows)", Utf8(table->Describe()));

    const int before = m_Assets.Requests();
    EXPECT_EQ(rows, Game::SetSlotTable::GetRows(5));
    EXPECT_EQ(before, m_Assets.Requests()) << "sets 4 and 5 share Slots45";
    table->Unload();
    EXPECT_EQ("", Utf8(table->m_Store->m_AssetName));
    EXPECT_EQ(0, table->m_Store->m_SetId);
}

TEST_F(SetScopedTablesTest, SlotsLogANonZeroSecondFlagAndCheckColumnZero)
{
    m_Assets.Set("Slots45", "0\t1\t1\t11\t12\t0\t3\n");
    Recorder log;
    ASSERT_NE(nullptr, Game::SetSlotTable::GetRows(4));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(3, Game::SetSlotTable::GetRows(4)->m_Items->Begin()[0]->m_SecondFlag);

    Game::SetSlotTable::get_Instance()->Unload();
    m_Assets.Set("Slots45", "x\t1\t1\t11\t12\t0\t0\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([&] { Game::SetSlotTable::GetRows(4); }));
}

TEST_F(SetScopedTablesTest, VariantAndSlotLoadReadNothing)
{
    const int before = m_Assets.Requests();
    EXPECT_TRUE(Game::SetVariantTable::get_Instance()->Load());
    EXPECT_TRUE(Game::SetSlotTable::get_Instance()->Load());
    EXPECT_EQ(before, m_Assets.Requests());
}
}  // namespace
