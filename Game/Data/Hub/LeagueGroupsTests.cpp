#include <gtest/gtest.h>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include <cmath>
#include <limits>
#include <vector>
#include "Game/Data/LeagueTierTable.h"
#include "Game/UI/UserInfo.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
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
    store->Clear();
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

namespace
{
// A tier table of two rows for kind 3 (0-99 "Bronze", 100-199 "Silver")
// and one for kind 4, emptied again when the case ends.
struct LeagueGroupsTiers
{
    LeagueGroupsTiers()
    {
        LeagueTierTable* table = LeagueTierTable::get_Instance();
        table->Clear();
        table->AddRow(3, 1, ScriptingStringNew("Bronze"), 0, 99);
        table->AddRow(3, 2, ScriptingStringNew("Silver"), 100, 199);
        table->AddRow(4, 1, ScriptingStringNew("Rookie"), 0, 500);
    }
    ~LeagueGroupsTiers() { LeagueTierTable::get_Instance()->Clear(); }
};

std::string LeagueGroupsText(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : "(null)"; }
}  // namespace

TEST(LeagueGroups, ResetRenewsBothLaddersWhereClearEmptiesTheStore)
{
    MatchStore* store = ScriptNew<MatchStore>();
    EXPECT_EQ(2, store->GetGroupCount());
    EXPECT_EQ(MatchStoreSetup::kInitialMode, store->m_Setup->m_Mode);
    EXPECT_EQ(MatchStoreSetup::kInitialSubMode, store->m_Setup->m_SubMode);
    MatchStoreEntry* live = store->get_LiveEntry();
    LeagueGroupData* oldData = live->m_Detail;
    LeagueTier* oldTier = live->m_Grade;
    live->AddSearchCount(4);
    live->SetFlag(1);
    store->set_Number1(5);
    store->set_Number2(6);
    store->set_Number3(7);
    ScriptListAdd(store->m_Third, static_cast<ScriptingObject*>(ScriptNew<StandingSlot>()));
    store->m_Setup->m_HomeRuns = 3;

    store->Reset();
    ASSERT_EQ(2, store->GetGroupCount());
    EXPECT_EQ(live, store->get_LiveEntry()) << "a ladder keeps its identity";
    EXPECT_NE(oldData, live->m_Detail);
    EXPECT_NE(oldTier, live->m_Grade);
    EXPECT_EQ(3, live->m_Pairing->m_Kind);
    EXPECT_EQ(0, live->get_SearchCount());
    EXPECT_TRUE(live->get_Flag()) << "the flag stays";
    EXPECT_EQ(0, store->get_Number2());
    EXPECT_EQ(5, store->get_Number1());
    EXPECT_EQ(7, store->get_Number3());
    EXPECT_EQ(0, ScriptListCount(store->m_Third));
    EXPECT_EQ(0, store->m_Setup->m_HomeRuns);

    store->set_Number2(6);
    store->Clear();
    EXPECT_EQ(0, store->GetGroupCount());
    EXPECT_EQ(nullptr, store->get_LiveEntry());
    EXPECT_EQ(0, store->get_Number2());
    store->Reset();
    EXPECT_EQ(0, store->GetGroupCount()) << "a reset of an emptied store stays empty";
}

TEST(LeagueGroups, SetTierTakesTheRowOfTheScoreOrKeepsTheNameWithLevelZero)
{
    LeagueGroupsTiers tiers;
    MatchStore* store = ScriptNew<MatchStore>();
    struct Case
    {
        int32_t kind;
        int32_t score;
        int32_t liveLevel;
        const char* liveName;
        int32_t asyncLevel;
        const char* asyncName;
    };
    // Applied in order on one store: a miss keeps the last name.
    const Case cases[] = {
        {3, 150, 2, "Silver", 0, "(null)"},
        {3, 99, 1, "Bronze", 0, "(null)"},
        {3, 1000, 0, "Bronze", 0, "(null)"},
        {4, 10, 0, "Bronze", 1, "Rookie"},
        {4, -5, 0, "Bronze", 0, "Rookie"},
        {7, 100, 0, "Bronze", 0, "Rookie"},
    };
    for (const Case& c : cases)
    {
        store->SetGrade(c.kind, 11, c.score);
        EXPECT_EQ(c.liveLevel, store->get_LiveEntry()->m_Grade->m_Level) << c.kind << "/" << c.score;
        EXPECT_EQ(c.liveName, LeagueGroupsText(store->get_LiveEntry()->m_Grade->m_Name)) << c.kind << "/" << c.score;
        EXPECT_EQ(c.asyncLevel, store->get_AsyncEntry()->m_Grade->m_Level) << c.kind << "/" << c.score;
        EXPECT_EQ(c.asyncName, LeagueGroupsText(store->get_AsyncEntry()->m_Grade->m_Name)) << c.kind << "/" << c.score;
    }
    EXPECT_EQ(-5, store->get_AsyncEntry()->m_Grade->m_Score) << "kind 7 changed nothing";
    EXPECT_EQ(nullptr, store->get_LiveEntry()->SetGrade(1, 5000));
    EXPECT_EQ(1, store->get_LiveEntry()->SetGrade(1, 5)->m_Level);
    EXPECT_EQ(1, store->get_LiveEntry()->GetTierRowId());
    store->get_LiveEntry()->SetGrade(1, 5000);
    EXPECT_EQ(-1, store->get_LiveEntry()->GetTierRowId());
    EXPECT_TRUE(store->get_LiveEntry()->IsKindA());
    EXPECT_FALSE(store->get_AsyncEntry()->IsKindA());

    LeagueTier* tier = ScriptNew<LeagueTier>();
    tier->m_Score = 120;
    tier->m_Level = 9;
    EXPECT_EQ(2, tier->RefreshName(3));
    EXPECT_EQ("Silver", LeagueGroupsText(tier->m_Name));
    EXPECT_EQ(9, tier->m_Level) << "the stored level is not written";
    EXPECT_EQ(0, tier->RefreshName(4 + 1));
    EXPECT_EQ("Silver", LeagueGroupsText(tier->m_Name));
}

TEST(LeagueGroups, WinRatesAndMemberSums)
{
    struct Case
    {
        int32_t wins, b, c;
        float rate;
    };
    for (const Case& k : {Case{3, 1, 0, 0.75f}, Case{0, 3, 1, 0.0f}, Case{-1, 3, 1, 0.0f}, Case{2, -2, 0, 0.0f}, Case{1, 1, 2, 0.25f}})
    {
        LeagueGroupData* data = ScriptNew<LeagueGroupData>();
        data->m_Wins = k.wins;
        data->m_ResultB = k.b;
        data->m_ResultC = k.c;
        EXPECT_FLOAT_EQ(k.rate, data->GetWinRate()) << k.wins << "," << k.b << "," << k.c;
        LeagueRecordLine* line = ScriptNew<LeagueRecordLine>();
        line->m_Wins = k.wins;
        line->m_ResultB = k.b;
        line->m_ResultC = k.c;
        EXPECT_FLOAT_EQ(k.rate, line->GetWinRate());
        EXPECT_EQ(k.wins + k.b + k.c, line->GetGamesPlayed());
    }
    LeagueGroupData* data = ScriptNew<LeagueGroupData>();
    EXPECT_EQ(0, data->SumMemberWins());
    for (int32_t i = 1; i <= 3; ++i)
    {
        LeagueRecordLine* line = ScriptNew<LeagueRecordLine>();
        line->m_Wins = i;
        line->m_ResultB = 10 * i;
        line->m_ResultC = 100 * i;
        ScriptListAdd(data->m_Members, line);
    }
    EXPECT_EQ(6, data->SumMemberWins());
    EXPECT_EQ(60, data->SumMemberResultB());
    EXPECT_EQ(600, data->SumMemberResultC());
}

// The sort needs one consistent order: empty slots first, then the larger
// rate, a rate that is not a number last. The comparison must be
// antisymmetric and transitive on any mix.
TEST(LeagueGroups, TheStandingComparisonIsOneOrderWithEmptySlotsFirstAndNaNLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<StandingSlot*> slots;
    for (double rate : {0.5, nan, 0.7, -1.0, nan, 0.5, 0.0})
    {
        StandingSlot* slot = ScriptNew<StandingSlot>();
        slot->m_Row = LeagueGroupsRow(rate);
        slots.push_back(slot);
    }
    slots.push_back(ScriptNew<StandingSlot>());
    slots.push_back(ScriptNew<StandingSlot>());
    for (StandingSlot* a : slots)
        for (StandingSlot* b : slots)
        {
            EXPECT_EQ(StandingSlot::Compare(a, b), -StandingSlot::Compare(b, a));
            for (StandingSlot* c : slots)
            {
                if (StandingSlot::Compare(a, b) <= 0 && StandingSlot::Compare(b, c) <= 0)
                {
                    EXPECT_LE(StandingSlot::Compare(a, c), 0);
                }
            }
        }

    LeagueGroupData* data = ScriptNew<LeagueGroupData>();
    const double rates[] = {0.5, nan, 0.7, 0.6, nan, 0.1, 0.2, 0.3, 0.05, 0.15};
    for (int32_t i = 0; i < 10; ++i)
        ScriptListGet(data->m_Slots, i)->m_Row = LeagueGroupsRow(rates[i]);
    ScriptListGet(data->m_Slots, 9)->m_Row = nullptr;
    data->SortSlots();
    EXPECT_TRUE(ScriptListGet(data->m_Slots, 0)->IsEmpty());
    EXPECT_DOUBLE_EQ(0.7, ScriptListGet(data->m_Slots, 1)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.6, ScriptListGet(data->m_Slots, 2)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.5, ScriptListGet(data->m_Slots, 3)->m_Row->m_Rate);
    EXPECT_DOUBLE_EQ(0.05, ScriptListGet(data->m_Slots, 7)->m_Row->m_Rate);
    EXPECT_TRUE(std::isnan(ScriptListGet(data->m_Slots, 8)->m_Row->m_Rate));
    EXPECT_TRUE(std::isnan(ScriptListGet(data->m_Slots, 9)->m_Row->m_Rate));
}

TEST(LeagueGroups, TeamsOrderBySmallerTierValueThenLargerTeamId)
{
    auto team = [](int32_t value, int32_t id) {
        LeagueTeam* t = ScriptNew<LeagueTeam>();
        t->m_Tier->m_Value = value;
        t->m_TeamId = id;
        return t;
    };
    struct Case
    {
        int32_t aValue, aId, bValue, bId, expected;
    };
    for (const Case& c : {Case{1, 5, 2, 9, -1}, Case{2, 5, 1, 9, 1}, Case{3, 9, 3, 5, -1}, Case{3, 5, 3, 9, 1}, Case{3, 5, 3, 5, 0}})
        EXPECT_EQ(c.expected, LeagueTeam::Compare(team(c.aValue, c.aId), team(c.bValue, c.bId))) << c.aValue << "/" << c.aId << " vs " << c.bValue << "/" << c.bId;
}

TEST(LeagueGroups, SlotRowsStandingsAndTheOwnSide)
{
    MatchStore* store = ScriptNew<MatchStore>();
    MatchStoreEntry* entry = store->GetGroupCount() > 0 ? store->get_LiveEntry() : nullptr;
    ASSERT_NE(nullptr, entry);
    StandingRow* row = StandingRow::New(12, 34, ScriptingStringNew("Owls"), 1, 2, 3, 4, 0.25, 1);
    EXPECT_EQ(12, row->m_Team->m_TeamId);
    EXPECT_EQ(34, row->m_Team->m_Value);
    EXPECT_NE(nullptr, row->m_Team->m_Tier) << "a team always has its tier";
    EXPECT_EQ(4, row->m_Value4);
    EXPECT_TRUE(row->m_IsUser);
    EXPECT_FALSE(StandingRow::New(12, 34, nullptr, 1, 2, 3, 4, 0.25, 2)->m_IsUser);
    StandingSlot* slot = entry->SetSlotRow(9, row);
    EXPECT_EQ(row, slot->m_Row);
    EXPECT_EQ(row, entry->SetSlotRow(9, nullptr)->m_Row) << "a null row leaves the slot";
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { entry->SetSlotRow(10, row); }).find("OutOfRange"));
    EXPECT_EQ(LeagueGroupData::kSlotCount, ScriptListCount(entry->m_Detail->m_Slots));

    entry->AddStanding(slot);
    entry->AddStanding(ScriptNew<StandingSlot>());
    entry->SortStandings();
    EXPECT_TRUE(ScriptListGet(entry->m_Detail->m_Standings, 0)->IsEmpty());
    entry->ClearStandings();
    EXPECT_EQ(0, ScriptListCount(entry->m_Detail->m_Standings));

    UserInfo::get_Instance()->set_MyTeamId(12);
    LeagueGroupMatch* match = entry->m_Pairing;
    EXPECT_FALSE(match->IsOwnSide()) << "no teams";
    match->m_Away = row->m_Team;
    EXPECT_FALSE(match->IsOwnSide()) << "no home team";
    match->m_Home = ScriptNew<LeagueTeam>();
    EXPECT_TRUE(match->IsOwnSide());
    UserInfo::get_Instance()->set_MyTeamId(13);
    EXPECT_FALSE(match->IsOwnSide());
    UserInfo::get_Instance()->set_MyTeamId(0);
}
