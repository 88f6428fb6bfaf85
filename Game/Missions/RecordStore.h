#pragma once
// RecordStore: the mission tracker's book of the mission board's table
// missions. Init builds the group tree from the board's tables (groups in
// their order column's order, stable) and lists every mission of every
// chain step, in creation order (a chain's later steps before the mission
// that lists them). Two server replies update it: ApplyProgress with every
// chain's progress, ApplyClaims with the steps just claimed and the items
// they granted. Main thread only.
//
// The states are ProgressRecord's: 1 claimable, 2 in progress, 3 closed
// (lapsed), 4 rewarded (closed).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ItemPredicate.h"

namespace Game
{
class BoardGroupRow;
class MissionClaimReply;
class MissionGroup;
class MissionStateRecord;
class TableMission;

// A test of one mission (the argument is a TableMission).
using TableMissionPredicate = ItemPredicateOf<TableMission*>;

class RecordStore : public ScriptingObject
{
public:
    // Every mission of every chain step; null until Init.
    ScriptingListOf<TableMission*>* m_Records;
    // The group tree; null until Init.
    ScriptingListOf<MissionGroup*>* m_Groups;

    ScriptingListOf<TableMission*>* get_Missions() { return m_Records; }
    void set_Missions(ScriptingListOf<TableMission*>* missions) { m_Records = missions; }
    ScriptingListOf<MissionGroup*>* get_Groups() { return m_Groups; }
    void set_Groups(ScriptingListOf<MissionGroup*>* groups) { m_Groups = groups; }

    // Builds the book from the board's tables (the old mission list is
    // emptied and replaced).
    void Init();
    // Empties the groups; the missions stay.
    void Clear();
    // Appends a mission to the list of every mission (the table missions
    // join the book they are built for).
    void AddMission(TableMission* mission);

    // The first mission of the list whose row has the chain and step, or null.
    TableMission* FindMission(int32_t chainId, int32_t step);
    // As FindMission; with `clamp`, the step is at most the chain's last.
    TableMission* FindCurrent(int32_t chainId, int32_t step, bool clamp);

    // Every chain's progress (its last claimed step and the count): the
    // mission that holds the next step (the last step for a finished chain)
    // moves into the listed mission, which takes the count.
    void ApplyProgress(ScriptingListOf<MissionStateRecord*>* records);
    // The claimed steps: a chain with a later step moves its listed mission
    // to that step (count kept), the claimed step is rewarded; then the
    // granted items in the item popup, or the "nothing granted" message.
    // A later step the book does not hold (tables and server out of step)
    // marks the mission rewarded and is logged; the other claims go on.
    void ApplyClaims(MissionClaimReply* reply);

    // A new list of the sub-groups' missions that pass the test, group by
    // group; null before Init.
    ScriptingListOf<TableMission*>* Collect(TableMissionPredicate* predicate);
    // A new list of every sub-group's missions, group by group (empty
    // before Init).
    ScriptingListOf<TableMission*>* ListAll();
    // Over the list of every mission: how many, how many claimable and how
    // many rewarded; -1 each before Init.
    void GetCounts(int32_t& total, int32_t& claimable, int32_t& rewarded);

    // The two state tests as predicates, made once and kept for the run.
    static TableMissionPredicate* get_IsClaimable();
    static TableMissionPredicate* get_IsRewarded();
    // Their bodies.
    static bool TestClaimable(ScriptingObject* mission);
    static bool TestRewarded(ScriptingObject* mission);
    // The order of the groups: the row's order column.
    static int32_t GroupOrderKey(BoardGroupRow* row);
};
}  // namespace Game
