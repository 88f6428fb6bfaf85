#pragma once
// DataHub: the user's club data that the server sends. It keeps the club and
// team ids, the lobby entry flag and load step, the user's players and ten
// further stores; reply parsers fill the stores, lobby screens and the match
// set-up read them. The hub owns what it creates: Init makes every store
// anew (in a fixed order; the hub slots and the paired slots read tables, so
// Init runs after the tables are loaded) and Reset resets three of them.
//
// A few operations are forwarded to the stores with the right players:
// "main" is group 1 of the player store, "group 2" its second group. A
// forwarding operation whose store is missing does nothing. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class BoostSlotStore;
class CoachStore;
class FlagListStore;
class HubSlot;
class HubSlotStore;
class KeyedRecordStore;
class ListingStore;
class MatchSides;
class NamedSlotStore;
class MatchStore;
class ModeRecordStore;
class PairedSlotStore;
class PlayerRecord;
class PlayerStore;
class SeasonHolder;
class UserInfo;

class DataHub : public Singleton<DataHub>
{
public:
    static constexpr int32_t kLoadDone = 2;
    static constexpr int32_t kConditionDays = 7;
    static constexpr int32_t kCurrencyKind = 6;
    static constexpr int32_t kCurrencyDivisorSlot = 10;

    // The condition rule of one player for a day of the week. The player
    // rules install it; until then a new day changes no condition.
    using ConditionRule = void (*)(PlayerRecord* player, int32_t day);

    int32_t m_ClubId;
    int32_t m_TeamId;
    int32_t m_EntryFlag;
    int32_t m_LoadStep;
    PlayerStore* m_Players;
    CoachStore* m_CoachStore;
    BoostSlotStore* m_BoostSlots;
    HubSlotStore* m_HubSlots;
    FlagListStore* m_FlagList;
    ListingStore* m_Listings;
    MatchStore* m_MatchStore;
    SeasonHolder* m_Seasons;
    KeyedRecordStore* m_KeyedRecords;
    PairedSlotStore* m_PairedSlots;
    ModeRecordStore* m_ModeRecords;
    int32_t m_SpareOverall;
    ScriptingListOf<int32_t>* m_IdList;  // the login's id list, in order
    MatchSides* m_MatchSides;
    NamedSlotStore* m_NamedSlots;  // the title flow's named slots

    // The day of the week the players' conditions were last set for (0 to
    // 6), shared by every hub.
    static inline int32_t s_ConditionDay = 0;

    void Construct();

    // Set-up and reset.
    void Init();
    void Reset();

    // Club and flags.
    void SetClub(int32_t clubId);
    void SetTeam(int32_t teamId);
    int32_t get_ClubId() { return m_ClubId; }
    int32_t get_TeamId() { return m_TeamId; }
    int32_t get_EntryFlag() { return m_EntryFlag; }
    int32_t get_LoadStep() { return m_LoadStep; }
    void SetEntryFlag(int32_t value) { m_EntryFlag = value; }
    void SetLoadStep(int32_t value) { m_LoadStep = value; }
    bool HasEntryFlag() { return m_EntryFlag != 0; }
    bool IsLoadDone() { return m_LoadStep == kLoadDone; }

    // Stores. Only Init replaces them outside tests.
    PlayerStore* get_Players() { return m_Players; }
    void set_Players(PlayerStore* value) { m_Players = value; }
    CoachStore* get_CoachStore() { return m_CoachStore; }
    void set_CoachStore(CoachStore* value) { m_CoachStore = value; }
    BoostSlotStore* get_BoostSlots() { return m_BoostSlots; }
    void set_BoostSlots(BoostSlotStore* value) { m_BoostSlots = value; }
    HubSlotStore* get_HubSlots() { return m_HubSlots; }
    void set_HubSlots(HubSlotStore* value) { m_HubSlots = value; }
    FlagListStore* get_FlagList() { return m_FlagList; }
    void set_FlagList(FlagListStore* value) { m_FlagList = value; }
    ListingStore* get_Listings() { return m_Listings; }
    void set_Listings(ListingStore* value) { m_Listings = value; }
    MatchStore* get_MatchStore() { return m_MatchStore; }
    void set_MatchStore(MatchStore* value) { m_MatchStore = value; }
    SeasonHolder* get_Seasons() { return m_Seasons; }
    void set_Seasons(SeasonHolder* value) { m_Seasons = value; }
    KeyedRecordStore* get_KeyedRecords() { return m_KeyedRecords; }
    void set_KeyedRecords(KeyedRecordStore* value) { m_KeyedRecords = value; }
    PairedSlotStore* get_PairedSlots() { return m_PairedSlots; }
    void set_PairedSlots(PairedSlotStore* value) { m_PairedSlots = value; }
    ModeRecordStore* get_ModeRecords() { return m_ModeRecords; }
    void set_ModeRecords(ModeRecordStore* value) { m_ModeRecords = value; }
    MatchSides* get_MatchSides() { return m_MatchSides; }
    void set_MatchSides(MatchSides* value) { m_MatchSides = value; }
    NamedSlotStore* get_NamedSlotStore() { return m_NamedSlots; }
    void set_NamedSlotStore(NamedSlotStore* value) { m_NamedSlots = value; }
    UserInfo* get_User();

    // Derived values.
    int32_t GetGroupOverall(int32_t group);
    int32_t GetTeamOverall();
    float GetCurrencyRatio();
    void AdvanceConditionDay();
    static void SetConditionRule(ConditionRule rule);

    // Forwarding.
    void ReapplyEffects();
    void RefreshEffects();
    void HireCoach(int32_t coachId, int32_t seconds);
    void ClearCoach();
    void SetCoachItem(int32_t kind, int32_t value);
    void RefreshCoachItem(int32_t kind);
    void SetBoostSlot(int32_t slot, int32_t value, int32_t seconds);
    void ClearBoostSlot1();
    void ClearBoostSlot2();
    void ClearBoostSlot3();
    bool IsBoostSlotActive(int32_t slot);
    double GetBoostSlotRemaining(int32_t slot);
    void SetHubSlot(int32_t slot, int32_t valueA, int32_t valueB, ScriptingStringPtr text, bool flag);
    HubSlot* GetHubSlot(int32_t slot);
    void MarkHubSlots(int32_t value);
    // The scout offers of the hub-slot store: an offer filled by slot
    // number (HubSlotStore::Assign) and the renewal timer started.
    void SetScoutOffer(int32_t slot, int32_t playerId, int32_t value, int64_t amount, bool taken);
    void StartScoutTimer(int32_t seconds);

    // The id list the login's user data fills: emptied, then ids added in
    // order.
    ScriptingListOf<int32_t>* get_IdList() { return m_IdList; }
    void ClearIdList();
    void AddId(int32_t id);

private:
    // The players of the group, or null without a player store.
    ScriptingListOf<PlayerRecord*>* GroupPlayers(int32_t group);
};
}  // namespace Game
