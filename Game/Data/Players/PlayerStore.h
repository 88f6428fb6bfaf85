#pragma once
// PlayerStore: a club's players in three numbered groups. Group 0 is the
// reserve (owned players outside the other two), group 1 the main group
// (the lineup; its members carry an assigned order and position), group 2
// a second group. The instance id is a player's key: a group refuses a
// second member with the same id; the groups do not look at each other.
//
// Each group has a member limit, {0, 25, 0} at first: the reserve's and the
// second group's are set by the server replies, the main group's is fixed.
// The limits are advisory (the adds do not test them): HasRoom and
// GetFreeSlots answer the screens, which may see a group over its limit.
//
// Lookups answer the first match in group order 0, 1, 2 and member order;
// the lists are new lists the caller owns, group by group. An index above 2
// is a caller's error: AddPlayer, FindInGroup and RemoveFromGroup answer
// false or null, GetCount 0, the lists an empty list; the limits, room and
// moves need 0 to 2 (an array index error otherwise).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;
class RecordSet;
template<class T>
class ItemPredicate;
// The filter of a record list: the shared predicate over references.
using PlayerRecordFilter = ItemPredicate<ScriptingObject*>;

// One ordered list of records; the number is the group's index in its store.
class PlayerGroup : public ScriptingObject
{
public:
    static constexpr int32_t kMinCapacity = 25;

    int32_t m_Number;
    ScriptingListOf<PlayerRecord*>* m_Players;

    void Construct();
    // A group of that number whose list has room for max(25, capacity).
    static PlayerGroup* New(int32_t number, int32_t capacity);

    int32_t get_Count();
    PlayerRecord* GetAt(int32_t index);
    void Clear();
    // False for null, and (with one log entry: the instance id, the
    // member's and the record's player ids) when a member has the record's
    // instance id; otherwise appends it.
    bool Add(PlayerRecord* record);
    // A new record of the player id (null, logged with both ids, without a
    // player row) with the instance id and the group index, the order and
    // position in its pitcher or batter fields by its own position; appended
    // without the duplicate test.
    PlayerRecord* AddNew(int32_t instanceId, int32_t playerId, int32_t groupIndex, int32_t order, int32_t position);
    // Removes and answers the first member with the id; null when none.
    PlayerRecord* Remove(int32_t instanceId);
    PlayerRecord* FindById(int32_t instanceId);
    // By the row's player id (0 for a record without row).
    PlayerRecord* FindByPlayerId(int32_t playerId);
    // The first member whose assigned order is the order and whose pitcher
    // state is the flag.
    PlayerRecord* FindByOrder(int32_t order, bool pitcher);
    // Whether a member's row has the person key (0 for a record without row).
    bool HasPerson(int32_t personKey);
    // Over the members whose group index is 1: for a pitcher, whether one
    // has the pitcher order; otherwise whether one has the batting order or,
    // unless the position is 13, the batter position.
    bool IsSlotTaken(int32_t order, int32_t position, bool pitcher);
    // Appends every member the predicate passes (an ItemPredicate over
    // records), in member order, to the list, made when null; answers it.
    ScriptingListOf<PlayerRecord*>* CollectInto(PlayerRecordFilter* predicate, ScriptingListOf<PlayerRecord*>* list);

    // Whether the record could join once the two leaving members have left:
    // no other member has its instance id.
    bool CanJoin(PlayerRecord* record, PlayerRecord* leaving, PlayerRecord* alsoLeaving);
};

class PlayerStore : public ScriptingObject
{
public:
    static constexpr int32_t kReserveGroup = 0;
    static constexpr int32_t kMainGroup = 1;
    static constexpr int32_t kSecondGroup = 2;
    static constexpr int32_t kGroupCount = 3;
    static constexpr int32_t kMainLimit = 25;
    static constexpr int32_t kGroupCapacity = 50;
    // The highest batting order of the lineup proper (orders 0 to 8).
    static constexpr int32_t kLastLineupOrder = 8;

    // The three groups, by index.
    ScriptingArrayOf<PlayerGroup*>* m_Groups;
    // Member limit per group.
    ScriptingArrayOf<int32_t>* m_Limits;

    // Three empty groups, limits {0, 25, 0}.
    void Construct();

    // Factories: the stores of clubs the game makes itself from its tables
    // (PlayerStoreFactories.cpp). To add a row is AddMain (player id as the
    // instance id, the row's order and position); a row's form id goes to
    // the record through PlayerRecord::ApplyFormLevel. Failure is a null
    // store or false; the tables log their own misses.

    // The lineup's rows from TeamLineupTable, else the team's rows from
    // TeamRosterTable (false when neither has any); the store (made when
    // null) is cleared and gets one main record per row, each with the form
    // id SessionSlotTable::GetValueA gives for its player id. A row without
    // a player row clears the store and answers false.
    static bool FillFromLineupTable(PlayerStore*& store, int32_t lineupId);
    // CreateFromPresetRows of the preset id LocalizedText::GetRowValue
    // gives for the key.
    static PlayerStore* CreateFromTableKey(int32_t key);
    // A new store whose main group holds one record per TeamLineupTable row
    // of the preset, in file order, each with its progress built. Null when
    // the preset has no rows, and null when a row's player id has no player
    // row (a store short of a player is no preset lineup).
    static PlayerStore* CreateFromPresetRows(int32_t presetId);
    // CreateFromPresetRows with the second group's and the reserve's limits
    // set, then every player of lineup kReserveLineupId added to the
    // reserve (a player without row skipped), whatever the main group holds.
    static PlayerStore* CreateWithReserves(int32_t presetId, int32_t secondLimit, int32_t reserveLimit);
    // The team's rows of the set (SetGroupTable): each a main record with
    // its form, its progress built and its progress items set (values past
    // the item count ignored); then, when the set has an ability preset
    // (SetVariantTable) of the record's kind, the preset's growth value as
    // the progress state's points and its values into ability group 3 (only
    // the values the preset holds, at most 21). Null when the set or team
    // has no rows or a row has no player row (the store cleared).
    static PlayerStore* CreateFromTeamPreset(int32_t setId, int32_t teamId);
    // A computer club's store: the team's own roster (the first roster
    // table's rows, as CreateFromPresetRows). Null for team 0 or below,
    // without rows, or when a row's player has no player row.
    static PlayerStore* CreateForTeam(int32_t teamId);
    // The squad's main list into the main group, its second list into the
    // second group; null when either list is missing or empty or a player
    // has no row (the store cleared).
    static PlayerStore* CreateFromSquadLists(int32_t key);
    // The record set of the stage's slot (the last slot row of that slot
    // names it): setId and headerValue start at 0 and take the set's id and
    // header. Null without stage row or record set, or when the fill stops.
    static PlayerStore* CreateForStage(int32_t stageId, int32_t slot, int32_t& headerValue, int32_t& setId);
    // The record set's store; headerValue starts at -1 and takes the set's
    // header. Null without the set or when the fill stops.
    static PlayerStore* CreateFromRecordSet(int32_t setId, int32_t& headerValue);
    // Clears the store (made when null) and adds each entry of the set with
    // its form. An entry without a player row stops the fill: the store is
    // left cleared and the answer is false (a store of only the later
    // players would pass for the whole set).
    static bool FillFromRecordSet(RecordSet* recordSet, PlayerStore*& store);

    // The lineup whose players CreateWithReserves puts in the reserve.
    static constexpr int32_t kReserveLineupId = 201710;

    // Counts, limits and room.
    int32_t GetCount(int32_t group);
    int32_t get_ReserveCount() { return GetCount(kReserveGroup); }
    int32_t get_MainCount() { return GetCount(kMainGroup); }
    int32_t get_SecondCount() { return GetCount(kSecondGroup); }
    bool HasMainPlayers() { return GetCount(kMainGroup) > 0; }
    int32_t GetLimit(int32_t group);
    int32_t get_ReserveLimit() { return GetLimit(kReserveGroup); }
    int32_t get_MainLimit() { return GetLimit(kMainGroup); }
    int32_t get_SecondLimit() { return GetLimit(kSecondGroup); }
    void set_ReserveLimit(int32_t limit);
    void set_SecondLimit(int32_t limit);
    // Limit minus count; negative when the group is over its limit.
    int32_t GetFreeSlots(int32_t group);
    int32_t get_ReserveFreeSlots() { return GetFreeSlots(kReserveGroup); }
    int32_t get_SecondFreeSlots() { return GetFreeSlots(kSecondGroup); }
    // False while the limit is below 1; otherwise count below limit.
    bool HasRoom(int32_t group);
    bool get_ReserveHasRoom() { return HasRoom(kReserveGroup); }
    bool get_SecondHasRoom() { return HasRoom(kSecondGroup); }

    // Membership.
    // False for a group outside 0 to 2 or when the group refuses the record
    // (PlayerGroup::Add); otherwise appends it and gives it the group index.
    bool AddPlayer(int32_t group, PlayerRecord* player);
    // Empties every group; its players are then in none (group index -1).
    void Clear();
    void Reset() { Clear(); }
    // A new record appended to group 0 or 2 with order -1 and position 13,
    // or to group 1 with the order and position; null without a player row.
    // No duplicate test.
    PlayerRecord* AddReserve(int32_t instanceId, int32_t playerId);
    PlayerRecord* AddSecond(int32_t instanceId, int32_t playerId);
    PlayerRecord* AddMain(int32_t instanceId, int32_t playerId, int32_t order, int32_t position);
    // From the first group (0, 1, 2) that holds the id; null when none does.
    PlayerRecord* RemovePlayer(int32_t instanceId);
    PlayerRecord* RemoveFromGroup(int32_t instanceId, int32_t group);

    // Lookups.
    PlayerRecord* FindPlayer(int32_t instanceId);
    PlayerRecord* FindInGroup(int32_t instanceId, int32_t group);
    PlayerRecord* FindByPlayerId(int32_t playerId);
    PlayerRecord* FindByPlayerIdInGroup(int32_t playerId, int32_t group);
    // Group 1's member with the assigned order and that pitcher state.
    PlayerRecord* FindMainByOrder(int32_t order, bool pitcher);
    // Whether a member of group 1, else of group 2, has the person key.
    bool HasPersonInMainOrSecond(int32_t personKey);

    // Filtered lists: all, fielders (not pitchers), pitchers.
    ScriptingListOf<PlayerRecord*>* GetAllPlayers();
    ScriptingListOf<PlayerRecord*>* GetAllFielders();
    ScriptingListOf<PlayerRecord*>* GetAllPitchers();
    // Empty for a group outside 0 to 2.
    ScriptingListOf<PlayerRecord*>* GetPlayers(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetFielders(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetPitchers(int32_t group);
    // Every group but that one.
    ScriptingListOf<PlayerRecord*>* GetPlayersExcept(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetFieldersExcept(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetPitchersExcept(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetMainPlayers() { return GetPlayers(kMainGroup); }
    ScriptingListOf<PlayerRecord*>* GetMainFielders() { return GetFielders(kMainGroup); }
    ScriptingListOf<PlayerRecord*>* GetMainPitchers() { return GetPitchers(kMainGroup); }
    ScriptingListOf<PlayerRecord*>* GetSecondPlayers() { return GetPlayers(kSecondGroup); }
    ScriptingListOf<PlayerRecord*>* GetSecondFielders() { return GetFielders(kSecondGroup); }
    ScriptingListOf<PlayerRecord*>* GetSecondPitchers() { return GetPitchers(kSecondGroup); }
    ScriptingListOf<PlayerRecord*>* GetReservePlayers() { return GetPlayers(kReserveGroup); }
    ScriptingListOf<PlayerRecord*>* GetReserveFielders() { return GetFielders(kReserveGroup); }
    ScriptingListOf<PlayerRecord*>* GetReservePitchers() { return GetPitchers(kReserveGroup); }

    // Moves and swaps.
    // The record of group `from` into group 1 at the order and position:
    // null when `from` has no such record or group 1 holds the slot
    // (PlayerGroup::IsSlotTaken); otherwise the record, moved unless group 1
    // refused it (a member with its instance id).
    PlayerRecord* MoveToMain(int32_t instanceId, int32_t from, int32_t order, int32_t position);
    PlayerRecord* MoveReserveToMain(int32_t instanceId, int32_t order, int32_t position) { return MoveToMain(instanceId, kReserveGroup, order, position); }
    PlayerRecord* MoveSecondToMain(int32_t instanceId, int32_t order, int32_t position) { return MoveToMain(instanceId, kSecondGroup, order, position); }
    // Null at once out of group 1; otherwise the record found in `from`
    // (null when none), moved unless group `to` refused it.
    PlayerRecord* MoveBetween(int32_t instanceId, int32_t from, int32_t to);
    PlayerRecord* MoveReserveToSecond(int32_t instanceId) { return MoveBetween(instanceId, kReserveGroup, kSecondGroup); }
    PlayerRecord* MoveSecondToReserve(int32_t instanceId) { return MoveBetween(instanceId, kSecondGroup, kReserveGroup); }
    // Exchanges the batter positions of two group-1 members; false when
    // either is missing.
    bool SwapMainPositions(int32_t a, int32_t b);
    // Exchanges player a of group ga with player b of group gb; false when
    // either is missing. The kind of a (fielder or pitcher) picks the fields
    // of both. Within group 1: fielders trade batting orders (and their
    // batter positions too when either order is past the lineup's nine),
    // pitchers trade pitcher orders and positions. Across groups: the two
    // trade their order and position fields and each goes to the end of the
    // other's group; when a group would refuse its newcomer (another member
    // with its instance id) nothing changes and the answer is false.
    bool SwapPlayers(int32_t a, int32_t ga, int32_t b, int32_t gb);
    // Moves every member of group 1, then of group 2, to the end of group 0,
    // in member order, keeping their orders and positions. A member whose
    // instance id group 0 already holds stays where it is (one log entry).
    void ReleaseAll();

    // The three filters of the lists, made on first use and kept.
    static bool IsAnyPlayer(ScriptingObject* record);
    static bool IsFielderPlayer(ScriptingObject* record);
    static bool IsPitcherPlayer(ScriptingObject* record);

private:
    PlayerGroup* GroupAt(int32_t group);
    ScriptingListOf<PlayerRecord*>* Collect(PlayerRecordFilter* filter, int32_t onlyGroup, int32_t exceptGroup);
    PlayerRecord* AddNewTo(int32_t group, int32_t instanceId, int32_t playerId, int32_t order, int32_t position);
    void ReleaseGroup(int32_t group);
};
}  // namespace Game
