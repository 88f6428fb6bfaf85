#include <gtest/gtest.h>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using namespace Game;

StandingRow* LeagueGroupsRow(double rate)
{
    StandingRow* row = ScriptNew<StandingRow>();
    row->m_Rate = rate;
    return row;
}
}  // namespace

TEST(LeagueGroups, ANewMatchStoreHoldsTheLiveAndTheAsyncLadder)
{
    MatchStore* store = ScriptNew<MatchStore>();
    ASSERT_NE(nullptr, store->get_LiveEntry());
    EXPECT_EQ(3, store->get_LiveEntry()->get_Mode());
    EXPECT_EQ(4, store->get_AsyncEntry()->get_Mode());
    EXPECT_EQ(store->get_AsyncEntry(), store->GetEntry(7));
    EXPECT_EQ(4, store->get_AsyncEntry()->m_Pairing->m_Kind);
    LeagueGroupData* data = store->get_LiveEntry()->m_Detail;
    EXPECT_EQ(LeagueGroupData::kSlotCount, ScriptListCount(data->m_Slots));
    EXPECT_EQ(1, data->m_Stage);
    EXPECT_FALSE(data->m_Closed);
    store->get_LiveEntry()->AddSearchCount(2);
    store->get_LiveEntry()->AddSearchCount(3);
    EXPECT_EQ(5, store->get_LiveEntry()->get_SearchCount());
    store->get_LiveEntry()->ResetSearchCount();
    EXPECT_EQ(0, store->get_LiveEntry()->get_SearchCount());
    store->Reset();
    EXPECT_EQ(nullptr, store->GetEntry(3)) << "an emptied store answers no ladder";
}

TEST(LeagueGroups, TheDataClearKeepsSlotsCountsAndSheetsAndEmptiesTheRest)
{
    LeagueGroupData* data = ScriptNew<LeagueGroupData>();
    ScriptListAdd(data->m_PitcherIds, 1);
    ScriptListAdd(data->m_SummaryBatterIds, 2);
    ScriptListAdd(data->m_Standings, ScriptNew<StandingSlot>());
    ScriptListAdd(data->m_Members, ScriptNew<LeagueRecordLine>());
    data->m_Summary->m_Wins = 4;
    data->m_Summary->m_Batting = ScriptNew<BatterStatLine>();
    data->m_Stage = 7;
    data->m_Closed = true;
    data->m_Wins = 2;
    ScriptListGet(data->m_Slots, 3)->m_Row = LeagueGroupsRow(1.0);
    data->Clear();
    EXPECT_EQ(0, ScriptListCount(data->m_PitcherIds));
    EXPECT_EQ(0, ScriptListCount(data->m_SummaryBatterIds));
    EXPECT_EQ(0, ScriptListCount(data->m_Standings));
    EXPECT_EQ(0, ScriptListCount(data->m_Members));
    EXPECT_EQ(0, data->m_Summary->m_Wins);
    EXPECT_EQ(nullptr, data->m_Summary->m_Batting);
    EXPECT_EQ(1, data->m_Stage);
    EXPECT_FALSE(data->m_Closed);
    EXPECT_EQ(2, data->m_Wins);
    EXPECT_NE(nullptr, ScriptListGet(data->m_Slots, 3)->m_Row);
    EXPECT_EQ(nullptr, data->GetOrAddBatter(1, 2, 3)) << "no sheet operations installed: no line";
}

TEST(LeagueGroups, SlotsSortEmptyFirstThenTheLargerRate)
{
    LeagueGroupData* data = ScriptNew<LeagueGroupData>();
    const double rates[] = {0.5, 0.7, 0.6, 0.1, 0.2, 0.3, 0.05, 0.15};
    for (int32_t i = 0; i < 8; ++i)
        ScriptListGet(data->m_Slots, i)->m_Row = LeagueGroupsRow(rates[i]);
    data->SortSlots();
    EXPECT_TRUE(ScriptListGet(data->m_Slots, 0)->IsEmpty());
    EXPECT_TRUE(ScriptListGet(data->m_Slots, 1)->IsEmpty());
    EXPECT_DOUBLE_EQ(0.7, ScriptListGet(data->m_Slots, 2)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.6, ScriptListGet(data->m_Slots, 3)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.5, ScriptListGet(data->m_Slots, 4)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.05, ScriptListGet(data->m_Slots, 9)->m_Row->m_Rate);
}

TEST(LeagueGroups, SlotRecordsGoToTheArrayOfTheirModeAndOnlyInsideIt)
{
    PairedSlotStore* store = ScriptNew<PairedSlotStore>();
    store->m_First = ScriptNewArray<PairedSlot*>(2);
    store->m_Second = ScriptNewArray<PairedSlot*>(1);
    PairedSlot* record = ScriptNew<PairedSlot>();
    EXPECT_EQ(-1, record->m_Second);
    EXPECT_TRUE(store->SetSlot(3, 1, record));
    EXPECT_EQ(record, (*store->m_First)[1]);
    EXPECT_TRUE(store->SetSlot(4, 0, record));
    EXPECT_FALSE(store->SetSlot(4, 1, record));
    EXPECT_FALSE(store->SetSlot(3, -1, record));
    EXPECT_FALSE(store->SetSlot(5, 0, record)) << "other modes are ignored";
}

TEST(LeagueGroups, MatchSidesKeepTheTwoSideValues)
{
    MatchSides* sides = ScriptNew<MatchSides>();
    EXPECT_EQ(0, sides->GetUserSide());
    sides->Set(5, -2);
    EXPECT_EQ(5, sides->GetUserSide());
    EXPECT_EQ(-2, sides->GetOtherSide());
}
