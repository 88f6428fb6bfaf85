#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <set>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ConstantListTables.h"
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/BoostSlots.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/MarketListing.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Hub/StageProgressTable.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/LeagueOpponentTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/SeasonEntryTable.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Season/SeasonState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using namespace Game;

double g_HubStoresTestNow = 0.0;
int64_t HubStoresTestClock()
{
    return static_cast<int64_t>(g_HubStoresTestNow * 10000000.0);
}

class HubStoresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_HubStoresTestNow = 500.0;
        ScriptingSetLocalClock(&HubStoresTestClock);
        HubSlotTable::get_Instance()->Unload();
        m_SavedPairs = IntConstantTable::Get(PairedSlotStore::kLengthSlot);
    }
    void TearDown() override
    {
        ScriptingSetLocalClock(nullptr);
        HubSlotTable::get_Instance()->Unload();
        IntConstantTable::Set(PairedSlotStore::kLengthSlot, m_SavedPairs);
    }
    DataTableTesting::ScopedTableAssets m_Assets;
    int32_t m_SavedPairs = 0;
};

TEST_F(HubStoresTest, PlainStoresStartInTheirFirstState)
{
    MatchStore* match = ScriptNew<MatchStore>();
    ASSERT_EQ(2, match->m_Entries->m_Size);
    EXPECT_EQ(3, ScriptListGet(match->m_Entries, 0)->m_Number);
    EXPECT_EQ(4, ScriptListGet(match->m_Entries, 1)->m_Number);
    EXPECT_EQ(2, match->m_Setup->m_Mode);
    EXPECT_EQ(10, match->m_Setup->m_SubMode);

    FlagListStore* flags = ScriptNew<FlagListStore>();
    EXPECT_EQ(10, flags->m_Number);
    EXPECT_EQ(0, flags->m_Entries->m_Size);
    EXPECT_FALSE(flags->m_HasValue);
    EXPECT_FALSE(flags->m_Flag);
    flags->SetValue(3);
    EXPECT_TRUE(flags->m_HasValue);
    flags->SetValue(0);
    EXPECT_FALSE(flags->m_HasValue) << "the flag tells whether the value is above zero";

    ModeRecordStore* modes = ScriptNew<ModeRecordStore>();
    EXPECT_EQ(2, modes->m_Record->m_A);
    EXPECT_EQ(4, modes->m_Record->m_B);
    EXPECT_EQ(2, modes->m_Entries->Length());

    EXPECT_EQ(0, ScriptNew<KeyedRecordStore>()->m_Records->get_Count());
    KeyedRecordStore* counters = ScriptNew<KeyedRecordStore>();
    EXPECT_EQ(0, counters->get_CountA() + counters->get_CountB() + counters->get_CountC());
    ASSERT_NE(nullptr, counters->get_Entries()) << "made empty by the constructor";
    ScriptingListOf<NamedSlot*>* entries0 = counters->get_Entries()->GetList(0);
    EXPECT_TRUE(entries0 == nullptr || entries0->m_Size == 0);
    counters->Set(16, 20, 24);
    EXPECT_EQ((std::vector<int32_t>{16, 20, 24}), (std::vector<int32_t>{counters->get_CountA(), counters->get_CountB(), counters->get_CountC()}));

    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    EXPECT_EQ(nullptr, seasons->get_Season());
    seasons->Init();
    EXPECT_NE(nullptr, seasons->get_Season());
    EXPECT_NE(nullptr, seasons->m_Settings);
    EXPECT_NE(nullptr, seasons->m_Third);
    EXPECT_FALSE(seasons->get_HasEntry());
}

TEST_F(HubStoresTest, MatchStoreClearEmptiesItsEntriesAndRestoresTheDescription)
{
    MatchStore* match = ScriptNew<MatchStore>();
    match->m_Setup->m_Mode = 7;
    match->m_Setup->m_SubMode = 1;
    match->m_Value = 9;
    ScriptListAdd(match->m_Third, static_cast<ScriptingObject*>(ScriptNew<ModeRecord>()));
    match->Clear();
    EXPECT_EQ(0, match->m_Entries->m_Size);
    EXPECT_EQ(2, match->m_Setup->m_Mode);
    EXPECT_EQ(10, match->m_Setup->m_SubMode);
    EXPECT_EQ(0, match->m_Third->m_Size);
    EXPECT_EQ(0, match->m_Value);
}

TEST_F(HubStoresTest, BoostSlotsRunForTheirSecondsAndResetToNoActiveSlot)
{
    // A timed effect runs only when its table has it.
    m_Assets.Set("TimedEffectTable", "5\t1.5\t0\t0\n6\t1.2\t0\t0\n7\t2\t0\t0\n8\t3\t0\t0\n");
    ASSERT_TRUE(Game::TimedEffectTable::get_Instance()->Load());
    BoostSlotStore* boosts = ScriptNew<BoostSlotStore>();
    EXPECT_EQ(-1, boosts->m_ActiveIndex);
    for (int32_t slot : {1, 2, 3})
    {
        EXPECT_FALSE(boosts->IsSlotRunning(slot)) << slot;
        EXPECT_EQ(0.0, boosts->GetRemaining(slot)) << slot;
    }
    boosts->Set(1, 5, 60);
    boosts->Set(2, 6, 30);
    boosts->Set(3, 7, 90);
    boosts->Set(4, 8, 90);  // no such slot
    boosts->Set(0, 8, 90);
    EXPECT_TRUE(boosts->IsSlotRunning(2));
    EXPECT_FALSE(boosts->IsSlotRunning(4));
    g_HubStoresTestNow += 20.0;
    EXPECT_DOUBLE_EQ(40.0, boosts->GetRemaining(1));
    EXPECT_DOUBLE_EQ(10.0, boosts->GetRemaining(2));
    EXPECT_EQ(0.0, boosts->GetRemaining(4));

    boosts->ClearSlot2();
    EXPECT_FALSE(boosts->IsSlotRunning(2));
    EXPECT_EQ(0, boosts->GetSlot(2)->m_Value);
    EXPECT_TRUE(boosts->IsSlotRunning(3)) << "clearing slot 2 leaves slot 3";
    boosts->ClearSlot3();
    EXPECT_FALSE(boosts->IsSlotRunning(3));

    boosts->RestartSlot1();
    EXPECT_FALSE(boosts->IsSlotRunning(1));
    EXPECT_EQ(5, boosts->GetSlot(1)->m_Value) << "a restart at 0 keeps the value";

    boosts->Set(1, 5, 60);
    boosts->m_ActiveIndex = 1;
    boosts->ResetAll();
    EXPECT_EQ(-1, boosts->m_ActiveIndex);
    EXPECT_EQ(0, boosts->GetSlot(1)->m_Value);
    EXPECT_FALSE(boosts->IsSlotRunning(1));
    Game::TimedEffectTable::get_Instance()->Unload();
}

TEST_F(HubStoresTest, CoachStoreHoldsTheHiredCoachAndItsItemValuesUntilCleared)
{
    m_Assets.Set("CoachTable", "501\t1207\t1\t706\tKen\t1\t2\t0\tp\n");
    m_Assets.Set("CoachSkillTable", "");
    ASSERT_TRUE(CoachTable::get_Instance()->Load());
    CoachSkillTable::get_Instance()->Load();

    CoachStore* coach = ScriptNew<CoachStore>();
    EXPECT_FALSE(coach->m_Coach->HasCoach());
    EXPECT_TRUE(coach->m_Coach->get_Timer()->IsExpired());
    coach->Hire(777, 120, nullptr);
    EXPECT_FALSE(coach->m_Coach->HasCoach()) << "a coach the table lacks is not held";
    coach->Hire(501, 120, nullptr);
    EXPECT_EQ(CoachTable::Get(501), coach->m_Coach->get_Coach());
    EXPECT_FALSE(coach->m_Coach->get_Timer()->IsExpired());
    coach->SetItem(1, 7, nullptr);
    coach->SetItem(2, 8, nullptr);
    coach->SetItem(3, 9, nullptr);
    EXPECT_EQ(7, coach->GetItem(1));
    EXPECT_EQ(8, coach->GetItem(2));
    EXPECT_EQ(0, coach->GetItem(3));
    coach->ClearCoach(nullptr);
    EXPECT_FALSE(coach->m_Coach->HasCoach());
    EXPECT_TRUE(coach->m_Coach->get_Timer()->IsExpired());
    EXPECT_EQ(7, coach->GetItem(1)) << "clearing the coach keeps the items";
    coach->Hire(501, 120, nullptr);
    coach->ResetAll(nullptr);
    EXPECT_FALSE(coach->m_Coach->HasCoach());
    EXPECT_EQ(0, coach->GetItem(1));
    EXPECT_EQ(0, coach->GetItem(2));

    CoachTable::get_Instance()->Unload();
    CoachSkillTable::get_Instance()->Unload();
}

TEST_F(HubStoresTest, HubSlotsFollowTheTableKeysOneToItsRowCount)
{
    // Three rows: keys 1, 3 and 5. Key 2 is missing, key 5 lies above the
    // count and is never placed.
    m_Assets.Set("HubSlotTable", "70\t1\t25\t0\t1\n71\t3\t30\t0\t0\n72\t5\t35\t0\t1\n");
    ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
    HubSlotStore* hub = ScriptNew<HubSlotStore>();
    ASSERT_EQ(3, hub->m_Slots->Length());
    HubSlot* first = hub->Get(1);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->m_Open);
    EXPECT_EQ(HubSlotTable::Get(1), first->m_Row);
    EXPECT_EQ(10, first->m_Number);
    EXPECT_EQ(nullptr, first->m_Ref);
    EXPECT_EQ(nullptr, hub->Get(2)) << "a missing key leaves its entry empty";
    ASSERT_NE(nullptr, hub->Get(3));
    EXPECT_FALSE(hub->Get(3)->m_Open);
    EXPECT_EQ(nullptr, hub->Get(4));
    EXPECT_EQ(nullptr, hub->Get(0));

    hub->Set(3, 4, 5, ScriptingStringNew("x"), true);
    EXPECT_EQ(4, hub->Get(3)->m_ValueA);
    EXPECT_EQ(5, hub->Get(3)->m_ValueB);
    EXPECT_TRUE(hub->Get(3)->m_Flag);
    hub->Set(2, 4, 5, nullptr, true);  // empty entry: nothing
    hub->Mark(6);
    EXPECT_EQ(6, hub->m_Mark);
}

TEST_F(HubStoresTest, ScoutOffersAreFoundByTheirRowsSlotNumber)
{
    // Keys 1, 3 and 5 (5 never placed): the offer of slot 3 is entry 3.
    m_Assets.Set("HubSlotTable", "70\t1\t25\t0\t1\n71\t3\t30\t0\t0\n72\t5\t35\t0\t1\n");
    ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
    HubSlotStore* offers = ScriptNew<HubSlotStore>();
    EXPECT_EQ(offers->Get(3), offers->Find(3));
    EXPECT_EQ(nullptr, offers->Find(5)) << "a row above the count has no entry";
    EXPECT_EQ(nullptr, offers->Find(2));

    offers->Assign(3, 999, 7, 5000000000LL, true);
    HubSlot* offer = offers->Find(3);
    EXPECT_TRUE(offer->m_Open);
    EXPECT_TRUE(offer->m_Flag);
    EXPECT_EQ(7, offer->m_Number);
    EXPECT_EQ(5000000000LL, offer->m_Amount);
    EXPECT_EQ(nullptr, offer->get_Player()) << "no player row: the offer is filled without a player";
    EXPECT_EQ(nullptr, offers->Assign(2, 1, 1, 1, false));
    EXPECT_EQ(nullptr, offers->MarkTaken(5));

    offers->ClearAll();
    EXPECT_FALSE(offers->Find(1)->m_Open);
    EXPECT_FALSE(offer->m_Open);
    EXPECT_EQ(7, offer->m_Number) << "clearing unfills; the value stays";
    EXPECT_EQ(offer, offers->MarkTaken(3));

    offers->StartTimer(90);
    EXPECT_EQ(90.0, offers->m_Timer->get_TotalSeconds());
}

TEST_F(HubStoresTest, ThePoolResetKeepsItsFlag)
{
    FlagListStore* pool = ScriptNew<FlagListStore>();
    pool->SetPoints(40, true);
    pool->set_Second(6);
    pool->m_Number = 3;
    pool->m_Locked = 1;
    pool->m_Extra = 2;
    ScriptListAdd(pool->m_Entries, static_cast<ScriptingObject*>(pool));
    EXPECT_TRUE(pool->m_HasValue);
    pool->Reset();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 10, 0, 0, 0}),
              (std::vector<int32_t>{pool->m_Value, pool->m_HasValue, pool->m_Second, pool->m_Number, pool->m_Locked, pool->m_Extra, pool->m_Entries->m_Size}));
    EXPECT_TRUE(pool->m_Flag);
    pool->SetPoints(-3, false);
    EXPECT_FALSE(pool->m_HasValue);
    EXPECT_FALSE(pool->m_Flag);
}

TEST_F(HubStoresTest, TheMarketStoreKeepsItsBoundsAndClearsItsPages)
{
    const int32_t savedWish = IntConstantTable::Get(ListingWatch::kCapacitySlot);
    const int32_t savedOwn = IntConstantTable::Get(ListingShortlist::kCapacitySlot);
    IntConstantTable::Set(ListingWatch::kCapacitySlot, 2);
    IntConstantTable::Set(ListingShortlist::kCapacitySlot, 1);
    ListingStore* market = ScriptNew<ListingStore>();
    ListingPage* page = market->get_Page();
    ListingWatch* watch = market->get_Watch();
    ListingShortlist* own = market->get_Shortlist();
    EXPECT_EQ(page->m_Listings, market->m_PageEntries) << "the store's lists are its sub-stores' own";
    EXPECT_EQ(own->m_Listings, market->m_OwnListings);
    EXPECT_EQ(watch->m_WatchedIds, market->m_InterestIds);
    EXPECT_EQ((std::vector<int32_t>{1, 1, 0, 0, 0, 1, 1}),
              (std::vector<int32_t>{page->m_Page, page->m_PageCount, page->m_Option1, page->m_Option2, page->m_Loaded, watch->m_Page, watch->m_PageCount}));
    EXPECT_TRUE(page->IsFirstPage());
    EXPECT_TRUE(page->IsLastPage());

    watch->RemoveWatched(5);
    EXPECT_TRUE(watch->HasNoWatched()) << "removing from an empty list does nothing";
    EXPECT_TRUE(watch->AddWatched(5));
    EXPECT_TRUE(watch->AddWatched(6));
    EXPECT_TRUE(watch->IsFull());
    EXPECT_FALSE(watch->AddWatched(7)) << "constant 14 ids at most";
    watch->RemoveWatched(5);
    EXPECT_FALSE(watch->IsWatched(5));
    EXPECT_TRUE(watch->IsWatched(6));

    MarketListing* a = ScriptNew<MarketListing>();
    a->m_ListingId = 11;
    MarketListing* b = ScriptNew<MarketListing>();
    b->m_ListingId = 12;
    EXPECT_EQ(1, own->GetFree());
    EXPECT_TRUE(own->Add(a));
    EXPECT_FALSE(own->Add(b)) << "constant 15 listings at most";
    EXPECT_EQ(0, own->CountWithPlayer());
    own->Remove(12);
    EXPECT_EQ(1, ScriptListCount(market->m_OwnListings));
    own->Remove(11);
    EXPECT_EQ(0, ScriptListCount(market->m_OwnListings));

    page->Add(a);
    page->m_Page = 3;
    page->m_PageCount = 4;
    page->m_Option1 = 5;
    page->m_Loaded = true;
    EXPECT_FALSE(page->IsFirstPage());
    EXPECT_FALSE(page->IsLastPage());
    EXPECT_TRUE(page->HasOption1());
    market->get_List()->Add(b);
    market->get_List()->m_Value = 3;
    watch->AddListing(a);
    watch->m_Page = 2;
    market->Reset();
    EXPECT_EQ((std::vector<int32_t>{1, 1, 0, 0, 0, 0}),
              (std::vector<int32_t>{page->m_Page, page->m_PageCount, page->m_Option1, page->m_Option2, page->m_Loaded, ScriptListCount(page->m_Listings)}));
    EXPECT_EQ(0, ScriptListCount(market->get_List()->m_Listings));
    EXPECT_EQ(0, market->get_List()->m_Value);
    EXPECT_TRUE(watch->HasNoListings());
    EXPECT_TRUE(watch->HasNoWatched());
    EXPECT_EQ(1, watch->m_Page);
    EXPECT_EQ(page->m_Listings, market->m_PageEntries) << "the same lists after a reset";
    IntConstantTable::Set(ListingWatch::kCapacitySlot, savedWish);
    IntConstantTable::Set(ListingShortlist::kCapacitySlot, savedOwn);
}

TEST_F(HubStoresTest, AnEmptyHubSlotTableMakesNoSlots)
{
    EXPECT_EQ(0, ScriptNew<HubSlotStore>()->m_Slots->Length());
}

TEST_F(HubStoresTest, PairedSlotsAreTwoArraysAsLongAsConstant31WithSecondNumbersMinusOne)
{
    IntConstantTable::Set(PairedSlotStore::kLengthSlot, 4);
    PairedSlotStore* pairs = ScriptNew<PairedSlotStore>();
    ASSERT_EQ(4, pairs->m_First->Length());
    ASSERT_EQ(4, pairs->m_Second->Length());
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(-1, (*pairs->m_First)[i]->m_Second);
        EXPECT_EQ(-1, (*pairs->m_Second)[i]->m_Second);
        EXPECT_NE((*pairs->m_First)[i], (*pairs->m_Second)[i]);
    }
    IntConstantTable::Set(PairedSlotStore::kLengthSlot, -3);
    EXPECT_EQ(0, ScriptNew<PairedSlotStore>()->m_First->Length()) << "a negative constant gives empty arrays";
}
PairedSlot* HubStoresGame(int32_t number, int32_t result)
{
    PairedSlot* game = ScriptNew<PairedSlot>();
    game->m_First = number;
    game->m_Second = result;
    return game;
}

TEST_F(HubStoresTest, TheScheduleCountsItsLastGameAndResultsPerKind)
{
    IntConstantTable::Set(PairedSlotStore::kLengthSlot, 4);
    PairedSlotStore* schedule = ScriptNew<PairedSlotStore>();
    EXPECT_EQ(0, schedule->GetLastGameNumber(3)) << "fresh records carry no game number";
    EXPECT_TRUE(schedule->HasMoreGames(3));

    EXPECT_FALSE(schedule->SetSlot(5, 0, HubStoresGame(1, 0))) << "kind 5 keeps no games";
    EXPECT_FALSE(schedule->SetSlot(3, 4, HubStoresGame(5, 0))) << "index past the array";
    EXPECT_TRUE(schedule->SetSlot(3, 0, HubStoresGame(1, 0)));
    EXPECT_TRUE(schedule->SetSlot(3, 2, HubStoresGame(3, 2)));
    EXPECT_TRUE(schedule->SetSlot(3, 1, nullptr));
    EXPECT_TRUE(schedule->SetSlot(4, 3, HubStoresGame(4, 1)));
    EXPECT_TRUE(schedule->SetSlot(4, 0, HubStoresGame(1, 1)));

    struct Case
    {
        int32_t kind;
        int32_t last;
        bool more;
        int32_t counts[3];
    };
    const Case cases[] = {
        {3, 3, true, {1, 0, 1}},   // the empty element is skipped, -1 is counted nowhere
        {4, 4, false, {0, 2, 0}},  // the last game reached: no more games
        {7, 4, false, {0, 2, 0}},  // any other kind reads the kind-4 games
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.last, schedule->GetLastGameNumber(c.kind)) << c.kind;
        EXPECT_EQ(c.more, schedule->HasMoreGames(c.kind)) << c.kind;
        int32_t counts[3] = {-5, -5, -5};
        schedule->CountResults(c.kind, counts[0], counts[1], counts[2]);
        EXPECT_EQ((std::vector<int32_t>(c.counts, c.counts + 3)), (std::vector<int32_t>(counts, counts + 3))) << c.kind;
    }
}

TEST_F(HubStoresTest, AssignmentSlotsReadTheirRowAndTakeAPlayerByKey)
{
    m_Assets.Set("HubSlotTable", "70\t1\t25\t8\t1\n71\t2\t30\t0\t0\n");
    ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
    HubSlot* bare = ScriptNew<HubSlot>();
    EXPECT_EQ(10, bare->m_Number);
    EXPECT_EQ(10, bare->GetRowValueA()) << "without a row";
    EXPECT_EQ(0, bare->GetRowValueB());
    EXPECT_EQ(0, bare->GetKey());
    EXPECT_FALSE(bare->HasPlayer());

    HubSlotStore* slots = ScriptNew<HubSlotStore>();
    HubSlot* first = slots->Find(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(25, first->GetRowValueA());
    EXPECT_EQ(8, first->GetRowValueB());
    EXPECT_TRUE(slots->IsActive(1)) << "the row starts it active";
    EXPECT_FALSE(slots->IsActive(2));
    EXPECT_FALSE(slots->IsActive(9)) << "no slot carries the key";

    first->Assign(77, true);
    EXPECT_TRUE(first->m_Open);
    EXPECT_TRUE(first->m_Flag);
    first->ClearPlayer();
    EXPECT_FALSE(first->m_Open);
    EXPECT_FALSE(first->HasPlayer());
    first->MarkDone();
    EXPECT_TRUE(first->m_Flag);

    // A key no slot carries changes nothing.
    const bool before = slots->Find(2)->m_Flag;
    EXPECT_EQ(nullptr, slots->MarkTaken(5));
    EXPECT_EQ(nullptr, slots->Assign(5, 77, 1, 1, true));
    EXPECT_EQ(before, slots->Find(2)->m_Flag);
    EXPECT_FALSE(slots->Find(2)->m_Open);
    EXPECT_FALSE(slots->Find(1)->m_Open);
}

PlayerRecord* HubStoresPick(int32_t instanceId, int32_t playerId)
{
    PlayerRecord* player = ScriptNew<PlayerRecord>();
    player->set_InstanceId(instanceId);
    player->m_Row = ScriptNew<PlayerRow>();
    player->m_Row->m_Id = playerId;
    return player;
}

std::vector<int32_t> HubStoresPickIds(FlagListStore* picks)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < ScriptListCount(picks->m_Entries); ++i)
        ids.push_back(static_cast<PlayerRecord*>(ScriptListGet(picks->m_Entries, i))->get_InstanceId());
    return ids;
}

TEST_F(HubStoresTest, ThePickRemovesAnInstanceButNotTheOneThatMovedIntoItsPlace)
{
    struct Case
    {
        std::vector<int32_t> instances;
        int32_t removed;
        std::vector<int32_t> left;
    };
    const Case cases[] = {
        {{5, 5, 6}, 5, {5, 6}},        // twice in a row: only the first goes
        {{5, 6, 5}, 5, {6}},           // apart: both go
        {{5, 6}, 0, {5, 6}},           // 0 and below remove nothing
        {{-1, 6}, -1, {-1, 6}},
        {{5, 6}, 9, {5, 6}},
    };
    for (const Case& c : cases)
    {
        FlagListStore* picks = ScriptNew<FlagListStore>();
        for (int32_t id : c.instances)
            picks->Add(HubStoresPick(id, 100));
        picks->Add(nullptr);
        picks->RemoveByInstanceId(c.removed);
        EXPECT_EQ(c.left, HubStoresPickIds(picks)) << c.removed;
        EXPECT_EQ(c.left.size() > 2, picks->HasMoreThanTwo());
    }
    FlagListStore* picks = ScriptNew<FlagListStore>();
    picks->Add(HubStoresPick(4, 100));
    EXPECT_TRUE(picks->Contains(4));
    EXPECT_FALSE(picks->Contains(5));
}

TEST_F(HubStoresTest, AllSamePlayerNeedsThreePicksOfOneIdUnlocked)
{
    struct Case
    {
        std::vector<int32_t> playerIds;
        int32_t locked;
        bool same;
    };
    const Case cases[] = {
        {{7, 7}, 0, false},
        {{7, 7, 7}, 0, true},
        {{7, 7, 7}, 1, false},
        {{7, 7, 8}, 0, false},
        {{8, 7, 7, 7}, 0, false},
        {{7, 7, 7, 7}, 0, true},
    };
    for (const Case& c : cases)
    {
        FlagListStore* picks = ScriptNew<FlagListStore>();
        int32_t instance = 1;
        for (int32_t id : c.playerIds)
            picks->Add(HubStoresPick(instance++, id));
        picks->m_Locked = c.locked;
        EXPECT_EQ(c.same, picks->AllSamePlayer()) << c.playerIds.size() << " locked " << c.locked;
    }
}

TEST_F(HubStoresTest, ThePickChoosesItsNumberAndIsReadyByTargetOrCount)
{
    const int32_t saved3 = IntConstantTable::Get(3);
    const int32_t saved4 = IntConstantTable::Get(4);
    struct Case
    {
        int32_t constant;
        int32_t number;
        int32_t choice;
    };
    const Case cases[] = {{1, 10, 1}, {0, 1, 1}, {2, 10, 10}, {0, 10, 0}, {5, 7, 7}};
    FlagListStore* picks = ScriptNew<FlagListStore>();
    for (const Case& c : cases)
    {
        IntConstantTable::Set(3, c.constant);
        picks->m_Number = c.number;
        EXPECT_EQ(c.choice, picks->GetValueBChoice()) << c.constant << " " << c.number;
    }
    IntConstantTable::Set(4, 6);
    picks->m_Extra = 3;
    EXPECT_EQ(9, picks->GetValueCTotal());

    picks->Reset();
    EXPECT_FALSE(picks->IsReady()) << "no target, no picks";
    for (int32_t i = 1; i <= 3; ++i)
        picks->Add(HubStoresPick(i, 1));
    EXPECT_TRUE(picks->IsReady()) << "three picks";
    picks->SetPoints(5, false);
    EXPECT_TRUE(picks->IsReady());
    picks->Reset();
    picks->SetPoints(4, true);
    EXPECT_TRUE(picks->IsReady()) << "a target needs no picks";
    picks->SetPoints(0, true);
    picks->Add(HubStoresPick(1, 1));
    EXPECT_FALSE(picks->IsReady());
    IntConstantTable::Set(3, saved3);
    IntConstantTable::Set(4, saved4);
}
// The engine's integer range, scripted: each draw answers the next queued
// offset above the lower bound and records its bounds.
std::vector<int32_t> g_HubStoresDraws;
std::vector<std::pair<int32_t, int32_t>> g_HubStoresDrawBounds;
// With no offset queued, a seeded generator (when a test sets one) draws
// inside the bounds as the engine does.
std::mt19937* g_HubStoresSeeded = nullptr;
int32_t HubStoresRange(int32_t low, int32_t high)
{
    g_HubStoresDrawBounds.emplace_back(low, high);
    int32_t offset = 0;
    if (!g_HubStoresDraws.empty())
    {
        offset = g_HubStoresDraws.front();
        g_HubStoresDraws.erase(g_HubStoresDraws.begin());
    }
    else if (g_HubStoresSeeded != nullptr && high > low)
    {
        offset = static_cast<int32_t>((*g_HubStoresSeeded)() % static_cast<uint32_t>(high - low));
    }
    return low + offset;
}

const char* const kHubStoresStadiumRow = "\ta\tb\t1\tm\ti\t0\t0\t0\t0\t0\t0\tdc\t1\t0\tt\tt\tt\tt\tt\tt\t0\n";

class LeagueDrawTest : public HubStoresTest
{
protected:
    void SetUp() override
    {
        HubStoresTest::SetUp();
        AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&HubStoresRange));
        g_HubStoresDraws.clear();
        g_HubStoresDrawBounds.clear();
        m_Hub = DataHub::get_Instance();
        m_SavedStore = m_Hub->get_MatchStore();
        m_Hub->set_MatchStore(ScriptNew<MatchStore>());
        m_SavedTeam = UserInfo::get_Instance()->get_MyTeamId();
        UserInfo::get_Instance()->set_MyTeamId(55);
        m_SavedClubTeam = m_Hub->m_TeamId;
        m_Hub->m_TeamId = 808;
        ValueRangeTable::get_Instance()->Unload();
        StadiumTable::get_Instance()->Unload();
        LeagueOpponentTable::get_Instance()->Unload();
        m_SavedSchedule = m_Hub->get_PairedSlots();
    }
    void TearDown() override
    {
        g_HubStoresSeeded = nullptr;
        ModeRecordStore::s_Match = LeagueMatchAccess{};
        m_Hub->set_PairedSlots(m_SavedSchedule);
        LeagueOpponentTable::get_Instance()->Unload();
        m_Hub->set_MatchStore(m_SavedStore);
        UserInfo::get_Instance()->set_MyTeamId(m_SavedTeam);
        m_Hub->m_TeamId = m_SavedClubTeam;
        ValueRangeTable::get_Instance()->Unload();
        StadiumTable::get_Instance()->Unload();
        HubStoresTest::TearDown();
    }
    void LoadTables(const std::string& ranges, const std::vector<int32_t>& venueIds)
    {
        m_Assets.Set("ValueRangeTable", ranges);
        std::string venues;
        for (int32_t id : venueIds)
            venues += std::to_string(id) + kHubStoresStadiumRow;
        m_Assets.Set("StadiumTable", venues);
        ValueRangeTable::get_Instance()->Load();
        StadiumTable::get_Instance()->Load();
    }

    DataHub* m_Hub = nullptr;
    MatchStore* m_SavedStore = nullptr;
    int32_t m_SavedTeam = 0;
    int32_t m_SavedClubTeam = 0;
    PairedSlotStore* m_SavedSchedule = nullptr;
};

TEST_F(LeagueDrawTest, TheDrawStartsResetAndFillsBothSidesAndThePairingOfItsKind)
{
    // Code 4 is kind 1 (league kind 3's row), code 9 kind 2 (kind 4's).
    LoadTables("1\t4\t6\t7\t3\t8\n2\t9\t1\t2\t5\t5\n", {11, 12, 13});
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
    EXPECT_EQ(2, draw->m_Record->m_A);
    EXPECT_EQ(4, draw->m_Record->m_B);
    EXPECT_FALSE(draw->IsActive());
    EXPECT_EQ(2, draw->GetSide0()->m_SideFlag);

    struct Case
    {
        int32_t kind;
        std::vector<int32_t> draws;  // level, venue, coin, user value, opponent value
        int32_t level;
        int32_t venue;
        bool userOnSide1;
        std::vector<std::pair<int32_t, int32_t>> bounds;
    };
    const Case cases[] = {
        {3, {5, 2, 50, 4, 0}, 8, 13, false, {{3, 9}, {0, 3}, {0, 100}, {0, 5}, {0, 5}}},
        {3, {0, 0, 51, 0, 3}, 3, 11, true, {{3, 9}, {0, 3}, {0, 100}, {0, 5}, {0, 5}}},
        // Equal bounds: the range up to the maximum plus one gives that value.
        {4, {0, 1, 51, 2, 1}, 5, 12, true, {{5, 6}, {0, 3}, {0, 100}, {0, 5}, {0, 5}}},
    };
    for (const Case& c : cases)
    {
        g_HubStoresDraws = c.draws;
        g_HubStoresDrawBounds.clear();
        m_Hub->set_MatchStore(ScriptNew<MatchStore>());
        draw->Start(m_Hub->get_MatchStore()->GetEntry(c.kind));
        EXPECT_EQ(c.bounds, g_HubStoresDrawBounds) << c.kind;
        EXPECT_TRUE(draw->IsActive());
        EXPECT_EQ(c.kind, draw->m_Record->m_A);
        EXPECT_EQ(c.kind == 3 ? 1 : 2, draw->m_Record->m_B);
        EXPECT_EQ(c.level, draw->GetSide0()->m_Level);
        EXPECT_EQ(c.level, draw->GetSide1()->m_Level);
        EXPECT_EQ(c.kind == 3 ? 6 : 1, draw->m_Record->m_RangeValueA);
        EXPECT_EQ(c.venue, draw->m_Record->m_VenueId);
        LeagueMatchSide* user = draw->GetUserSide();
        LeagueMatchSide* opponent = draw->GetOpponentSide();
        EXPECT_EQ(c.userOnSide1 ? draw->GetSide1() : draw->GetSide0(), user) << c.kind;
        EXPECT_EQ(55, user->m_TeamId);
        EXPECT_EQ(808, user->m_ValueC) << "the club's team id";
        EXPECT_EQ(c.userOnSide1 ? 1 : 0, user->m_SideFlag);
        EXPECT_EQ(c.userOnSide1 ? 0 : 1, opponent->m_SideFlag);
        EXPECT_EQ(1, user->m_IsUser);
        EXPECT_EQ(0, opponent->m_IsUser);
        EXPECT_EQ(1, opponent->m_TeamId);
        EXPECT_EQ(0, opponent->m_ValueC) << "no opponent list: team 0";
        EXPECT_EQ(c.draws[c.draws.size() - 2], user->m_DrawnValue);
        EXPECT_EQ(c.draws.back(), opponent->m_DrawnValue);

        MatchStoreEntry* group = m_Hub->get_MatchStore()->GetEntry(c.kind);
        LeagueGroupMatch* pairing = group->m_Pairing;
        ASSERT_NE(nullptr, pairing);
        EXPECT_EQ(c.venue, pairing->m_VenueId);
        EXPECT_EQ(c.kind, pairing->m_Kind);
        EXPECT_EQ(draw->GetSide0()->m_TeamId, pairing->m_Home->m_TeamId) << "side 0 is the home entry";
        EXPECT_EQ(draw->GetSide1()->m_TeamId, pairing->m_Away->m_TeamId);
        EXPECT_NE(pairing, m_Hub->get_MatchStore()->GetEntry(c.kind == 3 ? 4 : 3)->m_Pairing) << "only the group of the kind";
    }
    draw->Reset();
    EXPECT_FALSE(draw->IsActive());
    EXPECT_EQ(0, draw->GetSide0()->m_Level);
    EXPECT_EQ(0, draw->m_Record->m_VenueId);
}

TEST_F(LeagueDrawTest, MissingOrEmptyTablesLeaveLevelAndVenueAtZero)
{
    struct Case
    {
        const char* ranges;
        std::vector<int32_t> venues;
    };
    const Case cases[] = {
        {"", {}},                        // neither table has rows
        {"2\t9\t1\t2\t5\t6\n", {}},      // no row of kind 3's code
    };
    for (const Case& c : cases)
    {
        LoadTables(c.ranges, c.venues);
        ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
        g_HubStoresDraws = {10, 1, 1};
        g_HubStoresDrawBounds.clear();
        draw->Start(m_Hub->get_MatchStore()->GetEntry(3));
        EXPECT_EQ(0, draw->GetSide0()->m_Level);
        EXPECT_EQ(0, draw->m_Record->m_VenueId);
        EXPECT_EQ(0, draw->m_Record->m_RangeValueA);
        EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 100}, {0, 5}, {0, 5}}), g_HubStoresDrawBounds)
            << "no draw from an empty list";
        EXPECT_EQ(draw->GetSide0(), draw->GetUserSide()) << "10 puts the user on side 0";
        ValueRangeTable::get_Instance()->Unload();
        StadiumTable::get_Instance()->Unload();
    }
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
    draw->Start(nullptr);
    EXPECT_FALSE(draw->IsActive()) << "no group, no draw";
}
TEST_F(LeagueDrawTest, TheOpponentComesFromTheNextGamesList)
{
    IntConstantTable::Set(PairedSlotStore::kLengthSlot, 4);
    m_Assets.Set("LeagueOpponentTable", "1\t301\n1\t302\n3\t303\n3\t304\n3\t305\n");
    ASSERT_TRUE(LeagueOpponentTable::get_Instance()->Load());
    PairedSlotStore* schedule = ScriptNew<PairedSlotStore>();
    m_Hub->set_PairedSlots(schedule);
    schedule->SetSlot(3, 1, HubStoresGame(2, 1));
    struct Case
    {
        int32_t kind;
        int32_t pick;
        int32_t team;
        std::pair<int32_t, int32_t> bounds;
    };
    const Case cases[] = {
        {3, 2, 305, {0, 3}},   // game 2 recorded: game 3's list
        {4, 1, 302, {0, 2}},   // no records of kind 4: game 1's list
    };
    for (const Case& c : cases)
    {
        ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
        draw->m_Record->m_A = c.kind;
        g_HubStoresDraws = {c.pick};
        g_HubStoresDrawBounds.clear();
        EXPECT_EQ(c.team, draw->DrawOpponentTeam()) << c.kind;
        EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{c.bounds}), g_HubStoresDrawBounds);
    }
    // Game 2 has no list: team 0 without a draw.
    schedule->SetSlot(3, 0, HubStoresGame(1, 0));
    schedule->SetSlot(3, 1, nullptr);
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
    draw->m_Record->m_A = 3;
    g_HubStoresDrawBounds.clear();
    EXPECT_EQ(0, draw->DrawOpponentTeam());
    EXPECT_TRUE(g_HubStoresDrawBounds.empty());

    // The whole draw hands the team to the opponent side and the pairing.
    m_Hub->set_MatchStore(ScriptNew<MatchStore>());
    schedule->SetSlot(3, 0, nullptr);
    g_HubStoresDraws = {30, 2, 1, 3};  // coin, user value, opponent pick, opponent value
    draw->Start(m_Hub->get_MatchStore()->GetEntry(3));
    EXPECT_EQ(302, draw->GetOpponentSide()->m_ValueC);
    EXPECT_EQ(302, m_Hub->get_MatchStore()->GetEntry(3)->m_Pairing->m_Away->m_Value) << "the opponent on side 1 is the away entry";
    EXPECT_EQ(3, draw->GetOpponentSide()->m_DrawnValue);
}

TEST_F(LeagueDrawTest, TheUserSideCarriesTheFirstItemBoostSlotsUid)
{
    CoachStore* saved = m_Hub->get_CoachStore();
    struct Case
    {
        const char* name;
        std::function<CoachStore*()> make;
        int32_t uid;
    };
    const Case cases[] = {
        {"an assigned slot", [] {
             CoachStore* boosts = ScriptNew<CoachStore>();
             boosts->get_Slots()->m_First->SetUid(77);
             boosts->get_Slots()->m_Second->SetUid(88);
             return boosts;
         }, 77},
        {"a cleared slot", [] {
             CoachStore* boosts = ScriptNew<CoachStore>();
             boosts->get_Slots()->m_First->SetUid(77);
             boosts->get_Slots()->Clear(1);
             return boosts;
         }, -1},
        {"no slot object", [] {
             CoachStore* boosts = ScriptNew<CoachStore>();
             boosts->get_Slots()->m_First = nullptr;
             return boosts;
         }, 0},
        {"no slots", [] {
             CoachStore* boosts = ScriptNew<CoachStore>();
             boosts->m_Slots = nullptr;
             return boosts;
         }, 0},
        {"no boost store", [] { return static_cast<CoachStore*>(nullptr); }, 0},
    };
    for (const Case& c : cases)
    {
        m_Hub->set_CoachStore(c.make());
        ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
        draw->FillUserSide(true);
        EXPECT_EQ(c.uid, draw->GetSide1()->m_BoostUid) << c.name;
        draw->FillOpponentSide(false);
        EXPECT_EQ(0, draw->GetSide0()->m_BoostUid) << c.name << ": computer clubs carry none";
    }
    m_Hub->set_CoachStore(saved);
}

TEST_F(LeagueDrawTest, TheOpponentPlaysItsTeamsOwnRoster)
{
    PlayerRecordTesting::PlayerRecordTables players;
    for (int32_t id : {7, 8})
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        desc.position = id == 7 ? 1 : 2;
        players.AddCompletePlayer(desc);
    }
    players.Load();
    // The player tables' assets are the ones read while they live.
    players.SetAsset("TeamLineupTable", "301\t0\t7\t1\t0\n301\t0\t8\t2\t1\n");
    ASSERT_TRUE(TeamLineupTable::get_Instance()->Load());
    players.SetAsset("LeagueOpponentTable", "1\t301\n1\t302\n");
    ASSERT_TRUE(LeagueOpponentTable::get_Instance()->Load());
    struct Case
    {
        int32_t pick;
        int32_t team;
        int32_t players;   // -1: no store
    };
    for (const Case& c : {Case{0, 301, 2}, Case{1, 302, -1}})
    {
        ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
        draw->m_Record->m_A = 3;
        g_HubStoresDraws = {c.pick, 0};
        draw->FillOpponentSide(true);
        LeagueMatchSide* side = draw->GetSide1();
        EXPECT_EQ(c.team, side->m_ValueC);
        if (c.players < 0)
        {
            EXPECT_EQ(nullptr, side->m_Players) << c.team << ": a team without a roster";
            continue;
        }
        ASSERT_NE(nullptr, side->m_Players) << c.team;
        EXPECT_EQ(c.players, side->m_Players->get_MainCount()) << c.team;
        EXPECT_NE(m_Hub->get_Players(), side->m_Players) << "not the user's store";
    }
    TeamLineupTable::get_Instance()->Unload();
}

// The match library's part, recorded: what the draw looked like when it
// asked for its description, and which sides' players it asked for.
struct HubStoresBuildCall
{
    int32_t calls = 0;
    bool sidesFilled = false;
    LeagueGroupMatch* pairingBefore = nullptr;
    std::vector<int32_t> markedSides;
};
HubStoresBuildCall g_HubStoresBuild;
PlayerRecord* g_HubStoresMarked[2] = {nullptr, nullptr};

void HubStoresRecordBuild(ModeRecordStore* draw)
{
    ++g_HubStoresBuild.calls;
    g_HubStoresBuild.sidesFilled = draw->GetSide0()->m_SideFlag == 0 && draw->GetSide1()->m_SideFlag == 1;
    MatchStoreEntry* group = DataHub::get_Instance()->get_MatchStore()->GetEntry(draw->m_Record->m_A);
    g_HubStoresBuild.pairingBefore = group != nullptr ? group->m_Pairing : nullptr;
}

PlayerRecord* HubStoresRecordMarked(int32_t side)
{
    g_HubStoresBuild.markedSides.push_back(side);
    return side == 0 || side == 1 ? g_HubStoresMarked[side] : nullptr;
}

TEST_F(LeagueDrawTest, TheDrawAsksTheInstalledBuilderForItsMatchBeforeThePairing)
{
    LoadTables("1\t4\t6\t7\t3\t8\n", {11});
    g_HubStoresBuild = HubStoresBuildCall{};
    g_HubStoresMarked[0] = PlayerRecord::New(70, 0);
    g_HubStoresMarked[1] = PlayerRecord::New(71, 0);
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();

    // Nothing installed: no description, no marked players.
    draw->Start(m_Hub->get_MatchStore()->GetEntry(3));
    LeagueGroupMatch* pairing = m_Hub->get_MatchStore()->GetEntry(3)->m_Pairing;
    ASSERT_NE(nullptr, pairing);
    EXPECT_EQ(nullptr, pairing->m_Home->m_Player);
    EXPECT_EQ(0, g_HubStoresBuild.calls);

    ModeRecordStore::s_Match.build = &HubStoresRecordBuild;
    ModeRecordStore::s_Match.markedPlayer = &HubStoresRecordMarked;
    m_Hub->set_MatchStore(ScriptNew<MatchStore>());
    draw->Start(m_Hub->get_MatchStore()->GetEntry(3));
    EXPECT_EQ(1, g_HubStoresBuild.calls);
    EXPECT_TRUE(g_HubStoresBuild.sidesFilled) << "both sides are drawn first";
    pairing = m_Hub->get_MatchStore()->GetEntry(3)->m_Pairing;
    ASSERT_NE(nullptr, pairing);
    EXPECT_NE(pairing, g_HubStoresBuild.pairingBefore) << "the pairing follows the description";
    EXPECT_EQ((std::vector<int32_t>{0, 1}), g_HubStoresBuild.markedSides);
    EXPECT_EQ(g_HubStoresMarked[0], pairing->m_Home->m_Player) << "side 0's team's player";
    EXPECT_EQ(g_HubStoresMarked[1], pairing->m_Away->m_Player);
}

// Many draws of a seeded generator: every value in its range, both ends of
// the level and both sides of the coin reached.
TEST_F(LeagueDrawTest, SeededDrawsKeepEveryValueInItsRange)
{
    LoadTables("1\t4\t6\t7\t3\t8\n2\t9\t1\t2\t5\t5\n", {11, 12, 13});
    m_Assets.Set("LeagueOpponentTable", "1\t301\n1\t302\n1\t303\n");
    ASSERT_TRUE(LeagueOpponentTable::get_Instance()->Load());
    m_Hub->set_PairedSlots(ScriptNew<PairedSlotStore>());
    std::mt19937 generator(176);
    g_HubStoresSeeded = &generator;
    std::set<int32_t> levels;
    std::set<bool> userSides;
    ModeRecordStore* draw = ScriptNew<ModeRecordStore>();
    for (int32_t i = 0; i < 200; ++i)
    {
        const int32_t kind = i % 2 == 0 ? 3 : 4;
        draw->Start(m_Hub->get_MatchStore()->GetEntry(kind));
        LeagueMatchSide* user = draw->GetUserSide();
        LeagueMatchSide* opponent = draw->GetOpponentSide();
        const int32_t level = draw->GetSide0()->m_Level;
        EXPECT_EQ(level, draw->GetSide1()->m_Level);
        if (kind == 3)
        {
            EXPECT_GE(level, 3);
            EXPECT_LE(level, 8);
            levels.insert(level);
        }
        else
        {
            EXPECT_EQ(5, level) << "equal bounds";
        }
        EXPECT_TRUE(draw->m_Record->m_VenueId >= 11 && draw->m_Record->m_VenueId <= 13);
        EXPECT_NE(user, opponent);
        EXPECT_EQ(1, user->m_IsUserSide);
        EXPECT_EQ(0, opponent->m_IsUserSide);
        userSides.insert(user == draw->GetSide1());
        EXPECT_EQ(user == draw->GetSide1() ? 1 : 0, user->m_SideFlag);
        for (LeagueMatchSide* side : {user, opponent})
            EXPECT_TRUE(side->m_DrawnValue >= 0 && side->m_DrawnValue <= 4);
        EXPECT_TRUE(opponent->m_ValueC >= 301 && opponent->m_ValueC <= 303) << "game 1's list";
        EXPECT_EQ(kind, m_Hub->get_MatchStore()->GetEntry(kind)->m_Pairing->m_Kind);
        EXPECT_TRUE(draw->IsActive());
    }
    EXPECT_EQ(1u, levels.count(3)) << "the minimum is reachable";
    EXPECT_EQ(1u, levels.count(8)) << "the maximum is reachable";
    EXPECT_EQ(2u, userSides.size()) << "the user takes either side";
}
}  // namespace

TEST_F(HubStoresTest, TheHolderMakesItsSettingsRecordAndTheSeasonLibrarysSeasonState)
{
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    seasons->Init();
    ASSERT_NE(nullptr, seasons->m_Settings);
    Game::SeasonState* season = seasons->get_Season();
    ASSERT_NE(nullptr, season) << "the season library is linked into this test";
    EXPECT_STREQ("SeasonState", ScriptingClassGetName(ScriptingObjectGetClass(season)));
    // The holder sets the state up as the season mode's: every part made,
    // the next match in mode 2 with sub-mode 11, no mode object.
    ASSERT_NE(nullptr, season->m_Clubs) << "the season set-up (SeasonState::Init) fills the other parts";
    ASSERT_NE(nullptr, season->m_NextMatch);
    EXPECT_EQ(SeasonHolder::kSeasonMode, season->m_NextMatch->m_Mode);
    EXPECT_EQ(SeasonHolder::kSeasonSubMode, season->m_NextMatch->m_SubMode);
    EXPECT_EQ(nullptr, season->m_Mode);
    EXPECT_NE(nullptr, season->m_Settings);
    EXPECT_EQ(season->m_Settings, seasons->GetSeasonSettings()) << "the holder reaches the state's own settings";
    EXPECT_FALSE(seasons->get_HasEntry());
    EXPECT_EQ(0, seasons->get_Step());
    ASSERT_NE(nullptr, seasons->get_Stages());
    ASSERT_NE(nullptr, seasons->get_GrowthLog());
    Game::SeasonState* again = seasons->get_Season();
    seasons->Init();
    EXPECT_EQ(again, seasons->get_Season()) << "a second Init keeps the state it has";
}

TEST_F(HubStoresTest, TheHolderForwardsTheSeasonStagesAndResetsEverythingItHolds)
{
    SeasonEntryTable::get_Instance()->Clear();
    SeasonEntryTable::get_Instance()->AddRow(3, 2, 2, 5);
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    seasons->Init();
    seasons->SetMode(2);
    seasons->SetStep(4);
    seasons->SetValues(7, 8);
    seasons->SetSeasonStageA(4);
    seasons->SetSeasonStageB(3);
    EXPECT_EQ(4, seasons->get_Season()->m_Settings->m_ProgressStep) << "stage A is the season's stage";
    EXPECT_EQ(3, seasons->get_Season()->m_Settings->m_DayFlag) << "stage B is its day state";
    EXPECT_EQ(4, seasons->GetSeasonStageA());
    EXPECT_EQ(3, seasons->GetSeasonStageB());
    EXPECT_TRUE(seasons->get_Stages()->AddIfMissing(3, 10, 20));
    EXPECT_FALSE(seasons->get_Stages()->AddIfMissing(3, 99, 99)) << "a present key stays as it was";
    EXPECT_EQ(10, seasons->get_Stages()->GetProgressA(3));
    EXPECT_NE(nullptr, seasons->get_Stages()->TryGet(3)->m_Row);
    seasons->get_GrowthLog()->Begin(2);
    seasons->get_GrowthLog()->Add(Game::PlayerRecord::New(1, 0), 3, 4);
    seasons->get_Season()->SetPhaseInfo(2, 5, 9);

    seasons->Reset();
    EXPECT_EQ(0, seasons->get_Mode());
    EXPECT_EQ(0, seasons->get_Step());
    EXPECT_EQ(0, seasons->get_Stages()->get_Count());
    EXPECT_EQ(0, seasons->get_GrowthLog()->get_Count());
    EXPECT_EQ(SeasonSettings::kPhaseNone, seasons->get_Season()->get_Phase()) << "the season state is reset too";
    EXPECT_EQ(7, seasons->get_ValueA()) << "the two reply values are not part of the reset";
    SeasonEntryTable::get_Instance()->Clear();
}

TEST(SeasonStageProgress, AStageUnlocksOnTheProgressItsRowNames)
{
    struct Case
    {
        int32_t kind;
        int32_t progressA;
        int32_t progressB;
        bool withRequired;
        bool unlocked;
    };
    const Case cases[] = {
        {0, 0, 0, false, true},   // no requirement
        {2, 5, 0, true, true},    // on A, reached
        {2, 4, 9, true, false},   // on A, short
        {1, 0, 5, true, true},    // on B, reached
        {1, 9, 4, true, false},   // on B, short
        {2, 9, 9, false, false},  // the required stage has no record
        {3, 9, 9, true, false},   // unknown kind
    };
    for (const Case& c : cases)
    {
        SeasonEntryTable::get_Instance()->Clear();
        SeasonEntryTable::get_Instance()->AddRow(2, 0, 0, 0);
        SeasonEntryTable::get_Instance()->AddRow(4, 2, c.kind, 5);
        StageProgressTable* stages = ScriptNew<StageProgressTable>();
        if (c.withRequired)
            stages->AddIfMissing(2, c.progressA, c.progressB);
        EXPECT_EQ(c.unlocked, stages->IsUnlocked(4)) << "kind " << c.kind << " A " << c.progressA << " B " << c.progressB;
        EXPECT_TRUE(stages->IsUnlocked(1)) << "stages below 2 are always open";
        EXPECT_FALSE(stages->IsUnlocked(9)) << "a stage without row is locked";
    }
    SeasonEntryTable::get_Instance()->Clear();
}

TEST(SeasonKindMapping, KindsMapBothWaysAndUnknownOnesGiveZero)
{
    const int32_t kinds[][2] = {{0, 0}, {2, 1}, {3, 2}, {1, 0}, {7, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(k[1], SeasonHolder::MapKindToStep(k[0])) << k[0];
    const int32_t steps[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
    for (const auto& k : steps)
        EXPECT_EQ(k[1], SeasonHolder::MapStepToKind(k[0])) << k[0];
}

TEST_F(HubStoresTest, TheHolderLogsEveryModeAndStepChangeEvenToTheSameValue)
{
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    seasons->Init();
    GameLogTesting::Recorder log;
    struct Case
    {
        bool mode;
        int32_t value;
        std::vector<std::string> args;
    };
    const Case cases[] = {{true, 2, {"0", "2"}}, {true, 2, {"2", "2"}}, {false, 8, {"0", "8"}}, {false, 8, {"8", "8"}}, {false, 3, {"8", "3"}}};
    for (const Case& c : cases)
        c.mode ? seasons->SetMode(c.value) : seasons->SetStep(c.value);
    ASSERT_EQ(5, log.Count(Game::GameLogKind::WarningFormat));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(cases[i].args, log.Entries()[i].args) << i;
    EXPECT_TRUE(seasons->HasMode());
    EXPECT_EQ(3, seasons->get_Step());
    seasons->SetStep(6);
    EXPECT_TRUE(seasons->IsStep6());
    seasons->Init();
    EXPECT_EQ(0, seasons->get_Mode()) << "Init stores mode and step 0";
    EXPECT_EQ(0, seasons->get_Step());
    EXPECT_EQ(6, log.Count(Game::GameLogKind::WarningFormat)) << "plain stores, not the logged setters";
}

TEST_F(HubStoresTest, TheHolderReleasesItsPartsAndInitMakesThemAgain)
{
    SeasonEntryTable::get_Instance()->Clear();
    SeasonEntryTable::get_Instance()->AddRow(3, 2, 2, 5);
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    EXPECT_EQ(nullptr, seasons->GetGames()) << "no season state before Init";
    EXPECT_EQ(nullptr, seasons->GetCurrentGame());
    EXPECT_EQ(0, seasons->GetCurrentGameId());
    seasons->Init();
    Game::SeasonState* season = seasons->get_Season();
    EXPECT_EQ(reinterpret_cast<void*>(season->m_Clubs), reinterpret_cast<void*>(seasons->GetGames()));
    EXPECT_EQ(nullptr, seasons->GetCurrentGame()) << "no club of the user's team";
    season->m_Settings->m_UserTeamId = 12;
    EXPECT_EQ(12, seasons->GetCurrentGameId());
    seasons->SetMode(1);
    seasons->SetStep(5);
    StageProgressTable* stages = seasons->get_Stages();
    stages->AddIfMissing(3, 1, 2);
    seasons->get_GrowthLog()->Begin(1);
    seasons->get_GrowthLog()->Add(Game::PlayerRecord::New(1, 0), 3, 4);

    seasons->Release();
    EXPECT_EQ(0, seasons->get_Mode());
    EXPECT_EQ(0, seasons->get_Step());
    EXPECT_EQ(nullptr, seasons->get_Stages());
    EXPECT_EQ(0, stages->get_Count()) << "the records are emptied before they are dropped";
    EXPECT_EQ(nullptr, seasons->get_Season());
    EXPECT_EQ(nullptr, seasons->m_Third);
    EXPECT_EQ(0, seasons->get_GrowthLog()->get_Count());
    EXPECT_EQ(nullptr, seasons->GetGames());
    seasons->Release();  // twice is harmless

    seasons->Init();
    EXPECT_NE(nullptr, seasons->get_Season());
    EXPECT_NE(season, seasons->get_Season()) << "a new state after a release";
    ASSERT_NE(nullptr, seasons->get_Stages());
    EXPECT_EQ(0, seasons->get_Stages()->get_Count());
    EXPECT_NE(nullptr, seasons->m_Third);
    SeasonEntryTable::get_Instance()->Clear();
}

TEST_F(HubStoresTest, TheValueBTotalAddsTheSecondValueOfTheThreeValueTable)
{
    TripleValueTable* table = TripleValueTable::get_Instance();
    ScriptingListOf<int32_t>* saved = table->m_Values;
    SeasonHolder* seasons = ScriptNew<SeasonHolder>();
    seasons->SetValues(4, 9);
    table->m_Values = ScriptListNew<int32_t>(3);
    EXPECT_EQ(9, seasons->GetValueBTotal()) << "an empty table adds 0";
    for (int32_t v : {100, 25, 7})
        ScriptListAdd(table->m_Values, v);
    EXPECT_EQ(34, seasons->GetValueBTotal());
    seasons->SetValues(4, -30);
    EXPECT_EQ(-5, seasons->GetValueBTotal());
    table->m_Values = saved;
}
