#pragma once
// PlayerStore: the user's players in numbered groups. Group 1 holds the main
// players (the lineup the lobby and the match read), group 2 a second group;
// other numbers are allowed. A player belongs to the group it was added to;
// the instance id is the player's key across every group.
//
// The getters answer new lists, so a caller may keep or change them without
// touching the store.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class PlayerGroup : public ScriptingObject
{
public:
    int32_t m_Number;
    ScriptingListOf<PlayerRecord*>* m_Players;

    void Construct();
    static PlayerGroup* New(int32_t number);
};

class PlayerStore : public ScriptingObject
{
public:
    static constexpr int32_t kMainGroup = 1;
    static constexpr int32_t kSecondGroup = 2;

    // Groups in the order they were first used.
    ScriptingListOf<PlayerGroup*>* m_Groups;

    // An empty store.
    void Construct();

    // A new store whose main group holds one record per TeamLineupTable row
    // of the team, in file order: made from the row's player id (instance id
    // = player id), given the row's assigned position and order (kept in
    // the pitcher fields for a pitcher, in the batter fields otherwise) and
    // its progress built. Null when the team has no lineup row (after the
    // lineup table's log entry). A row whose player id has no player-table
    // row is left out (the player table logs the miss).
    static PlayerStore* FromTeamLineup(int32_t teamId);

    // Appends the player to the group (made on first use) and gives the
    // player that group number as its group index; null is ignored.
    void AddPlayer(int32_t group, PlayerRecord* player);
    // Empties every group; its players are then in none (group index -1).
    void Clear();

    // A new list of the group's players in the order added (empty for a
    // group that has none).
    ScriptingListOf<PlayerRecord*>* GetPlayers(int32_t group);
    ScriptingListOf<PlayerRecord*>* GetMainPlayers() { return GetPlayers(kMainGroup); }
    int32_t GetCount(int32_t group);
    bool HasMainPlayers() { return GetCount(kMainGroup) > 0; }
    // The player with that instance id in any group (groups in order, then
    // players in order), else null.
    PlayerRecord* FindPlayer(int32_t instanceId);

private:
    PlayerGroup* FindGroup(int32_t group);
};
}  // namespace Game
