#pragma once
// MissionStore: the user's missions by group, built from the mission
// tables, one MissionEntry per mission row; each group's list is sorted by
// ascending step after Build and after every Update (equal steps in no
// defined order). Groups are enumerated in the order they were stored: the
// group table's row order.
//
// Queries about a group the store does not hold answer empty (no change,
// false, null, 0).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/DataTable.h"
#include "Game/Missions/MissionEntry.h"

namespace Game
{
class MissionStore : public ScriptingObject
{
public:
    // Group id -> ScriptingListOf<MissionEntry*>.
    DataTableMap* m_Groups;

    void Construct();

    // For each group row in table order with a mission list: a list of new
    // NotStarted entries of its non-null rows, sorted by step, stored under
    // the group id (replacing a list stored before). Groups without a list
    // and indexes without a row are skipped.
    void Build();
    void Clear();
    // The server's count for one mission. The group's list is walked from
    // the highest step down: the entry of `mission` takes the update and its
    // step becomes the running step, and every lower step below it is
    // completed (rewarded and done). A mission the group does not hold
    // completes nothing.
    void Update(int32_t group, int32_t mission, int32_t count, bool rewarded);
    // Some entry of the group is Achieved and is `mission`.
    bool HasAchieved(int32_t group, int32_t mission);
    // A new list of the group's entries in stored order; null for a group
    // the store does not hold.
    ScriptingListOf<MissionEntry*>* GetEntries(int32_t group);
    // The started entry (state 1 to 3) of the highest step; null when none.
    MissionEntry* GetCurrentEntry(int32_t group);
    // That entry's step; the group's entry count when none is started; 0
    // for a group the store does not hold.
    int32_t GetCurrentStep(int32_t group);
    // The stored list itself; null for a group the store does not hold.
    ScriptingListOf<MissionEntry*>* FindList(int32_t group);

    // States 1, 2 and 3.
    static bool IsStarted(MissionState state);
};
}  // namespace Game
