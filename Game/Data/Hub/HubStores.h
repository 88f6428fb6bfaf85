#pragma once
// The stores the data hub keeps for the server's replies, in their least
// form: each is made in its first state, keeps what the replies put in it,
// and offers the operations the hub forwards. The club boosts (the event
// boost, the item boost slots and the timed effects) reach the players
// through CoachStore and BoostSlotStore.
//
// The operations the hub forwards are virtual so that a different store
// (a test's recording store) can stand in through the hub's setters.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

template<class K, class V>
class ScriptingDictionaryOf;

#include "Game/Data/Hub/SeasonSettings.h"

namespace Game
{
class SeasonState;
class GrowthLog;
class NamedSlotStore;
class StageProgressTable;
class CoachBooster;
class BoostSlots;
class TimedEffectRow;
class LeagueGroupData;
class LeagueGroupMatch;
class LeagueTier;
class LeagueTierRow;
class StandingSlot;
class StandingRow;
class BatterStatLine;
class PitcherStatLine;
class ExpireTimer;
class HubSlotRow;
class MarketListing;
class PlayerRecord;
class PlayerStore;
class GrowthLog;
using PlayerList = ScriptingListOf<PlayerRecord*>;

// The club boosts: the event boost (the coach part) and the two item boost
// slots. The event boost lays its effect on group 0 of the players its
// conditions match; an item slot lays its item's effect on group 2.
class CoachStore : public ScriptingObject
{
public:
    static constexpr int32_t kItemKinds = 2;

    CoachBooster* m_Coach;                    // the event boost
    ScriptingArrayOf<int32_t>* m_ItemValues;  // kinds 1 and 2: the uids last set
    BoostSlots* m_Slots;                      // the item boost slots 1 and 2

    void Construct();

    // The event boost reset (players' group 0 cleared), both item slots
    // emptied (players' group 2 cleared), item values 0.
    virtual void ResetAll(PlayerList* players);
    // The event boost reset: no coach, timer restarted at 0, rows cleared;
    // the players' group 0 cleared.
    virtual void ClearCoach(PlayerList* players);
    // Takes every boost off the players (group 0 when a coach is held,
    // group 2 always) but keeps the slots' uids, so Refresh lays them again.
    virtual void Reapply(PlayerList* players);
    // Lays the event boost, then item slot 1, then item slot 2.
    virtual void Refresh(PlayerList* players);
    // Takes the coach from the coach table for that many seconds and hands
    // its skills to the players when the table has it; logs either way.
    virtual void Hire(int32_t coachId, int32_t seconds, PlayerList* players);
    // Kinds 1 and 2: a uid above 0 fills that item slot (AssignSlot), any
    // other value empties it (ClearSlot). Other kinds are ignored.
    virtual void SetItem(int32_t kind, int32_t value, PlayerList* players);
    // Lays item slot 1 or 2 again.
    virtual void RefreshItem(int32_t kind, PlayerList* players);

    // The uid of item slot 1 or 2 when above 0, else 0.
    int32_t GetItem(int32_t kind);
    // The slot keeps the uid, then its boost is laid on the players.
    void AssignSlot(int32_t type, int32_t uid, PlayerList* players);
    // The slot emptied, group 2 cleared, the other slot laid again.
    void ClearSlot(int32_t type, PlayerList* players);
    BoostSlots* get_Slots() { return m_Slots; }
};

// A timed effect slot: the effect row (by id; null: empty), its seconds and
// the timer that runs them.
class BoostSlot : public ScriptingObject
{
public:
    ExpireTimer* m_Timer;
    int32_t m_Value;     // the effect id last set
    int32_t m_Seconds;
    TimedEffectRow* m_Row;

    void Construct();
    // Row null, id and seconds 0, timer restarted at 0.
    void Reset();
    // The row of the id, the seconds kept; the timer runs them only when
    // the row exists. Answers whether it does.
    bool Set(int32_t id, int32_t seconds);
    // The timer started again with the seconds, when there is a row.
    void Restart();
    bool HasRow() { return m_Row != nullptr; }
    // The row's value and columns; 0 without a row.
    float GetValue();
    int32_t GetColumnA();
    int32_t GetColumnB();
};

// Three timed slots (1 to 3) and the index of the active one (-1: none).
// Only slot 1's value reaches the players.
class BoostSlotStore : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 3;

    ScriptingArrayOf<BoostSlot*>* m_Slots;
    int32_t m_ActiveIndex;

    void Construct();

    // Slot 1 to 3, else null.
    BoostSlot* GetSlot(int32_t slot);

    // Slots reset, active index -1.
    virtual void ResetAll();
    // Slot 1 to 3 reset, then set to the effect for that many seconds
    // (logged); other slot numbers do nothing.
    virtual void Set(int32_t slot, int32_t value, int32_t seconds);
    // Slot 1's value given to every player as its timed value (nothing when
    // slot 1 is empty).
    virtual void Apply(PlayerList* players);
    // Every player's timed value set to 0.
    virtual void Reapply(PlayerList* players);
    virtual void ClearSlot2();
    virtual void ClearSlot3();
    virtual void RestartSlot1();
    // Whether the slot's timer runs (false for other numbers).
    virtual bool IsSlotRunning(int32_t slot);
    // Seconds left, 0 for an empty slot or another number.
    virtual double GetRemaining(int32_t slot);

    // The slot's value; 0 when it has no row.
    float GetValue1();
    float GetValue2();
    float GetValue3();
    // Set, answering whether the slot now has a row.
    bool SetFirst(int32_t id, int32_t seconds);
    bool SetSecond(int32_t id, int32_t seconds);
    bool SetThird(int32_t id, int32_t seconds);
};

// A hub slot also carries one scout offer: filled (m_Open), taken
// (m_Flag), the offered player (m_Ref, a record of its own, not one of the
// user's store), its value (m_Number) and amount.
class HubSlot : public ScriptingObject
{
public:
    bool m_Open;
    HubSlotRow* m_Row;
    int32_t m_Number;           // 10 at first
    PlayerRecord* m_Ref;        // empty at first
    int32_t m_ValueA;
    int32_t m_ValueB;
    ScriptingStringPtr m_Text;
    bool m_Flag;
    int64_t m_Amount;

    void Construct();
    // The slot number of the row (0 without a row).
    int32_t GetKey();
    PlayerRecord* get_Player() { return m_Ref; }
    bool HasPlayer() { return m_Ref != nullptr; }
    // The row's value (10 without a row) and amount (0 without a row).
    int32_t GetRowValueA();
    int64_t GetRowValueB();
    // Unfilled and without a player.
    void ClearPlayer();
    // Filled with a new player record of the id (none without a player
    // row) and the taken flag.
    void Assign(int32_t playerId, bool taken);
    void MarkDone() { m_Flag = true; }
};

// One entry per hub-slot table key 1..count; a key the table lacks leaves
// its entry empty. The entries are also the scout offers, renewed together
// by the server when the store's timer runs out.
class HubSlotStore : public ScriptingObject
{
public:
    ScriptingArrayOf<HubSlot*>* m_Slots;
    int32_t m_Mark;
    ExpireTimer* m_Timer;       // the offers' renewal

    // Reads the hub-slot table.
    void Construct();

    // Slot numbers count from 1; an empty entry or another number: nothing.
    virtual void Set(int32_t slot, int32_t valueA, int32_t valueB, ScriptingStringPtr text, bool flag);
    virtual HubSlot* Get(int32_t slot);
    virtual void Mark(int32_t value);

    // The first entry whose row has the slot number; null when none.
    HubSlot* Find(int32_t slot);
    // Every offer unfilled and without a player.
    virtual void ClearAll();
    virtual void StartTimer(int32_t seconds);
    // The offer of the slot number filled: taken, a new player record of
    // the id (none without a player row), value and amount. Nothing for a
    // slot number no entry has; answers the new player.
    virtual PlayerRecord* Assign(int32_t slot, int32_t playerId, int32_t value, int64_t amount, bool taken);
    // The offer of the slot number marked taken; answers it (null when none).
    virtual HubSlot* MarkTaken(int32_t slot);
    // Whether the offer of the slot number is filled (false when none).
    bool IsActive(int32_t slot);
};

// The player pool: its points (m_Value, active while above zero), a flag,
// a value (m_Second), the players picked for it and its counters.
class FlagListStore : public ScriptingObject
{
public:
    static constexpr int32_t kInitialNumber = 10;

    ScriptingListOf<ScriptingObject*>* m_Entries;
    int32_t m_Value;
    bool m_HasValue;        // the value is above zero
    int32_t m_Second;
    bool m_Flag;
    int32_t m_Number;
    int32_t m_Locked;
    int32_t m_Extra;

    void Construct();
    void SetValue(int32_t value);
    // The points (active while above zero) and the flag.
    void SetPoints(int32_t points, bool flag);
    void set_Second(int32_t value) { m_Second = value; }
    // Entries emptied; points, value and counters back to their first
    // state, inactive; the flag stays.
    void Reset();

    // The picked players are player records; an empty one is not added.
    void Add(PlayerRecord* player);
    // Every entry of the instance id (none for 0 or below). The scan goes
    // on after the removed place, so an entry of the same id that moved
    // into it stays: a pick never holds one instance twice.
    void RemoveByInstanceId(int32_t instanceId);
    bool Contains(int32_t instanceId);
    bool HasMoreThanTwo() { return m_Entries->m_Size > 2; }
    // Three or more picks, all of the first pick's player id, not locked.
    bool AllSamePlayer();
    // 1 when integer constant 3 is 1 or the number is 1; else the number,
    // or 0 when the constant is 0.
    int32_t GetValueBChoice();
    // With points: points above zero; else more than two picks.
    bool IsReady();
    // The extra counter plus integer constant 4.
    int32_t GetValueCTotal();
};

// The market's search page: its listings, two counters (from the bid and
// search replies), the page and page count, and whether it was loaded (the
// page came from paging).
class ListingPage : public ScriptingObject
{
public:
    ScriptingListOf<MarketListing*>* m_Listings;
    int32_t m_Option1;
    int32_t m_Option2;
    int32_t m_Page;
    int32_t m_PageCount;
    bool m_Loaded;

    void Construct();
    // Listings emptied, counters 0, page and page count 1, not loaded.
    void Clear();
    void Add(MarketListing* listing);
    // The first listing with the id; nothing when none.
    void Remove(int64_t listingId);
    void ClearListings();
    bool IsLastPage() { return m_Page >= m_PageCount; }
    bool IsFirstPage() { return m_Page < 2; }
    bool IsEmpty();
    bool HasOption1() { return m_Option1 > 0; }
};

// The user's bids.
class ListingList : public ScriptingObject
{
public:
    ScriptingListOf<MarketListing*>* m_Listings;
    int32_t m_Value;

    void Construct();
    // Listings emptied, value 0.
    void Clear();
    void Add(MarketListing* listing);
    void Remove(int64_t listingId);
    void ClearListings();
};

// The user's own listings: at most integer constant 15.
class ListingShortlist : public ScriptingObject
{
public:
    static constexpr int32_t kCapacitySlot = 15;

    ScriptingListOf<MarketListing*>* m_Listings;

    void Construct();
    ScriptingListOf<MarketListing*>* GetListings() { return m_Listings; }
    int32_t GetCapacity();
    int32_t GetFree();
    // False (nothing added) once the list is full.
    bool Add(MarketListing* listing);
    void Remove(int64_t listingId);
    void Clear();
    int32_t CountWithPlayer();
    // Higher state first, then fewer second-timer seconds.
    void Sort();
};

// The wished player ids (at most integer constant 14) and the page of the
// wish search.
class ListingWatch : public ScriptingObject
{
public:
    static constexpr int32_t kCapacitySlot = 14;

    ScriptingListOf<int32_t>* m_WatchedIds;
    ScriptingListOf<MarketListing*>* m_Listings;
    int32_t m_Page;
    int32_t m_PageCount;

    void Construct();
    int32_t CountWatched();
    int32_t GetCapacity();
    bool IsFull() { return CountWatched() >= GetCapacity(); }
    // False (nothing added) once full.
    bool AddWatched(int32_t id);
    // The first occurrence; nothing on an empty list.
    void RemoveWatched(int32_t id);
    bool IsWatched(int32_t id);
    void ClearWatched();
    void AddListing(MarketListing* listing);
    void RemoveListing(int64_t listingId);
    void ClearListings();
    // Page and page count 1, the listings emptied.
    void ResetPage();
    // ResetPage and the watched ids emptied.
    void Reset();
    bool IsLastPage() { return m_Page >= m_PageCount; }
    bool IsFirstPage() { return m_Page < 2; }
    bool HasNoWatched() { return CountWatched() == 0; }
    bool HasNoListings();
};

// The market: the search page, the user's bids, the user's own listings
// and the wish list with its search page. The store's three lists are the
// sub-stores' own: m_PageEntries the search page's listings, m_OwnListings
// the shortlist's, m_InterestIds the watched ids.
class ListingStore : public ScriptingObject
{
public:
    ScriptingListOf<MarketListing*>* m_PageEntries;
    ScriptingListOf<MarketListing*>* m_OwnListings;
    ScriptingListOf<int32_t>* m_InterestIds;
    ListingPage* m_Page;
    ListingList* m_List;
    ListingShortlist* m_Shortlist;
    ListingWatch* m_Watch;
    ScriptingObject* m_Marker;

    void Construct();
    ListingPage* get_Page() { return m_Page; }
    ListingList* get_List() { return m_List; }
    ListingShortlist* get_Shortlist() { return m_Shortlist; }
    ListingWatch* get_Watch() { return m_Watch; }
    // The page cleared, the bids and the own listings emptied, the watch reset.
    void Reset();
};

// The counters of the named-slots reply and its named slots (Entries, the
// keyed lists the title flow's screens read; the data hub hands the same
// object out as its named-slot store).
class KeyedRecordStore : public ScriptingObject
{
public:
    ScriptingDictionaryOf<int32_t, ScriptingObject*>* m_Records;
    int32_t m_CountA;
    int32_t m_CountB;
    // One byte on the wire.
    int32_t m_CountC;
    NamedSlotStore* m_Entries;

    // Counts 0, an empty entry store.
    void Construct();
    void Set(int32_t countA, int32_t countB, int32_t countC);
    int32_t get_CountA() { return m_CountA; }
    int32_t get_CountB() { return m_CountB; }
    int32_t get_CountC() { return m_CountC; }
    NamedSlotStore* get_Entries() { return m_Entries; }
};

// One ranked ladder of the store: its number is its mode (3 live, 4 async).
class MatchStoreEntry : public ScriptingObject
{
public:
    int32_t m_Number;
    LeagueTier* m_Grade;
    LeagueGroupMatch* m_Pairing;
    LeagueGroupData* m_Detail;
    int32_t m_SearchCount;   // search periods elapsed while searching
    bool m_NoticeFlag;

    void Construct();
    // The ladder of a mode: grade, pairing and data made anew.
    void Init(int32_t mode);
    int32_t get_Mode() { return m_Number; }
    // The grade set with the entry's own mode; the tier row or null.
    LeagueTierRow* SetGrade(int32_t rank, int32_t points);
    int32_t GetGamesPlayed();
    int32_t get_SearchCount() { return m_SearchCount; }
    void AddSearchCount(int32_t n) { m_SearchCount += n; }
    void ResetSearchCount() { m_SearchCount = 0; }
    // A new grade, pairing (of the entry's mode) and data, count 0; the
    // notice flag stays.
    void Reset();
    bool IsKindA() { return m_Number == 3; }
    // The tier table's row id of the grade's level; -1 without a row.
    int32_t GetTierRowId();
    // The notice flag is set when the value is 1.
    void SetFlag(int32_t value) { m_NoticeFlag = value == 1; }
    bool get_Flag() { return m_NoticeFlag; }
    // The slot at the index of the ten (out of range raises the list's
    // error); a present row goes into it.
    StandingSlot* SetSlotRow(int32_t index, StandingRow* row);
    void SortSlots();
    void AddStanding(StandingSlot* slot);
    void ClearStandings();
    void SortStandings();
    void ClearStats();
    void ClearSummaryStats();
    BatterStatLine* GetOrAddBatter(int32_t instanceId, int32_t playerId, int32_t teamId);
    PitcherStatLine* GetOrAddPitcher(int32_t instanceId, int32_t playerId, int32_t teamId);
    BatterStatLine* GetOrAddSummaryBatter(int32_t instanceId, int32_t playerId, int32_t teamId);
    PitcherStatLine* GetOrAddSummaryPitcher(int32_t instanceId, int32_t playerId, int32_t teamId);
};

// The match description the store prepares: mode 2, sub-mode 10 at first.
class MatchStoreSetup : public ScriptingObject
{
public:
    static constexpr int32_t kInitialMode = 2;
    static constexpr int32_t kInitialSubMode = 10;

    int32_t m_Mode;
    int32_t m_SubMode;
    // The result of the match just played: its home and away runs.
    int32_t m_HomeRuns;
    int32_t m_AwayRuns;
    void Construct();
    void Reset();
};

class MatchStore : public ScriptingObject
{
public:
    ScriptingListOf<MatchStoreEntry*>* m_Entries;  // numbers 3 and 4 at first
    MatchStoreSetup* m_Setup;
    ScriptingListOf<ScriptingObject*>* m_Third;
    int32_t m_Value;
    int32_t m_RankedValue;   // from the ranked status reply
    // The ranked match's description (a MatchInfo of the match library,
    // above the hub, kept as its script base; made by the match set-up
    // replies on first use) and the growth log of its result.
    ScriptingObject* m_MatchInfo;
    GrowthLog* m_GrowthLog;
    // The ranked set-up the store's match was last built from (a set-up
    // record of the net match library); null until then.
    ScriptingObject* m_LastSetup;
    // The extra byte of the live match's start.
    int32_t m_LiveExtraValue;

    // A value no reader of the store uses yet.
    int32_t m_Number1;

    void Construct();
    // Both ladders reset (their identity kept), the description, its match
    // and the third record reset, value 0.
    virtual void Reset();
    // Entries emptied (the store is rebuilt after this), the match's result
    // and teams and the description and third record reset, value 0. Only
    // the hub's clear step of a game reset runs it.
    virtual void Clear();
    // 0 once the entries are emptied.
    int32_t GetGroupCount() { return m_Entries != nullptr ? m_Entries->m_Size : 0; }
    int32_t get_Number1() { return m_Number1; }
    void set_Number1(int32_t value) { m_Number1 = value; }
    int32_t get_Number2() { return m_Value; }
    void set_Number2(int32_t value) { m_Value = value; }
    int32_t get_Number3() { return m_RankedValue; }
    void set_Number3(int32_t value) { m_RankedValue = value; }

    // The ladders of mode 3 (live) and mode 4 (async); null once the
    // entries are emptied.
    MatchStoreEntry* get_LiveEntry();
    MatchStoreEntry* get_AsyncEntry();
    // The live entry for 3, the async entry for any other mode.
    MatchStoreEntry* GetEntry(int32_t mode);
    // The grade of the entry of mode 3 or 4; other modes nothing.
    void SetGrade(int32_t mode, int32_t rank, int32_t points);
    GrowthLog* get_GrowthLog() { return m_GrowthLog; }
    ScriptingObject* get_NextMatch() { return m_MatchInfo; }
};

// The seasons of the server: a settings record, the server's season state
// (SeasonState, a class of the season library above the hub, made by its
// registered name and set up as the season mode's state), the attached
// third object, the screen mode and load step, the stage progress records
// of the season summary, the day replies' growth log and two values the
// replies store. The season replies write it; the screens read it.
class SeasonHolder : public ScriptingObject
{
public:
    // The season mode's state: mode 2, sub-mode 11.
    static constexpr int32_t kSeasonMode = 2;
    static constexpr int32_t kSeasonSubMode = 11;

    SeasonSettings* m_Settings;
    // The SeasonState, kept as its script base: the hub cannot see the
    // season library's class.
    ScriptingObject* m_Season;
    ScriptingObject* m_Third;
    // 0 none, 1 created, 2 running.
    int32_t m_Mode;
    // The load step of the season screens: 1 after the summary or a
    // creation, 2 to 4 as the loads go on (7 in the season's last phase),
    // 8 while a load reply is read, 0 after a reset.
    int32_t m_Step;
    StageProgressTable* m_Stages;
    GrowthLog* m_GrowthLog;
    int32_t m_ValueA;
    int32_t m_ValueB;

    void Construct();
    // Makes the settings record, the season state (null when the season
    // library is not part of the program), set up with the season mode's
    // mode and sub-mode, the third object, the stage records and the
    // growth log (each only when missing); mode and step 0.
    void Init();
    // Mode and step 0 (not logged); the stage records emptied, the season
    // state reset, the third object emptied, the growth log reset.
    void Reset();
    bool get_HasEntry() { return m_Mode != 0; }
    bool HasMode() { return m_Mode != 0; }
    bool IsStep6() { return m_Step == 6; }
    int32_t get_Mode() { return m_Mode; }
    int32_t get_Step() { return m_Step; }
    // Log the old and the new value, then store.
    void SetMode(int32_t value);
    void SetStep(int32_t value);
    void SetValues(int32_t valueA, int32_t valueB);
    int32_t get_ValueA() { return m_ValueA; }
    int32_t get_ValueB() { return m_ValueB; }
    StageProgressTable* get_Stages() { return m_Stages; }
    GrowthLog* get_GrowthLog() { return m_GrowthLog; }
    // A script class has its one base first, so the addresses agree.
    SeasonState* get_Season() { return reinterpret_cast<SeasonState*>(m_Season); }
    // get_Season as script code sees it.
    ScriptingObject* GetSeasonObject() { return m_Season; }
    // The season state's settings record (its stage and day state are the
    // first two values); null without a season state.
    SeasonSettings* GetSeasonSettings();
    int32_t GetSeasonStageA();
    int32_t GetSeasonStageB();
    // The season's own logged setters of its stage and day state; nothing
    // without a season state.
    void SetSeasonStageA(int32_t value);
    void SetSeasonStageB(int32_t value);
    // The game kinds as the season messages carry them: sending 0 -> 0,
    // 2 -> 1, 3 -> 2; receiving 0 -> 0, 1 -> 2, 2 -> 3; anything else 0.
    static int32_t MapKindToStep(int32_t kind);
    static int32_t MapStepToKind(int32_t step);

    // Mode and step 0; the stage records emptied and dropped, the season
    // state released and dropped, the third object emptied and dropped, the
    // growth log reset. Init makes them again.
    void Release();
    // ValueB plus the second value of the three-value table.
    int32_t GetValueBTotal();
    // The season state's club and game directory, its current game (the
    // user team's club entry, null when there is none) and the current game
    // id (the user team id; 0 without a season state).
    ScriptingObject* GetGames();
    ScriptingObject* GetCurrentGame();
    int32_t GetCurrentGameId();
    // The holder's log lines: the text formatted with the arguments.
    static void LogWarning(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void LogInfo(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void LogError(ScriptingStringPtr format, ScriptingObjectArray* args);
};

// A ranked slot record: the 1-based slot number (First), a value (Second,
// -1 at first), two values and an amount.
class PairedSlot : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;   // -1 at first
    int32_t m_SecondValue;
    int32_t m_FirstValue;
    int32_t m_Amount;
    void Construct();
};

// Two arrays as long as integer constant 31 (0 or below: empty).
class PairedSlotStore : public ScriptingObject
{
public:
    static constexpr int32_t kLengthSlot = 31;

    ScriptingArrayOf<PairedSlot*>* m_First;    // ranked mode 3
    ScriptingArrayOf<PairedSlot*>* m_Second;   // ranked mode 4

    void Construct();
    // The array of mode 3 or 4, else null.
    ScriptingArrayOf<PairedSlot*>* GetSlots(int32_t mode);
    // Whether the index falls inside the array of the mode.
    bool HasSlot(int32_t mode, int32_t index);
    // The record at the index of the array of mode 3 or 4; any other mode,
    // or an index outside the array, stores nothing (false).
    bool SetSlot(int32_t mode, int32_t index, PairedSlot* record);

    // The largest slot number above 0 among the records of mode 3 (any
    // other mode reads the mode-4 array); 0 when none.
    int32_t GetLastGameNumber(int32_t mode);
    // Whether a slot after the last numbered one remains.
    bool HasMoreGames(int32_t mode);
    // The records of mode 3 (any other mode: mode 4) by value 0, 1 and 2.
    void CountResults(int32_t mode, int32_t& count0, int32_t& count1, int32_t& count2);
};

// The set-up of a league match being drawn: its league kind (m_A, 2 at
// first, 3 or 4 while drawing), the value-range row code (m_B, 4 at first),
// the drawn venue, the values the match set-up copies and whether a drawn
// match is pending.
class ModeRecord : public ScriptingObject
{
public:
    int32_t m_A;   // 2 at first
    int32_t m_B;   // 4 at first
    int32_t m_VenueId;
    int32_t m_ValueB;
    int32_t m_ValueC;
    uint8_t m_FlagA;
    int32_t m_RangeValueA;
    int32_t m_RangeValueB;
    bool m_Active;
    void Construct();
    // The first state.
    void Reset();
};

// One side of a drawn league match.
class LeagueMatchSide : public ScriptingObject
{
public:
    PlayerStore* m_Players;
    int32_t m_TeamId;
    int32_t m_SideFlag;           // 2 at first; 1 for side 1, 0 for side 0
    int32_t m_ValueC;
    int32_t m_IconId;
    int32_t m_BoostUid;
    int32_t m_DrawnValue;         // 0..4
    int32_t m_Level;
    ScriptingStringPtr m_Name;
    uint8_t m_IsUser;
    uint8_t m_IsUserSide;
    void Construct();
    void Reset();
};

class ModeRecordStore;

// The match library's part of the draw, which start-up installs (the
// match description and its set-up sit above the hub): the match store's
// match description built from the drawn sides, and the player the
// description's team of a side (0 away, 1 home) marks, its starting
// pitcher. Without them the draw builds no description and its pairing
// marks no players.
struct LeagueMatchAccess
{
    void (*build)(ModeRecordStore* draw) = nullptr;
    PlayerRecord* (*markedPlayer)(int32_t side) = nullptr;
};

// The league-match draw: which side the user's club takes, the opponent,
// a shared level, a venue and the two sides' small values, then the match
// description and the pairing handed to the league group of the kind.
// Every draw is the engine's integer range (upper bound exclusive).
class ModeRecordStore : public ScriptingObject
{
public:
    // The name computer clubs carry.
    static constexpr const char* kComputerClubName = "CPU";
    static inline LeagueMatchAccess s_Match;

    ModeRecord* m_Record;
    ScriptingArrayOf<ScriptingObject*>* m_Entries;   // two LeagueMatchSides

    void Construct();
    LeagueMatchSide* GetSide0();
    LeagueMatchSide* GetSide1();
    // Side 1 when it is the user's, else side 0; the opponent the other.
    LeagueMatchSide* GetUserSide();
    LeagueMatchSide* GetOpponentSide();
    // The set-up's first state and both sides reset.
    void Reset();
    bool IsActive() { return m_Record->m_Active; }
    // Draws a match for the league group (a ladder of kind 3 or 4); a
    // null group draws nothing.
    void Start(MatchStoreEntry* group);

    void DrawLevel();
    void DrawVenue();
    void FillUserSide(bool useSide1);
    void FillOpponentSide(bool useSide1);
    int32_t DrawOpponentTeam();
    // The match store's match description of the drawn match (through the
    // installed builder).
    void BuildMatchInfo();
    void BuildPairing();
};
}  // namespace Game
