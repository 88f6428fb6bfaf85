#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/BoostSlots.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/testing/BoostTableRows.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using namespace Game;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

double g_BoostSlotsNow = 0.0;
int64_t BoostSlotsTestClock()
{
    return static_cast<int64_t>(g_BoostSlotsNow * 10000000.0);
}

void BoostSlotsUnload()
{
    CoachTable::get_Instance()->Unload();
    CoachSkillTable::get_Instance()->Unload();
    AbilityBonusTable::get_Instance()->Unload();
    SlotConditionTable::get_Instance()->Unload();
    TeamTable::get_Instance()->Unload();
    ItemBoostTable::get_Instance()->Unload();
    TimedEffectTable::get_Instance()->Unload();
    ItemTable::get_Instance()->Clear();
}

// Players 7 (a pitcher in pitcher slot 0: condition 3), 8 (a batter first
// in the order: condition 4) and 9 (a batter second: no condition).
// Item 910 (inventory uid 41, 600 s): condition 9 (missing) -> effect 10,
// condition 3 -> effect 11 (3 each), condition 4 -> effect 12 (5 each).
// Item 911 (uid 42, 300 s): condition 4 -> effect 13 (7 each). Item 912
// (uid 43) has no boost row.
// Coach 501 (team 706, which no player's row code names): skill 2 (the
// others') = condition 4, effect 14 (2 each).
class BoostSlotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_BoostSlotsNow = 1000.0;
        ScriptingSetLocalClock(&BoostSlotsTestClock);
        m_Tables.AddCompletePlayer(Desc(7, 1));
        m_Tables.AddCompletePlayer(Desc(8, 2));
        m_Tables.AddCompletePlayer(Desc(9, 3));
        m_Tables.Load();
        BoostSlotsUnload();
        DataTableTesting::ScopedTableAssets m_Assets;
        m_Assets.Set("TeamTable", "706\t7\t61\t41\tA\tH\t1\t1\t0\t0\n");
        m_Assets.Set("CoachTable", "501\t1\t1\t706\tKen\t1\t2\t0\tp\n");
        m_Assets.Set("CoachSkillTable", "501\t2\t-1\t4\t-1\t-1\t-1\t14\n");
        m_Assets.Set("AbilityBonusTable", BoostTesting::AbilityRow(10, 1) + BoostTesting::AbilityRow(11, 3) + BoostTesting::AbilityRow(12, 5) + BoostTesting::AbilityRow(13, 7) + BoostTesting::AbilityRow(14, 2));
        m_Assets.Set("SlotConditionTable", BoostTesting::ConditionRow(3, {14}) + BoostTesting::ConditionRow(4, {0}));
        m_Assets.Set("ItemBoostTable", "910\t9\t10\n910\t3\t11\n910\t4\t12\n911\t4\t13\n");
        m_Assets.Set("TimedEffectTable", "1\t1.5\t10\t20\n2\t2.5\t0\t0\n3\t3.5\t0\t0\n");
        m_Assets.Set("ItemTable", "910\t0\t1\t3\t1\t0\t1\t21\t0\t0\ta\n911\t0\t1\t3\t0\t0\t1\t21\t0\t0\tb\n912\t0\t1\t3\t0\t0\t1\t21\t0\t0\tc\n");
        ASSERT_TRUE(ItemTable::get_Instance()->Load());
        TeamTable::get_Instance()->Load();
        CoachTable::get_Instance()->Load();
        CoachSkillTable::get_Instance()->Load();
        AbilityBonusTable::get_Instance()->Load();
        SlotConditionTable::get_Instance()->Load();
        ASSERT_TRUE(ItemBoostTable::get_Instance()->Load());
        ASSERT_TRUE(TimedEffectTable::get_Instance()->Load());
        Inventory* inventory = Inventory::get_Instance();
        Inventory::s_HasItemRow = nullptr;
        inventory->Init();
        inventory->AddOrUpdate(41, 910, 1, 0, 600, 0);
        inventory->AddOrUpdate(42, 911, 1, 0, 300, 0);
        inventory->AddOrUpdate(43, 912, 1, 0, 300, 0);
        m_Players = ScriptListNew<PlayerRecord*>(0);
        ScriptListAdd(m_Players, Player(7, 0));
        ScriptListAdd(m_Players, Player(8, 0));
        ScriptListAdd(m_Players, Player(9, 1));
    }
    void TearDown() override
    {
        Inventory::get_Instance()->Reset();
        BoostSlotsUnload();
        ScriptingSetLocalClock(nullptr);
    }
    static PlayerRowDesc Desc(int id, int position)
    {
        PlayerRowDesc desc;
        desc.id = id;
        desc.position = position;
        return desc;
    }
    static PlayerRecord* Player(int id, int order)
    {
        PlayerRecord* player = PlayerRecord::CreateById(id);
        player->SetAssignedOrder(order);
        player->RefreshProgress();
        return player;
    }
    // Ability 0 of group g of each player, in list order.
    std::vector<int32_t> Group(int32_t g)
    {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < m_Players->m_Size; ++i)
            values.push_back(ScriptListGet(m_Players, i)->GetGroup(g)->Get(0));
        return values;
    }
    std::vector<double> TimedValues()
    {
        std::vector<double> values;
        for (int32_t i = 0; i < m_Players->m_Size; ++i)
            values.push_back(ScriptListGet(m_Players, i)->get_Progress()->get_State()->get_Rate());
        return values;
    }

    PlayerRecordTables m_Tables;
    ScriptingListOf<PlayerRecord*>* m_Players = nullptr;
};

using Values = std::vector<int32_t>;

TEST_F(BoostSlotsTest, ItemSlotsHaveTheirTypesAndKnowWhetherTheirItemIsStillHeld)
{
    BoostSlots* slots = ScriptNew<BoostSlots>();
    ASSERT_TRUE(slots->HasFirst());
    ASSERT_TRUE(slots->HasSecond());
    EXPECT_EQ(1, slots->m_First->GetSlotType());
    EXPECT_EQ(2, slots->m_Second->GetSlotType());
    EXPECT_EQ(nullptr, slots->GetSlot(3));

    ItemBoostSlot* first = slots->m_First;
    EXPECT_FALSE(first->HasItem());
    first->Assign(41);
    EXPECT_TRUE(first->HasItem());
    EXPECT_EQ(41, first->GetItem()->get_Uid());
    g_BoostSlotsNow += 100.0;
    EXPECT_DOUBLE_EQ(500.0, first->m_Timer->get_TotalSeconds()) << "the timer runs the held item's duration";
    Inventory::get_Instance()->Remove(41);
    EXPECT_FALSE(first->HasItem()) << "the item left the inventory";
    EXPECT_EQ(41, first->GetUid());
    first->Clear();
    EXPECT_EQ(-1, first->GetUid());

    slots->m_Second->Assign(77);  // no such inventory slot
    EXPECT_EQ(77, slots->m_Second->GetUid());
    EXPECT_TRUE(slots->m_Second->m_Timer->IsExpired()) << "no item, no timer";
    EXPECT_FALSE(slots->m_Second->HasItem());
}

TEST_F(BoostSlotsTest, TheGameConstantsOpenTheSlots)
{
    const int32_t saved9 = IntConstantTable::Get(9);
    const int32_t saved8 = IntConstantTable::Get(8);
    struct Case
    {
        int32_t c9, c8;
        bool first, second;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 2, false, true}, Case{-1, 1, false, true}})
    {
        IntConstantTable::Set(9, c.c9);
        IntConstantTable::Set(8, c.c8);
        EXPECT_EQ(c.first, BoostSlots::IsFirstEnabled()) << c.c9;
        EXPECT_EQ(c.second, BoostSlots::IsSecondEnabled()) << c.c8;
    }
    IntConstantTable::Set(9, saved9);
    IntConstantTable::Set(8, saved8);
}

TEST_F(BoostSlotsTest, ApplyTypeLaysTheFirstMatchingPairOnMatchingPlayersOnly)
{
    BoostSlots* slots = ScriptNew<BoostSlots>();
    slots->Assign(1, 41);
    slots->ApplyType(1, m_Players);
    EXPECT_EQ((Values{3, 5, 0}), Group(2)) << "a missing condition is passed over; player 9 matches nothing";

    slots->Assign(2, 42);
    slots->ApplyType(2, m_Players);
    EXPECT_EQ((Values{3, 12, 0}), Group(2)) << "the second slot adds its boost";

    slots->RemoveType(1, m_Players);
    EXPECT_EQ((Values{0, 7, 0}), Group(2)) << "group 2 cleared, the other slot laid again";
    slots->RemoveType(2, m_Players);
    EXPECT_EQ((Values{3, 5, 0}), Group(2));

    slots->RemoveAll(m_Players);
    EXPECT_EQ((Values{0, 0, 0}), Group(2));
    EXPECT_EQ(-1, slots->m_First->GetUid());
    EXPECT_EQ(-1, slots->m_Second->GetUid());
    slots->ApplyBoth(m_Players);
    EXPECT_EQ((Values{0, 0, 0}), Group(2)) << "emptied slots lay nothing";
}

TEST_F(BoostSlotsTest, ApplyTypeDoesNothingWithoutAUsableItem)
{
    struct Case
    {
        const char* name;
        int32_t type;
        int32_t uid;
        bool removeItem;
    };
    const Case cases[] = {
        {"empty slot", 1, 0, false}, {"cleared slot", 1, -1, false}, {"item left", 1, 41, true},
        {"item without a boost row", 2, 43, false}, {"another type", 3, 41, false},
    };
    for (const Case& c : cases)
    {
        if (Inventory::get_Instance()->GetSlot(41) == nullptr)
            Inventory::get_Instance()->AddOrUpdate(41, 910, 1, 0, 600, 0);
        BoostSlots* slots = ScriptNew<BoostSlots>();
        slots->Assign(c.type, c.uid);
        if (c.removeItem)
            Inventory::get_Instance()->Remove(c.uid);
        slots->ApplyType(c.type, m_Players);
        EXPECT_EQ((Values{0, 0, 0}), Group(2)) << c.name;
        slots->ApplyType(1, nullptr);  // no players: nothing
    }
}

TEST_F(BoostSlotsTest, ThePlayerWhoMatchesNoPairKeepsAnEarlierGroupTwoUntilARemove)
{
    ScriptListGet(m_Players, 2)->ApplyGroup(2, AbilityBonusTable::Find(13)->m_Values);
    BoostSlots* slots = ScriptNew<BoostSlots>();
    slots->Assign(1, 41);
    slots->ApplyType(1, m_Players);
    EXPECT_EQ(7, Group(2)[2]);
    slots->RemoveType(2, m_Players);
    EXPECT_EQ(0, Group(2)[2]);
}

TEST_F(BoostSlotsTest, TheStoresRemoveKeepsTheUidsSoApplyingAgainRestoresTheBoosts)
{
    CoachStore* store = ScriptNew<CoachStore>();
    store->Hire(501, 120, m_Players);
    EXPECT_EQ((Values{0, 2, 0}), Group(0)) << "the event boost reaches player 8 (condition 4)";
    store->AssignSlot(1, 41, m_Players);
    store->AssignSlot(2, 42, m_Players);
    EXPECT_EQ((Values{3, 12, 0}), Group(2));
    EXPECT_EQ(41, store->GetItem(1));
    EXPECT_EQ(42, store->GetItem(2));

    store->Reapply(m_Players);
    EXPECT_EQ((Values{0, 0, 0}), Group(0));
    EXPECT_EQ((Values{0, 0, 0}), Group(2));
    EXPECT_EQ(41, store->GetItem(1)) << "the store's remove keeps the uids";
    store->Refresh(m_Players);
    EXPECT_EQ((Values{0, 2, 0}), Group(0));
    EXPECT_EQ((Values{3, 12, 0}), Group(2));

    store->ClearSlot(2, m_Players);
    EXPECT_EQ((Values{3, 5, 0}), Group(2));
    EXPECT_EQ(0, store->GetItem(2));

    store->ResetAll(m_Players);
    EXPECT_EQ((Values{0, 0, 0}), Group(0));
    EXPECT_EQ((Values{0, 0, 0}), Group(2));
    EXPECT_EQ(-1, store->m_Slots->m_First->GetUid());
    EXPECT_EQ(0, store->m_Coach->get_Seconds());
    store->Refresh(m_Players);
    EXPECT_EQ((Values{0, 0, 0}), Group(2)) << "after a reset nothing comes back";
}

TEST_F(BoostSlotsTest, SetItemFillsOrEmptiesTheSlotOfItsKind)
{
    CoachStore* store = ScriptNew<CoachStore>();
    // The login's order: both emptied, then the second slot, then the first.
    store->SetItem(2, 0, m_Players);
    store->SetItem(1, 0, m_Players);
    store->SetItem(2, 42, m_Players);
    store->SetItem(1, 41, m_Players);
    EXPECT_EQ((Values{3, 12, 0}), Group(2));
    store->SetItem(1, 0, m_Players);
    EXPECT_EQ((Values{0, 7, 0}), Group(2));
    EXPECT_EQ(-1, store->m_Slots->m_First->GetUid());
    store->SetItem(3, 41, m_Players);
    EXPECT_EQ((Values{0, 7, 0}), Group(2)) << "other kinds are ignored";
}

TEST_F(BoostSlotsTest, OnlyTheFirstTimedSlotReachesThePlayers)
{
    BoostSlotStore* timed = ScriptNew<BoostSlotStore>();
    EXPECT_TRUE(timed->SetSecond(2, 60));
    EXPECT_TRUE(timed->SetThird(3, 60));
    timed->Apply(m_Players);
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0}), TimedValues()) << "types 2 and 3 never reach the players";
    EXPECT_FLOAT_EQ(2.5f, timed->GetValue2());
    EXPECT_FLOAT_EQ(3.5f, timed->GetValue3());

    EXPECT_FALSE(timed->SetFirst(99, 60)) << "no such effect";
    EXPECT_FALSE(timed->IsSlotRunning(1));
    EXPECT_FLOAT_EQ(0.0f, timed->GetValue1());
    timed->Apply(m_Players);
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0}), TimedValues());

    EXPECT_TRUE(timed->SetFirst(1, 60));
    EXPECT_EQ(10, timed->GetSlot(1)->GetColumnA());
    EXPECT_EQ(20, timed->GetSlot(1)->GetColumnB());
    timed->Apply(m_Players);
    EXPECT_EQ((std::vector<double>{1.5, 1.5, 1.5}), TimedValues());
    timed->Reapply(m_Players);
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0}), TimedValues());

    timed->ResetAll();
    EXPECT_EQ(-1, timed->m_ActiveIndex);
    for (int32_t slot : {1, 2, 3})
        EXPECT_FALSE(timed->GetSlot(slot)->HasRow()) << slot;
}

TEST_F(BoostSlotsTest, ATimedSlotRestartsItsSecondsOnlyWithARow)
{
    BoostSlot* slot = ScriptNew<BoostSlot>();
    EXPECT_TRUE(slot->Set(1, 90));
    g_BoostSlotsNow += 30.0;
    slot->Restart();
    EXPECT_DOUBLE_EQ(90.0, slot->m_Timer->get_TotalSeconds());
    slot->Reset();
    slot->m_Seconds = 90;
    slot->Restart();
    EXPECT_TRUE(slot->m_Timer->IsExpired()) << "no row, no restart";
}
}  // namespace
