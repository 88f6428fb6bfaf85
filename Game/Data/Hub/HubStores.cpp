#include "Game/Data/Hub/HubStores.h"
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ConstantListTables.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/BoostSlots.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Hub/MarketListing.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Hub/StageProgressTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/UI/UserInfo.h"
#include "ScriptApi/Core/Random.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/LeagueOpponentTable.h"
#include "Game/Data/LeagueTierTable.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SeasonStateByName.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The game's log line of a store operation, with its numbers.
void HubStoresLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(values.size()));
    int i = 0;
    for (int32_t v : values)
        args->Begin()[i++] = ScriptBox(v);
    Game::GameLog::WarningFormat(ScriptingStringNew(format), args);
}
}  // namespace

namespace Game
{
// ---- CoachStore ----

void CoachStore::Construct()
{
    ScriptingObject::Construct();
    m_Coach = ScriptNew<CoachBooster>();
    m_ItemValues = ScriptNewArray<int32_t>(kItemKinds);
    m_Slots = ScriptNew<BoostSlots>();
}

void CoachStore::ResetAll(PlayerList* players)
{
    ClearCoach(players);
    m_Slots->RemoveAll(players);
    for (int32_t i = 0; i < kItemKinds; ++i)
        (*m_ItemValues)[i] = 0;
}

void CoachStore::ClearCoach(PlayerList* players)
{
    m_Coach->Clear();
    CoachBooster::ClearPlayers(players);
}

void CoachStore::Reapply(PlayerList* players)
{
    if (m_Coach != nullptr)
        CoachBooster::ClearPlayers(players);
    if (m_Slots != nullptr)
        BoostSlots::ClearPlayers(players);
}

void CoachStore::Refresh(PlayerList* players)
{
    m_Coach->Apply(players);
    m_Slots->ApplyType(1, players);
    m_Slots->ApplyType(2, players);
}

void CoachStore::Hire(int32_t coachId, int32_t seconds, PlayerList* players)
{
    const bool found = m_Coach->Start(coachId, seconds);
    if (found)
        m_Coach->Apply(players);
    HubStoresLog(found ? "coach hired: {0} for {1} s" : "no coach {0} to hire for {1} s", {coachId, seconds});
}

void CoachStore::SetItem(int32_t kind, int32_t value, PlayerList* players)
{
    if (kind < 1 || kind > kItemKinds)
        return;
    (*m_ItemValues)[kind - 1] = value > 0 ? value : 0;
    if (value > 0)
        AssignSlot(kind, value, players);
    else
        ClearSlot(kind, players);
}

void CoachStore::RefreshItem(int32_t kind, PlayerList* players)
{
    m_Slots->ApplyType(kind, players);
}

int32_t CoachStore::GetItem(int32_t kind)
{
    ItemBoostSlot* slot = m_Slots->GetSlot(kind);
    return slot != nullptr && slot->m_Uid > 0 ? slot->m_Uid : 0;
}

void CoachStore::AssignSlot(int32_t type, int32_t uid, PlayerList* players)
{
    m_Slots->Assign(type, uid);
    m_Slots->ApplyType(type, players);
}

void CoachStore::ClearSlot(int32_t type, PlayerList* players)
{
    m_Slots->Clear(type);
    m_Slots->RemoveType(type, players);
}

// ---- BoostSlotStore ----

void BoostSlot::Construct()
{
    ScriptingObject::Construct();
    m_Timer = ScriptNew<ExpireTimer>();
    m_Value = 0;
    m_Seconds = 0;
    m_Row = nullptr;
}

void BoostSlot::Reset()
{
    m_Row = nullptr;
    m_Value = 0;
    m_Seconds = 0;
    m_Timer->Start(0);
}

bool BoostSlot::Set(int32_t id, int32_t seconds)
{
    m_Value = id;
    m_Row = TimedEffectTable::Get(id);
    m_Seconds = seconds;
    if (m_Row != nullptr)
        m_Timer->Start(seconds);
    return m_Row != nullptr;
}

void BoostSlot::Restart()
{
    if (m_Row != nullptr)
        m_Timer->Start(m_Seconds);
}

float BoostSlot::GetValue()
{
    return m_Row != nullptr ? TimedEffectRow::GetValue(m_Row) : 0.0f;
}

int32_t BoostSlot::GetColumnA()
{
    return m_Row != nullptr ? m_Row->m_ColumnA : 0;
}

int32_t BoostSlot::GetColumnB()
{
    return m_Row != nullptr ? m_Row->m_ColumnB : 0;
}

void BoostSlotStore::Construct()
{
    ScriptingObject::Construct();
    m_Slots = ScriptNewArray<BoostSlot*>(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*m_Slots)[i] = ScriptNew<BoostSlot>();
    m_ActiveIndex = -1;
}

BoostSlot* BoostSlotStore::GetSlot(int32_t slot)
{
    return slot >= 1 && slot <= kSlotCount ? (*m_Slots)[slot - 1] : nullptr;
}

void BoostSlotStore::ResetAll()
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        (*m_Slots)[i]->Reset();
    m_ActiveIndex = -1;
}

void BoostSlotStore::Set(int32_t slot, int32_t value, int32_t seconds)
{
    BoostSlot* entry = GetSlot(slot);
    if (entry == nullptr)
        return;
    entry->Reset();
    const bool found = entry->Set(value, seconds);
    HubStoresLog(found ? "timed effect {0} set: {1} for {2} s" : "timed effect {0}: no effect {1} ({2} s)", {slot, value, seconds});
}

bool BoostSlotStore::SetFirst(int32_t id, int32_t seconds)
{
    Set(1, id, seconds);
    return GetSlot(1)->HasRow();
}

bool BoostSlotStore::SetSecond(int32_t id, int32_t seconds)
{
    Set(2, id, seconds);
    return GetSlot(2)->HasRow();
}

bool BoostSlotStore::SetThird(int32_t id, int32_t seconds)
{
    Set(3, id, seconds);
    return GetSlot(3)->HasRow();
}

float BoostSlotStore::GetValue1()
{
    return (*m_Slots)[0]->GetValue();
}

float BoostSlotStore::GetValue2()
{
    return (*m_Slots)[1]->GetValue();
}

float BoostSlotStore::GetValue3()
{
    return (*m_Slots)[2]->GetValue();
}

void BoostSlotStore::Apply(PlayerList* players)
{
    BoostSlot* first = (*m_Slots)[0];
    if (!first->HasRow() || players == nullptr)
        return;
    const double value = first->GetValue();
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = ScriptListGet(players, i))
        {
            player->SetProgressValue(value);
            HubStoresLog("timed effect laid on player {0}", {player->get_InstanceId()});
        }
}

void BoostSlotStore::Reapply(PlayerList* players)
{
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = ScriptListGet(players, i))
            player->SetProgressValue(0.0);
}

void BoostSlotStore::ClearSlot2()
{
    (*m_Slots)[1]->Reset();
}

void BoostSlotStore::ClearSlot3()
{
    (*m_Slots)[2]->Reset();
}

void BoostSlotStore::RestartSlot1()
{
    (*m_Slots)[0]->m_Timer->Start(0);
}

bool BoostSlotStore::IsSlotRunning(int32_t slot)
{
    BoostSlot* entry = GetSlot(slot);
    return entry != nullptr && !entry->m_Timer->IsExpired();
}

double BoostSlotStore::GetRemaining(int32_t slot)
{
    BoostSlot* entry = GetSlot(slot);
    if (entry == nullptr || !entry->HasRow())
        return 0.0;
    const double left = entry->m_Timer->get_TotalSeconds();
    return left > 0.0 ? left : 0.0;
}

// ---- HubSlotStore ----

void HubSlot::Construct()
{
    ScriptingObject::Construct();
    m_Open = false;
    m_Row = nullptr;
    m_Number = 10;
    m_Ref = nullptr;
    m_ValueA = 0;
    m_ValueB = 0;
    m_Text = nullptr;
    m_Flag = false;
    m_Amount = 0;
}

int32_t HubSlot::GetKey()
{
    return m_Row != nullptr ? m_Row->m_Slot : 0;
}

int32_t HubSlot::GetRowValueA()
{
    return m_Row != nullptr ? m_Row->m_Value : HubSlotRow::kDefaultValue;
}

int64_t HubSlot::GetRowValueB()
{
    return m_Row != nullptr ? m_Row->m_Amount : 0;
}

void HubSlot::ClearPlayer()
{
    m_Open = false;
    m_Ref = nullptr;
}

void HubSlot::Assign(int32_t playerId, bool taken)
{
    m_Open = true;
    m_Flag = taken;
    m_Ref = PlayerRecord::CreateById(playerId);
}

void HubSlotStore::Construct()
{
    ScriptingObject::Construct();
    m_Mark = 0;
    m_Timer = ScriptNew<ExpireTimer>();
    const int32_t count = HubSlotTable::get_Count();
    m_Slots = ScriptNewArray<HubSlot*>(count > 0 ? count : 0);
    for (int32_t key = 1; key <= count; ++key)
    {
        HubSlotRow* row = HubSlotTable::Get(key);
        if (row == nullptr)
            continue;
        HubSlot* slot = ScriptNew<HubSlot>();
        slot->m_Open = row->m_Open;
        slot->m_Row = row;
        (*m_Slots)[key - 1] = slot;
    }
}

HubSlot* HubSlotStore::Get(int32_t slot)
{
    return slot >= 1 && slot <= m_Slots->Length() ? (*m_Slots)[slot - 1] : nullptr;
}

void HubSlotStore::Set(int32_t slot, int32_t valueA, int32_t valueB, ScriptingStringPtr text, bool flag)
{
    HubSlot* entry = Get(slot);
    if (entry == nullptr)
        return;
    entry->m_ValueA = valueA;
    entry->m_ValueB = valueB;
    entry->m_Text = text;
    entry->m_Flag = flag;
}

void HubSlotStore::Mark(int32_t value)
{
    m_Mark = value;
}

HubSlot* HubSlotStore::Find(int32_t slot)
{
    for (int32_t i = 0; i < m_Slots->Length(); ++i)
    {
        HubSlot* entry = (*m_Slots)[i];
        if (entry != nullptr && entry->GetKey() == slot)
            return entry;
    }
    return nullptr;
}

void HubSlotStore::ClearAll()
{
    for (int32_t i = 0; i < m_Slots->Length(); ++i)
        if (HubSlot* entry = (*m_Slots)[i])
        {
            entry->m_Open = false;
            entry->m_Ref = nullptr;
        }
}

void HubSlotStore::StartTimer(int32_t seconds)
{
    m_Timer->Start(seconds);
}

PlayerRecord* HubSlotStore::Assign(int32_t slot, int32_t playerId, int32_t value, int64_t amount, bool taken)
{
    HubSlot* entry = Find(slot);
    if (entry == nullptr)
        return nullptr;
    entry->m_Open = true;
    entry->m_Flag = taken;
    entry->m_Ref = PlayerRecord::CreateById(playerId);
    entry->m_Number = value;
    entry->m_Amount = amount;
    return entry->m_Ref;
}

HubSlot* HubSlotStore::MarkTaken(int32_t slot)
{
    HubSlot* entry = Find(slot);
    if (entry != nullptr)
        entry->m_Flag = true;
    return entry;
}

bool HubSlotStore::IsActive(int32_t slot)
{
    HubSlot* entry = Find(slot);
    return entry != nullptr && entry->m_Open;
}

// ---- The plain stores ----

void FlagListStore::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<ScriptingObject*>(4);
    m_Value = 0;
    m_HasValue = false;
    m_Second = 0;
    m_Flag = false;
    m_Number = kInitialNumber;
    m_Locked = 0;
    m_Extra = 0;
}

void FlagListStore::SetValue(int32_t value)
{
    m_Value = value;
    m_HasValue = value > 0;
}

void FlagListStore::SetPoints(int32_t points, bool flag)
{
    SetValue(points);
    m_Flag = flag;
}

void FlagListStore::Reset()
{
    ScriptListClear(m_Entries);
    m_Locked = 0;
    m_Second = 0;
    SetValue(0);
    m_Number = kInitialNumber;
    m_Extra = 0;
}

void FlagListStore::Add(PlayerRecord* player)
{
    if (player != nullptr)
        ScriptListAdd(m_Entries, static_cast<ScriptingObject*>(player));
}

namespace
{
PlayerRecord* FlagListPick(ScriptingListOf<ScriptingObject*>* entries, int32_t index)
{
    return static_cast<PlayerRecord*>(ScriptListGet(entries, index));
}
}  // namespace

void FlagListStore::RemoveByInstanceId(int32_t instanceId)
{
    if (instanceId <= 0)
        return;
    for (int32_t i = 0; i < ScriptListCount(m_Entries); ++i)
    {
        PlayerRecord* pick = FlagListPick(m_Entries, i);
        if (pick != nullptr && pick->get_InstanceId() == instanceId)
            ScriptListRemoveAt(m_Entries, i);
    }
}

bool FlagListStore::Contains(int32_t instanceId)
{
    for (int32_t i = 0; i < ScriptListCount(m_Entries); ++i)
    {
        PlayerRecord* pick = FlagListPick(m_Entries, i);
        if (pick != nullptr && pick->get_InstanceId() == instanceId)
            return true;
    }
    return false;
}

bool FlagListStore::AllSamePlayer()
{
    const int32_t count = ScriptListCount(m_Entries);
    if (count < 3)
        return false;
    const int32_t id = FlagListPick(m_Entries, 0)->get_Id();
    for (int32_t i = 1; i < count; ++i)
        if (FlagListPick(m_Entries, i)->get_Id() != id)
            return false;
    return m_Locked == 0;
}

int32_t FlagListStore::GetValueBChoice()
{
    const int32_t constant = IntConstantTable::Get(3);
    if (constant == 1 || m_Number == 1)
        return 1;
    return constant != 0 ? m_Number : 0;
}

bool FlagListStore::IsReady()
{
    return m_HasValue ? m_Value > 0 : HasMoreThanTwo();
}

int32_t FlagListStore::GetValueCTotal()
{
    return m_Extra + IntConstantTable::Get(4);
}

namespace
{
void ListingRemoveById(ScriptingListOf<MarketListing*>* listings, int64_t listingId)
{
    for (int32_t i = 0; i < ScriptListCount(listings); ++i)
        if (ScriptListGet(listings, i)->m_ListingId == listingId)
        {
            ScriptListRemoveAt(listings, i);
            return;
        }
}
}  // namespace

void ListingPage::Construct()
{
    ScriptingObject::Construct();
    m_Listings = ScriptListNew<MarketListing*>(4);
    Clear();
}

void ListingPage::Clear()
{
    ScriptListClear(m_Listings);
    m_Option1 = 0;
    m_Option2 = 0;
    m_Page = 1;
    m_PageCount = 1;
    m_Loaded = false;
}

void ListingPage::Add(MarketListing* listing) { ScriptListAdd(m_Listings, listing); }
void ListingPage::Remove(int64_t listingId) { ListingRemoveById(m_Listings, listingId); }
void ListingPage::ClearListings() { ScriptListClear(m_Listings); }
bool ListingPage::IsEmpty() { return ScriptListCount(m_Listings) == 0; }

void ListingList::Construct()
{
    ScriptingObject::Construct();
    m_Listings = ScriptListNew<MarketListing*>(4);
    m_Value = 0;
}

void ListingList::Clear()
{
    ScriptListClear(m_Listings);
    m_Value = 0;
}

void ListingList::Add(MarketListing* listing) { ScriptListAdd(m_Listings, listing); }
void ListingList::Remove(int64_t listingId) { ListingRemoveById(m_Listings, listingId); }
void ListingList::ClearListings() { ScriptListClear(m_Listings); }

void ListingShortlist::Construct()
{
    ScriptingObject::Construct();
    m_Listings = ScriptListNew<MarketListing*>(4);
}

int32_t ListingShortlist::GetCapacity() { return IntConstantTable::Get(kCapacitySlot); }
int32_t ListingShortlist::GetFree() { return GetCapacity() - ScriptListCount(m_Listings); }

bool ListingShortlist::Add(MarketListing* listing)
{
    if (ScriptListCount(m_Listings) >= GetCapacity())
        return false;
    ScriptListAdd(m_Listings, listing);
    return true;
}

void ListingShortlist::Remove(int64_t listingId) { ListingRemoveById(m_Listings, listingId); }
void ListingShortlist::Clear() { ScriptListClear(m_Listings); }

int32_t ListingShortlist::CountWithPlayer()
{
    int32_t count = 0;
    for (int32_t i = 0; i < ScriptListCount(m_Listings); ++i)
        if (ScriptListGet(m_Listings, i)->HasPlayer())
            ++count;
    return count;
}

void ListingShortlist::Sort()
{
    ScriptListSort(m_Listings, [](MarketListing* a, MarketListing* b) { return MarketListing::CompareForSort(a, b); });
}

void ListingWatch::Construct()
{
    ScriptingObject::Construct();
    m_WatchedIds = ScriptListNew<int32_t>(4);
    m_Listings = ScriptListNew<MarketListing*>(4);
    m_Page = 1;
    m_PageCount = 1;
}

int32_t ListingWatch::CountWatched() { return m_WatchedIds != nullptr ? ScriptListCount(m_WatchedIds) : 0; }
int32_t ListingWatch::GetCapacity() { return IntConstantTable::Get(kCapacitySlot); }

bool ListingWatch::AddWatched(int32_t id)
{
    if (IsFull())
        return false;
    ScriptListAdd(m_WatchedIds, id);
    return true;
}

void ListingWatch::RemoveWatched(int32_t id)
{
    if (CountWatched() > 0)
        ScriptListRemove(m_WatchedIds, id);
}

bool ListingWatch::IsWatched(int32_t id) { return CountWatched() > 0 && ScriptListIndexOf(m_WatchedIds, id) >= 0; }
void ListingWatch::ClearWatched() { ScriptListClear(m_WatchedIds); }
void ListingWatch::AddListing(MarketListing* listing) { ScriptListAdd(m_Listings, listing); }
void ListingWatch::RemoveListing(int64_t listingId) { ListingRemoveById(m_Listings, listingId); }
void ListingWatch::ClearListings() { ScriptListClear(m_Listings); }

void ListingWatch::ResetPage()
{
    m_Page = 1;
    m_PageCount = 1;
    ClearListings();
}

void ListingWatch::Reset()
{
    ResetPage();
    ClearWatched();
}

bool ListingWatch::HasNoListings() { return ScriptListCount(m_Listings) == 0; }

void ListingStore::Construct()
{
    ScriptingObject::Construct();
    m_Page = ScriptNew<ListingPage>();
    m_List = ScriptNew<ListingList>();
    m_Shortlist = ScriptNew<ListingShortlist>();
    m_Watch = ScriptNew<ListingWatch>();
    m_Marker = ScriptNew<ScriptingObject>();
    m_PageEntries = m_Page->m_Listings;
    m_OwnListings = m_Shortlist->m_Listings;
    m_InterestIds = m_Watch->m_WatchedIds;
}

void ListingStore::Reset()
{
    ScriptNotNull(m_Marker);
    m_Page->Clear();
    m_List->Clear();
    m_Shortlist->Clear();
    m_Watch->Reset();
}

void KeyedRecordStore::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingObject*>>();
    m_CountA = 0;
    m_CountB = 0;
    m_CountC = 0;
    m_Entries = ScriptNew<NamedSlotStore>();
}

void KeyedRecordStore::Set(int32_t countA, int32_t countB, int32_t countC)
{
    m_CountA = countA;
    m_CountB = countB;
    m_CountC = countC;
}

void MatchStoreEntry::Construct()
{
    ScriptingObject::Construct();
    m_Number = 0;
    m_Grade = nullptr;
    m_Pairing = nullptr;
    m_Detail = nullptr;
    m_SearchCount = 0;
    m_NoticeFlag = false;
}

void MatchStoreEntry::Init(int32_t mode)
{
    m_Number = mode;
    m_Grade = ScriptNew<LeagueTier>();
    m_Pairing = ScriptNew<LeagueGroupMatch>();
    m_Pairing->m_Kind = mode;
    m_Detail = ScriptNew<LeagueGroupData>();
}

LeagueTierRow* MatchStoreEntry::SetGrade(int32_t rank, int32_t points)
{
    return ScriptNotNull(m_Grade)->Init(m_Number, rank, points);
}

void MatchStoreEntry::Reset()
{
    const bool flag = m_NoticeFlag;
    Init(m_Number);
    m_SearchCount = 0;
    m_NoticeFlag = flag;
}

int32_t MatchStoreEntry::GetTierRowId()
{
    return LeagueTierTable::FindId(m_Number, ScriptNotNull(m_Grade)->m_Level);
}

StandingSlot* MatchStoreEntry::SetSlotRow(int32_t index, StandingRow* row)
{
    StandingSlot* slot = ScriptListGet(ScriptNotNull(m_Detail)->m_Slots, index);
    if (row != nullptr && slot != nullptr)
        slot->m_Row = row;
    return slot;
}

void MatchStoreEntry::SortSlots() { ScriptNotNull(m_Detail)->SortSlots(); }
void MatchStoreEntry::AddStanding(StandingSlot* slot) { ScriptListAdd(ScriptNotNull(m_Detail)->m_Standings, slot); }
void MatchStoreEntry::ClearStandings() { ScriptListClear(ScriptNotNull(m_Detail)->m_Standings); }
void MatchStoreEntry::SortStandings() { ScriptNotNull(m_Detail)->SortStandings(); }
void MatchStoreEntry::ClearStats() { ScriptNotNull(m_Detail)->ClearStats(); }
void MatchStoreEntry::ClearSummaryStats() { ScriptNotNull(m_Detail)->ClearSummaryStats(); }

BatterStatLine* MatchStoreEntry::GetOrAddBatter(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return ScriptNotNull(m_Detail)->GetOrAddBatter(instanceId, playerId, teamId);
}

PitcherStatLine* MatchStoreEntry::GetOrAddPitcher(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return ScriptNotNull(m_Detail)->GetOrAddPitcher(instanceId, playerId, teamId);
}

BatterStatLine* MatchStoreEntry::GetOrAddSummaryBatter(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return ScriptNotNull(m_Detail)->GetOrAddSummaryBatter(instanceId, playerId, teamId);
}

PitcherStatLine* MatchStoreEntry::GetOrAddSummaryPitcher(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    return ScriptNotNull(m_Detail)->GetOrAddSummaryPitcher(instanceId, playerId, teamId);
}

int32_t MatchStoreEntry::GetGamesPlayed()
{
    return ScriptNotNull(m_Detail)->GetGamesPlayed();
}

void MatchStoreSetup::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void MatchStoreSetup::Reset()
{
    m_Mode = kInitialMode;
    m_SubMode = kInitialSubMode;
    m_HomeRuns = 0;
    m_AwayRuns = 0;
}

void MatchStore::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<MatchStoreEntry*>(2);
    for (int32_t number : {3, 4})
    {
        MatchStoreEntry* entry = ScriptNew<MatchStoreEntry>();
        entry->Init(number);
        ScriptListAdd(m_Entries, entry);
    }
    m_Setup = ScriptNew<MatchStoreSetup>();
    m_Third = ScriptListNew<ScriptingObject*>(2);
    m_Value = 0;
    m_RankedValue = 0;
    m_LiveExtraValue = 0;
    m_Number1 = 0;
    m_MatchInfo = nullptr;
    m_GrowthLog = ScriptNew<GrowthLog>();
    m_LastSetup = nullptr;
}

MatchStoreEntry* MatchStore::get_LiveEntry()
{
    return m_Entries != nullptr && ScriptListCount(m_Entries) > 0 ? ScriptListGet(m_Entries, 0) : nullptr;
}

MatchStoreEntry* MatchStore::get_AsyncEntry()
{
    return m_Entries != nullptr && ScriptListCount(m_Entries) > 1 ? ScriptListGet(m_Entries, 1) : nullptr;
}

MatchStoreEntry* MatchStore::GetEntry(int32_t mode)
{
    return mode == 3 ? get_LiveEntry() : get_AsyncEntry();
}

void MatchStore::SetGrade(int32_t mode, int32_t rank, int32_t points)
{
    if (mode != 3 && mode != 4)
        return;
    MatchStoreEntry* entry = GetEntry(mode);
    if (entry != nullptr)
        entry->SetGrade(rank, points);
}

void MatchStore::Reset()
{
    for (int32_t i = 0; i < ScriptListCount(m_Entries); ++i)
        ScriptListGet(m_Entries, i)->Reset();
    // The match belongs to the match library above the hub: its own reset
    // by name (nothing while no set-up reply has made it).
    SeasonStateByName::Invoke(m_MatchInfo, "ResetForSetup", nullptr);
    m_Setup->Reset();
    ScriptListClear(m_Third);
    m_Value = 0;
}

void MatchStore::Clear()
{
    ScriptListClear(m_Entries);
    SeasonStateByName::Invoke(m_MatchInfo, "ClearResultAndTeams", nullptr);
    m_Setup->Reset();
    ScriptListClear(m_Third);
    m_Value = 0;
}

void SeasonHolder::Construct()
{
    ScriptingObject::Construct();
    m_Settings = nullptr;
    m_Season = nullptr;
    m_Third = nullptr;
    m_Mode = 0;
    m_Step = 0;
    m_Stages = nullptr;
    m_GrowthLog = nullptr;
    m_ValueA = 0;
    m_ValueB = 0;
}

void SeasonHolder::Init()
{
    m_Mode = 0;
    m_Step = 0;
    if (m_Settings == nullptr)
        m_Settings = ScriptNew<SeasonSettings>();
    if (m_Stages == nullptr)
        m_Stages = ScriptNew<StageProgressTable>();
    // The season state belongs to the season library, which stands on the
    // hub; it is made through the script runtime like any class by name and
    // set up as the season mode's state (no mode object or data source: the
    // server feeds it).
    if (m_Season == nullptr)
        m_Season = SeasonStateByName::Create(kSeasonMode, kSeasonSubMode);
    if (m_Third == nullptr)
        m_Third = ScriptListNew<ScriptingObject*>(4);
    if (m_GrowthLog == nullptr)
        m_GrowthLog = ScriptNew<GrowthLog>();
}

void SeasonHolder::Reset()
{
    m_Mode = 0;
    m_Step = 0;
    if (m_Stages != nullptr)
        m_Stages->Clear();
    SeasonStateByName::Invoke(m_Season, "Reset", nullptr);
    if (m_Third != nullptr)
        ScriptListClear(static_cast<ScriptingListOf<ScriptingObject*>*>(m_Third));
    if (m_GrowthLog != nullptr)
        m_GrowthLog->Reset();
}

void SeasonHolder::SetMode(int32_t value)
{
    HubStoresLog("SeasonHolder: mode {0} -> {1}", {m_Mode, value});
    m_Mode = value;
}

void SeasonHolder::SetStep(int32_t value)
{
    HubStoresLog("SeasonHolder: step {0} -> {1}", {m_Step, value});
    m_Step = value;
}

void SeasonHolder::SetValues(int32_t valueA, int32_t valueB)
{
    m_ValueA = valueA;
    m_ValueB = valueB;
}

SeasonSettings* SeasonHolder::GetSeasonSettings()
{
    if (m_Season == nullptr)
        return nullptr;
    ScriptingFieldPtr field = ScriptingClassGetField(ScriptingObjectGetClass(m_Season), "m_Settings");
    if (field == nullptr)
        return nullptr;
    return *reinterpret_cast<SeasonSettings**>(reinterpret_cast<char*>(m_Season) + ScriptingFieldGetOffset(field));
}

int32_t SeasonHolder::GetSeasonStageA()
{
    SeasonSettings* settings = GetSeasonSettings();
    return settings != nullptr ? settings->get_ProgressStep() : 0;
}

int32_t SeasonHolder::GetSeasonStageB()
{
    SeasonSettings* settings = GetSeasonSettings();
    return settings != nullptr ? settings->get_DayFlag() : 0;
}

void SeasonHolder::SetSeasonStageA(int32_t value)
{
    if (SeasonSettings* settings = GetSeasonSettings())
        settings->SetProgressStep(value);
}

void SeasonHolder::SetSeasonStageB(int32_t value)
{
    if (SeasonSettings* settings = GetSeasonSettings())
        settings->SetDayFlag(value);
}

int32_t SeasonHolder::MapKindToStep(int32_t kind)
{
    switch (kind)
    {
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

int32_t SeasonHolder::MapStepToKind(int32_t step)
{
    switch (step)
    {
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

void SeasonHolder::Release()
{
    m_Mode = 0;
    m_Step = 0;
    if (m_Stages != nullptr)
        m_Stages->Clear();
    m_Stages = nullptr;
    SeasonStateByName::Invoke(m_Season, "Release", nullptr);
    m_Season = nullptr;
    if (m_Third != nullptr)
        ScriptListClear(static_cast<ScriptingListOf<ScriptingObject*>*>(m_Third));
    m_Third = nullptr;
    if (m_GrowthLog != nullptr)
        m_GrowthLog->Reset();
}

int32_t SeasonHolder::GetValueBTotal()
{
    return m_ValueB + TripleValueTable::Get(1);
}

ScriptingObject* SeasonHolder::GetGames()
{
    return SeasonStateByName::Field(m_Season, "m_Clubs");
}

ScriptingObject* SeasonHolder::GetCurrentGame()
{
    return SeasonStateByName::Call(m_Season, "GetCurrentGame", nullptr);
}

int32_t SeasonHolder::GetCurrentGameId()
{
    SeasonSettings* settings = GetSeasonSettings();
    return settings != nullptr ? settings->m_UserTeamId : 0;
}

void SeasonHolder::LogWarning(ScriptingStringPtr format, ScriptingObjectArray* args) { GameLog::WarningFormat(format, args); }
void SeasonHolder::LogInfo(ScriptingStringPtr format, ScriptingObjectArray* args) { GameLog::InfoFormat(format, args); }
void SeasonHolder::LogError(ScriptingStringPtr format, ScriptingObjectArray* args) { GameLog::ErrorFormat(format, args); }

void PairedSlot::Construct()
{
    ScriptingObject::Construct();
    m_First = 0;
    m_Second = -1;
    m_SecondValue = 0;
    m_FirstValue = 0;
    m_Amount = 0;
}

namespace
{
ScriptingArrayOf<PairedSlot*>* PairedSlotStoreArray(int32_t length)
{
    ScriptingArrayOf<PairedSlot*>* slots = ScriptNewArray<PairedSlot*>(length);
    for (int32_t i = 0; i < length; ++i)
        (*slots)[i] = ScriptNew<PairedSlot>();
    return slots;
}
}  // namespace

void PairedSlotStore::Construct()
{
    ScriptingObject::Construct();
    int32_t length = IntConstantTable::Get(kLengthSlot);
    if (length < 0)
        length = 0;
    m_First = PairedSlotStoreArray(length);
    m_Second = PairedSlotStoreArray(length);
}

ScriptingArrayOf<PairedSlot*>* PairedSlotStore::GetSlots(int32_t mode)
{
    if (mode == 3)
        return m_First;
    return mode == 4 ? m_Second : nullptr;
}

bool PairedSlotStore::HasSlot(int32_t mode, int32_t index)
{
    ScriptingArrayOf<PairedSlot*>* slots = GetSlots(mode);
    return slots != nullptr && index >= 0 && index < slots->Length();
}

bool PairedSlotStore::SetSlot(int32_t mode, int32_t index, PairedSlot* record)
{
    if (!HasSlot(mode, index))
        return false;
    (*GetSlots(mode))[index] = record;
    return true;
}

int32_t PairedSlotStore::GetLastGameNumber(int32_t mode)
{
    ScriptingArrayOf<PairedSlot*>* slots = mode == 3 ? m_First : m_Second;
    int32_t last = 0;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
    {
        PairedSlot* record = (*slots)[i];
        if (record != nullptr && record->m_First > last)
            last = record->m_First;
    }
    return last;
}

bool PairedSlotStore::HasMoreGames(int32_t mode)
{
    return GetLastGameNumber(mode) < IntConstantTable::Get(kLengthSlot);
}

void PairedSlotStore::CountResults(int32_t mode, int32_t& count0, int32_t& count1, int32_t& count2)
{
    count0 = count1 = count2 = 0;
    ScriptingArrayOf<PairedSlot*>* slots = mode == 3 ? m_First : m_Second;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
    {
        PairedSlot* record = (*slots)[i];
        if (record == nullptr)
            continue;
        if (record->m_Second == 0)
            ++count0;
        else if (record->m_Second == 1)
            ++count1;
        else if (record->m_Second == 2)
            ++count2;
    }
}

void ModeRecord::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void ModeRecord::Reset()
{
    m_A = 2;
    m_B = 4;
    m_VenueId = 0;
    m_ValueB = 0;
    m_ValueC = 0;
    m_FlagA = 0;
    m_RangeValueA = 0;
    m_RangeValueB = 0;
    m_Active = false;
}

void LeagueMatchSide::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void LeagueMatchSide::Reset()
{
    m_Players = nullptr;
    m_TeamId = 0;
    m_SideFlag = 2;
    m_ValueC = 0;
    m_IconId = 0;
    m_BoostUid = 0;
    m_DrawnValue = 0;
    m_Level = 0;
    m_Name = ScriptingStringNew("");
    m_IsUser = 0;
    m_IsUserSide = 0;
}

void ModeRecordStore::Construct()
{
    ScriptingObject::Construct();
    m_Record = ScriptNew<ModeRecord>();
    m_Entries = ScriptNewArray<ScriptingObject*>(2);
    for (int32_t i = 0; i < 2; ++i)
        (*m_Entries)[i] = ScriptNew<LeagueMatchSide>();
}

LeagueMatchSide* ModeRecordStore::GetSide0()
{
    return static_cast<LeagueMatchSide*>((*m_Entries)[0]);
}

LeagueMatchSide* ModeRecordStore::GetSide1()
{
    return static_cast<LeagueMatchSide*>((*m_Entries)[1]);
}

LeagueMatchSide* ModeRecordStore::GetUserSide()
{
    return GetSide1()->m_IsUserSide != 0 ? GetSide1() : GetSide0();
}

LeagueMatchSide* ModeRecordStore::GetOpponentSide()
{
    return GetSide1()->m_IsUserSide != 0 ? GetSide0() : GetSide1();
}

void ModeRecordStore::Reset()
{
    m_Record->Reset();
    GetSide0()->Reset();
    GetSide1()->Reset();
}

void ModeRecordStore::Start(MatchStoreEntry* group)
{
    if (group == nullptr)
        return;
    Reset();
    m_Record->m_Active = true;
    m_Record->m_A = group->m_Number;
    DrawLevel();
    DrawVenue();
    // The user's club takes side 0 for 51 of the 100 values.
    const bool userOnSide1 = NuvexEngine::Random::Range(0, 100) > 50;
    FillUserSide(userOnSide1);
    FillOpponentSide(!userOnSide1);
    BuildMatchInfo();
    BuildPairing();
}

void ModeRecordStore::DrawLevel()
{
    if (m_Record->m_A == 4)
        m_Record->m_B = 2;
    else if (m_Record->m_A == 3)
        m_Record->m_B = 1;
    ValueRangeRow* row = ValueRangeTable::Find(m_Record->m_B);
    if (row == nullptr)
        return;
    const int32_t level = row->DrawValue();
    GetSide0()->m_Level = level;
    GetSide1()->m_Level = level;
    m_Record->m_RangeValueA = row->m_SetupA;
    m_Record->m_RangeValueB = row->m_SetupB;
}

void ModeRecordStore::DrawVenue()
{
    // A missing or empty venue table leaves the venue at 0: there is no
    // element to pick.
    ScriptingListOf<StadiumRow*>* venues = StadiumTable::GetList();
    const int32_t count = venues != nullptr ? ScriptListCount(venues) : 0;
    if (count <= 0)
        return;
    StadiumRow* venue = ScriptListGet(venues, NuvexEngine::Random::Range(0, count));
    m_Record->m_VenueId = venue != nullptr ? venue->m_Id : 0;
}

void ModeRecordStore::FillUserSide(bool useSide1)
{
    LeagueMatchSide* side = useSide1 ? GetSide1() : GetSide0();
    DataHub* hub = DataHub::get_Instance();
    UserInfo* user = UserInfo::get_Instance();
    side->m_Players = hub != nullptr ? hub->get_Players() : nullptr;
    side->m_TeamId = user->get_MyTeamId();
    side->m_SideFlag = useSide1 ? 1 : 0;
    // The club's team id.
    side->m_ValueC = hub != nullptr ? hub->get_TeamId() : 0;
    side->m_IconId = user->get_ProfileIconId();
    // The first item boost slot's uid (-1 once cleared); 0 without the
    // slot object.
    CoachStore* boosts = hub != nullptr ? hub->get_CoachStore() : nullptr;
    BoostSlots* slots = boosts != nullptr ? boosts->get_Slots() : nullptr;
    side->m_BoostUid = slots != nullptr && slots->HasFirst() ? slots->m_First->GetUid() : 0;
    side->m_DrawnValue = NuvexEngine::Random::Range(0, 5);
    side->m_Name = user->get_UserName();
    side->m_IsUser = 1;
    side->m_IsUserSide = 1;
}

void ModeRecordStore::FillOpponentSide(bool useSide1)
{
    LeagueMatchSide* side = useSide1 ? GetSide1() : GetSide0();
    const int32_t teamId = DrawOpponentTeam();
    side->m_ValueC = teamId;
    // The computer club's own roster; none for a team without one.
    side->m_Players = PlayerStore::CreateForTeam(teamId);
    side->m_TeamId = 1;
    side->m_SideFlag = useSide1 ? 1 : 0;
    side->m_IconId = 0;
    side->m_BoostUid = 0;
    side->m_DrawnValue = NuvexEngine::Random::Range(0, 5);
    side->m_Name = ScriptingStringNew(kComputerClubName);
    side->m_IsUser = 0;
    side->m_IsUserSide = 0;
}

int32_t ModeRecordStore::DrawOpponentTeam()
{
    DataHub* hub = DataHub::get_Instance();
    PairedSlotStore* schedule = hub != nullptr ? hub->get_PairedSlots() : nullptr;
    const int32_t nextGame = (schedule != nullptr ? schedule->GetLastGameNumber(m_Record->m_A) : 0) + 1;
    // A missing or empty list gives team 0: there is no entry to pick.
    ScriptingListOf<int32_t>* opponents = LeagueOpponentTable::Get(nextGame);
    const int32_t count = opponents != nullptr ? ScriptListCount(opponents) : 0;
    if (count <= 0)
        return 0;
    return ScriptListGet(opponents, NuvexEngine::Random::Range(0, count));
}

void ModeRecordStore::BuildMatchInfo()
{
    if (s_Match.build != nullptr)
        s_Match.build(this);
}

void ModeRecordStore::BuildPairing()
{
    const int32_t kind = m_Record->m_A;
    DataHub* hub = DataHub::get_Instance();
    MatchStore* store = hub != nullptr ? hub->get_MatchStore() : nullptr;
    MatchStoreEntry* group = nullptr;
    if (store != nullptr && kind == 4)
        group = store->get_AsyncEntry();
    else if (store != nullptr && kind == 3)
        group = store->get_LiveEntry();
    if (group == nullptr)
        return;
    LeagueGroupMatch* pairing = ScriptNew<LeagueGroupMatch>();
    pairing->m_VenueId = m_Record->m_VenueId;
    pairing->m_Kind = kind;
    LeagueMatchSide* sides[2] = {GetSide0(), GetSide1()};
    LeagueTeam* teams[2];
    for (int32_t i = 0; i < 2; ++i)
    {
        LeagueTeam* team = ScriptNew<LeagueTeam>();
        team->m_TeamId = sides[i]->m_TeamId;
        team->m_Value = sides[i]->m_ValueC;
        team->m_IconId = sides[i]->m_IconId;
        team->m_ByteValue = sides[i]->m_DrawnValue;
        team->m_Name = sides[i]->m_Name;
        // The player the description's team of the same side marks.
        team->m_Player = s_Match.markedPlayer != nullptr ? s_Match.markedPlayer(sides[i]->m_SideFlag) : nullptr;
        team->m_Tier->Init(kind, 0, 0);
        teams[i] = team;
    }
    pairing->m_Home = teams[0];
    pairing->m_Away = teams[1];
    group->m_Pairing = pairing;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CoachStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachStore");
NUVEX_SCRIPT_FIELD(Game::CoachStore, m_Coach, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CoachStore, m_ItemValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CoachStore, m_Slots);
NUVEX_SCRIPT_METHOD(Game::CoachStore, ResetAll);
NUVEX_SCRIPT_METHOD(Game::CoachStore, ClearCoach);
NUVEX_SCRIPT_METHOD(Game::CoachStore, Reapply);
NUVEX_SCRIPT_METHOD(Game::CoachStore, Refresh);
NUVEX_SCRIPT_METHOD(Game::CoachStore, Hire);
NUVEX_SCRIPT_METHOD(Game::CoachStore, SetItem);
NUVEX_SCRIPT_METHOD(Game::CoachStore, RefreshItem);
NUVEX_SCRIPT_METHOD(Game::CoachStore, GetItem);
NUVEX_SCRIPT_METHOD(Game::CoachStore, AssignSlot);
NUVEX_SCRIPT_METHOD(Game::CoachStore, ClearSlot);
NUVEX_SCRIPT_METHOD(Game::CoachStore, get_Slots);
NUVEX_SCRIPT_CLASS(Game::BoostSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoostSlot");
NUVEX_SCRIPT_FIELD(Game::BoostSlot, m_Timer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoostSlot, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoostSlot, m_Seconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoostSlot, m_Row);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, Reset);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, Set);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, Restart);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, HasRow);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, GetValue);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, GetColumnA);
NUVEX_SCRIPT_METHOD(Game::BoostSlot, GetColumnB);
NUVEX_SCRIPT_CLASS(Game::BoostSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoostSlotStore");
NUVEX_SCRIPT_FIELD(Game::BoostSlotStore, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoostSlotStore, m_ActiveIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, GetSlot);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, ResetAll);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, Set);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, Apply);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, Reapply);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, ClearSlot2);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, ClearSlot3);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, RestartSlot1);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, IsSlotRunning);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, GetRemaining);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, GetValue1);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, GetValue2);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, GetValue3);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, SetFirst);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, SetSecond);
NUVEX_SCRIPT_METHOD(Game::BoostSlotStore, SetThird);
NUVEX_SCRIPT_CLASS(Game::HubSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HubSlot");
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Open, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Number, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Ref, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_ValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_ValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Text, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Flag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlot, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::HubSlot, GetKey);
NUVEX_SCRIPT_METHOD(Game::HubSlot, get_Player);
NUVEX_SCRIPT_CLASS(Game::HubSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HubSlotStore");
NUVEX_SCRIPT_FIELD(Game::HubSlotStore, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::HubSlotStore, m_Mark, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, Set);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, Get);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, Mark);
NUVEX_SCRIPT_FIELD(Game::HubSlotStore, m_Timer, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, Find);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, ClearAll);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, StartTimer);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, Assign);
NUVEX_SCRIPT_METHOD(Game::HubSlotStore, MarkTaken);
NUVEX_SCRIPT_CLASS(Game::FlagListStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlagListStore");
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_HasValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Second, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Flag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Number, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FlagListStore, SetValue);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Locked, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FlagListStore, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FlagListStore, SetPoints);
NUVEX_SCRIPT_METHOD(Game::FlagListStore, set_Second);
NUVEX_SCRIPT_METHOD(Game::FlagListStore, Reset);
NUVEX_SCRIPT_CLASS(Game::ListingPage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingPage");
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_Listings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_Option1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_Option2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_Page, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_PageCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingPage, m_Loaded, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingPage, Clear);
NUVEX_SCRIPT_METHOD(Game::ListingPage, Add);
NUVEX_SCRIPT_METHOD(Game::ListingPage, Remove);
NUVEX_SCRIPT_METHOD(Game::ListingPage, ClearListings);
NUVEX_SCRIPT_METHOD(Game::ListingPage, IsLastPage);
NUVEX_SCRIPT_METHOD(Game::ListingPage, IsFirstPage);
NUVEX_SCRIPT_METHOD(Game::ListingPage, IsEmpty);
NUVEX_SCRIPT_METHOD(Game::ListingPage, HasOption1);
NUVEX_SCRIPT_CLASS(Game::ListingList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingList");
NUVEX_SCRIPT_FIELD(Game::ListingList, m_Listings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingList, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingList, Clear);
NUVEX_SCRIPT_METHOD(Game::ListingList, Add);
NUVEX_SCRIPT_METHOD(Game::ListingList, Remove);
NUVEX_SCRIPT_METHOD(Game::ListingList, ClearListings);
NUVEX_SCRIPT_CLASS(Game::ListingShortlist, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingShortlist");
NUVEX_SCRIPT_FIELD(Game::ListingShortlist, m_Listings, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, GetListings);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, GetCapacity);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, GetFree);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, Add);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, Remove);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, Clear);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, CountWithPlayer);
NUVEX_SCRIPT_METHOD(Game::ListingShortlist, Sort);
NUVEX_SCRIPT_CLASS(Game::ListingWatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingWatch");
NUVEX_SCRIPT_FIELD(Game::ListingWatch, m_WatchedIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingWatch, m_Listings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingWatch, m_Page, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingWatch, m_PageCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, CountWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, GetCapacity);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, IsFull);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, AddWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, RemoveWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, IsWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, ClearWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, AddListing);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, RemoveListing);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, ClearListings);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, ResetPage);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, Reset);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, IsLastPage);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, IsFirstPage);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, HasNoWatched);
NUVEX_SCRIPT_METHOD(Game::ListingWatch, HasNoListings);
NUVEX_SCRIPT_CLASS(Game::ListingStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingStore");
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_PageEntries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_OwnListings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_InterestIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_Page, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_List, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_Shortlist, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_Watch, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingStore, m_Marker, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingStore, get_Page);
NUVEX_SCRIPT_METHOD(Game::ListingStore, get_List);
NUVEX_SCRIPT_METHOD(Game::ListingStore, get_Shortlist);
NUVEX_SCRIPT_METHOD(Game::ListingStore, get_Watch);
NUVEX_SCRIPT_METHOD(Game::ListingStore, Reset);
NUVEX_SCRIPT_CLASS(Game::KeyedRecordStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyedRecordStore");
NUVEX_SCRIPT_FIELD(Game::KeyedRecordStore, m_Records, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::KeyedRecordStore, m_CountA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::KeyedRecordStore, m_CountB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::KeyedRecordStore, m_CountC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::KeyedRecordStore, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::KeyedRecordStore, Set);
NUVEX_SCRIPT_METHOD(Game::KeyedRecordStore, get_CountA);
NUVEX_SCRIPT_METHOD(Game::KeyedRecordStore, get_CountB);
NUVEX_SCRIPT_METHOD(Game::KeyedRecordStore, get_CountC);
NUVEX_SCRIPT_METHOD(Game::KeyedRecordStore, get_Entries);
NUVEX_SCRIPT_CLASS(Game::MatchStoreEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStoreEntry");
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_Number, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_Grade, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_Pairing, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_Detail, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_SearchCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreEntry, m_NoticeFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, Init);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, get_Mode);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, SetGrade);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, GetGamesPlayed);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, get_SearchCount);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, AddSearchCount);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, ResetSearchCount);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, Reset);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, IsKindA);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, GetTierRowId);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, SetFlag);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, get_Flag);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, SetSlotRow);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, SortSlots);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, AddStanding);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, ClearStandings);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, SortStandings);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, ClearStats);
NUVEX_SCRIPT_METHOD(Game::MatchStoreEntry, ClearSummaryStats);
NUVEX_SCRIPT_CLASS(Game::MatchStoreSetup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStoreSetup");
NUVEX_SCRIPT_FIELD(Game::MatchStoreSetup, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreSetup, m_SubMode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreSetup, m_HomeRuns, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStoreSetup, m_AwayRuns, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchStoreSetup, Reset);
NUVEX_SCRIPT_CLASS(Game::MatchStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStore");
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_Setup, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_Third, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_RankedValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_MatchInfo, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_GrowthLog, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_LastSetup, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchStore, Reset);
NUVEX_SCRIPT_METHOD(Game::MatchStore, get_LiveEntry);
NUVEX_SCRIPT_METHOD(Game::MatchStore, get_AsyncEntry);
NUVEX_SCRIPT_METHOD(Game::MatchStore, GetEntry);
NUVEX_SCRIPT_METHOD(Game::MatchStore, SetGrade);
NUVEX_SCRIPT_FIELD(Game::MatchStore, m_Number1, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchStore, Clear);
NUVEX_SCRIPT_METHOD(Game::MatchStore, GetGroupCount);
NUVEX_SCRIPT_METHOD(Game::MatchStore, get_NextMatch);
NUVEX_SCRIPT_CLASS(Game::SeasonHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonHolder");
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Settings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Season, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Third, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Step, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_Stages, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_GrowthLog, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_ValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SeasonHolder, m_ValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, Init);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, Release);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetValueBTotal);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetGames);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetCurrentGame);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetCurrentGameId);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, LogWarning);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, LogInfo);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, LogError);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, Reset);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_HasEntry);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, HasMode);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, IsStep6);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_Mode);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_Step);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, SetMode);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, SetStep);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, SetValues);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_ValueA);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_ValueB);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_Stages);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, get_GrowthLog);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetSeasonStageA);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, GetSeasonStageB);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, SetSeasonStageA);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, SetSeasonStageB);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, MapKindToStep);
NUVEX_SCRIPT_METHOD(Game::SeasonHolder, MapStepToKind);
NUVEX_SCRIPT_METHOD_AS(Game::SeasonHolder, "get_Season", &Game::SeasonHolder::GetSeasonObject);
NUVEX_SCRIPT_CLASS(Game::PairedSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PairedSlot");
NUVEX_SCRIPT_FIELD(Game::PairedSlot, m_First, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PairedSlot, m_Second, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PairedSlot, m_SecondValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PairedSlot, m_FirstValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PairedSlot, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PairedSlotStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PairedSlotStore");
NUVEX_SCRIPT_FIELD(Game::PairedSlotStore, m_First, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PairedSlotStore, m_Second, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PairedSlotStore, SetSlot);
NUVEX_SCRIPT_CLASS(Game::ModeRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeRecord");
NUVEX_SCRIPT_FIELD(Game::ModeRecord, m_A, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ModeRecord, m_B, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::LeagueMatchSide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueMatchSide");
NUVEX_SCRIPT_FIELD(Game::LeagueMatchSide, m_Players, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueMatchSide, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LeagueMatchSide, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::ModeRecordStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModeRecordStore");
NUVEX_SCRIPT_FIELD(Game::ModeRecordStore, m_Record, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ModeRecordStore, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::MatchStoreEntry*);
